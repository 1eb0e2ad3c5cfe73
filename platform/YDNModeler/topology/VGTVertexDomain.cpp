/*
 * Registers the vertex domain class under its identifier and reports its type code; the rest of
 * its behaviour comes from VGTDomain.
 */
#include "VGTVertexDomain.h"

#include "VGTMetaClass.h"

const IID IID_VGTVertexDomain = {0xc95f9494, 0x5c82, 0x4299, {0x9d, 0x8a, 0xd3, 0x2b, 0x1f, 0x5e, 0x19, 0x44}};

VGTImplementClass(VGTVertexDomain, VGTDomain, "VGTYDNObject", "YDNModeler", IID_VGTVertexDomain)

unsigned int VGTVertexDomain::GetTypeCode() const
{
  return VGTVertexDomainType;
}
