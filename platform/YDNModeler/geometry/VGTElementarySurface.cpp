/*
 * Answers the axis system shared by the surfaces that OCCT derives from Geom_ElementarySurface,
 * converting its position on every call.
 */
#include "VGTElementarySurface.h"

#include <Geom_ElementarySurface.hxx>

#include "VGTGeometryImpl.hxx"
#include "VGTMetaClass.h"
#include "VGTOCCTConvert.hxx"

const IID IID_VGTElementarySurface = {0x5b625d3b, 0x28ab, 0x417e, {0x8b, 0x84, 0x85, 0x3a, 0x1e, 0xd7, 0x06, 0xcc}};

VGTImplementClass(VGTElementarySurface, VGTSurface, "VGTYDNObject", "YDNModeler", IID_VGTElementarySurface)

unsigned int VGTElementarySurface::GetTypeCode() const
{
  return VGTElementarySurfaceType;
}

VGTMathAxis VGTElementarySurface::GetAxis() const
{
  // The unchecked downcast needs an elementary OCCT surface; any other kind would give a null
  // handle here.
  return VGTAxisOf(Handle(Geom_ElementarySurface)::DownCast(SurfaceImpl().surface)->Position());
}
