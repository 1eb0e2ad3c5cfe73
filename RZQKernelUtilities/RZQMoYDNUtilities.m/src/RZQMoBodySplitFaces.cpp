// The faces of one side of an imprint's split: one face of each pair of
// pieces that lie on one surface.

#include <vector>

#include "RZQMoBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTListPtrVGTCell.h"

// Two faces pair up when they hold the same non-null surface pointer. The edges they share then
// decide which one is selected, and each shared edge goes into edges. Both output lists are
// appended to and never emptied here.
void RZQMoBody::SelectSplitFacesBySide(VGTListPtrVGTFace& faces, VGTListPtrVGTFace& selected,
                                       VGTListPtrVGTEdge& edges)
{
  const int count = faces.Size();
  const auto isFace = [&](int i) { return faces[i] && faces[i]->IsATypeOf(VGTFaceType); };
  // One slot more than there are faces, so that the lists' 1-based positions index it directly.
  std::vector<bool> paired(static_cast<std::size_t>(count) + 1, false);
  for (int i = 1; i < count; ++i)
  {
    if (!isFace(i))
      continue;
    VGTFace* first = faces[i];
    for (int j = i + 1; j <= count; ++j)
    {
      if (!isFace(j) || faces[j]->GetSurface() != first->GetSurface() || !first->GetSurface())
        continue;
      VGTFace* second = faces[j];
      paired[static_cast<std::size_t>(i)] = paired[static_cast<std::size_t>(j)] = true;
      VGTListPtrVGTCell firstEdges, secondEdges;
      first->GetAllCells(firstEdges, 1);
      second->GetAllCells(secondEdges, 1);
      for (VGTCell* cell : firstEdges)
      {
        if (!secondEdges.Locate(cell))
          continue;
        auto* edge = static_cast<VGTEdge*>(cell);
        // The first shared edge settles the pair: the face on its side 1 is taken. Once either
        // face is selected, further shared edges are only collected.
        if (!selected.Locate(first) && !selected.Locate(second))
          selected.Append(edge->GetSide(first) == 1 ? first : second);
        edges.Append(edge);
      }
    }
  }
  // A face that met no other on its surface has no side to choose, so it is kept.
  for (int i = 1; i <= count; ++i)
    if (isFace(i) && !paired[static_cast<std::size_t>(i)])
      selected.Append(faces[i]);
}
