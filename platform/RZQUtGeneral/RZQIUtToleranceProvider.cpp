/*
 * Defines the tolerance provider's interface identifier and hands it to the interface
 * implementation macro.
 */
#include "RZQIUtToleranceProvider.h"

#include "VGTMetaClass.h"

const IID IID_RZQIUtToleranceProvider = {0x7fe151c8, 0x4e0b, 0x4ed8, {0x9a, 0x07, 0x06, 0xe6, 0x64, 0x3f, 0x7d, 0x73}};

VGTImplementInterface(RZQIUtToleranceProvider, VGTBaseUnknown, IID_RZQIUtToleranceProvider, "RZQUtGeneral")
