// A program outside the project, built against the installed library.
#include <cstdio>

#include "RZQMoDefaultConfigHolder.h"
#include "RZQMoGeometryUtilities.h"
#include "VGTSoftwareConfiguration.h"

int main()
{
  VGTSoftwareConfiguration* configuration = RZQMoDefaultConfigHolder::GetDefaultConfig();
  const VGTUnicodeString field = RZQMoGeometryUtilities::DecodeXMLPath("Body.Face.Edge", ".", 2);
  std::printf("configuration level %d, second field %s\n", configuration ? configuration->GetLevel() : -1,
              field.CastToCharPtr());
  return configuration && field == VGTUnicodeString("Face") ? 0 : 1;
}
