#ifndef VGTListPtrVGTFace_H
#define VGTListPtrVGTFace_H

#include "VGTListPtr.h"

// A 1-based list of pointers to the modeler's faces; it owns nothing.
VGTDeclareListPtr(VGTFace);

#endif
