/*
 * Gives the shell domain its interface identifier, its runtime class under VGTDomain and its type
 * code.
 */
#include "VGTShell.h"

#include "VGTMetaClass.h"

const IID IID_VGTShell = {0x1b462d51, 0x27a5, 0x4d8c, {0xb4, 0xba, 0x27, 0xfc, 0x32, 0x40, 0xbb, 0x62}};

VGTImplementClass(VGTShell, VGTDomain, "VGTYDNObject", "YDNModeler", IID_VGTShell)

unsigned int VGTShell::GetTypeCode() const
{
  return VGTShellType;
}
