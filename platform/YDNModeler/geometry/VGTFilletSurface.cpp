/*
 * Gives the fillet surface kind its interface id, class registration and type code; all else comes
 * from VGTSurface.
 */
#include "VGTFilletSurface.h"

#include "VGTMetaClass.h"

const IID IID_VGTFilletSurface = {0x0077d125, 0xfc30, 0x4912, {0x84, 0x45, 0x74, 0xe2, 0x89, 0xf6, 0x00, 0xac}};

VGTImplementClass(VGTFilletSurface, VGTSurface, "VGTYDNObject", "YDNModeler", IID_VGTFilletSurface)

unsigned int VGTFilletSurface::GetTypeCode() const
{
  return VGTFilletSurfaceType;
}
