#ifndef RZQMoFilletTracker_H
#define RZQMoFilletTracker_H

#include "RZQMoOperatorTracker.h"
#include "RZQUtVector.h"
#include "VGTListPtrVGTCell.h"

class VGTBody;
class VGTCell;
class VGTYDNJournalItem;
class VGTYDNJournalList;

// Follows a fillet or chamfer through its journal: for every new face of
// the result, the faces of the input body that it joins (its support
// faces). The journal names what a blend face was made from: faces, edges
// or vertices of the input; the tracker turns that into a short list of
// input faces, and where it names more than three, reduces them to the two
// faces on either side of the blended edge. It owns no cell and no body.
class RZQMoFilletTracker : public RZQMoOperatorTracker
{
public:
  // One new face and its parent faces (faces of the original body).
  struct FilletFaceRecord
  {
    VGTCell* face = nullptr;
    VGTListPtrVGTCell parents;
  };

  RZQMoFilletTracker();
  RZQMoFilletTracker(const RZQMoFilletTracker& other);
  RZQMoFilletTracker& operator=(const RZQMoFilletTracker& other);
  ~RZQMoFilletTracker() override;

  // With the journal, the original and the result all given: the tracker
  // is cleared, stores the bodies, gathers the result's faces, compacts the
  // journal and walks it. Otherwise nothing happens.
  void Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result) override;
  // A creation of exactly one non-null object: when it is a face of the
  // result and its parents resolve (GetParentFaces, no reduction), the
  // record (face, parents) is appended; 1. 0 for a null item, another count
  // of new objects or a null new object (nothing recorded).
  unsigned char OnCreation(VGTYDNJournalItem* item) override;

  // The new face of every record, in record order (the list emptied first).
  void GetChildFaces(VGTListPtrVGTCell& out);
  // The parents of the last record of the face; `out` untouched when no
  // record has it.
  void GetParentOfChild(VGTCell* face, VGTListPtrVGTCell& out);
  // The parent faces, in the original body, of a new face made from the
  // candidates (faces, edges or vertices of the original). Faces stand as
  // they are; an edge or a vertex adds its faces that meet the other
  // candidates' faces along an edge, or, when fewer than two parents come
  // out so, all its faces. More than three parents (or any number with
  // `reduce`) are reduced: split into groups of smoothly meeting faces
  // (RZQMoFace::GetContinuousFacesInBody); with exactly two groups, the
  // faces of the original at the boundary edge the two share that lies
  // nearest to the new face; with three or more, the faces beyond the first
  // two groups when they are two or more. False for a null candidate, a
  // candidate that is not a cell of the original, and when the nearest
  // edge cannot be measured (no factory, new face or surface, an edge
  // without curve).
  unsigned char GetParentFaces(VGTCell* face, VGTListPtrVGTCell& candidates, VGTListPtrVGTCell& parents,
                               unsigned char reduce);

protected:
  // Forgets the bodies, the records and the result faces.
  void Clear() override;

private:
  RZQUtVector<FilletFaceRecord> m_records;
  VGTListPtrVGTCell m_resultFaces;
};

#endif
