#ifndef VGTYDNTopLayDown_H
#define VGTYDNTopLayDown_H

#include "VGTYDNCurveOnBodyOperator.h"

// The lay-down operator: puts a curve down on the faces of a support body.
// The result is a wire body of the parts of the curve that lie on the
// support's faces, within the factory's resolution: one edge per piece, on
// the curve's geometry, running as the curve runs. Only the faces count: a
// curve through the inside of a solid support lies on none of its faces, and
// where a curve only touches or crosses a face nothing is laid there.
//
// The curve comes as a wire body (its edges are laid) or as a curve between
// limits (one edge on it, with the curve's parameters). The run fails when
// the curve lies on none of the faces, when the support has no face, or
// when OCCT cannot compute the common part (OCCT's edge and face common,
// BRepAlgoAPI_Common, with the resolution as its fuzzy value). Nothing is
// journalled.
class VGTYDNTopLayDown : public VGTYDNCurveOnBodyOperator
{
private:
  friend VGTYDNTopLayDown* VGTYDNCreateTopLayDown(VGTGeoFactory*, VGTTopData*, VGTBody*, VGTBody*);
  friend VGTYDNTopLayDown* VGTYDNCreateTopLayDown(VGTGeoFactory*, VGTTopData*, VGTCurve*, const VGTCrvLimits&,
                                                  VGTBody*);
  using VGTYDNCurveOnBodyOperator::VGTYDNCurveOnBodyOperator;
  ~VGTYDNTopLayDown() override = default;
  void DoRun() override;
};

// The lay-down of the wire body's edges on the support, in `factory` under
// `context` (may be null); the caller holds its reference. Null for a null or
// closed factory, or a wire or support that is null or not alive.
VGTYDNTopLayDown* VGTYDNCreateTopLayDown(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire,
                                         VGTBody* support);
// The lay-down of the curve between the limits on the support. Null as
// above, and for a curve that is null or not alive.
VGTYDNTopLayDown* VGTYDNCreateTopLayDown(VGTGeoFactory* factory, VGTTopData* context, VGTCurve* curve,
                                         const VGTCrvLimits& limits, VGTBody* support);

#endif
