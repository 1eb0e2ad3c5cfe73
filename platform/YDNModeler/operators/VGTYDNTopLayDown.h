#ifndef VGTYDNTopLayDown_H
#define VGTYDNTopLayDown_H

#include "VGTYDNCurveOnBodyOperator.h"

// The lay-down operator: puts the edges of a wire body down on the faces of
// a support body. The result is a wire body of the parts of the edges that
// lie on the support's faces, within the factory's resolution: one edge per
// piece, on the edges' geometry, running as they run. Only the faces count:
// an edge through the inside of a solid support lies on none of its faces,
// and where an edge only touches or crosses a face nothing is laid there.
//
// The run fails when the wire lies on none of the faces, when the support
// has no face, or when OCCT cannot compute the common part (OCCT's edge and
// face common, BRepAlgoAPI_Common, with the resolution as its fuzzy value).
// The journal tells the wire's cells by the common's history (see
// VGTYDNCurveOnBodyOperator): a laid piece of an edge is its modification
// or one piece of its subdivision, an edge laid whole is kept.
class VGTYDNTopLayDown : public VGTYDNCurveOnBodyOperator
{
private:
  friend VGTYDNTopLayDown* VGTYDNCreateTopLayDown(VGTGeoFactory*, VGTTopData*, VGTBody*, VGTBody*);
  using VGTYDNCurveOnBodyOperator::VGTYDNCurveOnBodyOperator;
  ~VGTYDNTopLayDown() override = default;
  void DoRun() override;
};

// The lay-down of the wire body's edges on the support, in `factory` under
// `context` (may be null); the caller holds its reference. Null for a null or
// closed factory, or a wire or support that is null or not alive.
VGTYDNTopLayDown* VGTYDNCreateTopLayDown(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire,
                                         VGTBody* support);

#endif
