#ifndef VGTCurve_H
#define VGTCurve_H

#include "VGTCrvLimits.h"
#include "VGTGeometry.h"
#include "VGTMathPoint.h"
#include "VGTMathVector.h"

class VGTMathCurve;
struct VGTCurveImpl;

// {4E1E0ED0-E2CF-4146-ADFD-C6D78122A819}
extern const IID IID_VGTCurve;

// What an evaluation of a curve computes besides the point.
enum class VGTCrvEvalCommand
{
  EvalOnlyPoint,
  EvalUpToFirstDerivative,
  EvalUpToSecondDerivative
};

// A curve of a factory. The kinds with classes of their own are lines,
// conics (circles, ellipses) and NURBS curves; a curve of any other kind
// (OCCT's trimmed and offset curves, parabolas, hyperbolas) is a plain
// VGTCurve and answers the curve type code.
//
// Parameters are the curve's own (VGTCrvParam). The curve keeps two ranges
// of its own, each read and set independently: its current limits, the part
// in use, and its maximal limits, where it is defined (for unbounded curves,
// the factory's infinity both ways; for periodic ones, one period).
//
// Every query raises a VGTGeometryError once the curve is removed, except
// the links (GetBaseCurve), which answer null.
class VGTCurve : public VGTGeometry
{
  VGTDeclareClass(VGTCurve)

  unsigned int GetTypeCode() const override;

  void GetLimits(VGTCrvLimits& limits) const;
  void SetLimits(const VGTCrvLimits& limits);
  void GetMaxLimits(VGTCrvLimits& limits) const;
  void SetMaxLimits(const VGTCrvLimits& limits);

  // The parameter of value w, and the value of a parameter.
  void CreateParam(double w, VGTCrvParam& param) const;
  double GetParam(const VGTCrvParam& param) const;
  // The parameter of a point that lies on the curve within the factory's
  // resolution: 1 with the parameter written, else 0 (parameter untouched).
  // On a periodic curve the parameter is the one in the period that starts
  // at the low end of the maximal limits.
  int GetParam(const VGTMathPoint& point, VGTCrvParam& param) const;

  // The point, first and second derivatives at the parameter.
  VGTMathPoint EvalPoint(const VGTCrvParam& param) const;
  VGTMathVector EvalFirstDeriv(const VGTCrvParam& param) const;
  VGTMathVector EvalSecondDeriv(const VGTCrvParam& param) const;
  // The point and, as the command asks, the first and second derivatives;
  // each output is written when given (not null).
  void Eval(const VGTCrvParam& param, VGTCrvEvalCommand command, VGTMathPoint* point, VGTMathVector* first = nullptr,
            VGTMathVector* second = nullptr) const;

  // True when the points at the two ends of the current limits lie within
  // the factory's resolution of each other.
  bool IsClosed() const;

  // Whether the curve has a mathematical form (VGTMathCurve): a line, a
  // circle, an ellipse or a NURBS curve, also under the trim of a trimmed
  // curve; an offset curve and OCCT's other kinds have none. An edge's
  // curve has the form of its 3-D curve, a p-curve that of its 2-D curve.
  bool HasMathCurve() const;
  // A new mathematical form of the curve, which the caller deletes; null
  // when the curve has none.
  VGTMathCurve* CreateMathCurve() const;

  // The curve this one is built on, with this one's current limits on it
  // (same parameters): the basis of a trimmed or an offset curve, the 3-D
  // curve of an edge's curve (VGTEdgeCurve). Null for any other curve and
  // once removed.
  VGTCurve* GetBaseCurve(VGTCrvLimits* limits = nullptr) const;

  explicit VGTCurve(VGTCurveImpl* impl);

protected:
  ~VGTCurve() override = default;
  VGTCurveImpl& CurveImpl() const;
};

VGTDeclareHandle(VGTCurve);

#endif
