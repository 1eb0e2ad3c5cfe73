#ifndef VGTYDNTopReflectLine_H
#define VGTYDNTopReflectLine_H

#include "VGTMathVector.h"
#include "VGTYDNOperator.h"

// The reflect-line operator at a right angle: the outline (silhouette) of
// a body seen along a direction, the curves on the body where its surfaces
// turn from facing the viewer to facing away (OCCT's HLRAppli_ReflectLines,
// its outline edges in 3-D). This platform computes reflect lines at a
// right angle only, the one angle the library asks for.
//
// Option. SetHiddenOutlines takes the hidden outline edges (those behind
// other parts of the body) as well as the visible ones; without it the
// result holds the visible outline edges alone.
//
// Result. A new wire body in the factory, one wire domain per outline edge;
// null after a successful run when the body has no outline edge along the
// direction.
//
// Journal. Under a context with a journal, the run appends, through the
// history writer (VGTYDNHistoryWriter), the creation of each outline edge
// from the face of the body it lies on (found by projecting the edge's
// middle point on the faces: the nearest one; of faces equally near within
// the factory's resolution, as on an edge between two faces, the first in
// the body's order), and the creation of each of its vertices from no
// object. The body itself is not changed and the journal says nothing
// about its cells.
//
// A run fails with a VGTOperatorError when the body has been removed or
// lies in another factory.
class VGTYDNTopReflectLine : public VGTYDNOperator
{
public:
  void SetHiddenOutlines() { m_hidden = true; }
  bool GetHiddenOutlines() const { return m_hidden; }
  const VGTMathVector& GetDirection() const { return m_direction; }

private:
  friend VGTYDNTopReflectLine* VGTYDNCreateTopReflectLine(VGTGeoFactory*, VGTBody*, const VGTMathVector&, double,
                                                          VGTTopData*);
  VGTYDNTopReflectLine(VGTGeoFactory* factory, VGTBody* body, const VGTMathVector& direction, VGTTopData* context);
  ~VGTYDNTopReflectLine() override = default;
  void DoRun() override;

  VGTBody_var m_body;
  VGTMathVector m_direction;
  bool m_hidden = false;
};

// The outline of `body` seen along `direction` (made unit) at the angle
// `angle` between the direction and the surfaces' normals, in `factory`
// under `context` (may be null). The caller holds its reference. Null for a
// null or closed factory, a null or removed body, a null direction, and any
// angle but a right angle (VGTPIBY2, within 1e-9 radians).
VGTYDNTopReflectLine* VGTYDNCreateTopReflectLine(VGTGeoFactory* factory, VGTBody* body,
                                                 const VGTMathVector& direction, double angle, VGTTopData* context);

#endif
