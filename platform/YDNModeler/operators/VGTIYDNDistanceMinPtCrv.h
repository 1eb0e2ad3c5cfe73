#ifndef VGTIYDNDistanceMinPtCrv_H
#define VGTIYDNDistanceMinPtCrv_H

#include "VGTCrvParam.h"
#include "VGTCurve.h"
#include "VGTIYDNDistanceMin.h"
#include "VGTMathPoint.h"
#include "VGTSkillValue.h"

class VGTSoftwareConfiguration;

// From a point to a curve: the distance and the curve parameter of the
// nearest point of the curve, the ends of the searched range included.
class VGTIYDNDistanceMinPtCrv : public VGTIYDNDistanceMin
{
public:
  // The curve parameter of the nearest point. On a periodic curve a
  // parameter outside the curve's current limits is the one of its period
  // nearest to them (an edge's curve: nearest to the edge's range).
  void GetParam(VGTCrvParam& param);
  // The nearest point of the curve.
  void GetPoint(VGTMathPoint& point);
  // Searches the curve within `limits` in place of its current limits (set
  // before the run). They may reach beyond the current limits as far as
  // the curve is defined: an edge's curve is evaluated on its 3-D curve, so
  // the maximal limits of that curve (VGTEdgeCurve::GetReferenceCurve) let
  // the nearest point lie beyond the edge's ends.
  void SetLimits(const VGTCrvLimits& limits);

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
  VGTMathPoint m_foot;
  bool m_limited = false;
  VGTCrvLimits m_limits;
};

// The minimum distance from the point to the curve in `factory` under
// `config` (may be null). The caller holds its reference. Null for a null or
// closed factory, or a curve that is null or not alive in that factory. The
// skill is accepted for the modeler's form of the call.
VGTIYDNDistanceMinPtCrv* VGTYDNCreateDistanceMin(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                 const VGTMathPoint& point, VGTCurve* curve, VGTSkillValue skill);

#endif
