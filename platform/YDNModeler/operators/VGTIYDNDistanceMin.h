#ifndef VGTIYDNDistanceMin_H
#define VGTIYDNDistanceMin_H

#include "VGTCrvParam.h"
#include "VGTCurve.h"
#include "VGTMathPoint.h"
#include "VGTSkillValue.h"
#include "VGTYDNOperator.h"

class VGTSoftwareConfiguration;

// The minimum distance between two objects, each curve taken within its
// current limits (OCCT's minimal distance between shapes: interior closest
// points, the ends of the limits, parallel pieces). The queries run the
// operator when it has not run yet: a failure raises its VGTOperatorError
// there, and again at every later query.
class VGTIYDNDistanceMin : public VGTYDNOperator
{
public:
  // The smallest distance between the two objects.
  double GetDistance();

protected:
  VGTIYDNDistanceMin(const char* name, VGTGeoFactory* factory, VGTSoftwareConfiguration* config);
  ~VGTIYDNDistanceMin() override = default;
  // Runs the operator once; raises when that run failed.
  void EnsureRun();
  void SetDistance(double distance) { m_distance = distance; }

private:
  bool m_tried = false;
  double m_distance = 0.0;
};

// Between two curves: the distance and the parameters of a closest pair.
class VGTIYDNDistanceMinCrvCrv : public VGTIYDNDistanceMin
{
public:
  // The parameters of the closest pair on the first and on the second curve.
  void GetParams(VGTCrvParam& first, VGTCrvParam& second);

private:
  friend VGTIYDNDistanceMinCrvCrv* VGTYDNCreateDistanceMin(VGTGeoFactory*, VGTSoftwareConfiguration*, VGTCurve*,
                                                           VGTCurve*, VGTSkillValue);
  VGTIYDNDistanceMinCrvCrv(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, VGTCurve* first,
                           VGTCurve* second);
  ~VGTIYDNDistanceMinCrvCrv() override = default;
  void DoRun() override;

  VGTCurve_var m_curves[2];
  double m_params[2] = {0.0, 0.0};
};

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

// The minimum distance between the two curves, or from the point to the
// curve, in `factory` under `config` (may be null). The caller holds its
// reference. Null for a null or closed factory, or a curve that is null or
// not alive in that factory. The skill is accepted for the modeler's form of
// the call.
VGTIYDNDistanceMinCrvCrv* VGTYDNCreateDistanceMin(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                  VGTCurve* first, VGTCurve* second, VGTSkillValue skill);
VGTIYDNDistanceMinPtCrv* VGTYDNCreateDistanceMin(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                 const VGTMathPoint& point, VGTCurve* curve, VGTSkillValue skill);

#endif
