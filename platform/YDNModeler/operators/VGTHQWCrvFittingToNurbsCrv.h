#ifndef VGTHQWCrvFittingToNurbsCrv_H
#define VGTHQWCrvFittingToNurbsCrv_H

#include <algorithm>

#include "VGTBaseUnknown.h"
#include "VGTCrvLimits.h"
#include "VGTCurve.h"
#include "VGTGeoFactory.h"
#include "VGTHandle.h"

class VGTSoftwareConfiguration;

// The refit of a curve, within limits, as one NURBS curve that stays within
// a tolerance of it: the curve is sampled (a number of points per span: its
// knot spans for a NURBS curve, its intervals of C2 continuity otherwise)
// and OCCT's least-squares approximation (GeomAPI_PointsToBSpline, degrees
// 3 to 8) is fitted to the samples within the tolerance.
class VGTHQWCrvFittingToNurbsCrv : public VGTBaseUnknown
{
public:
  // The fit is C2 (without this setting, C1).
  void SetC2Continuity() { m_c2 = true; }
  // The fit is checked against the curve between the samples too (at the
  // mid parameters); where it strays beyond the tolerance, the samples are
  // doubled and the fit made again, up to 64 times as many. Without this
  // setting only the samples are held to the tolerance.
  void SetDeviationCheck() { m_check = true; }
  // The samples per span, at least 2 (10 unless set).
  void SetSamplesPerSpan(int count) { m_samples = std::max(count, 2); }

  // Fits. Raises a VGTGeometryError on a second run, for a removed curve or
  // limits that span nothing, and when no fit within the tolerance is found.
  void Run();
  // The fitted curve after a successful run (the caller owns it), else null.
  VGTCurve* GetResult() const { return m_result; }

private:
  friend VGTHQWCrvFittingToNurbsCrv* VGTHQWCreateCrvFittingToNurbsCrv(VGTGeoFactory*, VGTSoftwareConfiguration*,
                                                                      VGTCurve*, const VGTCrvLimits&, double, int,
                                                                      int);
  VGTHQWCrvFittingToNurbsCrv(VGTGeoFactory* factory, VGTCurve* curve, const VGTCrvLimits& limits, double tolerance,
                             bool curveParameters)
    : m_factory(factory), m_curve(curve), m_limits(limits), m_tolerance(tolerance), m_curveParameters(curveParameters)
  {
  }
  ~VGTHQWCrvFittingToNurbsCrv() override = default;

  VGTHandle<VGTGeoFactory> m_factory;
  VGTHandle<VGTCurve> m_curve;
  VGTCrvLimits m_limits;
  double m_tolerance;
  bool m_curveParameters;
  bool m_c2 = false;
  bool m_check = false;
  int m_samples = 10;
  bool m_ran = false;
  VGTCurve* m_result = nullptr;
};

// The fitting operator on a live curve of the factory within the limits,
// within the tolerance (a positive number); `curveParameters` 1 fits the
// samples at the curve's own parameters (the fit is then parameterised as
// the curve is), 0 at their chord lengths. The caller holds its reference
// and gives it back with Release. Null for a null or closed factory, a
// curve that is null, removed or of another factory, and a tolerance that
// is not positive. `config` and `skill` are accepted for the modeler's form
// of the call.
VGTHQWCrvFittingToNurbsCrv* VGTHQWCreateCrvFittingToNurbsCrv(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                             VGTCurve* curve, const VGTCrvLimits& limits,
                                                             double tolerance, int curveParameters, int skill = 1);

#endif
