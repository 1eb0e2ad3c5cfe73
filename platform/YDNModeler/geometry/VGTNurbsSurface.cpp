/*
 * Gives B-spline and Bezier surfaces a class and type code; limits and evaluation come from
 * VGTSurface.
 */
#include "VGTNurbsSurface.h"

#include "VGTMetaClass.h"

const IID IID_VGTNurbsSurface = {0x435ffbde, 0xd630, 0x41df, {0xa5, 0xb6, 0x8d, 0xbf, 0xa9, 0x69, 0xf8, 0x28}};

VGTImplementClass(VGTNurbsSurface, VGTSurface, "VGTYDNObject", "YDNModeler", IID_VGTNurbsSurface)

unsigned int VGTNurbsSurface::GetTypeCode() const
{
  return VGTNurbsSurfaceType;
}
