// A program outside the project, built against the installed library.
#include <cstdio>

#include "RZQMoCSStrokeUtilities.h"
#include "RZQMoDefaultConfigHolder.h"
#include "RZQMoDump.h"
#include "RZQMoGeometryUtilities.h"
#include "VGTSoftwareConfiguration.h"

int main()
{
  VGTSoftwareConfiguration* configuration = RZQMoDefaultConfigHolder::GetDefaultConfig();
  const VGTUnicodeString field = RZQMoGeometryUtilities::DecodeXMLPath("Body.Face.Edge", ".", 2);
  std::printf("configuration level %d, second field %s\n", configuration ? configuration->GetLevel() : -1,
              field.CastToCharPtr());
  // The exported static tolerances are the library's own data: written here,
  // read back through the library's functions.
  RZQMoCSStrokeUtilities::mFitTolerance2D = 0.25f;
  RZQMoCSStrokeUtilities::ShortSegment() = 0.75;
  const bool tolerances =
    RZQMoCSStrokeUtilities::FitTolerance2D() == 0.25f && RZQMoCSStrokeUtilities::mShortSegment == 0.75;
  std::printf("stroke tolerances %s\n", tolerances ? "shared" : "not shared");
  // The debug dumps are exported free functions: a null address writes the
  // null texts to the debug output (standard error), a null journal nothing.
  RZQMoDump(0);
  RZQMoJournalDump(0);
  return configuration && field == VGTUnicodeString("Face") && tolerances ? 0 : 1;
}
