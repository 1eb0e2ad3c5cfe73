#ifndef RZQTestCurves_H
#define RZQTestCurves_H

// The curves of real shapes, for the tests of curve recognition: the edge
// curves of a body and their p-curves, edges made from a 2-D curve on a
// surface, and the cut of a cylinder by a tilted plane.

#include <functional>
#include <vector>

#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>

class VGTBody;
class VGTEdgeCurve;
class VGTGeoFactory;
class VGTPCurve;

// The curves of the body's edges, in the body's order (edges without a 3-D
// curve are left out).
std::vector<VGTEdgeCurve*> RZQTestEdgeCurvesOf(const VGTBody* body);
// The first edge curve of the body that passes the test; null when none.
VGTEdgeCurve* RZQTestFindEdgeCurve(const VGTBody* body, const std::function<bool(VGTEdgeCurve*)>& test);
// The first p-curve of the edge curve whose surface passes the modeler's
// type test for `surfaceType`; null when none.
VGTPCurve* RZQTestPCurveOn(const VGTEdgeCurve* curve, unsigned int surfaceType);
// Whether the point of the curve at the start of its limits has the height z
// (within 1e-9).
bool RZQTestStartsAtHeight(const VGTEdgeCurve* curve, double z);

// An edge made from the 2-D curve over [first, last] on the surface: its
// p-curve lies there, and its 3-D curve is computed from it.
TopoDS_Edge RZQTestEdgeOnSurface(const Handle(Geom2d_Curve)& curve, const Handle(Geom_Surface)& surface,
                                 double first, double last);
// The curve of the one edge of a wire body made in the factory from the
// edge.
VGTEdgeCurve* RZQTestCurveOfEdge(VGTGeoFactory* factory, const TopoDS_Edge& edge);

// A cylinder of radius 5 about z from z = -10 to z = 10, less the half-space
// above the plane z = x: its cut edge is one closed ellipse centred at the
// origin, with semi-axes 5 sqrt(2) (along (1, 0, 1)) and 5 (along y).
TopoDS_Shape RZQTestCylinderCutByTiltedPlane();

class VGTCurve;

namespace RZQTestCurves
{
// The current limits of a curve.
void LimitsOf(const VGTCurve* curve, double& low, double& high);

// The number of live curves and points in the factory: what a geometric
// operation that fails must leave as it found it.
int CurveAndPointCount(VGTGeoFactory* factory);
}  // namespace RZQTestCurves

#endif
