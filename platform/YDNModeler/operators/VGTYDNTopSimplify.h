#ifndef VGTYDNTopSimplify_H
#define VGTYDNTopSimplify_H

#include "VGTYDNOperator.h"

// The simplification operator: a body with fewer cells and the same shape.
// The faces of a body that lie on one surface are merged, and so are the
// edges between them that lie on one curve (OCCT's
// ShapeUpgrade_UnifySameDomain). In a wire body without faces, consecutive
// edges of a wire that lie on one line, or on one circle, and meet at a
// vertex of no other edge are merged into one edge.
//
// Result. A new body in the factory; the input body itself when there is
// nothing to merge. The operator writes nothing into its context's
// journal.
//
// A run fails with a VGTOperatorError when the body is removed or lies in
// another factory, or when OCCT's unification fails.
class VGTYDNTopSimplify : public VGTYDNOperator
{
private:
  friend VGTYDNTopSimplify* VGTYDNCreateTopSimplify(VGTGeoFactory*, VGTTopData*, VGTBody*);
  VGTYDNTopSimplify(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body);
  ~VGTYDNTopSimplify() override = default;
  void DoRun() override;

  VGTBody_var m_body;
};

// The simplification of `body` in `factory` under `context` (may be null);
// the caller holds its reference. Null for a null or closed factory, or a
// null or removed body.
VGTYDNTopSimplify* VGTYDNCreateTopSimplify(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body);

#endif
