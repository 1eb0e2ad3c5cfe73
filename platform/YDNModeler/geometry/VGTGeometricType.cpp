/*
 * Answers type tests by climbing a table of child and parent codes. VGTIsATypeOf starts at the
 * object's own kind and asks VGTGetParentType for the next one up until it meets the wanted kind
 * or reaches 0.
 */
#include "VGTGeometricType.h"

namespace
{
struct KindAndParent
{
  unsigned int kind;
  unsigned int parent;
};

// Geometry has no row, which is what ends a climb. A kind left out matches only itself, and a
// cycle among the rows would make VGTIsATypeOf loop forever. Row order is free.
constexpr KindAndParent sTree[] = {
  {VGTPointType, VGTGeometryType},
  {VGTLawType, VGTGeometryType},
  {VGTCurveType, VGTGeometryType},
  {VGTConicType, VGTCurveType},
  {VGTCircleType, VGTConicType},
  {VGTEllipseType, VGTConicType},
  {VGTEdgeCurveType, VGTCurveType},
  {VGTLineType, VGTCurveType},
  {VGTNurbsCurveType, VGTCurveType},
  {VGTPCurveType, VGTCurveType},
  {VGTPCircleType, VGTPCurveType},
  {VGTPEllipseType, VGTPCurveType},
  {VGTPLineType, VGTPCurveType},
  {VGTSurfaceType, VGTGeometryType},
  {VGTDraftSurfaceType, VGTSurfaceType},
  {VGTElementarySurfaceType, VGTSurfaceType},
  {VGTCylinderType, VGTElementarySurfaceType},
  {VGTSphereType, VGTElementarySurfaceType},
  {VGTConeType, VGTElementarySurfaceType},
  {VGTTorusType, VGTElementarySurfaceType},
  {VGTFilletSurfaceType, VGTSurfaceType},
  {VGTNurbsSurfaceType, VGTSurfaceType},
  {VGTOffsetSurfaceType, VGTSurfaceType},
  {VGTPlaneType, VGTSurfaceType},
  {VGTRevolutionSurfaceType, VGTSurfaceType},
  {VGTTopologyType, VGTGeometryType},
  {VGTBodyType, VGTTopologyType},
  {VGTCellType, VGTTopologyType},
  {VGTVertexType, VGTCellType},
  {VGTEdgeType, VGTCellType},
  {VGTFaceType, VGTCellType},
  {VGTVolumeType, VGTCellType},
  {VGTDomainType, VGTTopologyType},
  {VGTVertexDomainType, VGTDomainType},
  {VGTLoopType, VGTDomainType},
  {VGTWireType, VGTDomainType},
  {VGTShellType, VGTDomainType},
  {VGTLumpType, VGTDomainType},
};
}  // namespace

unsigned int VGTGetParentType(unsigned int type)
{
  for (const KindAndParent& entry : sTree)
    if (entry.kind == type)
      return entry.parent;
  return 0;
}

bool VGTIsATypeOf(unsigned int kind, unsigned int type)
{
  // A cylinder climbs 0x06051005, 0x06050004, 0x06000003, 0x01000001, then 0. The comparison
  // precedes the lookup, so a code outside the tree still matches itself, while kind 0 matches
  // nothing.
  for (unsigned int k = kind; k != 0; k = VGTGetParentType(k))
    if (k == type)
      return true;
  return false;
}
