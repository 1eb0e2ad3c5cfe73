#ifndef VGTHQWTopRevol_H
#define VGTHQWTopRevol_H

#include "VGTIHQWTopExtrude.h"
#include "VGTMathLine.h"

// The revolution operator: a profile (a wire or a sheet) turned about an
// axis by an angle (radians, counter-clockwise about the axis direction;
// OCCT's BRepPrimAPI_MakeRevol, on a copy): the profile where it stands is
// the first cap, the profile turned by the angle the last cap. A sheet
// gives a solid, a wire a sheet. The profile is left as it was.
//
// Diagnostics (VGTIHQWTopExtrude::GetDiagnostics): ReversedExtent (7011)
// for a negative angle.
//
// Journal: see VGTIHQWTopExtrude. A run fails with a VGTOperatorError when
// the profile has been removed, lies in another factory or is a solid, or
// when OCCT's revolution fails.
class VGTHQWTopRevol : public VGTIHQWTopExtrude
{
public:
  const VGTMathLine& GetAxis() const { return m_axis; }
  double GetAngle() const { return m_angle; }

private:
  friend VGTHQWTopRevol* VGTHQWCreateTopRevol(VGTGeoFactory*, VGTTopData*, VGTBody*, const VGTMathLine&, double);
  VGTHQWTopRevol(VGTGeoFactory* factory, VGTTopData* context, VGTBody* profile, const VGTMathLine& axis,
                 double angle);
  ~VGTHQWTopRevol() override = default;
  void DoRun() override;

  VGTMathLine m_axis;
  double m_angle;
};

// The revolution of `profile` about `axis` by `angle` in `factory` under
// `context` (may be null). The caller holds its reference. Null for a null
// or closed factory, a null or removed profile, an axis without direction,
// or an angle that is not finite, is 0 within 1e-9 or exceeds a full turn.
VGTHQWTopRevol* VGTHQWCreateTopRevol(VGTGeoFactory* factory, VGTTopData* context, VGTBody* profile,
                                     const VGTMathLine& axis, double angle);

#endif
