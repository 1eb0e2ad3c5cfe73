/*
 * Registers the lump class as a kind of domain and gives its type code.
 */
#include "VGTLump.h"

#include "VGTMetaClass.h"

const IID IID_VGTLump = {0x7c3215b7, 0xf674, 0x491f, {0x86, 0xbd, 0x2c, 0xb0, 0x54, 0x83, 0xf1, 0x95}};

VGTImplementClass(VGTLump, VGTDomain, "VGTYDNObject", "YDNModeler", IID_VGTLump)

unsigned int VGTLump::GetTypeCode() const
{
  return VGTLumpType;
}
