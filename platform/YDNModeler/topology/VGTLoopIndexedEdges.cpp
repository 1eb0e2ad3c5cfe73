// The indexed edges of a loop: thin names over the domain's own cells,
// which a loop keeps in the order its edges connect on the face.

#include "VGTEdge.h"
#include "VGTGeometricType.h"
#include "VGTLoop.h"

int VGTLoop::GetNbEdges() const
{
  return GetNbCells();
}

VGTEdge* VGTLoop::GetEdge(int index, short* orientation) const
{
  VGTCell* cell = GetCell(index, orientation);
  if (cell && !cell->IsATypeOf(VGTEdgeType))
  {
    if (orientation)
      *orientation = 0;
    return nullptr;
  }
  return static_cast<VGTEdge*>(cell);
}

short VGTLoop::GetEdgeOrientation(const VGTEdge* edge) const
{
  return edge ? GetOrientation(edge) : 0;
}
