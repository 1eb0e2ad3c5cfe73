/*
 * Creates the parallel tool only after its inputs pass every check, answering null instead of
 * raising an error, so the tool's getters need no checks of their own on the mode or the factory.
 */
#include "VGTYDNExtrapolParallelTool.h"

#include "VGTListPtrVGTCell.h"
#include "VGTMetaClass.h"

const IID IID_VGTYDNExtrapolParallelTool = {
  0x7d2f94a8, 0x0b3e, 0x4c61, {0xa5, 0xd7, 0x3e, 0x8f, 0x1c, 0x02, 0xb6, 0x49}};

VGTImplementInterface(VGTYDNExtrapolParallelTool, VGTBaseUnknown, IID_VGTYDNExtrapolParallelTool, "YDNModeler")

VGTYDNExtrapolParallelTool* VGTYDNCreateExtrapolParallelTool(VGTGeoFactory* factory, VGTTopData*,
                                                             VGTYDNTopGeodesicDistanceTool* distance,
                                                             VGTBody* support, int mode)
{
  // The order matters: each pointer is tested before it is called through, and the support's
  // container is asked for only once the body is known not to be removed.
  if (!factory || factory->IsNull() || !distance || distance->GetFactory() != factory || !support ||
      support->IsNull() || support->GetContainer(1, 8) != factory || (mode != 0 && mode != 1))
    return nullptr;
  VGTListPtrVGTCell faces;
  // Dimension 2 selects faces, so a body made only of edges or vertices leaves the list empty and
  // is refused.
  support->GetAllCells(faces, 2);
  if (faces.Size() == 0)
    return nullptr;
  return new VGTYDNExtrapolParallelTool(distance, support, mode);
}
