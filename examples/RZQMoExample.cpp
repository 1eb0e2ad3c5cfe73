// A tour of what the library offers so far: its debug switches and their
// values, the message keys it hands to error records, the shared default
// configuration, and the dotted-path decoder.
#include <cstdio>

#include "RZQMoDefaultConfigHolder.h"
#include "RZQMoGeometryUtilities.h"
#include "RZQMoYDNMessageKeys.h"
#include "RZQUtDebugVariableBool.h"
#include "VGTSoftwareConfiguration.h"

// Prints four independent sections to standard output, each reading one part of the library, and
// returns 0 whatever they show. Nothing is carried from one section to the next.
int main()
{
  std::printf("RZQMoYDNUtilities\n\n");

  std::printf("Debug switches (set them with RZQ_DEBUG_SWITCHES='name=1;other name=0'):\n");
  // The quoted name is a temporary string that lives until the printf statement ends, so its
  // c_str() stays valid during the call.
  for (RZQUtDebugVariableBool* variable : RZQUtDebugVariableBool::All())
    std::printf("  %-40s %s (default %s)\n", ("\"" + std::string(variable->GetName()) + "\"").c_str(),
                *variable ? "on" : "off", variable->GetDefault() ? "on" : "off");

  std::printf("\nMessage keys handed to the validity check of results:\n");
  for (const VGTUnicodeString* key : RZQMoMessageKeys)
    std::printf("  %s\n", key->CastToCharPtr());

  // The pointer is borrowed from the holder, hence no Release before the return.
  VGTSoftwareConfiguration* configuration = RZQMoDefaultConfigHolder::GetDefaultConfig();
  std::printf("\nDefault software configuration: level %d (shared, never released by callers)\n",
              configuration->GetLevel());

  const VGTUnicodeString path("Part.Body.Face");
  VGTUnicodeString fields[3];
  // All three fields are printed whatever the answer, so the array must have three elements even
  // for a path that does not split into three.
  const bool three = RZQMoGeometryUtilities::DecodeXMLPath(path, fields);
  std::printf("\nDecodeXMLPath(\"%s\"): %s -> [%s] [%s] [%s]\n", path.CastToCharPtr(), three ? "three fields" : "not three fields",
              fields[0].CastToCharPtr(), fields[1].CastToCharPtr(), fields[2].CastToCharPtr());
  std::printf("DecodeXMLPath(\"%s\", \".\", 2) = \"%s\"\n", path.CastToCharPtr(),
              RZQMoGeometryUtilities::DecodeXMLPath(path, ".", 2).CastToCharPtr());
  return 0;
}
