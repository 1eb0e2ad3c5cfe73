/*
 * Forwards reads and writes of a cell's tracking identifier to the topology internals, turning
 * their true or false into S_OK or E_FAIL.
 */
#include "VGTInternalCellAttributeServices.h"

#include "VGTCellTrackingUuid.hxx"
#include "VGTUuid.h"

HRESULT VGTInternalCellAttributeServices::GetInternalCellTrackingUuid(VGTCell* cell, VGTUuid& uuid)
{
  return VGTTopologyInternals::GetTrackingUuid(cell, uuid) ? S_OK : E_FAIL;
}

HRESULT VGTInternalCellAttributeServices::SetInternalCellTrackingUuid(VGTCell* cell, const VGTUuid& uuid)
{
  return VGTTopologyInternals::SetTrackingUuid(cell, uuid) ? S_OK : E_FAIL;
}
