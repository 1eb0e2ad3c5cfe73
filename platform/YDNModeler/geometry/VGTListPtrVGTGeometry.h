#ifndef VGTListPtrVGTGeometry_H
#define VGTListPtrVGTGeometry_H

#include "VGTListPtr.h"

// A 1-based list of pointers to modeler objects; it owns nothing.
VGTDeclareListPtr(VGTGeometry);

#endif
