/*
 * Defines the modeler object interface's identifier, with VGTBaseUnknown as its base.
 */
#include "VGTIYDNObject.h"

#include "VGTMetaClass.h"

const IID IID_VGTIYDNObject = {0x400b6223, 0xe902, 0x4614, {0xbe, 0xdb, 0x08, 0x11, 0x9f, 0x16, 0x84, 0x05}};

VGTImplementInterface(VGTIYDNObject, VGTBaseUnknown, IID_VGTIYDNObject, "YDNModeler")
