#ifndef RZQMoOffsetTracker_H
#define RZQMoOffsetTracker_H

#include "RZQMoOperatorTracker.h"
#include "RZQUtMap.h"

class VGTBody;
class VGTCell;
class VGTUnicodeString;

// Follows the cells of a body through the modeler's journal of an offset:
// which input cells the offset created cells from and modified into. The
// application runs it after an offset.
//
// The maps, by qualifier (keys are input cells, ordered by address; values
// result cells; a later item about the same key replaces its value):
//   0 created   an input edge or vertex -> an edge created from it, an
//               input face -> a face created from it
//   1 modified  input cell -> the cell it became
// A face created from an edge or a vertex (the joining cylinders and
// spheres of an offset with arcs) is recorded nowhere. The tracker owns no
// cell and no body.
class RZQMoOffsetTracker : public RZQMoOperatorTracker
{
public:
  enum Qualifier_e : int
  {
    Created = 0,
    Modified = 1
  };

  RZQMoOffsetTracker();
  RZQMoOffsetTracker(const RZQMoOffsetTracker& other);
  RZQMoOffsetTracker& operator=(const RZQMoOffsetTracker& other);
  ~RZQMoOffsetTracker() override;

  // The common run: with the journal, the original and the result all
  // given, the tracker is cleared, stores the bodies, compacts the journal
  // and processes it; otherwise nothing happens.
  void Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result) override;

  // A creation of exactly one last object (the child): its first objects in
  // order each map to the child when the child is an edge and the first
  // object a vertex or an edge, or both are faces; other pairs record
  // nothing. A null child or a null first object stops the walk with 0 (the
  // entries made before it stay). 0 for a null item, else 1.
  unsigned char OnCreation(VGTYDNJournalItem* item) override;
  // The draft tracker's rule: a modification of exactly one cell into
  // exactly one cell maps the first to the last. 0 for a null item, else 1.
  unsigned char OnModification(VGTYDNJournalItem* item) override;

  // The value stored for the cell under the qualifier; null when absent or
  // for another qualifier.
  VGTCell* GetChild(Qualifier_e q, VGTCell* cell);
  // The key of the first entry, in key order, whose value is the cell;
  // null when none is or for another qualifier.
  VGTCell* GetParent(Qualifier_e q, VGTCell* cell);

  // Self-test: false without an original or a result body. For each face F
  // of the original (index i from 1) and qualifier 0 then 1 ("Created",
  // "Modified"): a child, when there is one, must give F back as its
  // parent; each such pair is written to
  // "<directory>/OffsetTracker_AutoTest_<label><i>.NYDN" when the directory
  // is not empty. The child is not looked for in the result. True when
  // every check passes.
  bool AutoTest(const VGTUnicodeString& directory);
  // The same on a tracker made for the call and run on the arguments; false
  // when one of them is null.
  static bool AutoTest(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result,
                       const VGTUnicodeString& directory);

protected:
  // Forgets the bodies and empties both maps.
  void Clear() override;

private:
  using CellMap = RZQUtMap<VGTCell*, VGTCell*>;

  // 0 created, 1 modified, else null.
  CellMap* GetMap(Qualifier_e q);

  CellMap m_created;
  CellMap m_modified;
};

#endif
