/*
 * Turns a curvature vector back into a second derivative, and holds the one shared tolerance for
 * callers that have no factory.
 */
#include "VGTCurveDerivatives.h"

const VGTTolerance& VGTGetDefaultTolerance()
{
  static const VGTTolerance tolerance(0.001);
  return tolerance;
}

int ComputeSecondDerivativeFromCurvature(const VGTMathVector& d1, const VGTMathVector& k, VGTMathVector& d2,
                                         const VGTTolerance& tolerance)
{
  const double speed2 = d1.SquareNorm();
  const double resolution = tolerance.GetResolution();
  // Written as a negated test so that a NaN length is refused too.
  if (!(speed2 > resolution * resolution))
  {
    d2 = VGTMathVector(0.0, 0.0, 0.0);
    return 0;
  }
  // With d1 = (2,0,0) and k = (1,3,0), the tangential part is (1,0,0), normal is (0,3,0) and d2 is
  // (0,12,0).
  const VGTMathVector normal = k - d1 * ((k * d1) / speed2);
  d2 = normal * speed2;
  return 1;
}
