/*
 * Defines the identifiers and metaclass entries of the two interfaces that lead from a feature to
 * its container and on to the container's objects.
 */
#include "VGTISpecObject.h"
#include "VGTIGeometricContainer.h"

#include "VGTMetaClass.h"

const IID IID_VGTISpecObject = {0x5a0f7c33, 0x8e21, 0x4b6d, {0xa4, 0xc9, 0x2d, 0x7e, 0x91, 0xb0, 0x4f, 0x18}};
const IID IID_VGTIGeometricContainer = {0x1b28e959, 0xdf51, 0x464e, {0x90, 0x25, 0x99, 0x80, 0xd1, 0xaa, 0x39, 0x74}};

VGTImplementInterface(VGTISpecObject, VGTBaseUnknown, IID_VGTISpecObject, "YDNModeler")
VGTImplementInterface(VGTIGeometricContainer, VGTBaseUnknown, IID_VGTIGeometricContainer, "YDNModeler")
