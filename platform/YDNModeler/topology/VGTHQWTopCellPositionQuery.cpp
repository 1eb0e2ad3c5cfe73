/*
 * Grades a cell of a body from 0 to 3 by its dimension and by what it bounds there, or gives -1
 * when the body does not hold it. Edges are graded by their face count, vertices by the grades of
 * their edges, and faces by whether a solid of the body contains them.
 */
#include "VGTHQWTopCellPositionQuery.h"

#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>

#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTEdge.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTFace.h"
#include "VGTOCCTBridge.h"
#include "VGTVertex.h"

namespace
{
int EdgePosition(const VGTBody* body, const VGTEdge* edge)
{
  VGTListPtrVGTFace faces;
  body->GetEdgeFaces(edge, faces);
  // A seam lists its face twice, so it reaches 2 with a single face.
  return faces.Size() >= 2 ? 1 : 0;
}

bool FaceBoundsAVolume(const VGTBody* body, const VGTCell* face)
{
  const TopoDS_Shape shape = VGTShapeOf(const_cast<VGTBody*>(body));
  const TopoDS_Shape faceShape = VGTShapeOf(const_cast<VGTCell*>(face));
  if (shape.IsNull() || faceShape.IsNull())
    return false;
  TopTools_IndexedDataMapOfShapeListOfShape solidsOfFaces;
  TopExp::MapShapesAndAncestors(shape, TopAbs_FACE, TopAbs_SOLID, solidsOfFaces);
  const int index = solidsOfFaces.FindIndex(faceShape);
  // A face outside any solid is still in the map, with an empty list, so the index alone does not
  // settle it.
  return index > 0 && !solidsOfFaces(index).IsEmpty();
}
}  // namespace

int VGTHQWTopCellPositionQuery::GetCellPosition(const VGTBody* body, const VGTCell* cell)
{
  if (!body || !cell || body->IsNull() || cell->IsNull() || !body->Contains(cell))
    return -1;
  switch (cell->GetDimension())
  {
    case 0:
    {
      VGTListPtrVGTEdge edges;
      body->GetVertexEdges(static_cast<const VGTVertex*>(cell), edges);
      if (edges.Size() == 0)
        return 0;
      // One edge with fewer than two faces is enough to grade the vertex 0.
      for (VGTEdge* edge : edges)
        if (EdgePosition(body, edge) == 0)
          return 0;
      return 1;
    }
    case 1:
      return EdgePosition(body, static_cast<const VGTEdge*>(cell));
    case 2:
      return FaceBoundsAVolume(body, cell) ? 2 : 1;
    default:
      return 3;
  }
}
