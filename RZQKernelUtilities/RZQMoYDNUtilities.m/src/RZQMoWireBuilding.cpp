// Wire building: wire bodies from edges, curves, wires and the loops of a
// face; assemblies and merges of wire bodies; a vertex put into a wire and
// one side of a wire split at a point.

#include "RZQMoWire.h"

#include <vector>

#include "RZQMoBody.h"
#include "RZQMoEdge.h"
#include "RZQMoGeometryUtilities.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQUtAssertFailure.h"
#include "VGTBody.h"
#include "VGTCurve.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTIYDNDistanceMinBodyBody.h"
#include "VGTPoint.h"
#include "VGTResourceError.h"
#include "VGTTopData.h"
#include "VGTVertex.h"
#include "VGTWire.h"
#include "VGTYDNTopAssemble.h"
#include "VGTYDNTopDisconnect.h"
#include "VGTYDNTopWire.h"
#include "YDNTkCompatCtx.h"

namespace
{
const char* const WireSource = "RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoWire";

const VGTString& Unknown()
{
  static const VGTString name("Unknown");
  return name;
}

// Removes the bodies from their factory (flag 0: what another body holds
// stays).
void RemoveAll(std::vector<VGTBody*>& bodies)
{
  VGTListPtrVGTBody list;
  for (VGTBody* body : bodies)
    list.Append(body);
  RZQMoGeometryUtilities::RemoveBodies(list);
  // Emptied so that a second call with the same vector cannot remove the bodies again.
  bodies.clear();
}

// A completed body named "Unknown" in the factory, filled by `fill`. Null,
// with nothing left in the factory, when the body cannot be made or
// filled (a modeler error, caught and dropped).
template <class Fill>
VGTBody* MadeBody(VGTGeoFactory* factory, Fill&& fill)
{
  if (!factory)
    return nullptr;
  // Declared outside the guarded call so that a half-filled body can still be reached and removed
  // after an error.
  VGTBody* body = nullptr;
  const bool made = YDNTkCompatCtx::Run(
    [&] {
      body = factory->CreateBody(0, Unknown());
      if (!body)
        return;
      // The body is completed only after its domains are in.
      fill(body);
      body->Complete();
    },
    [](VGTXHContextCxx& caught) { caught.Flush(); });
  if (!made && body)
  {
    std::vector<VGTBody*> garbage{body};
    RemoveAll(garbage);
    body = nullptr;
  }
  return body;
}

// A body as above holding one new wire of the edges, each with its
// orientation, in order.
VGTBody* WireBodyOf(VGTGeoFactory* factory, const std::vector<std::pair<VGTEdge*, short>>& edges)
{
  return MadeBody(factory, [&](VGTBody* body) {
    VGTWire* wire = body->CreateWire();
    int position = 0;
    // Positions in the wire count from 1, hence the increment before use.
    for (const auto& [edge, orientation] : edges)
      wire->AddCell(edge, orientation, ++position);
    body->AddDomain(wire);
  });
}

// The factory's resolution; 0 without a factory.
double ResolutionOf(VGTGeoFactory* factory)
{
  return factory ? factory->GetResolution(0) : 0.0;
}

// Whether the point lies on the vertex: its squared distance to the
// vertex's point is at most (2 x resolution) squared. False for a vertex
// without point.
bool OnVertex(VGTVertex* vertex, const VGTMathPoint& point, double resolution)
{
  VGTPoint* at = vertex ? vertex->GetPoint() : nullptr;
  if (!at)
    return false;
  const double d = at->GetMathPoint().DistanceTo(point);
  // The factor 4 is the square of 2: with a resolution of 0.001 the point may be up to 0.002 away.
  // With resolution 0 only an exact match counts.
  return d * d <= 4.0 * resolution * resolution;
}

// Whether the edge has the vertex at one of its ends.
bool HasVertex(VGTEdge* edge, VGTVertex* vertex)
{
  VGTVertex *start = nullptr, *end = nullptr;
  edge->GetVertices(start, end);
  // Compares vertex objects, not places: another vertex at the same point does not count.
  return start == vertex || end == vertex;
}
}  // namespace

// Makes a one-edge wire body for each edge and assembles them, so the edges need not come in
// order. The caller's own list loses its duplicates.
VGTBody_var RZQMoWire::MakeWire(VGTListPtrVGTEdge& edges, VGTTopData* context)
{
  if (!context || edges.Size() == 0 || !edges[1])
    return VGTBody_var();
  edges.RemoveDuplicates();
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(edges[1]);
  std::vector<VGTBody*> pieces;
  VGTListPtrVGTBody bodies;
  for (VGTEdge* edge : edges)
  {
    VGTBody* piece = edge ? WireBodyOf(factory, {{edge, 1}}) : nullptr;
    // One null edge or one failed piece refuses the whole call, and the pieces made so far are
    // removed.
    if (!piece)
    {
      RemoveAll(pieces);
      return VGTBody_var();
    }
    pieces.push_back(piece);
    bodies.Append(piece);
  }
  VGTBody_var result = MakeWire(factory, bodies, context);
  // The pieces are only input to the assembly and go whether or not it succeeded.
  RemoveAll(pieces);
  // An error while completing is dropped, and the result is returned all the same.
  if (result)
    YDNTkCompatCtx::Run([&] { result->Complete(); }, [](VGTXHContextCxx& caught) { caught.Flush(); });
  return result;
}

VGTBody_var RZQMoWire::MakeWire(VGTGeoFactory* factory, VGTListPtrVGTBody& bodies, VGTTopData* context)
{
  // Stays null unless the operator was made and its run got as far as the result, so a failure
  // gives an empty handle.
  VGTBody* result = nullptr;
  RZQMoOperatorProtocol::Run([&] { return VGTYDNCreateTopAssemble(factory, context, bodies); },
                             [&](VGTYDNTopAssemble& assemble) {
                               assemble.Run();
                               result = assemble.GetResult(1);
                             });
  return VGTBody_var(result);
}

VGTBody_var RZQMoWire::MakeWire(VGTWire* wire)
{
  // The given wire itself becomes the domain of the new body; no new wire is built from its edges.
  return VGTBody_var(MadeBody(RZQMoOperatorProtocol::FactoryOf(wire), [&](VGTBody* body) { body->AddDomain(wire); }));
}

VGTBody_var RZQMoWire::MakeWireFromCurves(VGTGeoFactory* factory, const VGTListPtrVGTCurve& curves,
                                          VGTRawCollint orientations, VGTTopData* context, bool closed)
{
  const int n = curves.Size();
  // Each curve needs its own orientation, so the two lists must be equally long.
  if (!factory || !context || n == 0 || n != orientations.Size())
    return VGTBody_var();
  std::vector<VGTCurve*> pieces;
  std::vector<VGTCrvLimits> limits(static_cast<std::size_t>(n));
  std::vector<short> runs;
  for (int i = 1; i <= n; ++i)
  {
    // A null curve would leave its entry unset: the call is refused.
    if (!curves[i])
      return VGTBody_var();
    pieces.push_back(curves[i]);
    // Each curve is used over its own full limits. The vector counts from 0 and the list from 1,
    // hence i - 1.
    curves[i]->GetLimits(limits[static_cast<std::size_t>(i - 1)]);
    runs.push_back(static_cast<short>(orientations[i]));
  }
  VGTBody* result = nullptr;
  RZQMoOperatorProtocol::Run(
    [&] { return VGTYDNCreateTopWire(factory, context, n, pieces.data(), limits.data(), runs.data()); },
    [&](VGTYDNTopWire& wire) {
      // The demand must be made before the run to have an effect on it.
      if (closed)
        wire.RequireClosed();
      wire.Run();
      result = wire.GetResult(1);
    });
  return VGTBody_var(result);
}

VGTBody_var RZQMoWire::MakeWireFromEdge(VGTEdge* edge)
{
  if (!edge)
    return VGTBody_var();
  return VGTBody_var(WireBodyOf(RZQMoOperatorProtocol::FactoryOf(edge), {{edge, 1}}));
}

// Unlike MakeWire on a list of edges, this builds a single wire directly, so the edges must form
// one chain that can be ordered.
VGTBody_var RZQMoWire::MakeWireFromEdges(VGTListPtrVGTEdge& edges)
{
  if (edges.Size() == 0 || !edges[1])
    return VGTBody_var();
  // An edge listed twice makes no chain.
  for (int i = 1; i <= edges.Size(); ++i)
    if (edges.Locate(edges[i]) != i)
      return VGTBody_var();
  // The ordering works on a copy, which leaves the caller's list in its own order.
  VGTListPtrVGTEdge chain(edges);
  VGTRawCollint orientations;
  if (!RZQMoEdge::GetOrderedEdges(chain, orientations, nullptr, nullptr, true))
    return VGTBody_var();
  std::vector<std::pair<VGTEdge*, short>> pieces;
  // After the ordering, chain and orientations match by position, and each pair is passed on
  // together.
  for (int i = 1; i <= chain.Size(); ++i)
    pieces.emplace_back(chain[i], static_cast<short>(orientations[i]));
  return VGTBody_var(WireBodyOf(RZQMoOperatorProtocol::FactoryOf(edges[1]), pieces));
}

// Makes one body with a wire for each loop of the face, using the face's own edges in loop order.
// Null loops are passed over.
VGTBody_var RZQMoWire::MakeWireRaw(VGTFace* face, VGTTopData*)
{
  if (!face || face->GetNbDomains() == 0)
    return VGTBody_var();
  return VGTBody_var(MadeBody(RZQMoOperatorProtocol::FactoryOf(face), [&](VGTBody* body) {
    for (int l = 1; l <= face->GetNbDomains(); ++l)
    {
      VGTDomain* loop = face->GetDomain(l);
      if (!loop)
        continue;
      VGTWire* wire = body->CreateWire();
      for (int i = 1; i <= loop->GetNbCells(); ++i)
      {
        short orientation = 1;
        // The call also fills in the orientation of the edge within the loop, which the new wire
        // takes over.
        VGTCell* edge = loop->GetCell(i, &orientation);
        wire->AddCell(edge, orientation, i);
      }
      body->AddDomain(wire);
    }
  }));
}

// Assembles the bodies and gives back a raw pointer to the merged body, with the two end vertices
// of its first wire in `ends` if the caller passed an array. On a null return `ends` is not
// written.
VGTBody* RZQMoWire::MergeWires(VGTTopData* context, VGTListPtrVGTBody& bodies, VGTVertex* ends[2])
{
  if (!context || !context->GetSoftwareConfiguration() || bodies.Size() == 0 || !bodies[1])
    return nullptr;
  VGTYDNTopAssemble* assemble =
    VGTYDNCreateTopAssemble(RZQMoOperatorProtocol::FactoryOf(bodies[1]), context, bodies);
  // Raised outside any try context: the caller gets it.
  if (!assemble)
    VGTError::Throw(new VGTResourceError(VGTResourceError::OperatorNotCreated, WireSource, 1800));
  VGTBody* result = nullptr;
  YDNTkCompatCtx::Run(
    [&] {
      assemble->SetOption(1);
      assemble->Run();
    },
    [](VGTXHContextCxx& caught) { caught.Flush(); });
  // Read before Release, since the operator cannot be used afterwards. After a caught error this
  // may be null.
  result = assemble->GetResult(1);
  assemble->Release();
  if (!result)
    return nullptr;
  // A result without domains counts as failure, and its body is removed so that nothing is left
  // behind.
  if (result->GetNbDomains() == 0)
  {
    std::vector<VGTBody*> garbage{result};
    RemoveAll(garbage);
    return nullptr;
  }
  VGTVertex *start = nullptr, *end = nullptr;
  VGTDomain* first = result->GetDomain(1);
  // Both ends stay null when the first domain is not a wire.
  if (first && first->IsATypeOf(VGTWireType))
    static_cast<VGTWire*>(first)->GetExtremities(start, end);
  if (ends)
  {
    ends[0] = start;
    ends[1] = end;
  }
  return result;
}

// Cuts the body with a body made of one vertex at the point and hands back the result, with the
// new vertex in `vertex` if asked for. With `check` set, a vertex already at the point is reused
// and the edges of the result are tested.
VGTBody_var RZQMoWire::InsertVertex(VGTTopData* context, VGTBody* body, VGTMathPoint& point, VGTVertex** vertex,
                                    bool check)
{
  if (!context || !body)
    return VGTBody_var();
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(body);
  const double resolution = ResolutionOf(factory);
  VGTListPtrVGTCell before;
  body->GetAllCells(before, 0);
  if (check)
    for (VGTCell* cell : before)
      if (OnVertex(static_cast<VGTVertex*>(cell), point, resolution))
      {
        if (vertex)
          *vertex = static_cast<VGTVertex*>(cell);
        // The caller gets its own body back here, so it must compare before removing what was
        // returned.
        return VGTBody_var(body);
      }
  if (!factory)
    return VGTBody_var();

  VGTBody_var result;
  // Point and cutter are declared outside the operator call so that both can be removed even when
  // the cut fails.
  VGTPoint* at = nullptr;
  VGTBody* cutter = nullptr;
  RZQMoOperatorProtocol::Run(
    [&]() -> VGTYDNTopDisconnect* {
      at = factory->CreatePoint(point);
      cutter = VGTHQWCreateVertex(factory, context, at);
      return VGTYDNCreateTopDisconnect(factory, context, body, cutter, 0);
    },
    [&](VGTYDNTopDisconnect& disconnect) {
      disconnect.Run();
      result = VGTBody_var(disconnect.GetResult(1));
      if (vertex && result)
      {
        VGTListPtrVGTCell after;
        result->GetAllCells(after, 0);
        // The new vertex is found as the first one not there before: a wire with 3 vertices has 4
        // after the cut. If the number does not grow, `*vertex` is not written.
        if (after.Size() > before.Size())
          for (VGTCell* cell : after)
            if (!before.Locate(cell))
            {
              *vertex = static_cast<VGTVertex*>(cell);
              break;
            }
      }
    });
  // The point and the vertex body served the cut only.
  if (cutter)
  {
    std::vector<VGTBody*> garbage{cutter};
    RemoveAll(garbage);
  }
  // Goes after the cutter body, which was built on this point.
  if (at)
    factory->Remove(at, 0);

  if (check && result)
  {
    VGTListPtrVGTCell edges;
    result->GetAllCells(edges, 1);
    for (VGTCell* cell : edges)
    {
      auto* edge = static_cast<VGTEdge*>(cell);
      const double length = edge->GetLength();
      // With a resolution of 0.001, each edge must be longer than 0.01.
      RZQUtAssertFailure(length > 10.0 * resolution, "length>tolerance", "degenerated edge", WireSource, 413);
      VGTListPtrVGTCell verts;
      edge->GetAllCells(verts, 0);
      // An edge closed on a single vertex does not meet this condition.
      RZQUtAssertFailure(verts.Size() == 2, "verts.Size()==2", "degenerated edge", WireSource, 417);
    }
  }
  return result;
}

// Cuts an open wire at the point and returns a new body with the edges on one side. An empty
// result with an entry of `ends` at 1 means the point lies on that extremity; with both at 0 the
// split could not be made.
VGTBody_var RZQMoWire::SplitWire(VGTTopData& context, VGTBody* body, VGTMathPoint& point, int side, int ends[2])
{
  // Cleared first, so that every early return leaves defined values.
  if (ends)
    ends[0] = ends[1] = 0;
  if (!body || (side != 0 && side != 1))
    return VGTBody_var();
  unsigned char closed = 0;
  VGTWire* wire = RZQMoBody::GetWire(body, &closed);
  // A closed wire has no start and end to tell two sides apart.
  if (!wire || closed)
    return VGTBody_var();
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(body);
  const double resolution = ResolutionOf(factory);
  VGTVertex *start = nullptr, *end = nullptr;
  wire->GetExtremities(start, end);
  VGTVertex* extremities[2] = {start, end};
  for (int k = 0; k < 2; ++k)
  {
    if (!extremities[k] || !extremities[k]->GetPoint())
      return VGTBody_var();
    if (OnVertex(extremities[k], point, resolution))
    {
      if (ends)
        ends[k] = 1;
      return VGTBody_var();
    }
  }

  VGTVertex* cut = nullptr;
  // The extremities were tested above, so the vertex search is switched off. `cut` stays null when
  // no new vertex came out, and the call is then refused.
  VGTBody_var inserted = InsertVertex(&context, body, point, &cut, false);
  // The body of the cut goes once the side is taken from it; the caller's
  // body is never removed.
  const auto dropInserted = [&] {
    if (inserted && inserted != body)
    {
      std::vector<VGTBody*> garbage{inserted};
      RemoveAll(garbage);
    }
  };
  VGTListPtrVGTEdge edges;
  VGTRawCollint orientations;
  if (!inserted || !cut || !RZQMoBody::GetWireOrderedEdgesWithOrientation(inserted, edges, orientations))
  {
    dropInserted();
    return VGTBody_var();
  }
  std::vector<std::pair<VGTEdge*, short>> taken;
  // Counts the edges already passed that touch the cut. For edges 1 to 4 cut between 2 and 3, side
  // 0 takes 1 and 2; side 1 takes 3, the second edge at the cut, and then 4.
  int meetings = 0;
  for (int i = 1; i <= edges.Size(); ++i)
  {
    const bool atCut = HasVertex(edges[i], cut);
    // Side 0 runs up to and with the first edge at the cut; side 1 from the
    // second edge at the cut on.
    if ((side == 0 && meetings == 0) || (side == 1 && (meetings >= 2 || (meetings == 1 && atCut))))
      taken.emplace_back(edges[i], static_cast<short>(orientations[i]));
    // Counted after the choice, so the first edge at the cut still belongs to side 0.
    if (atCut)
      ++meetings;
  }
  // Built before the cut body is dropped, because it takes its edges from there. With no edges
  // taken the result is empty.
  VGTBody_var result(taken.empty() ? nullptr : WireBodyOf(factory, taken));
  dropInserted();
  return result;
}
