/*
 * Reads, writes and passes on the tracking UUID stored in a cell's implementation. Each function
 * first resolves the live implementation, so null and removed cells fail there.
 */
#include "VGTCellTrackingUuid.hxx"

#include "VGTCell.h"
#include "VGTTopologyImpl.hxx"
#include "VGTUuid.h"

namespace
{
VGTCellImpl* LiveCellImpl(const VGTCell* cell)
{
  return static_cast<VGTCellImpl*>(VGTGeometryAccess::LiveImpl(cell));
}
}  // namespace

bool VGTTopologyInternals::GetTrackingUuid(const VGTCell* cell, VGTUuid& uuid)
{
  const VGTCellImpl* impl = LiveCellImpl(cell);
  if (!impl || !impl->hasTrackingUuid)
  {
    uuid = VGTUuid();
    return false;
  }
  uuid = impl->trackingUuid;
  return true;
}

bool VGTTopologyInternals::SetTrackingUuid(VGTCell* cell, const VGTUuid& uuid)
{
  VGTCellImpl* impl = LiveCellImpl(cell);
  if (!impl)
    return false;
  impl->trackingUuid = uuid;
  impl->hasTrackingUuid = true;
  return true;
}

bool VGTTopologyInternals::InheritTrackingUuid(VGTCell* child, const VGTCell* parent)
{
  VGTUuid uuid;
  // The chain stops before the write when the parent has no UUID, so the child keeps the one it
  // had.
  return LiveCellImpl(child) && GetTrackingUuid(parent, uuid) && SetTrackingUuid(child, uuid);
}
