#ifndef RZQMoCreateWireTracker_H
#define RZQMoCreateWireTracker_H

#include "RZQMoHQWOperatorTracker.h"
#include "RZQUtMap.h"
#include "VGTListPtrVGTGeometry.h"

class VGTBody;
class VGTGeometry;

// Follows curves into the wire made from them: the wire operator's journal
// names each edge and vertex of the wire with the curve or curves it was
// made from. Its one map goes from an input curve to the geometry created
// from that curve alone, in item order (a vertex that two curves share is
// made from both and recorded under neither). Curves are keyed by their
// implementation object (VGTBaseUnknown::GetImpl), so that an interface on
// a curve and the curve itself find the same entry; keys are ordered by
// address. The application runs it after making a wire from curves. It
// owns no geometry and no body.
class RZQMoCreateWireTracker : public RZQMoHQWOperatorTracker
{
public:
  enum Qualifier_e : int
  {
    // Curve to the geometry created from it.
    Created = 0
  };

  RZQMoCreateWireTracker();
  RZQMoCreateWireTracker(const RZQMoCreateWireTracker& other);
  RZQMoCreateWireTracker& operator=(const RZQMoCreateWireTracker& other);
  ~RZQMoCreateWireTracker() override;

  // With the journal and the wire both given, the tracker is cleared,
  // stores the wire, compacts the journal and processes it; otherwise
  // nothing happens.
  void Run(VGTYDNJournalList* journal, VGTBody* result) override;
  // Forgets the wire and empties the map.
  void Clear() override;

  // 0 for a null item and an item without last objects. With exactly one
  // first object: it must be a curve (else 0); every last object is
  // appended, in order and repeats included, to the curve's list. Any other
  // number of first objects records nothing. 1 otherwise.
  unsigned char OnCreation(VGTYDNJournalItem* item) override;

  // For qualifier 0 and a geometry with an entry: its list is appended to
  // `out` and the answer is true. Otherwise false, and `out` is left.
  virtual bool GetChildren(Qualifier_e q, VGTGeometry* geometry, VGTListPtrVGTGeometry& out);

private:
  RZQUtMap<VGTGeometry*, VGTListPtrVGTGeometry> m_map;
};

#endif
