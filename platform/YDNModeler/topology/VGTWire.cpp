#include "VGTWire.h"

#include "VGTCrvParam.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTMathVector.h"
#include "VGTMetaClass.h"
#include "VGTVertex.h"

const IID IID_VGTWire = {0x176f1cc1, 0x27c8, 0x4163, {0xa5, 0x2c, 0xf0, 0x69, 0x49, 0x55, 0xb7, 0x7d}};

VGTImplementClass(VGTWire, VGTDomain, "VGTYDNObject", "YDNModeler", IID_VGTWire)

unsigned int VGTWire::GetTypeCode() const
{
  return VGTWireType;
}

namespace
{
// The edge at `index` of the wire with its orientation there (1 or -1);
// null when there is none or its orientation is not determined.
VGTEdge* OrientedEdge(const VGTWire* wire, int index, short& orientation)
{
  orientation = 0;
  VGTCell* cell = wire->GetCell(index, &orientation);
  if (!cell || !cell->IsATypeOf(VGTEdgeType) || (orientation != 1 && orientation != -1))
    return nullptr;
  return static_cast<VGTEdge*>(cell);
}

// The vertex of the edge at its start (atStart) or its end in the wire's
// direction, and the unit tangent there along the wire when asked.
VGTVertex* EndOf(VGTEdge* edge, short orientation, bool atStart, VGTMathVector* tangent)
{
  VGTVertex *first = nullptr, *last = nullptr;
  edge->GetVertices(first, last);
  // At the wire's start of an edge that runs along the wire, the edge's
  // own start; reversed edges swap the two.
  const bool edgeStart = atStart == (orientation == 1);
  if (tangent)
  {
    if (VGTEdgeCurve* curve = edge->GetCurve())
    {
      VGTCrvParam low, high;
      edge->GetLimits(low, high);
      VGTMathVector derivative = curve->EvalFirstDeriv(edgeStart ? low : high);
      if (orientation == -1)
        derivative = -derivative;
      if (derivative.Normalize())
        *tangent = derivative;
    }
  }
  return edgeStart ? first : last;
}
} // namespace

VGTVertex* VGTWire::GetFirstVertex() const
{
  short orientation = 0;
  VGTEdge* edge = OrientedEdge(this, 1, orientation);
  return edge ? EndOf(edge, orientation, true, nullptr) : nullptr;
}

void VGTWire::GetExtremities(VGTVertex*& start, VGTVertex*& end, VGTMathVector* startTangent,
                             VGTMathVector* endTangent) const
{
  start = end = nullptr;
  const int count = GetNbCells();
  if (count < 1)
    return;
  for (int i = 2; i < count; ++i)
  {
    short orientation = 0;
    if (!OrientedEdge(this, i, orientation))
      return;
  }
  short firstOrientation = 0, lastOrientation = 0;
  VGTEdge* first = OrientedEdge(this, 1, firstOrientation);
  VGTEdge* last = OrientedEdge(this, count, lastOrientation);
  if (!first || !last)
    return;
  start = EndOf(first, firstOrientation, true, startTangent);
  end = EndOf(last, lastOrientation, false, endTangent);
}
