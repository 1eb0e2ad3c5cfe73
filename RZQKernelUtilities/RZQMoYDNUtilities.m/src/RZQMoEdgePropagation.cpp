// Edge propagation: selections of edges grown along their tangent-continuous
// neighbours by the modeler's edge-propagation operator, and the journal
// items that declare edges between two faces of a body.

#include <unordered_set>

#include "RZQMoEdge.h"
#include "RZQMoGeometryUtilities.h"
#include "RZQMoOperatorProtocol.h"

#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTListPtrVGTGeometry.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNTopEdgePropagation.h"

namespace
{
// The angle under which the propagation takes two edges as going on
// tangentially (0.5 degree, as the feature code passes it; a little above
// the 0.0087266463 of the convexity query).
constexpr double PropagationAngularTolerance = 0.00872665;

// The edges of the list that the body holds, in order.
VGTListPtrVGTEdge EdgesInBody(VGTListPtrVGTEdge& edges, VGTBody* body)
{
  VGTListPtrVGTCell cells, kept;
  for (VGTEdge* edge : edges)
    cells.Append(edge);
  RZQMoGeometryUtilities::Filter(cells, body, kept);
  VGTListPtrVGTEdge inBody;
  for (VGTCell* cell : kept)
    inBody.Append(static_cast<VGTEdge*>(cell));
  return inBody;
}

// Appends to `to` each edge of `from` that it does not hold yet.
void AppendMissing(VGTListPtrVGTEdge& to, const VGTListPtrVGTEdge& from)
{
  std::unordered_set<VGTEdge*> held(to.begin(), to.end());
  for (VGTEdge* edge : from)
    if (held.insert(edge).second)
      to.Append(edge);
}

// The edges found from each listed edge of the body (null entries passed
// over, an edge already found not propagated again), in the order found.
VGTListPtrVGTEdge PropagateEach(VGTSoftwareConfiguration* config, const VGTListPtrVGTEdge& edges, VGTBody* body)
{
  VGTListPtrVGTEdge found;
  std::unordered_set<VGTEdge*> reached;
  for (VGTEdge* edge : edges)
  {
    if (!edge || reached.count(edge))
      continue;
    VGTListPtrVGTEdge chain;
    RZQMoEdge::Propagate(config, edge, body, chain, nullptr, 0);
    found.Append(chain);
    reached.insert(chain.begin(), chain.end());
  }
  return found;
}
}  // namespace

void RZQMoEdge::Propagate(VGTSoftwareConfiguration* config, VGTEdge* edge, VGTBody* body, VGTListPtrVGTEdge& edges,
                          VGTBody** result, unsigned char side1Only)
{
  if (!config)
    return;
  if (result)
    *result = nullptr;
  if (edge && body && body->Contains(edge))
  {
    VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(body);
    RZQMoOperatorProtocol::Context context(config);
    RZQMoOperatorProtocol::Run([&] { return VGTYDNCreateTopEdgePropagation(factory, context.Get(), body, edge); },
                               [&](VGTYDNTopEdgePropagation& op) {
                                 op.SetPropagationType(1);
                                 op.SetContinuity(1, PropagationAngularTolerance);
                                 short side = 1;
                                 VGTFace* face = GetFace(edge, body, 1);
                                 if (!face && !side1Only)
                                 {
                                   side = -1;
                                   face = GetFace(edge, body, -1);
                                 }
                                 if (face)
                                   op.SetFace(face, side);
                                 op.Run();
                                 VGTBody* chain = op.GetResult(1);
                                 if (!chain)
                                   return;
                                 VGTListPtrVGTCell found;
                                 chain->GetAllCells(found, 1);
                                 for (VGTCell* cell : found)
                                   edges.Append(static_cast<VGTEdge*>(cell));
                                 if (result)
                                   *result = chain;
                                 else
                                   factory->Remove(chain, 0);
                               });
  }
  // A null seed is no edge: nothing is appended for it.
  if (edge && !edges.Locate(edge))
    edges.Append(edge);
}

void RZQMoEdge::Propagate(VGTSoftwareConfiguration* config, VGTListPtrVGTEdge& edges, VGTBody* body)
{
  AppendMissing(edges, PropagateEach(config, edges, body));
}

void RZQMoEdge::Propagate(VGTSoftwareConfiguration* config, VGTListPtrVGTEdge& edges, VGTBody* body,
                          bool sameConvexity)
{
  if (sameConvexity)
    RZQMoGeometryUtilities::PropagateSameConvexityEdges(config, edges, body);
  else
    Propagate(config, edges, body);
}

void RZQMoEdge::Propagate(VGTSoftwareConfiguration* config, VGTListPtrVGTEdge& edges, VGTListPtrVGTBody& bodies)
{
  VGTListPtrVGTEdge pending = edges;
  for (VGTBody* body : bodies)
  {
    VGTListPtrVGTEdge inBody = EdgesInBody(pending, body);
    if (inBody.Size() == 0)
      continue;
    // An edge is handled for the first body that holds it.
    const std::unordered_set<VGTEdge*> taken(inBody.begin(), inBody.end());
    VGTListPtrVGTEdge rest;
    for (VGTEdge* edge : pending)
      if (!taken.count(edge))
        rest.Append(edge);
    pending = rest;
    AppendMissing(inBody, PropagateEach(config, inBody, body));
    edges.Append(inBody);
    edges.RemoveDuplicates();
  }
}

void RZQMoEdge::Propagate(VGTSoftwareConfiguration* config, VGTListPtrVGTEdge& edges, VGTListPtrVGTBody& bodies,
                          bool sameConvexity)
{
  if (sameConvexity)
    RZQMoGeometryUtilities::PropagateSameConvexityEdges(config, edges, bodies);
  else
    Propagate(config, edges, bodies);
}

unsigned char RZQMoEdge::ReportInternalEdges(VGTYDNJournalList& journal, VGTBody* body, const VGTListPtrVGTCell& cells)
{
  if (!body)
    return 0;
  VGTListPtrVGTCell bodyEdges;
  body->GetAllCells(bodyEdges, 1);
  if (bodyEdges.Size() == 0)
    return 0;
  const std::unordered_set<VGTCell*> own(bodyEdges.begin(), bodyEdges.end());
  for (VGTCell* cell : cells)
  {
    if (!cell || !cell->IsATypeOf(VGTEdgeType) || !own.count(cell))
      continue;
    VGTEdge* edge = static_cast<VGTEdge*>(cell);
    VGTListPtrVGTFace faces;
    GetFaces(edge, body, faces);
    if (faces.Size() < 2)
      continue;
    VGTListPtrVGTGeometry first, last;
    for (VGTFace* face : faces)
      first.Append(face);
    last.Append(edge);
    journal.Report(VGTYDNJournal::Modification, first, last);
  }
  return 1;
}
