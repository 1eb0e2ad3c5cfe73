#ifndef VGTNurbsCurve_H
#define VGTNurbsCurve_H

#include "VGTCurve.h"

class VGTKnotVector;
class VGTMathSetOfPoints;

// {599E1D50-037C-4595-9A3B-7CF5AEFCF947}
extern const IID IID_VGTNurbsCurve;

// A NURBS curve (an OCCT B-spline or Bezier curve; a Bezier curve is read as
// the B-spline it is).
class VGTNurbsCurve : public VGTCurve
{
  VGTDeclareClass(VGTNurbsCurve)

  unsigned int GetTypeCode() const override;

  int GetDegree() const;
  bool IsRational() const;
  bool IsPeriodic() const;
  VGTKnotVector GetKnotVector() const;
  int GetNumberOfControlPoints() const;
  // The control points (the set is filled from 0) and, when `weights` is
  // given, their weights (one per control point).
  void GetControlPoints(VGTMathSetOfPoints& points, double* weights = nullptr) const;

  explicit VGTNurbsCurve(VGTCurveImpl* impl) : VGTCurve(impl) {}

protected:
  ~VGTNurbsCurve() override = default;
};

VGTDeclareHandle(VGTNurbsCurve);

#endif
