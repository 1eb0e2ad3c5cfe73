#ifndef VGTListPtrVGTVertex_H
#define VGTListPtrVGTVertex_H

#include "VGTListPtr.h"

// A 1-based list of pointers to the modeler's vertexs; it owns nothing.
VGTDeclareListPtr(VGTVertex);

#endif
