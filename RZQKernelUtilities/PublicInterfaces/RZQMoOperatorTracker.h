#ifndef RZQMoOperatorTracker_H
#define RZQMoOperatorTracker_H

#include <functional>
#include <initializer_list>
#include <vector>

#include "VGTListPtrVGTCell.h"
#include "VGTString.h"

class VGTBody;
class VGTCell;
class VGTUnicodeString;
class VGTYDNJournalItem;
class VGTYDNJournalList;

// The base of the library's trackers: after a modelling operation, a tracker
// reads the operation's journal once and records, in maps of its own, which
// result cells came from which input cells, for the application to ask
// afterwards.
//
// A concrete tracker overrides Run with the common run (RunCommon, or its
// own variant of it): a run refused for a missing journal or body does
// nothing, so the tracker keeps what it held; otherwise it clears the
// tracker, stores the bodies, compacts the journal (VGTYDNJournalList::
// Tass: inactive reports go, from the caller's journal itself) and hands
// every item to the handler of its type (Process). It overrides the
// handlers that matter to its operation; the defaults record nothing and
// answer 1.
//
// Handlers take the item of the journal (never null from Process; the
// self-test AutoTest calls each with null, so every handler must accept
// null) and answer 1 when they could read it.
//
// The tracker does not own the bodies; they must outlive its queries.
// Copies are member-wise. Modeler errors raised by the journal or a handler
// pass to the caller of Run. A tracker is used by one thread at a time.
class RZQMoOperatorTracker
{
public:
  RZQMoOperatorTracker();
  RZQMoOperatorTracker(const RZQMoOperatorTracker&) = default;
  RZQMoOperatorTracker& operator=(const RZQMoOperatorTracker&) = default;
  virtual ~RZQMoOperatorTracker();

  // Reads the journal of the operation that made `result` from `original`.
  virtual void Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result) = 0;
  // Forgets the bodies; overrides call this first, then empty their maps.
  virtual void Clear();

  // The handlers, one per item type: creation (21), modification (23),
  // subdivision (24), absorption (25), deletion (26), keep (27).
  virtual unsigned char OnCreation(VGTYDNJournalItem* item);
  virtual unsigned char OnModification(VGTYDNJournalItem* item);
  virtual unsigned char OnSubdivision(VGTYDNJournalItem* item);
  virtual unsigned char OnAbsorption(VGTYDNJournalItem* item);
  virtual unsigned char OnDeletion(VGTYDNJournalItem* item);
  virtual unsigned char OnKeep(VGTYDNJournalItem* item);

  // The bodies of the last run; null before the first and after Clear.
  VGTBody* GetResult() const { return m_result; }
  VGTBody* GetOriginal() const { return m_original; }

protected:
  // Hands every item of the journal, depth first (RZQMoJournalIterator), to
  // the handler of its type, inactive items too. The walk never stops
  // early. Answers the last handled item's value: the handler's answer, 0
  // for an item of a type without handler (22, 28, any other); 1 for a
  // journal without items and for null.
  unsigned char Process(VGTYDNJournalList* journal);

  // The common run. 0 with nothing changed when the journal, the original or
  // the result is null; otherwise Clear (the override), the bodies stored,
  // the journal compacted and processed, and 1.
  unsigned char RunCommon(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result);
  // Stores the bodies (for the variants of the common run).
  void SetBodies(VGTBody* original, VGTBody* result);

  // Calls the six handlers in their order, each with a null item, and
  // answers 1.
  unsigned char AutoTest();

  // The path of a self-test file: the directory, "/", the tracker's prefix,
  // the label of what is checked, the 1-based index of the parent written
  // as a decimal number, and ".NYDN".
  static VGTString AutoTestFileName(const VGTUnicodeString& directory, const char* prefix, const char* label,
                                    int index);
  // Writes one self-test file at the path: a stream file of the parent
  // followed by its children (through RZQMoYDNContainer::Save). 1 when
  // written, 0 otherwise (a null parent writes nothing).
  static int SaveAutoTestCells(const VGTString& path, VGTCell* parent, const VGTListPtrVGTCell& children);

  // The paired check of the self-tests whose queries fill lists (the
  // boolean tracker's and the draft tracker's): for each face F of the
  // original (index i from 1) and each check in order: the first child that
  // `children` gives for F under the check's qualifier, when there is one
  // and it is not null, must be a face of the result whose parents, as
  // `parents` gives them for it, hold F; each such pair is written to
  // AutoTestFileName(directory, prefix, the check's label, i) when the
  // directory is not empty. False at the first pair that fails, and without
  // an original or a result; true otherwise.
  struct AutoTestCheck
  {
    int qualifier;
    const char* label;
  };
  using CellQuery = std::function<void(int qualifier, VGTCell* cell, VGTListPtrVGTCell& out)>;
  bool CheckFacePairs(std::initializer_list<AutoTestCheck> checks, const CellQuery& children,
                      const CellQuery& parents, const char* prefix, const VGTUnicodeString& directory);

  // Membership in a list of cells in logarithmic time, for the self-tests,
  // which ask it once for every face of the original.
  class SortedCells
  {
  public:
    explicit SortedCells(const VGTListPtrVGTCell& cells);
    bool Holds(VGTCell* cell) const;

  private:
    std::vector<VGTCell*> m_cells;
  };

private:
  VGTBody* m_result = nullptr;
  VGTBody* m_original = nullptr;
};

#endif
