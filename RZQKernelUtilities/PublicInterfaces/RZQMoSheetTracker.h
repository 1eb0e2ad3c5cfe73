#ifndef RZQMoSheetTracker_H
#define RZQMoSheetTracker_H

#include "RZQMoOperatorTracker.h"
#include "RZQUtMap.h"

class VGTBody;
class VGTCell;
class VGTUnicodeString;

// Follows the edges of a wire into the sheet made from it: the sheet-making
// body operations run it on the fill's journal, whose creation items name
// each sheet edge with the wire edge it was made from. Its one map goes
// from wire edge to sheet edge (keys ordered by address; a later item about
// the same wire edge replaces the value). It owns no cell and no body.
class RZQMoSheetTracker : public RZQMoOperatorTracker
{
public:
  RZQMoSheetTracker();
  RZQMoSheetTracker(const RZQMoSheetTracker& other);
  RZQMoSheetTracker& operator=(const RZQMoSheetTracker& other);
  ~RZQMoSheetTracker() override;

  // The common run: with the journal, the wire body and the sheet all
  // given, the tracker is cleared, stores them, compacts the journal and
  // processes it; otherwise nothing happens.
  void Run(VGTYDNJournalList* journal, VGTBody* wire, VGTBody* sheet) override;
  // Forgets the bodies and empties the map.
  void Clear() override;

  // A creation of one object into one non-null object: when that object is
  // an edge (and the first a cell), the first maps to it; 1. 0 for a null
  // item, a null last object and other counts (nothing recorded).
  unsigned char OnCreation(VGTYDNJournalItem* item) override;

  // The sheet edge recorded for the wire edge; null when there is none.
  VGTCell* GetChild(VGTCell* cell);
  // The first wire edge, in key order, recorded for the sheet edge; null
  // when none is.
  VGTCell* GetParent(VGTCell* cell);

  // Self-test: false without either body. For each edge of the wire body
  // (index i from 1) with a child, the child must be an edge of the sheet
  // whose parent is the edge; each such pair is written to
  // "<directory>/SheetTracker_AutoTest_<i>.NYDN" when the directory is not
  // empty. True when every check passes.
  bool AutoTest(const VGTUnicodeString& directory);

private:
  RZQUtMap<VGTCell*, VGTCell*> m_map;
};

#endif
