/*
 * Registers the loop class as a kind of domain and gives its type code.
 */
#include "VGTLoop.h"

#include "VGTMetaClass.h"

const IID IID_VGTLoop = {0xc860b320, 0x0a3e, 0x4a13, {0xaa, 0x4b, 0x82, 0x2a, 0xe2, 0xbc, 0x38, 0x67}};

VGTImplementClass(VGTLoop, VGTDomain, "VGTYDNObject", "YDNModeler", IID_VGTLoop)

unsigned int VGTLoop::GetTypeCode() const
{
  return VGTLoopType;
}
