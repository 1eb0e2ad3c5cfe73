/*
 * Defines the container interface's identifier and declares VGTIYDNObject as its base.
 */
#include "VGTIYDNContainer.h"

#include "VGTMetaClass.h"

const IID IID_VGTIYDNContainer = {0x92bcb333, 0x4efa, 0x4923, {0x92, 0x75, 0x67, 0x31, 0x4c, 0x64, 0x51, 0x0a}};

VGTImplementInterface(VGTIYDNContainer, VGTIYDNObject, IID_VGTIYDNContainer, "YDNModeler")
