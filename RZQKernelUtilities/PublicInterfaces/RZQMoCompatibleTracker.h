#ifndef RZQMoCompatibleTracker_H
#define RZQMoCompatibleTracker_H

#include <string>
#include <unordered_map>
#include <vector>

#include "RZQMoOperatorTracker.h"
#include "RZQUtVector.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTDomain.h"
#include "VGTListPtrVGTFace.h"
#include "VGTListPtrVGTGeometry.h"
#include "VGTMathVector.h"
#include "VGTRawCollPV.h"

class VGTBody;
class VGTCell;
class VGTDomain;
class VGTEdge;
class VGTFace;
class VGTGeometry;
class VGTSoftwareConfiguration;
class VGTYDNJournalInfo;
class VGTYDNJournalItem;
class VGTYDNJournalList;

// The tracker of the modeler's compatible operation, which splits the faces
// (and edges) of a target body along the traces that a tool body leaves on
// them (the imprint: intersection, then split). After the operation it walks
// the operator's journal and records, pair by pair, which input cell (the
// parent) became which result cell (the child), with the volume and the
// shell that hold the child in the compatible body and a pair code that
// says on which side of the split the child lies; the pairs sit in parallel
// lists (GetParent, GetChild, GetChildVolume, GetChildShell, GetPairCodes).
//
// Pair code: a side a (+1, -1 or 0) and an index b, a + 10 x b:
//   a creation                                          0
//   a target face modified into a face (side
//     classification)                                   side + 10 x k
//   any other modification                              0
//   a piece of a split target face (side
//     classification)                                   side + 10 x index + 500 x half
//   a piece of a split tool cell (side classification),
//     a piece bounding one cell (volume-count
//     classification)                                   10 x k
//   a piece bounding two or three cells (volume-count
//     classification)                                   +1 or -1, plus 10 x k, once per cell
//   a labelled piece (enhanced mode)                    -1
// k is the 0-based position of the child in its journal item; side is +1
// at even positions and -1 at odd ones. With a silhouette direction the
// pieces are taken in ascending order along it, and half is 1 for a piece of
// a cylindrical face whose parameter box lies above the middle of the
// cylinder's u range. With the periodic rule (SetEnhancedPeriodicFaceID) the
// pieces of a periodic face take side and index from the trace edges they
// share with their cyclic neighbours.
//
// What a cell "bounds" is read one dimension up in the compatible body: a
// face bounds volumes (its shell is the domain), an edge bounds faces (its
// loop in each is the domain). A parent comes from the target or from the
// tool when that body holds it.
//
// The journal is rewritten as the tracker reads it: every piece of a
// subdivision that it records gets a creation report from its parent
// carrying the pair code (a numbered info), and, with the remove-reports
// flag, the subdivision items so replaced are removed from the journal at
// the end of the run.
//
// Enhanced mode (SetEnhancedFaceID, without a silhouette): the pieces of a
// split target face get a face label instead of a code (OnSubdivisionFaces),
// merged across hidden seams and recorded with code -1 at the end of the run
// (ReportSubdivisionJournalItems).
//
// Nothing is cleared between runs: a second run adds to the first. The
// tracker does not own the bodies; it opens no try context, so a modeler
// error raised while it reads passes to the caller of Run. Copies are not
// allowed (it holds journal items).
class RZQMoCompatibleTracker : public RZQMoOperatorTracker
{
public:
  // An empty tracker for the imprint of `tool` on `target`; `compatible` is
  // the body a child's volume and shell are looked up in. `solidTarget`
  // selects the volume-count classification of split pieces (the imprint
  // sets it for a solid target imprinted whole); `removeReports` removes
  // the replaced subdivision items from the journal at the end of a run.
  RZQMoCompatibleTracker(VGTBody* target, VGTBody* compatible, bool solidTarget, VGTBody* tool, bool removeReports);
  RZQMoCompatibleTracker(const RZQMoCompatibleTracker&) = delete;
  RZQMoCompatibleTracker& operator=(const RZQMoCompatibleTracker&) = delete;
  ~RZQMoCompatibleTracker() override;

  // Reads the journal: nothing without a journal. A non-null target or
  // compatible body replaces the constructor's. The tool's faces are filed
  // by face identifier, the journal compacted (Tass) and walked, and the
  // run finished by PostProcess.
  void Run(VGTYDNJournalList* journal, VGTBody* target, VGTBody* compatible) override;

  unsigned char OnCreation(VGTYDNJournalItem* item) override;
  unsigned char OnModification(VGTYDNJournalItem* item) override;
  unsigned char OnSubdivision(VGTYDNJournalItem* item) override;
  // The enhanced mode's labels of the pieces of one subdivision item (at
  // least two pieces, one parent): each piece's label lists the tool faces
  // whose traces (edges that bound two or more of the item's pieces and
  // carry a tracking UUID) bound it, each once in ascending order of face
  // identifier, "p" when the piece's side vector at the trace's middle
  // (RZQMoEdge::EvalFaceAtEdgeMidPoint) does not point against the tool
  // face's outward normal there, else "m" ("p" too when either cannot be
  // had). The pieces wait, labelled, for ReportSubdivisionJournalItems; a
  // piece's hidden seams (edges that bound only it among the item's pieces
  // and that RZQMoCell::IsSeam reports) are noted for the merge. True when
  // the item was labelled, false for an item that does not qualify.
  unsigned char OnSubdivisionFaces(VGTYDNJournalItem* item);

  // The end of a run: the labelled pieces recorded, duplicates removed from
  // the volume and shell lists, and, with the remove-reports flag, the
  // replaced items removed from the journal (given) and released.
  void PostProcess(VGTYDNJournalList* journal);
  // Merges labels across hidden seams and records the labelled pieces: four
  // passes over the seams met (in the order they were first met), each
  // merging the labels of a seam's first two pieces when they are
  // compatible (CanMergeFaceLabels), so that merges spread along chains of
  // seams; then each labelled piece is recorded with code -1 and a creation
  // report carrying its label.
  void ReportSubdivisionJournalItems();

  // Records a pair with the code a + 10 x b; with `report`, writes the
  // child's creation report from the parent, its info numbered with the
  // code. Nothing without a journal (before Run) or a parent. The child is
  // listed among all children in any case; the pair is not recorded again
  // when the parent's first recorded child is this child.
  void AddPair(VGTGeometry* parent, VGTGeometry* child, VGTGeometry* volume, VGTGeometry* shell, int a, int b,
               bool report);
  // The same for a labelled piece: code -1, the report's info a string
  // journal info carrying the label.
  void AddPair(VGTGeometry* parent, VGTGeometry* child, VGTGeometry* volume, VGTGeometry* shell,
               std::string label, bool report);

  // The parallel lists of the pairs.
  VGTListPtrVGTGeometry& GetParent() { return mParent; }
  VGTListPtrVGTGeometry& GetChild() { return mChild; }
  VGTListPtrVGTGeometry& GetChildVolume() { return mChildVolume; }
  VGTListPtrVGTGeometry& GetChildShell() { return mChildShell; }
  const RZQUtVector<int>& GetPairCodes() const { return mPairCodes; }
  // Volume (shell) list 0, 1 or 2: the cells (domains) that the children
  // of side +1, of side -1, and of the tool went to; an empty list for any
  // other number.
  const VGTListPtrVGTCell& GetVolumes(int list) const;
  const VGTListPtrVGTDomain& GetShells(int list) const;
  // Every child offered for recording, duplicates included.
  const VGTListPtrVGTGeometry& GetAllChildren() const { return mAllChildren; }
  // The labelled pieces in the order met, and their labels (parallel; the
  // labels may be set before ReportSubdivisionJournalItems merges them).
  const std::vector<VGTGeometry*>& GetLabelledPieces() const { return mLabelChildren; }
  std::vector<std::string>& GetLabels() { return mLabels; }

  // Appends to `faces` one face of each pair of pieces that lie on one
  // surface, and every child face in no such pair
  // (RZQMoBody::SelectSplitFacesBySide over the children that are faces,
  // each once).
  void GetHalfFaces(VGTListPtrVGTFace& faces);

  // The silhouette direction: the pieces of a split face are taken in
  // ascending order along it.
  void SetSilhouette(VGTMathVector& direction);
  // Sorts the list in ascending order of the centres of the geometries'
  // bounding boxes projected on the silhouette direction (null entries
  // last).
  void SortByDistance(VGTListPtrVGTGeometry& list);

  void SetEnhancedFaceID(bool on) { mEnhancedFaceID = on; }
  void SetEnhancedPeriodicFaceID(bool on) { mEnhancedPeriodicFaceID = on; }

  // Drop the pairs whose child volume (shell) is in volume (shell) list 2.
  void RemoveToolsVolume();
  void RemoveToolsShell();

  // For each pair whose child volume (shell) is `volume` (`shell`): the
  // child's first position in `oldCells`, when it is there, gives its
  // replacement in `newCells` at that position, and the child volume
  // (shell) becomes `newVolume` (`newShell`).
  void ReplaceCellWithCopy(VGTListPtrVGTCell& oldCells, VGTListPtrVGTCell& newCells, VGTCell* volume,
                           VGTGeometry* newVolume);
  void ReplaceCellWithCopy(VGTListPtrVGTCell& oldCells, VGTListPtrVGTCell& newCells, VGTDomain* shell,
                           VGTGeometry* newShell);

private:
  // The general path of OnSubdivision for one piece.
  void RecordPiece(VGTYDNJournalItem* item, VGTGeometry* parent, VGTGeometry* piece, int k, bool fromTool,
                   bool oriented);
  // The periodic rule: side and index of a piece of a periodic face.
  void ApplyPeriodicRule(const VGTListPtrVGTGeometry& pieces, VGTGeometry* piece, int k, int& side, int& index);
  // The cylinder-half test.
  int CylinderHalf(VGTGeometry* parent) const;
  // The sign of a labelled piece against the tool face of the identifier
  // at the trace edge: 1 ("p") or -1 ("m").
  int SideAgainstToolFace(VGTFace* piece, VGTEdge* edge, int id);
  // The steps of both AddPair forms once their checks passed: `report`, the
  // info of the creation report, null for none.
  void RecordPair(VGTGeometry* parent, VGTGeometry* child, VGTGeometry* volume, VGTGeometry* shell, int code,
                  VGTYDNJournalInfo* report);
  // The two ReplaceCellWithCopy forms over their parallel list.
  void ReplaceChildren(VGTListPtrVGTGeometry& holders, VGTGeometry* holder, VGTListPtrVGTCell& oldCells,
                       VGTListPtrVGTCell& newCells, VGTGeometry* newHolder);
  void RemoveToolPairs(const VGTListPtrVGTGeometry& children, bool byVolume);
  void RemovePair(int position);

  VGTYDNJournalList* mJournal = nullptr;
  bool mSolidTarget;
  bool mRemoveReports;
  VGTBody* mTargetBody;
  VGTBody* mToolBody;
  VGTBody* mCompatibleBody;
  // The replaced items; the tracker holds a reference on each until it
  // removes it (PostProcess) or is destroyed.
  VGTRawCollPV mReports;
  bool mHasSilhouette = false;
  VGTMathVector mSilhouette;
  VGTListPtrVGTCell mVolumes[3];
  VGTListPtrVGTDomain mShells[3];
  VGTListPtrVGTGeometry mParent;
  VGTListPtrVGTGeometry mChild;
  VGTListPtrVGTGeometry mChildVolume;
  VGTListPtrVGTGeometry mChildShell;
  VGTListPtrVGTGeometry mAllChildren;
  RZQUtVector<int> mPairCodes;
  std::vector<VGTGeometry*> mLabelParents;
  std::vector<VGTGeometry*> mLabelChildren;
  std::vector<std::string> mLabels;
  std::unordered_map<int, VGTFace*> mToolFaces;
  std::unordered_map<VGTEdge*, std::vector<VGTFace*>> mSeamChildren;
  // The keys of mSeamChildren in the order they were first met.
  std::vector<VGTEdge*> mSeamOrder;
  VGTSoftwareConfiguration* mConfig = nullptr;
  bool mEnhancedFaceID = false;
  bool mEnhancedPeriodicFaceID = false;
  // The periodic rule's state within one item: the trace edges the pieces
  // share with their cyclic neighbours, and the UUID texts in first-seen
  // order, each with the first edge seen under it.
  const VGTYDNJournalItem* mPeriodicItem = nullptr;
  std::vector<VGTEdge*> mTrackedEdges;
  std::vector<std::pair<std::string, VGTEdge*>> mUuidRegistry;
};

#endif
