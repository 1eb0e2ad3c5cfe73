#ifndef VGTIYDNDistanceMinCrvCrv_H
#define VGTIYDNDistanceMinCrvCrv_H

#include "VGTCrvParam.h"
#include "VGTCurve.h"
#include "VGTIYDNDistanceMin.h"
#include "VGTSkillValue.h"

class VGTSoftwareConfiguration;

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

// The minimum distance between the two curves in `factory` under `config`
// (may be null). The caller holds its reference. Null for a null or closed
// factory, or a curve that is null or not alive in that factory. The skill
// is accepted for the modeler's form of the call.
VGTIYDNDistanceMinCrvCrv* VGTYDNCreateDistanceMin(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                  VGTCurve* first, VGTCurve* second, VGTSkillValue skill);

#endif
