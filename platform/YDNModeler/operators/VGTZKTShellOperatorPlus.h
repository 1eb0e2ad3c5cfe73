#ifndef VGTZKTShellOperatorPlus_H
#define VGTZKTShellOperatorPlus_H

#include "VGTListPtrVGTFace.h"
#include "VGTYDNOperator.h"

// The shell operator: hollows a solid into a wall between two offsets of
// its faces, measured along their outward normals (negative inwards). One
// of the two offsets is 0: the wall's one side lies on the body's own faces
// and the other at the other offset; (-t, 0) hollows the body inwards by t,
// (0, t) grows the wall outwards by t. The faces to open are left out of the
// wall, which is cut off along them by its rim. OCCT's thick solid by join
// (BRepOffsetAPI_MakeThickSolid::MakeThickSolidByJoin, skin mode, arc joins:
// a wall grown outwards closes its gaps at convex edges with pipes, at
// convex vertices with spheres), run on a copy of the body. The body is left
// as it was.
//
// Result. A new body in the factory, the hollowed solid.
//
// Journal. Under a context with a journal, the run appends through the
// history writer (VGTYDNHistoryWriter), for each input face that is not
// opened: the creation of its face on the body's own surface and of its
// offset face, both from the input face, numbered 1 for the wall's inner
// side and 2 for its outer side (the offset face is the inner one when
// hollowing inwards); the input face itself is deleted. An opened face is
// modified into its rim. A pipe is created from its input edge, a sphere
// from its input vertex. Each input edge and vertex is modified into its
// image on the body's own faces; the other edges and vertices are created
// from the input cells OCCT names. The body's volume is modified into the
// result's.
//
// A run fails with a VGTOperatorError when the body has been removed or
// lies in another factory, when a face to open is not one of its faces, or
// when OCCT's thick solid fails.
class VGTZKTShellOperatorPlus : public VGTYDNOperator
{
public:
  // The faces to open (none by default: a closed wall, a hollow inside).
  // `removeSelfIntersections` asks OCCT to remove the self-intersections of
  // the wall (its self-intersection mode); off by default.
  void SetFacesToOpen(const VGTListPtrVGTFace& faces, bool removeSelfIntersections = false);

  double GetFirstOffset() const { return m_first; }
  double GetSecondOffset() const { return m_second; }

private:
  friend VGTZKTShellOperatorPlus* VGTZKTCreateShellOperatorPlus(VGTGeoFactory*, VGTTopData*, VGTBody*, double,
                                                                double);
  VGTZKTShellOperatorPlus(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body, double first, double second);
  ~VGTZKTShellOperatorPlus() override = default;
  void DoRun() override;

  VGTBody_var m_body;
  double m_first;
  double m_second;
  VGTListPtrVGTFace m_open;
  bool m_selfIntersections = false;
};

// The shell of `body` between the offsets `first` and `second` (lengths
// along the outward normals; one of them 0, the other of magnitude above
// the factory's resolution) in `factory` under `context` (may be null). The
// caller holds its reference. Null for a null or closed factory, a null or
// removed body, offsets that are not finite, both 0 or both not 0.
VGTZKTShellOperatorPlus* VGTZKTCreateShellOperatorPlus(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body,
                                                       double first, double second);

#endif
