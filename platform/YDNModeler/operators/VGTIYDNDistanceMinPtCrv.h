#ifndef VGTIYDNDistanceMinPtCrv_H
#define VGTIYDNDistanceMinPtCrv_H

#include "VGTCrvParam.h"
#include "VGTCurve.h"
#include "VGTIYDNDistanceMin.h"
#include "VGTMathPoint.h"
#include "VGTSkillValue.h"

class VGTSoftwareConfiguration;

// From a point to a curve: the distance and the curve parameter of the
// nearest point of the curve.
class VGTIYDNDistanceMinPtCrv : public VGTIYDNDistanceMin
{
public:
  // The curve parameter of the nearest point.
  void GetParam(VGTCrvParam& param);

private:
  friend VGTIYDNDistanceMinPtCrv* VGTYDNCreateDistanceMin(VGTGeoFactory*, VGTSoftwareConfiguration*,
                                                          const VGTMathPoint&, VGTCurve*, VGTSkillValue);
  VGTIYDNDistanceMinPtCrv(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, const VGTMathPoint& point,
                          VGTCurve* curve);
  ~VGTIYDNDistanceMinPtCrv() override = default;
  void DoRun() override;

  VGTMathPoint m_point;
  VGTCurve_var m_curve;
  double m_param = 0.0;
};

// The minimum distance from the point to the curve in `factory` under
// `config` (may be null). The caller holds its reference. Null for a null or
// closed factory, or a curve that is null or not alive in that factory. The
// skill is accepted for the modeler's form of the call.
VGTIYDNDistanceMinPtCrv* VGTYDNCreateDistanceMin(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                 const VGTMathPoint& point, VGTCurve* curve, VGTSkillValue skill);

#endif
