/*
 * Supplies the interface id, class registration and type code of a surface kind that otherwise
 * behaves just as VGTSurface.
 */
#include "VGTDraftSurface.h"

#include "VGTMetaClass.h"

const IID IID_VGTDraftSurface = {0xe653fdae, 0xdee1, 0x436e, {0x8a, 0x06, 0xad, 0x5f, 0x92, 0xfa, 0x12, 0x3a}};

VGTImplementClass(VGTDraftSurface, VGTSurface, "VGTYDNObject", "YDNModeler", IID_VGTDraftSurface)

unsigned int VGTDraftSurface::GetTypeCode() const
{
  return VGTDraftSurfaceType;
}
