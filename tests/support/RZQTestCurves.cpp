#include "RZQTestCurves.h"

#include "VGTCurve.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"

void RZQTestCurves::LimitsOf(const VGTCurve* curve, double& low, double& high)
{
  VGTCrvLimits limits;
  curve->GetLimits(limits);
  low = limits.GetLow().GetParam();
  high = limits.GetHigh().GetParam();
}

int RZQTestCurves::CurveAndPointCount(VGTGeoFactory* factory)
{
  int count = 0;
  for (unsigned int type : {VGTCurveType, VGTPointType})
    for (VGTIYDNObject* object = factory->Next(nullptr, type); object; object = factory->Next(object, type))
      ++count;
  return count;
}
