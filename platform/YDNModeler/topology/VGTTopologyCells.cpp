// Cells found for shapes that may lie in no body of the factory yet.

#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTTopologyImpl.hxx"
#include "VGTShapeEntryCheck.hxx"

// The types without a case of their own, not just volumes, get the Volume role.
VGTShapeRole VGTTopologyInternals::CellRoleOf(unsigned int typeCode)
{
  switch (typeCode)
  {
    case VGTVertexType:
      return VGTShapeRole::Vertex;
    case VGTEdgeType:
      return VGTShapeRole::Edge;
    case VGTFaceType:
      return VGTShapeRole::Face;
    default:
      return VGTShapeRole::Volume;
  }
}

VGTCell* VGTTopologyInternals::CellOfShape(VGTGeoFactory* factory, const TopoDS_Shape& shape, VGTShapeRole role)
{
  if (VGTGeometry* cell = Find(factory, shape, role))
    return static_cast<VGTCell*>(cell);
  // The body is read for its side effect of filing the cell, which the second lookup then finds
  // under the same key. OwnBody makes no entry check, so a shape from outside must have passed it
  // before.
  if (!VGTTopologyInternals::OwnBody(factory, shape))
    return nullptr;
  return static_cast<VGTCell*>(Find(factory, shape, role));
}
