/*
 * Keeps the hidden-seam switch in the factory's own data, and tells whether an edge is a hidden
 * seam from that switch, the edge's mark and the faces the body lists for it. With the switch off,
 * even a marked edge gives false.
 */
#include "VGTHQWTopHiddenSeamCellQuery.h"

#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTGeometricType.h"
#include "VGTGeometryImpl.hxx"
#include "VGTListPtrVGTFace.h"
#include "VGTTopologyImpl.hxx"

bool VGTHQWTopHiddenSeamCellQuery::IsActive(VGTGeoFactory* factory)
{
  if (!factory || factory->IsNull())
    return false;
  return VGTGeoFactoryAccess::Impl(factory)->hiddenSeamActive;
}

void VGTHQWTopHiddenSeamCellQuery::SetActive(VGTGeoFactory* factory)
{
  if (factory && !factory->IsNull())
    VGTGeoFactoryAccess::Impl(factory)->hiddenSeamActive = true;
}

bool VGTHQWTopHiddenSeamCellQuery::IsHiddenSeamCell(VGTBody* body, VGTCell* cell)
{
  if (!body || !cell || !cell->IsATypeOf(VGTEdgeType) || !IsActive(VGTGeometryAccess::Factory(body)) ||
      !body->Contains(cell))
    return false;
  if (VGTTopologyInternals::CellImpl(cell).hiddenSeam)
    return true;
  // An unmarked seam shows as a repeated face: {F, F} shrinks from 2 to 1, {F, G} stays at 2.
  VGTListPtrVGTFace faces;
  body->GetEdgeFaces(static_cast<VGTEdge*>(cell), faces);
  const int count = faces.Size();
  faces.RemoveDuplicates();
  return faces.Size() < count;
}
