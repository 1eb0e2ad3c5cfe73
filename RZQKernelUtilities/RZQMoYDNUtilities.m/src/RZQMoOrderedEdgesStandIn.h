#ifndef RZQMoOrderedEdgesStandIn_H
#define RZQMoOrderedEdgesStandIn_H

// Internal to the library: replaced when RZQMoEdge::GetOrderedEdges lands.
// The edges chained by shared vertices: when they all form one chain, the
// list is put in chain order with each edge's orientation along it (1 from
// its start vertex to its end vertex, -1 the other way), and true; false,
// lists untouched, otherwise (an edge listed twice makes no chain).

#include <vector>

#include "VGTEdge.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTRawCollint.h"
#include "VGTVertex.h"

namespace RZQMoOrderedEdgesStandIn
{
inline bool OrderedEdges(VGTListPtrVGTEdge& edges, VGTRawCollint& orientations)
{
  const int n = edges.Size();
  for (int i = 1; i <= n; ++i)
    if (!edges[i] || edges.Locate(edges[i]) != i)
      return false;
  auto degree = [&](VGTVertex* vertex) {
    int count = 0;
    for (VGTEdge* e : edges)
    {
      VGTVertex *a = nullptr, *b = nullptr;
      e->GetVertices(a, b);
      count += (a == vertex) + (b == vertex);
    }
    return count;
  };
  // An open chain starts at a vertex that only one edge reaches.
  VGTVertex* at = nullptr;
  for (int i = 1; i <= n && !at; ++i)
  {
    VGTVertex *a = nullptr, *b = nullptr;
    edges[i]->GetVertices(a, b);
    if (degree(a) == 1)
      at = a;
    else if (degree(b) == 1)
      at = b;
  }
  if (!at && n > 0)
  {
    VGTVertex* b = nullptr;
    edges[1]->GetVertices(at, b);
  }
  std::vector<bool> used(static_cast<std::size_t>(n), false);
  VGTListPtrVGTEdge chain;
  VGTRawCollint runs;
  for (bool found = true; found;)
  {
    found = false;
    for (int i = 1; i <= n && !found; ++i)
    {
      if (used[static_cast<std::size_t>(i - 1)])
        continue;
      VGTVertex *a = nullptr, *b = nullptr;
      edges[i]->GetVertices(a, b);
      if (a != at && b != at)
        continue;
      used[static_cast<std::size_t>(i - 1)] = true;
      chain.Append(edges[i]);
      runs.Append(a == at ? 1 : -1);
      at = a == at ? b : a;
      found = true;
    }
  }
  if (chain.Size() != n)
    return false;
  edges = chain;
  orientations = runs;
  return true;
}
}  // namespace RZQMoOrderedEdgesStandIn

#endif
