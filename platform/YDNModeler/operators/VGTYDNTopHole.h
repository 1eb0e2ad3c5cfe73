#ifndef VGTYDNTopHole_H
#define VGTYDNTopHole_H

#include "VGTMathPoint.h"
#include "VGTMathVector.h"
#include "VGTYDNOperator.h"

// The hole operator: a cylindrical hole through the whole body along an
// axis (OCCT's BRepFeat_MakeCylindricalHole through all, in non-destructive
// mode: the input is left as it was).
//
// Result. A new body in the factory, the drilled solid.
//
// Journal. Under a context with a journal, the run appends, through the
// history writer (VGTYDNHistoryWriter), OCCT's history of the hole (its
// History()): the faces the hole passes through as modifications (or
// subdivisions), the faces it does not touch as keeps, and the wall faces,
// which come from the drill and from no input cell, as creations without
// first objects.
//
// A run fails with a VGTOperatorError when the body has been removed or
// lies in another factory, or when OCCT cannot drill (the axis misses the
// body, OCCT's status otherwise).
class VGTYDNTopHole : public VGTYDNOperator
{
public:
  const VGTMathPoint& GetOrigin() const { return m_origin; }
  const VGTMathVector& GetDirection() const { return m_direction; }
  double GetRadius() const { return m_radius; }

private:
  friend VGTYDNTopHole* VGTYDNCreateTopHole(VGTGeoFactory*, VGTTopData*, VGTBody*, const VGTMathPoint&,
                                            const VGTMathVector&, double);
  VGTYDNTopHole(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body, const VGTMathPoint& origin,
                const VGTMathVector& direction, double radius);
  ~VGTYDNTopHole() override = default;
  void DoRun() override;

  VGTBody_var m_body;
  VGTMathPoint m_origin;
  VGTMathVector m_direction;
  double m_radius;
};

// The hole of radius `radius` through `body` along the axis through
// `origin` along `direction` (made unit; the hole runs through the whole
// body on both sides of the origin), in `factory` under `context` (may be
// null). The caller holds its reference. Null for a null or closed factory,
// a null or removed body, a null direction, or a radius that is not finite
// or not above the factory's resolution.
VGTYDNTopHole* VGTYDNCreateTopHole(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body,
                                   const VGTMathPoint& origin, const VGTMathVector& direction, double radius);

#endif
