#ifndef VGTYDNTopOffset_H
#define VGTYDNTopOffset_H

#include "VGTYDNOperator.h"

// The offset operator: the body grown (a positive distance) or shrunk (a
// negative one) by a distance along its faces' outward normals (OCCT's
// BRepOffsetAPI_MakeOffsetShape by join, in skin mode, with arc joins: the
// gaps at convex edges are closed by cylinders, at convex vertices by
// spheres). The input is left as it was.
//
// Result. A new body in the factory, the offset solid.
//
// Journal. Under a context with a journal, the run appends, through the
// history writer (VGTYDNHistoryWriter), the modification of each input face
// into its offset face (OCCT reports it as generated) and of the body's
// volume into the result's, the creation of each
// joining face from the edge or vertex it was generated from, and the
// creation of every edge and vertex of the result (from the input edges or
// vertices OCCT names, if any); the input's edges and vertices, which the
// result does not hold, are deleted.
//
// A run fails with a VGTOperatorError when the body has been removed or
// lies in another factory, or when OCCT's offset fails.
class VGTYDNTopOffset : public VGTYDNOperator
{
public:
  double GetDistance() const { return m_distance; }

private:
  friend VGTYDNTopOffset* VGTYDNCreateTopOffset(VGTGeoFactory*, VGTTopData*, VGTBody*, double);
  VGTYDNTopOffset(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body, double distance);
  ~VGTYDNTopOffset() override = default;
  void DoRun() override;

  VGTBody_var m_body;
  double m_distance;
};

// The offset of `body` by `distance` (a length; positive outwards) in
// `factory` under `context` (may be null). The caller holds its reference.
// Null for a null or closed factory, a null or removed body, or a distance
// that is not finite or of magnitude not above the factory's resolution.
VGTYDNTopOffset* VGTYDNCreateTopOffset(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body, double distance);

#endif
