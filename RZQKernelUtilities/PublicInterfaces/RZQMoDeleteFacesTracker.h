#ifndef RZQMoDeleteFacesTracker_H
#define RZQMoDeleteFacesTracker_H

#include "RZQMoOperatorTracker.h"
#include "RZQUtMap.h"
#include "VGTListPtrVGTFace.h"

class VGTBody;
class VGTCell;
class VGTUnicodeString;

// Records, for one face deletion, which cell of the input body became which
// cell of the result, and which faces were deleted. It reads no journal:
// the face deletion fills it directly once its result is built (Run with
// the two bodies, SetDeleted, then Insert for each pair it knows), and the
// application then asks it, per input cell, for the result cell.
//
// Its maps, by qualifier: 0 modified (input cell -> the result cell it
// became), 1 created (input cell -> a result cell created from it); every
// other qualifier selects nothing. Keys are ordered by address. The
// tracker owns no cell and no body; the journal handlers are the base's
// (no journal is walked).
class RZQMoDeleteFacesTracker : public RZQMoOperatorTracker
{
public:
  enum Qualifier_e : int
  {
    Modified = 0,
    Created = 1
  };

  RZQMoDeleteFacesTracker();
  RZQMoDeleteFacesTracker(const RZQMoDeleteFacesTracker& other);
  RZQMoDeleteFacesTracker& operator=(const RZQMoDeleteFacesTracker& other);
  ~RZQMoDeleteFacesTracker() override;

  // When both bodies are given: the tracker is cleared and stores them;
  // otherwise nothing happens. The journal is neither compacted nor read.
  void Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result) override;

  // The deleted faces become a copy of the list.
  void SetDeleted(const VGTListPtrVGTFace& faces);
  // The deleted faces.
  const VGTListPtrVGTFace& GetDeleted() const { return m_deleted; }
  // For qualifier 0 or 1 and both cells given, the key's entry in that map
  // becomes the value (replacing an earlier one); otherwise nothing.
  void Insert(Qualifier_e q, VGTCell* key, VGTCell* value);
  // The value stored for the cell under the qualifier; null when there is
  // none or the qualifier selects no map.
  VGTCell* GetChild(Qualifier_e q, VGTCell* cell);
  // The key of the first entry of the qualifier's map, in key order, whose
  // value is the cell; null when none is.
  VGTCell* GetParent(Qualifier_e q, VGTCell* cell);

  // Self-test against the two bodies: false without either of them; false
  // when a deleted face is not a face of the original or has a child; for
  // each face of the original (index i from 1) and qualifier 1 then 0
  // ("Created", "Modified"), a child must be a face of the result whose
  // parent is the face, and the pair is written to the file
  // "<directory><label><i>.NYDN" (no separator added after the directory)
  // when the directory is not empty; each edge of the original with a
  // modified child must have as child an edge of the result that bounds
  // exactly one face there. True when every check passes. What the files'
  // writing gives does not change the answer; files written before a
  // failed check stay.
  bool AutoTest(const VGTUnicodeString& directory);

protected:
  // Forgets the bodies, empties both maps and the deleted faces.
  void Clear() override;

private:
  using CellMap = RZQUtMap<VGTCell*, VGTCell*>;
  CellMap* GetMap(Qualifier_e q);

  CellMap m_modified;
  CellMap m_created;
  VGTListPtrVGTFace m_deleted;
};

#endif
