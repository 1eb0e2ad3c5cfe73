/*
 * Adds up edge lengths while walking a wire from one vertex to another, in the wire's direction
 * only. DoRun first lists the edges with their ends turned to that direction, then checks that
 * both vertices belong to the wire, and only then walks. Vertices are compared by pointer, so a
 * different vertex at the same place does not match.
 */
#include "VGTHQWLengthFromBodyOnWire.h"

#include <vector>

#include "VGTEdge.h"
#include "VGTYDNGeometryOperators.hxx"

VGTHQWLengthFromBodyOnWire::VGTHQWLengthFromBodyOnWire(VGTGeoFactory* factory, VGTTopData* context,
                                                       VGTVertex* from, VGTVertex* to, VGTWire* wire)
  : VGTYDNOperator("VGTHQWLengthFromBodyOnWire", factory, context, {}), m_from(from), m_to(to), m_wire(wire)
{
}

void VGTHQWLengthFromBodyOnWire::DoRun()
{
  // Repeats the creation check because an input may have been removed before the run; here it
  // raises instead of giving null.
  if (!VGTIsAliveIn(m_wire, GetFactory()) || !VGTIsAliveIn(m_from, GetFactory()) ||
      !VGTIsAliveIn(m_to, GetFactory()))
    Fail("an input is not alive");
  // The wire's edges in its order, each with its vertices in the wire's
  // direction.
  struct Step
  {
    VGTEdge* edge;
    VGTVertex* start;
    VGTVertex* end;
  };
  std::vector<Step> steps;
  for (int i = 1; i <= m_wire->GetNbCells(); ++i)
  {
    // Starts at 0, which the test below rejects, so an orientation left unset is not taken for a
    // direction.
    short orientation = 0;
    VGTCell* cell = m_wire->GetCell(i, &orientation);
    if (!cell || !cell->IsATypeOf(VGTEdgeType) || (orientation != 1 && orientation != -1))
      Fail("an edge's orientation in the wire is not determined");
    VGTEdge* edge = static_cast<VGTEdge*>(cell);
    VGTVertex *start = nullptr, *end = nullptr;
    edge->GetVertices(start, end);
    steps.push_back(orientation == 1 ? Step{edge, start, end} : Step{edge, end, start});
  }
  const std::size_t n = steps.size();
  // The value n stands for not found; the loop keeps the first edge that leaves the start vertex.
  std::size_t first = n;
  bool reaches = false;
  for (std::size_t i = 0; i < n; ++i)
  {
    if (first == n && steps[i].start == m_from)
      first = i;
    reaches = reaches || steps[i].start == m_to || steps[i].end == m_to;
  }
  // The far end of an open wire is left by no edge.
  const bool atFarEnd = n > 0 && steps[n - 1].end == m_from;
  if ((first == n && !atFarEnd) || !reaches)
    Fail("a vertex is not the wire's");
  m_length = 0.0;
  if (m_from == m_to)
    return;
  if (first == n)
    Fail("the walk from the first vertex ends before the second");
  const bool closed = m_wire->IsClosed();
  // At most n steps, so a closed wire is gone round once. With four edges and first at 2, the
  // indices are 2, 3, 0, 1; an open wire stops after 3.
  for (std::size_t k = 0; k < n; ++k)
  {
    const std::size_t i = first + k;
    if (i >= n && !closed)
      break;
    const Step& step = steps[i % n];
    m_length += step.edge->GetLength();
    if (step.end == m_to)
      return;
  }
  Fail("the walk from the first vertex ends before the second");
}

VGTHQWLengthFromBodyOnWire* VGTHQWCreateLengthFromBodyOnWire(VGTGeoFactory* factory, VGTTopData* context,
                                                             VGTVertex* from, VGTVertex* to, VGTWire* wire,
                                                             VGTSkillValue /*skill*/)
{
  if (!factory || factory->IsNull() || !VGTIsAliveIn(from, factory) || !VGTIsAliveIn(to, factory) ||
      !VGTIsAliveIn(wire, factory))
    return nullptr;
  return new VGTHQWLengthFromBodyOnWire(factory, context, from, to, wire);
}
