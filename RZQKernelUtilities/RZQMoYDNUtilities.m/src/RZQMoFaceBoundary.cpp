// The boundary of a set of faces.

#include "RZQMoFace.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTListPtrVGTCell.h"

void RZQMoFace::GetBoundaryEdges(const VGTListPtrVGTFace& faces, VGTListPtrVGTEdge& edges)
{
  edges.RemoveAll();
  // The edges in the order first met, a cancelled one left as null, and the
  // place of each edge that is on the boundary so far: a set of thousands
  // of faces is not searched edge by edge.
  std::vector<VGTEdge*> met;
  std::unordered_map<const VGTEdge*, std::size_t> placeOf;
  VGTListPtrVGTCell cells;
  for (VGTFace* face : faces)
  {
    if (!face)
      continue;
    face->GetAllCells(cells, 1);
    for (VGTCell* cell : cells)
    {
      // An edge met a second time bounds two faces of the set and leaves
      // the boundary. A face lists each of its edges once, a seam included.
      VGTEdge* edge = static_cast<VGTEdge*>(cell);
      const auto found = placeOf.find(edge);
      if (found != placeOf.end())
      {
        met[found->second] = nullptr;
        placeOf.erase(found);
      }
      else
      {
        placeOf.emplace(edge, met.size());
        met.push_back(edge);
      }
    }
  }
  for (VGTEdge* edge : met)
    if (edge)
      edges.Append(edge);
}
