#ifndef RZQMoModificationTracker_H
#define RZQMoModificationTracker_H

#include "RZQMoOperatorTracker.h"
#include "RZQUtMap.h"
#include "VGTListPtrVGTBody.h"

class VGTBody;
class VGTCell;
class VGTUnicodeString;

// Follows cells through the modification items of an operation of one or
// several input bodies (knitting, among others): its one map goes from
// input cell to the result cell it was modified into (keys ordered by
// address; a later item about the same cell replaces the value). With
// several inputs it keeps their list in place of one original body. It
// owns no cell and no body.
class RZQMoModificationTracker : public RZQMoOperatorTracker
{
public:
  RZQMoModificationTracker();
  RZQMoModificationTracker(const RZQMoModificationTracker& other);
  RZQMoModificationTracker& operator=(const RZQMoModificationTracker& other);
  ~RZQMoModificationTracker() override;

  // With a journal: the tracker is cleared, stores the result and the
  // original (either may be null), compacts the journal and processes it.
  // Nothing without a journal. The list of original bodies stays as it is.
  void Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result) override;
  // The run of an operation on several bodies: with the journal and the
  // result given and the list not empty, the tracker is cleared, stores the
  // result (the original body stays null) and a copy of the list, compacts
  // the journal and processes it; otherwise nothing happens.
  void Run(VGTYDNJournalList* journal, VGTListPtrVGTBody& originals, VGTBody* result);
  // Forgets the bodies and empties the map; the list of original bodies
  // stays as it is.
  void Clear() override;

  // A modification of exactly one object into exactly one object: the
  // first maps to the last when both are cells. 1 (also when nothing is
  // recorded); 0 for a null item.
  unsigned char OnModification(VGTYDNJournalItem* item) override;

  // The original bodies of the last run of the list form.
  const VGTListPtrVGTBody& GetOriginals() const { return m_originals; }
  // The result cell recorded for the cell; null when there is none.
  VGTCell* GetChild(VGTCell* cell);
  // The first input cell, in key order, recorded for the result cell; null
  // when none is.
  VGTCell* GetParent(VGTCell* cell);

  // Self-test: true when there is nothing to verify (no result, or neither
  // an original body nor original bodies). The input faces are those of the
  // original body, or without one those of each original body in list
  // order (a null body in the list answers false). For each input face
  // (index i from 1): with a child, the child must be a face of the result
  // whose parent is the face, else the answer is false at once, and the
  // pair is written to "<directory>/KnitTracker_AutoTest_<i>.NYDN" when the
  // directory is not empty; without a child, the face must itself be a
  // face of the result, else the answer becomes false and the walk goes on.
  bool AutoTest(const VGTUnicodeString& directory);
  // The same on a tracker made for the call and run with the list form;
  // false without a journal, a result or an original body.
  static bool AutoTest(VGTYDNJournalList* journal, VGTListPtrVGTBody& originals, VGTBody* result,
                       const VGTUnicodeString& directory);

private:
  RZQUtMap<VGTCell*, VGTCell*> m_map;
  VGTListPtrVGTBody m_originals;
};

#endif
