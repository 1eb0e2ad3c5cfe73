#ifndef RZQMoThickenTracker_H
#define RZQMoThickenTracker_H

#include "RZQMoOperatorTracker.h"
#include "RZQUtMap.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTFace.h"

class VGTBody;
class VGTCell;
class VGTUnicodeString;
class VGTYDNJournalItem;
class VGTYDNJournalList;

// Follows the faces of a sheet or a body through the modeler's thickening:
// the face each input face became on the inner and on the outer side, the
// gap face that closes the wall along each input edge, and, for the thin
// faces that the journal reports as created from nothing (slivers), the two
// input faces between which each lies.
//
// The maps, by qualifier (keys ordered by address; a later item about the
// same key replaces its value):
//   0 "Inward"   input face -> its face on the inner side
//   1 "Outward"  input face -> its face on the outer side
//   2 "Gap"      input edge -> the gap face along it
// and the sliver map: sliver face -> the two input faces it lies between.
// The application runs it after a thickening; the tracker owns no cell and
// no body.
class RZQMoThickenTracker : public RZQMoOperatorTracker
{
public:
  enum Qualifier_e : int
  {
    Inward = 0,
    Outward = 1,
    Gap = 2
  };

  RZQMoThickenTracker();
  RZQMoThickenTracker(const RZQMoThickenTracker& other);
  RZQMoThickenTracker& operator=(const RZQMoThickenTracker& other);
  ~RZQMoThickenTracker() override;

  // With the journal, the original and the result all given: cleared, the
  // bodies stored, the journal compacted and walked, then the slivers
  // placed between their input faces. Otherwise nothing happens.
  void Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result) override;

  // Each last object c of the item in order: a null c ends the handler
  // with 0; one that is no face is passed over; without first objects c is
  // a sliver; otherwise the first first object p is the key (null, or c
  // itself, ends the handler with 0): an edge p maps to c in the gap map, a
  // face p in the outward map with an info numbered 2, in the inward map
  // with no info or the number 1, nowhere with another number. 0 for a
  // null item, else 1.
  unsigned char OnCreation(VGTYDNJournalItem* item) override;
  // Records nothing: 0 for a null item, else 1.
  unsigned char OnModification(VGTYDNJournalItem* item) override;

  // The value recorded under the cell; null when absent or for another
  // qualifier.
  VGTCell* GetChild(Qualifier_e q, VGTCell* cell);
  // The key of the first entry (key order) whose value is the cell; null
  // when none is or for another qualifier.
  VGTCell* GetParent(Qualifier_e q, VGTCell* cell);
  // The first sliver (key order) whose input faces include the cell, or
  // null.
  VGTCell* GetChildSliverFace(VGTCell* face);
  // The sliver's input faces into `out` (emptied first; left empty for a
  // cell without entry).
  void GetParentSliverFace(VGTCell* sliver, VGTListPtrVGTCell& out);

  // Self-test of a run tracker: false without the bodies. The base's check
  // of the handlers runs first. Each inner, outer and gap face recorded for
  // a face or an edge of the original must be a face of the result; each
  // pair is written to
  // "<directory>/ThickenTracker_AutoTest_<label><i>.NYDN" when the directory
  // is not empty. Each input face that a face of the result lies between
  // must be a face of the original with a sliver of its own. True when at
  // least one face was recorded; false otherwise.
  unsigned char AutoTest(const VGTUnicodeString& directory);

protected:
  // Forgets the bodies and empties the four maps and the slivers.
  void Clear() override;

private:
  using CellMap = RZQUtMap<VGTCell*, VGTCell*>;
  using CellListMap = RZQUtMap<VGTCell*, VGTListPtrVGTCell>;

  // 0 inward, 1 outward, 2 gap, else null.
  CellMap* GetMap(Qualifier_e q);
  // Every value of the inward, the outward and the gap map, in that order,
  // each in key order (the list is emptied first).
  void GetOutput(VGTListPtrVGTCell& out);
  // Places each sliver between the input faces of the first two inner faces
  // (else outer faces) that meet it at one of its vertices. False without
  // the bodies or at a null sliver; true otherwise.
  unsigned char ProcessSliverFaces();

  CellMap m_inward;
  CellMap m_outward;
  CellMap m_gap;
  CellListMap m_slivers;
  VGTListPtrVGTFace m_sliverFaces;
};

#endif
