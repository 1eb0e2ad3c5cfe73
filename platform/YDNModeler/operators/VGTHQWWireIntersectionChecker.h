#ifndef VGTHQWWireIntersectionChecker_H
#define VGTHQWWireIntersectionChecker_H

#include "VGTBody.h"
#include "VGTYDNOperator.h"

// Whether a wire body intersects itself: OCCT's self-interference check
// (BOPAlgo_CheckerSI) of the body's shape, which reports edges that are not
// neighbours in the wire and touch or cross, and neighbours that overlap
// beyond their shared vertex. The check never changes the body.
//
//   op->SetFuzzyValue(0.0);  op->SetNonDestructive();  op->Run();
//   op->IsIntersecting();
class VGTHQWWireIntersectionChecker : public VGTYDNOperator
{
public:
  // The extra tolerance of the check, beyond the shapes' own (0: none;
  // a negative value counts as 0).
  void SetFuzzyValue(double value) { m_fuzzy = value < 0.0 ? 0.0 : value; }
  // Checks a copy of the body's shape rather than the shape itself, so
  // that OCCT's check cannot enlarge the tolerances of the body's own
  // vertices and edges.
  void SetNonDestructive() { m_nonDestructive = true; }
  // After the run: 1 when the wire intersects itself, 0 when it does not.
  int IsIntersecting() const { return m_intersecting; }

private:
  friend VGTHQWWireIntersectionChecker* VGTHQWCreateWireIntersectionChecker(VGTGeoFactory*, VGTTopData*,
                                                                            VGTBody*);
  VGTHQWWireIntersectionChecker(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body);
  ~VGTHQWWireIntersectionChecker() override = default;
  void DoRun() override;

  VGTBody_var m_body;
  double m_fuzzy = 0.0;
  bool m_nonDestructive = false;
  int m_intersecting = 0;
};

// The self-intersection check of the wire body in `factory` under
// `context` (may be null); the caller holds its reference. Null for a null
// or closed factory and a body that is null or not alive in that factory.
// The run fails when the body holds no edge, or OCCT's check fails.
VGTHQWWireIntersectionChecker* VGTHQWCreateWireIntersectionChecker(VGTGeoFactory* factory, VGTTopData* context,
                                                                   VGTBody* body);

#endif
