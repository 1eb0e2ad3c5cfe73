#include "VGTYDNTopEdgePropagation.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "VGTCrvParam.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTFace.h"
#include "VGTMathVector.h"
#include "VGTRawCollVGTLONG32.h"
#include "VGTVertex.h"
#include "VGTWire.h"

namespace
{
// One end of an edge: its vertex and the unit tangent leaving the edge
// there (into the edge from the vertex).
struct End
{
  VGTVertex* vertex;
  VGTMathVector leaving;
  bool found;
};

// The edge's two ends: the start, where the edge leaves along its tangent,
// and the end, where it leaves against it. An end without a tangent is
// marked not found.
void EndsOf(const VGTEdge* edge, End ends[2])
{
  VGTVertex* start = nullptr;
  VGTVertex* end = nullptr;
  edge->GetVertices(start, end);
  VGTCrvParam low, high;
  edge->GetLimits(low, high);
  VGTMathVector atStart, atEnd;
  const bool hasStart = start && edge->GetTangent(low, atStart);
  const bool hasEnd = end && edge->GetTangent(high, atEnd);
  ends[0] = End{start, atStart, hasStart};
  ends[1] = End{end, -atEnd, hasEnd};
}

// The tangent walk over the body's vertex-to-edge map.
class TangentWalk
{
public:
  TangentWalk(const VGTBody* body, double angularTolerance)
    : m_body(body), m_cosine(std::cos(angularTolerance))
  {
  }

  // Every edge that goes on tangentially from the seed, the seed first, in
  // the order found.
  std::vector<VGTEdge*> Run(VGTEdge* seed)
  {
    std::vector<VGTEdge*> found{seed};
    std::unordered_set<VGTEdge*> taken{seed};
    std::deque<VGTEdge*> work{seed};
    while (!work.empty())
    {
      VGTEdge* edge = work.front();
      work.pop_front();
      End ends[2];
      EndsOf(edge, ends);
      for (const End& end : ends)
      {
        if (!end.found)
          continue;
        VGTListPtrVGTEdge around;
        m_body->GetVertexEdges(end.vertex, around);
        for (VGTEdge* other : around)
          if (!taken.count(other) && GoesOn(end, other))
          {
            taken.insert(other);
            found.push_back(other);
            work.push_back(other);
          }
      }
    }
    return found;
  }

  // Whether `other` leaves the vertex of `end` opposite to the edge whose
  // end it is, within the tolerance.
  bool GoesOn(const End& end, const VGTEdge* other) const
  {
    End ends[2];
    EndsOf(other, ends);
    for (const End& candidate : ends)
      if (candidate.found && candidate.vertex == end.vertex &&
          -(candidate.leaving * end.leaving) >= m_cosine)
        return true;
    return false;
  }

private:
  const VGTBody* m_body;
  double m_cosine;
};

// An edge of the wire with its orientation in it.
struct Oriented
{
  VGTEdge* edge;
  short orientation;
};

// The edges found, put in chain order where they make a line through the
// seed: the walk from the seed's end vertex onward, the walk from its start
// vertex backward, each step taking the first edge found at the vertex that
// is not placed yet. The edges off that line follow, in the order found.
std::vector<Oriented> ChainOrder(const std::vector<VGTEdge*>& found)
{
  // The edges found at each vertex, in the order found.
  std::unordered_map<VGTVertex*, std::vector<VGTEdge*>> atVertex;
  for (VGTEdge* edge : found)
  {
    VGTVertex* start = nullptr;
    VGTVertex* end = nullptr;
    edge->GetVertices(start, end);
    atVertex[start].push_back(edge);
    if (end != start)
      atVertex[end].push_back(edge);
  }
  std::unordered_set<VGTEdge*> placed{found.front()};
  // From the vertex, along the unplaced edges; each edge runs along the
  // walk (orientation 1) when it starts at the vertex it is entered from.
  const auto walkFrom = [&](VGTVertex* vertex) {
    std::vector<Oriented> steps;
    while (vertex)
    {
      VGTEdge* next = nullptr;
      for (VGTEdge* edge : atVertex[vertex])
        if (!placed.count(edge))
        {
          next = edge;
          break;
        }
      if (!next)
        break;
      placed.insert(next);
      VGTVertex* start = nullptr;
      VGTVertex* end = nullptr;
      next->GetVertices(start, end);
      steps.push_back(Oriented{next, static_cast<short>(start == vertex ? 1 : -1)});
      vertex = start == vertex ? end : start;
    }
    return steps;
  };
  VGTVertex* seedStart = nullptr;
  VGTVertex* seedEnd = nullptr;
  found.front()->GetVertices(seedStart, seedEnd);
  const std::vector<Oriented> forward = walkFrom(seedEnd);
  std::vector<Oriented> backward = walkFrom(seedStart);

  // The backward walk runs against the chain: reversed, and each edge
  // turned.
  std::vector<Oriented> chain;
  for (auto it = backward.rbegin(); it != backward.rend(); ++it)
    chain.push_back(Oriented{it->edge, static_cast<short>(-it->orientation)});
  chain.push_back(Oriented{found.front(), 1});
  chain.insert(chain.end(), forward.begin(), forward.end());
  for (VGTEdge* edge : found)
    if (!placed.count(edge))
      chain.push_back(Oriented{edge, 1});
  return chain;
}
}  // namespace

VGTYDNTopEdgePropagation::VGTYDNTopEdgePropagation(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body,
                                                   VGTEdge* edge)
  : VGTYDNOperator("VGTYDNTopEdgePropagation", factory, context, {body}), m_body(body), m_edge(edge)
{
}

void VGTYDNTopEdgePropagation::DoRun()
{
  if (m_type != 1)
    Fail("the propagation type is not 1 (tangency)");
  if (m_order != 1)
    Fail("the continuity order is not 1 (tangency)");
  if (!(m_angularTolerance > 0.0 && m_angularTolerance < M_PI / 2.0))
    Fail("the angular tolerance is not above 0 and below pi/2");
  if (m_body->IsNull() || m_edge->IsNull() || !m_body->Contains(m_edge))
    Fail("the body or the edge is removed");

  // The seed's orientation: the side it has on the face given.
  short seedOrientation = 1;
  if (m_face)
  {
    VGTListPtrVGTFace faces;
    VGTRawCollVGTLONG32 sides;
    m_body->GetEdgeFaces(m_edge, faces, &sides);
    bool bounds = false;
    for (int i = 1; i <= faces.Size(); ++i)
      bounds = bounds || (faces[i] == static_cast<VGTFace*>(m_face) && sides[i] == m_side);
    if (!bounds || (m_side != 1 && m_side != -1))
      Fail("the face does not bound the edge on the given side");
    seedOrientation = m_side;
  }

  std::vector<Oriented> chain = ChainOrder(TangentWalk(m_body, m_angularTolerance).Run(m_edge));
  if (seedOrientation == -1)
  {
    std::reverse(chain.begin(), chain.end());
    for (Oriented& link : chain)
      link.orientation = static_cast<short>(-link.orientation);
  }

  VGTBody* result = GetFactory()->CreateBody(0, VGTString("Unknown"));
  VGTWire* wire = result->CreateWire(3);
  for (const Oriented& link : chain)
    wire->AddCell(link.edge, link.orientation);
  result->AddDomain(wire, 3);
  result->Complete();
  SetResult(result);
}

VGTYDNTopEdgePropagation* VGTYDNCreateTopEdgePropagation(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body,
                                                         VGTEdge* edge)
{
  if (!factory || factory->IsNull() || !body || body->IsNull() || !edge || edge->IsNull())
    return nullptr;
  if (body->GetContainer(1, 8) != factory || !body->Contains(edge))
    return nullptr;
  return new VGTYDNTopEdgePropagation(factory, context, body, edge);
}
