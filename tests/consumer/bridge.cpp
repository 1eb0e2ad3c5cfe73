// A program outside the project that uses OCCT, built against the installed
// library the way a user builds: two boxes made with OCCT are brought in through the
// bridge, united by the library's tracked boolean, and the result's volume
// is printed (OCCT's own mass properties of the shape the bridge hands
// back). The package alone gives the library's headers, OCCT's headers and
// the toolkits the bridge names; the program links the OCCT toolkits it
// makes its boxes and measures with itself.
#include <cmath>
#include <cstdio>

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <gp_Pnt.hxx>

#include "RZQMoBody.h"
#include "RZQMoBooleanTracker.h"
#include "RZQMoDefaultConfigHolder.h"
#include "VGTBody.h"
#include "VGTGeoFactory.h"
#include "VGTListPtrVGTCell.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"
#include "VGTYDNJournalList.h"

int main()
{
  VGTSoftwareConfiguration* configuration = RZQMoDefaultConfigHolder::GetDefaultConfig();
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  if (!configuration || !factory)
    return 1;
  VGTYDNJournalList* journal = new VGTYDNJournalList(configuration);
  int status = 1;
  {
    VGTTopData context(configuration, journal);
    // Two cubes of 10, the second moved by (5, 5, 5): their union holds
    // 1000 + 1000 - 125 = 1875.
    VGTBody* cube = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape());
    VGTBody* top = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(gp_Pnt(5, 5, 5), gp_Pnt(15, 15, 15)).Shape());
    RZQMoBooleanTracker tracker;
    VGTBody* result = cube && top ? RZQMoBody::Boolean(&context, cube, top, VGTDynUnion, &tracker) : nullptr;
    if (result)
    {
      GProp_GProps properties;
      BRepGProp::VolumeProperties(VGTShapeOf(result), properties);
      const double volume = properties.Mass();
      // The second cube cuts three faces of the first: the tracker knows
      // what became of them.
      VGTListPtrVGTCell faces;
      cube->GetAllCells(faces, 2);
      int traced = 0;
      for (int i = 1; i <= faces.Size(); ++i)
      {
        VGTListPtrVGTCell children;
        tracker.GetChild(RZQMoBooleanTracker::Subdivided, faces[i], children);
        tracker.GetChild(RZQMoBooleanTracker::Modified, faces[i], children);
        traced += children.Size() > 0 ? 1 : 0;
      }
      std::printf("union of two boxes through the bridge: volume %g, %d input faces traced, %d journal reports\n",
                  volume, traced, journal->GetNumberOfReports());
      status = std::abs(volume - 1875.0) < 1e-6 && traced >= 3 ? 0 : 1;
      factory->Remove(result, 1);
    }
  }
  journal->Release();
  VGTCloseYDNContainer(factory);
  return status;
}
