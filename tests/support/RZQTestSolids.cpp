#include "RZQTestSolids.h"

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "VGTOCCTBridge.h"

std::vector<VGTSurface*> RZQTestFaceSurfaces(VGTGeoFactory* factory, const TopoDS_Shape& shape)
{
  std::vector<VGTSurface*> surfaces;
  for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next())
  {
    TopLoc_Location location;
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(TopoDS::Face(faces.Current()), location);
    surfaces.push_back(VGTMakeSurfaceFromGeom(factory, surface, location));
  }
  return surfaces;
}
