/*
 * Gives surfaces of revolution a class and type code; the rest of their behaviour comes from
 * VGTSurface.
 */
#include "VGTRevolutionSurface.h"

#include "VGTMetaClass.h"

const IID IID_VGTRevolutionSurface = {0xe1b70aee, 0x6c0e, 0x4585, {0xa0, 0xf4, 0x32, 0xdb, 0xb3, 0xca, 0x2c, 0xa2}};

VGTImplementClass(VGTRevolutionSurface, VGTSurface, "VGTYDNObject", "YDNModeler", IID_VGTRevolutionSurface)

unsigned int VGTRevolutionSurface::GetTypeCode() const
{
  return VGTRevolutionSurfaceType;
}
