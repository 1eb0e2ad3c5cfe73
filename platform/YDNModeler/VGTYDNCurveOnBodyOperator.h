#ifndef VGTYDNCurveOnBodyOperator_H
#define VGTYDNCurveOnBodyOperator_H

#include "VGTCrvLimits.h"
#include "VGTCurve.h"
#include "VGTYDNOperator.h"

class TopoDS_Compound;
class TopoDS_Shape;

// The base of the operators that put a curve on a body (the lay-down and the
// smart projection). The curve comes as a wire body, whose edges are put, or
// as a curve between limits, on which the operator makes one edge of its
// own: on a copy of the curve's geometry, so that nothing the result is
// built on is the caller's curve, with the curve's parameters.
class VGTYDNCurveOnBodyOperator : public VGTYDNOperator
{
public:
  // Whether a creation function may make the operator: an open factory, a
  // live curve or wire body and a live body.
  static bool AreLive(VGTGeoFactory* factory, VGTGeometry* curveOrWire, VGTBody* body);

protected:
  VGTYDNCurveOnBodyOperator(const char* name, VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire,
                            VGTCurve* curve, const VGTCrvLimits& limits, VGTBody* body);
  ~VGTYDNCurveOnBodyOperator() override = default;

  // The edges to put, as a compound of edges; the run fails when there is
  // none (a wire body without edges, limits that span nothing).
  TopoDS_Compound Path() const;
  // The faces of the body as a compound; the run fails when it has none.
  TopoDS_Compound Faces() const;
  // The distinct edges of the shape become the result, a wire body of the
  // factory; the run fails with `whenNone` when there is none.
  void SetEdgesResult(const TopoDS_Shape& shape, const char* whenNone);

private:
  VGTBody_var m_wire;
  VGTCurve_var m_curve;
  VGTCrvLimits m_limits;
  VGTBody_var m_body;
};

#endif
