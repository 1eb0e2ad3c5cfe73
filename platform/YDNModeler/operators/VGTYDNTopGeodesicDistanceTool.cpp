/*
 * Defines the interface of the tool that pairs a side with a distance law, and the function that
 * creates it only from checked arguments.
 */
#include "VGTYDNTopGeodesicDistanceTool.h"

#include "VGTMetaClass.h"

const IID IID_VGTYDNTopGeodesicDistanceTool = {
  0xe3a1c6b2, 0x57d4, 0x4a0e, {0x9f, 0x83, 0x1b, 0x6c, 0x2d, 0x4e, 0x7a, 0x95}};

VGTImplementInterface(VGTYDNTopGeodesicDistanceTool, VGTBaseUnknown, IID_VGTYDNTopGeodesicDistanceTool,
                      "YDNModeler")

VGTYDNTopGeodesicDistanceTool* VGTYDNCreateTopGeodesicDistanceTool(VGTGeoFactory* factory, VGTTopData*, short side,
                                                                   VGTLaw* law)
{
  // Order matters: each pointer is tested before a method is called through it.
  if (!factory || factory->IsNull() || (side != 1 && side != -1) || !law || law->IsNull() ||
      law->GetContainer(1, 8) != factory)
    return nullptr;
  return new VGTYDNTopGeodesicDistanceTool(factory, side, law);
}
