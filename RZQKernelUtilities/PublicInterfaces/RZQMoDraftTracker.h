#ifndef RZQMoDraftTracker_H
#define RZQMoDraftTracker_H

#include "RZQMoOperatorTracker.h"
#include "RZQUtMap.h"
#include "VGTListPtrVGTCell.h"

class VGTBody;
class VGTCell;
class VGTUnicodeString;

// Follows the cells of a body through the modeler's journal of a draft:
// which input cells the draft created cells from, modified into,
// subdivided into and deleted. The application runs it after a draft.
//
// The maps, by qualifier (keys are input cells, ordered by address; values
// result cells):
//   1 subdivided  input cell -> its pieces, in item order (no public query
//                 reads it)
//   2 created     input cell -> the cell created from it
//   3 modified    input cell -> the cell it became
// and the list of deleted input cells. A later item about the same input
// cell replaces its created or modified value. The tracker owns no cell
// and no body.
class RZQMoDraftTracker : public RZQMoOperatorTracker
{
public:
  enum Qualifier_e : int
  {
    Subdivided = 1,
    Created = 2,
    Modified = 3
  };

  RZQMoDraftTracker();
  RZQMoDraftTracker(const RZQMoDraftTracker& other);
  RZQMoDraftTracker& operator=(const RZQMoDraftTracker& other);
  ~RZQMoDraftTracker() override;

  // The common run: with the journal, the original and the result all
  // given, the tracker is cleared, stores the bodies, compacts the journal
  // and processes it; otherwise nothing happens.
  void Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result) override;

  // A creation of exactly one cell into exactly one cell: created[first] =
  // last. 0 for a null item, else 1.
  unsigned char OnCreation(VGTYDNJournalItem* item) override;
  // A modification of exactly one cell into exactly one cell:
  // modified[first] = last. 0 for a null item, else 1.
  unsigned char OnModification(VGTYDNJournalItem* item) override;
  // A subdivision of exactly one first object: it must be a cell (else 0,
  // nothing recorded); each last object that is a cell is appended to its
  // pieces. Any other number of first objects records nothing. 0 for a
  // null item, else 1.
  unsigned char OnSubdivision(VGTYDNJournalItem* item) override;
  // Each first object that is a cell is appended to the deleted list. 0 for
  // a null item, else 1.
  unsigned char OnDeletion(VGTYDNJournalItem* item) override;

  // For 2 (created) or 3 (modified), appends the value stored for the cell
  // when there is one; for any other qualifier, 1 included, nothing.
  void GetChild(Qualifier_e q, VGTCell* cell, VGTListPtrVGTCell& out);
  // For 2 or 3, appends the key of the first entry, in key order, whose
  // value is the cell; nothing otherwise.
  void GetParent(Qualifier_e q, VGTCell* cell, VGTListPtrVGTCell& out);
  // `out` becomes a copy of the deleted list.
  void GetDeleted(VGTListPtrVGTCell& out);

  // Self-test: false without an original or a result body. For each face F
  // of the original (index i from 1) and qualifier 2 then 3 ("Created",
  // "Modified"): a first child, when there is one and it is not null, must
  // be a face of the result whose parents under the qualifier hold F; each
  // such pair is written to "<directory>/DraftTracker_AutoTest_<label><i>
  // .NYDN" when the directory is not empty. Subdivisions and deletions are
  // not checked. True when every check passes.
  bool AutoTest(const VGTUnicodeString& directory);
  // The same on a tracker made for the call and run on the arguments; false
  // when one of them is null.
  static bool AutoTest(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result,
                       const VGTUnicodeString& directory);

protected:
  // Forgets the bodies, empties the three maps and the deleted list.
  void Clear() override;

private:
  using CellMap = RZQUtMap<VGTCell*, VGTCell*>;
  using CellListMap = RZQUtMap<VGTCell*, VGTListPtrVGTCell>;

  // 2 created, 3 modified, else null.
  CellMap* GetMap(Qualifier_e q);
  // 1 subdivided, else null.
  CellListMap* GetCellListMap(Qualifier_e q);

  CellMap m_created;
  CellMap m_modified;
  CellListMap m_subdivided;
  VGTListPtrVGTCell m_deleted;
};

#endif
