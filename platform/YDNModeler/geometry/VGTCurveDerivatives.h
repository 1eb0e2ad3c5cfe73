#ifndef VGTCurveDerivatives_H
#define VGTCurveDerivatives_H

#include "VGTMathVector.h"
#include "VGTTolerance.h"

// The modeler's default tolerance object (resolution 0.001), for the
// computations that run outside any factory. Never freed.
const VGTTolerance& VGTGetDefaultTolerance();

// The second derivative of a curve that has the first derivative d1 and the
// curvature vector k at a point, moving without tangential acceleration:
// d2 = |d1|^2 k', k' being the part of k square to d1 (a curvature vector
// lies in the normal plane; a tangential part carries no curvature).
// Returns 1 with `d2` written; 0, with `d2` zero, when d1 is not longer than
// the tolerance's resolution (no tangent, so no curvature to follow).
int ComputeSecondDerivativeFromCurvature(const VGTMathVector& d1, const VGTMathVector& k, VGTMathVector& d2,
                                         const VGTTolerance& tolerance);

#endif
