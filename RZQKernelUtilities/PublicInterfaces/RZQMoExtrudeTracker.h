#ifndef RZQMoExtrudeTracker_H
#define RZQMoExtrudeTracker_H

#include "RZQMoOperatorTracker.h"
#include "RZQUtMap.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTGeometry.h"
#include "VGTMathDirection.h"
#include "VGTMathLine.h"

class VGTBody;
class VGTCell;
class VGTEdge;
class VGTFace;
class VGTIYDNObject;
class VGTSoftwareConfiguration;
class VGTVertex;

// Sorts what an extrusion or a revolution created into the roles of the
// application's feature: the end caps (top and bottom faces), the lateral
// faces swept from profile edges, and the laminar edges: the caps' edges
// (top and bottom, keyed by the profile edge they come from) and the edges
// swept from profile vertices (left when the vertex starts its profile edge,
// right when it ends it).
//
// The application sets the up-to faces of the feature, the revolution data
// and a body whose faces are to be left out (the cut-flip body), runs the
// tracker on the operator's journal and asks for the cells of each role, or
// for the child or parent of a cell in one role. The inputs stay from run to
// run; every run empties the role maps first. The tracker owns no cell, no
// body and not the configuration, which must outlive the run.
class RZQMoExtrudeTracker : public RZQMoOperatorTracker
{
public:
  enum Qualifier_e : int
  {
    TopFaces = 0,            // parent face (or null) -> the top faces created from it
    BottomFaces = 1,         // parent face (or null) -> the bottom faces created from it
    LateralFaces = 2,        // profile edge -> the face swept from it
    TopLaminarEdges = 3,     // profile edge -> its edge on the top cap
    BottomLaminarEdges = 4,  // profile edge -> its edge on the bottom cap
    RightLaminarEdges = 5,   // profile vertex ending its edge -> the edges swept from it
    LeftLaminarEdges = 6     // profile vertex starting its edge -> the edges swept from it
  };

  RZQMoExtrudeTracker();
  RZQMoExtrudeTracker(const RZQMoExtrudeTracker& other);
  RZQMoExtrudeTracker& operator=(const RZQMoExtrudeTracker& other);
  ~RZQMoExtrudeTracker() override;

  // The common run: with the journal, the original (the profile) and the
  // result all given, the maps are emptied, the bodies stored, the journal
  // compacted and processed; otherwise nothing happens.
  void Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result) override;

  // Classifies the one cell that a creation item made. True when the item
  // was read as a lateral face, a laminar edge, a face without parent or a
  // face with several parents; false otherwise (a cap from one parent face
  // answers false though it is recorded).
  unsigned char OnCreation(VGTYDNJournalItem* item) override;

  // The up-to faces of the feature, appended to the up-to top and bottom
  // lists (null entries too).
  void SetUpToEntity(VGTFace* top, VGTFace* bottom);
  void SetUpToEntityList(VGTListPtrVGTCell& tops, VGTListPtrVGTCell& bottoms);
  // The revolution data: the direction and the axis are copied when given;
  // the configuration (not owned) and the flag are stored in any case.
  void SetRevolveData(bool revolve, VGTMathLine* axis, VGTMathDirection* direction,
                      VGTSoftwareConfiguration* configuration);
  // Appends every face of the body to the cut-flip faces; nothing for null.
  void SetCutFlipBody(VGTBody* body);

  // Append the cells of one role to `out` (which is not emptied), in the
  // map's key order; answer the number of map entries (for the maps of
  // lists, the number of keys, not of cells).
  int GetTopFaces(VGTListPtrVGTGeometry& out);
  int GetBottomFaces(VGTListPtrVGTGeometry& out);
  int GetLateralFaces(VGTListPtrVGTGeometry& out);
  int GetTopLaminarEdges(VGTListPtrVGTGeometry& out);
  int GetBottomLaminarEdges(VGTListPtrVGTGeometry& out);
  int GetRightLaminarEdges(VGTListPtrVGTGeometry& out);
  int GetLeftLaminarEdges(VGTListPtrVGTGeometry& out);
  // The top faces, then the bottom faces; the sum of both counts.
  int GetEndFaces(VGTListPtrVGTGeometry& out);

  // The child of the cell in the role: the cell recorded under it (2, 3,
  // 4), the last cell of its list (0, 1, 5, 6); null when the cell is no
  // key, its list is empty, or for any other value.
  VGTCell* GetChild(Qualifier_e q, VGTCell* cell);
  // The key under which the cell is recorded in the role (the first in key
  // order); null when none or for any other value.
  VGTCell* GetParent(Qualifier_e q, VGTCell* cell);

  // Whether the face is a top face: 1 top, 0 not, -1 undecided. Revolutions
  // only (the revolve flag on, the configuration and the result set); a
  // straight extrusion answers -1.
  int IsTopFace(VGTFace* face);
  // With an axis (used when both are given): 1 when (r x N) . D > 0 at a
  // point P of the face, r the unit vector from the axis to P ((1, 0, 0) on
  // the axis), N the face's unit outward normal in the body, D the axis
  // direction; else 0. With only a direction: 1 when N . direction > 0,
  // else 0. -1 without configuration, body or face, with neither a
  // direction nor an axis, or when the face has no outward normal in the
  // body.
  static int IsTopFace(VGTSoftwareConfiguration* configuration, VGTBody* body, VGTFace* face,
                       VGTMathDirection* direction, VGTMathLine* axis);

  // Whether one of the cell's edges is an edge of a cell of the list, the
  // list read in order up to its first null entry. False for a null cell.
  static unsigned char HasCommonEdge(VGTCell* cell, const VGTListPtrVGTCell& cells);
  // True for an object that is not null and has no factory (removed).
  bool IsYDNObjectDeleted(VGTIYDNObject* object);

protected:
  // The base's Clear, then the seven maps emptied; the inputs stay.
  void Clear() override;

private:
  using CellMap = RZQUtMap<VGTCell*, VGTCell*>;
  using CellListMap = RZQUtMap<VGTCell*, VGTListPtrVGTCell>;

  // The cell-to-cell map of 2, 3 and 4; null otherwise.
  CellMap* GetMap(Qualifier_e q);
  // The cell-to-list map of 0, 1, 5 and 6; null otherwise.
  CellListMap* GetListMap(Qualifier_e q);
  int GetCells(Qualifier_e q, VGTListPtrVGTGeometry& out);

  unsigned char OnCreationFromOne(VGTGeometry* parent, VGTCell* created, int info);
  unsigned char OnCreationFromSeveral(const VGTListPtrVGTGeometry& parents, VGTCell* created, int info);

  // Debug prints to the standard output.
  void DumpEdge(VGTEdge* edge, char* prefix);
  void DumpVertex(VGTVertex* vertex, char* prefix);

  CellMap m_topLaminarEdges;
  CellMap m_bottomLaminarEdges;
  CellListMap m_bottomFaces;
  CellListMap m_topFaces;
  CellMap m_lateralFaces;
  CellListMap m_leftLaminarEdges;
  CellListMap m_rightLaminarEdges;
  VGTListPtrVGTCell m_upToTopFaces;
  VGTListPtrVGTCell m_upToBottomFaces;
  VGTMathLine m_axis;
  VGTMathDirection m_direction;
  bool m_revolve = false;
  VGTListPtrVGTCell m_cutFlipFaces;
  VGTSoftwareConfiguration* m_configuration = nullptr;
};

#endif
