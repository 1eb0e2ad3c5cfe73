#ifndef VGTListPtrVGTBody_H
#define VGTListPtrVGTBody_H

#include "VGTListPtr.h"

// A 1-based list of pointers to the modeler's bodies; it owns nothing.
VGTDeclareListPtr(VGTBody);

#endif
