// Whether a loop holds an edge, read from the loop's own cells.

#include "VGTEdge.h"
#include "VGTLoop.h"
#include "VGTTopologyImpl.hxx"

using namespace VGTTopologyInternals;

bool VGTLoop::HoldsEdge(const VGTEdge* edge) const
{
  if (!edge || !IsLive(this))
    return false;
  const VGTDomainImpl& impl = Cells(this);
  const auto found = LowerBoundByCell(impl.byCell, edge);
  return found != impl.byCell.end() && found->first == edge;
}
