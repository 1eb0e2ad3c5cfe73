/*
 * Finds and measures the curves under a body's edges, and builds OCCT shapes to test them on. The
 * searches all start from the list of edge curves, which a single OCCT edge also reaches once the
 * bridge has made it a body in the factory.
 */
#include "RZQTestCurves.h"

#include <cmath>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <gp_Pln.hxx>

#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCurve.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTPCurve.h"
#include "VGTSurface.h"

std::vector<VGTEdgeCurve*> RZQTestEdgeCurvesOf(const VGTBody* body)
{
  std::vector<VGTEdgeCurve*> curves;
  // Dimension 1 asks for edges, which the static cast relies on; an edge without a curve is
  // skipped, so the list can be shorter than the edge count.
  for (VGTCell* cell : RZQTestCellsOf(body, 1))
    if (VGTEdgeCurve* curve = static_cast<VGTEdge*>(cell)->GetCurve())
      curves.push_back(curve);
  return curves;
}

VGTEdgeCurve* RZQTestFindEdgeCurve(const VGTBody* body, const std::function<bool(VGTEdgeCurve*)>& test)
{
  for (VGTEdgeCurve* curve : RZQTestEdgeCurvesOf(body))
    if (test(curve))
      return curve;
  return nullptr;
}

VGTPCurve* RZQTestPCurveOn(const VGTEdgeCurve* curve, unsigned int surfaceType)
{
  // Indices start at 1, and the first match wins when several surfaces have the type.
  for (int i = 1; i <= curve->GetNbPCurves(); ++i)
    if (curve->GetPCurve(i)->GetSurface()->IsATypeOf(surfaceType))
      return curve->GetPCurve(i);
  return nullptr;
}

bool RZQTestStartsAtHeight(const VGTEdgeCurve* curve, double z)
{
  VGTCrvLimits limits;
  curve->GetLimits(limits);
  return std::fabs(curve->EvalPoint(limits.GetLow()).GetZ() - z) < 1e-9;
}

TopoDS_Edge RZQTestEdgeOnSurface(const Handle(Geom2d_Curve)& curve, const Handle(Geom_Surface)& surface,
                                 double first, double last)
{
  TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(curve, surface, first, last).Edge();
  // An edge made from a curve on a surface has no 3D curve until this call computes it.
  BRepLib::BuildCurves3d(edge);
  return edge;
}

VGTEdgeCurve* RZQTestCurveOfEdge(VGTGeoFactory* factory, const TopoDS_Edge& edge)
{
  const std::vector<VGTEdgeCurve*> curves = RZQTestEdgeCurvesOf(VGTMakeBodyFromShape(factory, edge));
  return curves.empty() ? nullptr : curves.front();
}

TopoDS_Shape RZQTestCylinderCutByTiltedPlane()
{
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, -10), gp::DZ()), 5.0, 20.0).Shape();
  // The plane is z = x, so across radius 5 it runs from z = -5 to 5, inside the cylinder's -10 to
  // 10: the section is a whole ellipse, with half-axes 5 and about 7.07, that misses both end
  // caps.
  const TopoDS_Face plane = BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(-1, 0, 1))).Face();
  // The half-space is the side holding the reference point, where z > x, so the cut keeps the part
  // below the plane.
  const TopoDS_Shape above = BRepPrimAPI_MakeHalfSpace(plane, gp_Pnt(-10, 0, 10)).Solid();
  return BRepAlgoAPI_Cut(cylinder, above).Shape();
}

void RZQTestCurves::LimitsOf(const VGTCurve* curve, double& low, double& high)
{
  VGTCrvLimits limits;
  curve->GetLimits(limits);
  low = limits.GetLow().GetParam();
  high = limits.GetHigh().GetParam();
}

int RZQTestCurves::CurveAndPointCount(VGTGeoFactory* factory)
{
  int count = 0;
  for (unsigned int type : {VGTCurveType, VGTPointType})
    for (VGTIYDNObject* object = factory->Next(nullptr, type); object; object = factory->Next(object, type))
      ++count;
  return count;
}
