#ifndef VGTYDNCurveOnBody_HXX
#define VGTYDNCurveOnBody_HXX

// Platform-internal: what the operators that put a curve on a body (the
// lay-down and the smart projection) share: the edges to put, read from a
// wire body or made on a limited curve, and the faces they go on.

#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>

#include "VGTCrvLimits.h"

class VGTBody;
class VGTCurve;

// The edges that the operator puts on the body, as a compound of edges:
// the wire body's edges when a wire body is given, else one edge on the
// curve between the limits, made on a copy of the curve's OCCT geometry
// (so that nothing the result is built on is the caller's curve). Empty
// when there is no edge (a body without edges, a dead curve, limits that
// span nothing).
TopoDS_Compound VGTYDNCurveOnBodyPath(VGTBody* wire, const VGTCurve* curve, const VGTCrvLimits& limits);

// The distinct faces (or edges) of a shape as a compound; empty when there
// are none.
TopoDS_Compound VGTYDNCompoundOf(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind);

// Whether a compound holds no sub-shape at all.
bool VGTYDNIsEmpty(const TopoDS_Shape& compound);

#endif
