#ifndef RZQTestCurves_H
#define RZQTestCurves_H

class VGTCurve;
class VGTGeoFactory;

namespace RZQTestCurves
{
// The current limits of a curve.
void LimitsOf(const VGTCurve* curve, double& low, double& high);

// The number of live curves and points in the factory: what a geometric
// operation that fails must leave as it found it.
int CurveAndPointCount(VGTGeoFactory* factory);
}  // namespace RZQTestCurves

#endif
