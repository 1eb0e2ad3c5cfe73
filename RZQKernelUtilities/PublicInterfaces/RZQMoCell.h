#ifndef RZQMoCell_H
#define RZQMoCell_H

#include "RZQUtMap.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTDomain.h"
#include "VGTListPtrVGTCell.h"
#include "VGTMathDirection.h"
#include "VGTMathLine.h"
#include "VGTMathPlane.h"

class VGTBody;
class VGTCell;
class VGTSoftwareConfiguration;

// Utilities of the library on the modeler's cells.
class RZQMoCell
{
public:
  // Writes clones of the cells into a new modeler stream file at the path
  // (RZQMoYDNContainer::Save): 1 when the file was written, 0 otherwise.
  static int Save(VGTListPtrVGTCell& objects, const char* path);
  static int Save(VGTCell* object, const char* path);
  // ---- Cell queries: axis, direction and plane, cells around a cell, seams
  // The line that holds a straight edge's curve (the affine support of the
  // curve): true with `line` written. False for a curved or planar edge, an
  // edge without a curve, any other cell and a modeler error.
  static bool GetCellPrimaryAxis(VGTSoftwareConfiguration* config, VGTCell_var cell, VGTMathLine& line);
  // An edge: the normal of the plane that holds its curve, or the direction
  // of its line for a straight one. A face on a plane: the plane's own
  // normal, whatever the face's orientation on it. False otherwise.
  static bool GetCellPrimaryDirection(VGTSoftwareConfiguration* config, VGTCell_var cell,
                                      VGTMathDirection& direction);
  // The plane of an edge whose curve lies in a plane but not on a line, or
  // of a face on a plane.
  static bool GetCellPrimaryPlane(VGTSoftwareConfiguration* config, VGTCell_var cell, VGTMathPlane& plane);
  // The edges of the body at a vertex, or an edge itself, made unique and
  // appended to `edges`; the number found. 0 (the list untouched) for a
  // face, a null cell and a cell that is not the body's.
  static int GetEdgesContainingCell(VGTCell* cell, VGTListPtrVGTCell& edges, VGTBody* body);
  // The faces of the body at a vertex (the first two of each edge there),
  // at an edge (its first four), or a face itself, made unique and appended
  // to `faces`; the number found. 0 for null and for a cell that is not the
  // body's.
  static int GetFacesContainingCell(VGTCell* cell, VGTListPtrVGTCell& faces, VGTBody* body);
  // The edges that the face shares with the faces of the list (entries that
  // are not faces are passed over). With `common`, they are appended to it,
  // which is then made unique, and the answer is whether it holds any cell;
  // without, whether any face of the list shares an edge with the face.
  // False for a null cell or one that is not a face, and an empty list.
  static unsigned char GetFaceCommonEdges(VGTCell* face, VGTListPtrVGTCell& faces, VGTListPtrVGTCell* common);
  // Whether the cell is a hidden seam of the body
  // (VGTHQWTopHiddenSeamCellQuery::IsHiddenSeamCell); false for null.
  static unsigned char IsSeam(VGTBody* body, VGTCell* cell);
  // The first domain of the body (in the body's order) one of whose cells
  // is the cell or is bounded by it; a null handle for null handles and a
  // cell of none of the body's domains.
  static VGTDomain_var GetTopDomainContainingCell(VGTBody_var body, VGTCell_var cell);
  // The edges of the list (made unique; other cells left out) in groups of
  // edges connected end to end (RZQMoEdge::GetContinuity, at any order): a
  // group's key is the position (from 0) of its first edge among them. The
  // edges are appended, in the list's order, to their group's list in
  // `groups`, which is not emptied first. False for a list without edges.
  static unsigned char MakeConnectedEdges(VGTListPtrVGTCell& cells, RZQUtMap<int, VGTListPtrVGTCell>& groups,
                                          bool byVertex);
};

#endif
