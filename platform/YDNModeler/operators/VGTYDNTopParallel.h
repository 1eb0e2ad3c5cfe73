#ifndef VGTYDNTopParallel_H
#define VGTYDNTopParallel_H

#include "VGTYDNExtrapolParallelTool.h"
#include "VGTYDNOperator.h"

// The parallel operator: the parallel of a wire body on a support, at the
// distance and on the side of the parallel tool's geodesic distance tool:
// the curve whose points lie on the support at that geodesic distance from
// the wire.
//
// In a plane. A closed wire lying in a planar face of the support, at a
// constant distance, is offset by OCCT's BRepOffsetAPI_MakeOffset in that
// plane. Corners on the outer side of the offset are rounded: a 10 x 20
// rectangle offset outwards by 1 becomes four sides of 10 and 20 and four
// quarter circles of radius 1 (length 60 + 2 pi), the locus of the points at
// distance 1. Inner offsets keep sharp corners.
//
// On a curved support (and for open wires). The parallel is built point by
// point: at sample points along each edge, a geodesic of the support is
// walked from the wire, starting at right angles to it in the support's
// tangent plane, in short steps, each step taken along the tangent plane
// and projected back onto the support's surface (OCCT's
// GeomAPI_ProjectPointOnSurf); the walked points are fitted with OCCT's
// GeomAPI_PointsToBSpline. Where two edges of the wire meet at a corner,
// the gap on the outer side is closed by the geodesic arc of the points at
// the distance from the corner; on the inner side the two parallels are cut
// where they cross (GeomAPI_ExtremaCurveCurve). The parallel lies within a
// tenth of the factory's resolution of the true one at the samples; the
// support face of each point is the face nearest to the wire's point.
//
// Result. A new wire body in the factory (one wire per piece of the
// parallel). The operator writes nothing into its context's journal.
//
// A run fails with a VGTOperatorError when the wire body or the support is
// removed or lies in another factory, when the wire body is not one wire of
// edges, when the distance is not above the factory's resolution, when a
// geodesic cannot be walked (the support's normal along the wire's tangent,
// a point that does not project), when the parallels at an inner corner do
// not cross, or, in extrapolation mode 0, when a point leaves the support.
class VGTYDNTopParallel : public VGTYDNOperator
{
private:
  friend VGTYDNTopParallel* VGTYDNCreateTopParallel(VGTGeoFactory*, VGTTopData*, VGTBody*,
                                                    VGTYDNExtrapolParallelTool*);
  VGTYDNTopParallel(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire, VGTYDNExtrapolParallelTool* tool);
  ~VGTYDNTopParallel() override = default;
  void DoRun() override;

  VGTBody_var m_wire;
  VGTYDNExtrapolParallelTool_var m_tool;
};

// The parallel operator of `wire` with `tool` in `factory` under `context`
// (may be null); the caller holds its reference. Null for a null or closed
// factory, a null or removed wire body, or a null tool or one of another
// factory.
VGTYDNTopParallel* VGTYDNCreateTopParallel(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire,
                                           VGTYDNExtrapolParallelTool* tool);

#endif
