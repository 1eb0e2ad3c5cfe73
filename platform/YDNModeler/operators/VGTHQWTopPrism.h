#ifndef VGTHQWTopPrism_H
#define VGTHQWTopPrism_H

#include "VGTIHQWTopExtrude.h"
#include "VGTMathDirection.h"

// The prism operator: a profile (a wire or a sheet) swept along a direction
// from the start to the end of an extent (OCCT's BRepPrimAPI_MakePrism, on a
// copy): the profile moved by start x direction is the first cap, moved by
// end x direction the last cap. A sheet gives a solid, a wire a sheet. The
// profile is left as it was.
//
// Diagnostics (VGTIHQWTopExtrude::GetDiagnostics): ObliqueDirection (27)
// when the direction is not along the normal of a planar face of the
// profile; ReversedExtent (7011) when the end lies before the start.
//
// Journal: see VGTIHQWTopExtrude. A run fails with a VGTOperatorError when
// the profile has been removed, lies in another factory or is a solid, when
// the direction lies in the plane of a planar face of the profile, or when
// OCCT's prism fails.
class VGTHQWTopPrism : public VGTIHQWTopExtrude
{
public:
  const VGTMathDirection& GetDirection() const { return m_direction; }
  double GetStart() const { return m_start; }
  double GetEnd() const { return m_end; }

private:
  friend VGTHQWTopPrism* VGTHQWCreateTopPrism(VGTGeoFactory*, VGTTopData*, VGTBody*, const VGTMathDirection&,
                                              double, double);
  VGTHQWTopPrism(VGTGeoFactory* factory, VGTTopData* context, VGTBody* profile, const VGTMathDirection& direction,
                 double start, double end);
  ~VGTHQWTopPrism() override = default;
  void DoRun() override;

  VGTMathDirection m_direction;
  double m_start;
  double m_end;
};

// The prism of `profile` along `direction` from `start` to `end` (lengths
// along the direction) in `factory` under `context` (may be null). The
// caller holds its reference. Null for a null or closed factory, a null or
// removed profile, a direction that is not a unit vector, a start or an end
// that is not finite, or an extent not longer than the factory's
// resolution.
VGTHQWTopPrism* VGTHQWCreateTopPrism(VGTGeoFactory* factory, VGTTopData* context, VGTBody* profile,
                                     const VGTMathDirection& direction, double start, double end);

#endif
