#ifndef VGTMathCircleCurve_H
#define VGTMathCircleCurve_H

#include "VGTGeometricType.h"
#include "VGTMathCircle.h"
#include "VGTMathCurve.h"

// The mathematical form of a circle in space (VGTCurve::CreateMathCurve of
// a curve whose form has the kind VGTCircleType and dimension 3): the form,
// which is also the circle (VGTMathCircle) with the carrier's centre, its
// first direction towards angle 0, its second towards angle pi / 2 (the
// normal first x second along the turning axis of growing parameters), its
// radius, and the start values (1, 0). The form of a circle in a
// parameter plane (dimension 2) is a plain VGTMathCurve.
class VGTMathCircleCurve : public VGTMathCurve, public VGTMathCircle
{
public:
  explicit VGTMathCircleCurve(const VGTMathCircle& circle) : VGTMathCurve(VGTCircleType, 3), VGTMathCircle(circle)
  {
  }
};

#endif
