// Same-convexity edge propagation: a selection of edges grown along its
// tangent-continuous neighbours, then cut into chains of one convexity at
// the vertices where edges of different convexity meet.

#include <unordered_set>

#include "RZQMoEdge.h"
#include "RZQMoGeometryUtilities.h"
#include "RZQMoGeometryUtilitiesInternals.h"
#include "RZQMoVertex.h"

#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTVertex.h"

// Grows a selection of edges through RZQMoEdge::Propagate, then keeps the chains that the selected
// edges reach without passing a vertex where convexity codes differ. The single-body overload
// collects those vertices as stops, then takes chains seed by seed from a shrinking pool. The
// overload for several bodies sorts the edges by body and runs the single-body one on each group.
// The edge lists are both input and result.
bool RZQMoGeometryUtilitiesInternals::HasMixedConvexityAtVertex(VGTSoftwareConfiguration* config, VGTVertex* vertex,
                                                                VGTListPtrVGTEdge& edges, VGTBody* body)
{
  VGTListPtrVGTEdge around, listed;
  RZQMoVertex::GetEdges(vertex, body, around, false);
  around.Intersection(edges, listed);
  if (listed.Size() < 2)
    return false;
  // Each code is asked once: every later pair reads the stored one.
  for (int i = 1; i <= listed.Size(); ++i)
    for (int j = i + 1; j <= listed.Size(); ++j)
      if (RZQMoEdge::GetConvexityWithCache(config, listed[i], body) !=
          RZQMoEdge::GetConvexityWithCache(config, listed[j], body))
        return true;
  return false;
}

// Grows a chain from the first edge by tracking its two open ends, a and b; the caller chooses the
// seed by placing it first.
bool RZQMoGeometryUtilities::GetOneConnected(VGTListPtrVGTEdge& edges, VGTListPtrVGTVertex& stops,
                                             VGTListPtrVGTEdge& chain)
{
  if (stops.Size() == 0)
  {
    RZQMoEdge::GetConnected(chain, edges);
    return false;
  }
  if (edges.Size() == 0 || !edges[1])
    return false;
  VGTEdge* seed = edges[1];
  VGTVertex* a = nullptr;
  VGTVertex* b = nullptr;
  seed->GetVertices(a, b);
  VGTListPtrVGTEdge rest = edges;
  rest.RemovePosition(1);
  chain.Append(seed);
  const std::unordered_set<VGTVertex*> isStop(stops.begin(), stops.end());

  bool onStop = false;
  int position = 1;
  while (position <= rest.Size())
  {
    const bool aStops = isStop.count(a) > 0;
    const bool bStops = isStop.count(b) > 0;
    if (aStops || bStops)
      onStop = true;
    if (aStops && bStops)
      break;
    VGTEdge* candidate = rest[position];
    if (!candidate || chain.Locate(candidate))
    {
      ++position;
      continue;
    }
    VGTVertex* w1 = nullptr;
    VGTVertex* w2 = nullptr;
    candidate->GetVertices(w1, w2);
    // Edges join only through a vertex that is not a stop, so a chain may end on a stop but not
    // continue past it.
    const bool w1Free = !isStop.count(w1);
    const bool w2Free = !isStop.count(w2);
    bool joined = true;
    if (w1Free && w1 == a)
      a = w2;
    else if (w1Free && w1 == b)
      b = w2;
    else if (w2Free && w2 == a)
      a = w1;
    else if (w2Free && w2 == b)
      b = w1;
    else
      joined = false;
    if (!joined)
    {
      ++position;
      continue;
    }
    chain.Append(candidate);
    rest.RemovePosition(position);
    // The end has moved, so edges passed over before may now touch it. With seed V1-V2 and rest
    // V3-V4, V2-V3, the second joins first and only the rescan picks up V3-V4.
    position = 1;
  }
  // The pool keeps what the chain did not take, ready for the next call.
  edges = rest;
  return onStop;
}

void RZQMoGeometryUtilities::PropagateSameConvexityEdges(VGTSoftwareConfiguration* config, VGTListPtrVGTEdge& edges,
                                                         VGTBody* body)
{
  VGTListPtrVGTEdge seeds = edges;
  RZQMoEdge::Propagate(config, edges, body);

  VGTListPtrVGTVertex stops;
  std::unordered_set<VGTVertex*> looked;
  for (VGTEdge* edge : edges)
  {
    if (!edge)
      continue;
    VGTVertex* start = nullptr;
    VGTVertex* end = nullptr;
    edge->GetVertices(start, end);
    for (VGTVertex* vertex : {start, end})
      if (looked.insert(vertex).second &&
          RZQMoGeometryUtilitiesInternals::HasMixedConvexityAtVertex(config, vertex, edges, body))
        stops.Append(vertex);
  }
  // Without stops, or when propagation added nothing to the count, the propagated list stands
  // uncut.
  if (stops.Size() == 0 || edges.Size() <= seeds.Size())
    return;

  VGTListPtrVGTEdge grown = edges;
  VGTListPtrVGTEdge chains;
  while (seeds.Size() > 0)
  {
    VGTEdge* seed = seeds[1];
    const int at = seed ? grown.Locate(seed) : 0;
    if (!at)
    {
      // A null seed, or one no longer in the pool, must be dropped here or the loop would not
      // advance.
      seeds.RemovePosition(1);
      continue;
    }
    grown.RemovePosition(at);
    grown.InsertAt(1, seed);
    VGTListPtrVGTEdge chain;
    GetOneConnected(grown, stops, chain);
    chains.Append(chain);
    // Every seed the chain took, however often listed, is done.
    const std::unordered_set<VGTEdge*> taken(chain.begin(), chain.end());
    VGTListPtrVGTEdge left;
    for (VGTEdge* edge : seeds)
      if (!taken.count(edge))
        left.Append(edge);
    seeds = left;
  }
  // Propagated edges that no seed reached are left out.
  edges = chains;
}

void RZQMoGeometryUtilities::PropagateSameConvexityEdges(VGTSoftwareConfiguration* config, VGTListPtrVGTEdge& edges,
                                                         VGTListPtrVGTBody& bodies)
{
  // Seeds are drawn from a copy because edges grows in the loop. An edge shared by two bodies
  // seeds only the first that contains it.
  VGTListPtrVGTEdge pending = edges;
  for (VGTBody* body : bodies)
  {
    if (!body)
      continue;
    VGTListPtrVGTEdge inBody, rest;
    for (VGTEdge* edge : pending)
      (edge && body->Contains(edge) ? inBody : rest).Append(edge);
    if (inBody.Size() == 0)
      continue;
    pending = rest;
    PropagateSameConvexityEdges(config, inBody, body);
    // Results are added to the original selection, so edges found in none of the bodies stay in
    // the list.
    edges.Append(inBody);
    edges.RemoveDuplicates();
  }
}
