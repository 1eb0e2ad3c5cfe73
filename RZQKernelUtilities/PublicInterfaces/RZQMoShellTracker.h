#ifndef RZQMoShellTracker_H
#define RZQMoShellTracker_H

#include "RZQMoOperatorTracker.h"
#include "RZQUtMap.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTEdge.h"

class VGTBody;
class VGTCell;
class VGTUnicodeString;
class VGTYDNJournalItem;
class VGTYDNJournalList;

// Follows the faces of a body through the modeler's shelling (hollowing):
// which result face each input face became on the inner and on the outer
// side of the wall, which it was merely modified into (an opened face into
// its rim), and which input edge each gap face of the wall stands on. Gap
// faces that the journal reports as created from nothing are matched
// afterwards with the nearest edge of the input, by geometry.
//
// The maps, by qualifier (keys ordered by address; a later item about the
// same key replaces its value):
//   0 "Inward"   input face -> its face on the wall's inner side
//   1 "Outward"  input face -> its face on the wall's outer side
//   2            input face -> the face it was modified into
// and the gap map, reached through its own queries: gap face -> the input
// edge it stands on. The tracker owns no cell and no body.
class RZQMoShellTracker : public RZQMoOperatorTracker
{
public:
  enum Qualifier_e : int
  {
    Inward = 0,
    Outward = 1,
    Modified = 2
  };

  RZQMoShellTracker();
  ~RZQMoShellTracker() override;

  // With the journal, the original and the result all given: cleared, the
  // bodies stored, the journal compacted and walked, then the gap-face
  // search over the faces the journal created from nothing. Otherwise
  // nothing happens.
  void Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result) override;

  // A creation of exactly one face c. From an input face p: the outward map
  // gets p -> c when the item's info has a number other than 1, the inward
  // map otherwise (no info, or 1); from an input edge p: the gap map gets
  // c -> p; from another cell: nothing. Without first objects c joins the
  // faces created from nothing. 0 for a null item, a last object that is not
  // exactly one face, or a first first object that is null or no cell.
  unsigned char OnCreation(VGTYDNJournalItem* item) override;
  // The first first object maps to the first last object in the modified
  // map when both are faces. 0 for a null item, an empty side or a null
  // first object on either side; else 1.
  unsigned char OnModification(VGTYDNJournalItem* item) override;

  // The value recorded under the cell; null when absent or for another
  // qualifier.
  VGTCell* GetChild(Qualifier_e q, VGTCell* cell);
  // The key of the first entry (key order) whose value is the cell; null
  // when none is or for another qualifier.
  VGTCell* GetParent(Qualifier_e q, VGTCell* cell);
  // The first gap face (key order) recorded with the input edge, or null.
  VGTCell* GetChildGapFace(VGTCell* edge);
  // The input edge recorded for the gap face, or null.
  VGTCell* GetParentGapFace(VGTCell* face);

  // Self-test of a run tracker: false without the bodies. Each inner and
  // outer face recorded for a face F of the original (index i from 1) must
  // be a face of the result that gives F back as its parent; each pair is
  // written to "<directory><label><i>.NYDN" (no separator) when the
  // directory is not empty. Each gap face recorded for an edge of the
  // original must be a face of the result bounding its volume (position 2)
  // that gives the edge back. False when no inner or outer face was
  // recorded, or when the source edges of the gap-face search (the
  // original's smooth edges, or all its edges when none is smooth) are
  // empty; true otherwise.
  unsigned char AutoTest(const VGTUnicodeString& directory);
  // The same on a tracker made for the call and run on the arguments; false
  // when one of them is null.
  static unsigned char AutoTest(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result,
                                const VGTUnicodeString& directory);

protected:
  // Forgets the bodies and empties the four maps and the created faces.
  void Clear() override;

private:
  using CellMap = RZQUtMap<VGTCell*, VGTCell*>;

  // 0 inward, 1 outward, 2 modified, else null.
  CellMap* GetMap(Qualifier_e q);
  // Every value of the inward map, then of the outward map, each in key
  // order (the list is emptied first).
  void GetOutput(VGTListPtrVGTCell& out);
  // The original's smooth edges (convexity 0), or all its edges when none
  // is smooth, each once; nothing without an original or when the list
  // holds edges already.
  void GetSmoothSourceEdges(VGTListPtrVGTEdge& edges);
  // The gap-face search on its own: false without the bodies or the
  // journal, or when a null created face or a null first object ended it.
  unsigned char ProcessGapFaces(VGTYDNJournalList* journal);

  CellMap m_inward;
  CellMap m_outward;
  CellMap m_gap;
  CellMap m_modified;
  VGTListPtrVGTCell m_created;
};

#endif
