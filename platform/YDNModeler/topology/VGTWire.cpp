#include "VGTWire.h"

#include "VGTMetaClass.h"

const IID IID_VGTWire = {0x176f1cc1, 0x27c8, 0x4163, {0xa5, 0x2c, 0xf0, 0x69, 0x49, 0x55, 0xb7, 0x7d}};

VGTImplementClass(VGTWire, VGTDomain, "VGTYDNObject", "YDNModeler", IID_VGTWire)

unsigned int VGTWire::GetTypeCode() const
{
  return VGTWireType;
}
