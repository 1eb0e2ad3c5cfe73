/*
 * Supplies test input for surfaces: those under the faces of an OCCT shape, brought into a
 * factory, and a grid of four poles.
 */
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
    // This overload returns the surface without the face's location applied, so the location has
    // to go to the bridge along with it.
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(TopoDS::Face(faces.Current()), location);
    surfaces.push_back(VGTMakeSurfaceFromGeom(factory, surface, location));
  }
  return surfaces;
}

TColgp_Array2OfPnt RZQTestFourPoles()
{
  // The first index is the row. Three corners lie in z = 0 and the fourth is lifted to z = 1, so
  // the patch is not planar.
  const gp_Pnt corners[2][2] = {{gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 0)}, {gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 1)}};
  TColgp_Array2OfPnt poles(1, 2, 1, 2);
  for (int i = poles.LowerRow(); i <= poles.UpperRow(); ++i)
    for (int j = poles.LowerCol(); j <= poles.UpperCol(); ++j)
      poles.SetValue(i, j, corners[i - poles.LowerRow()][j - poles.LowerCol()]);
  return poles;
}
