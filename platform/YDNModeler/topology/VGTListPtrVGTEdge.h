#ifndef VGTListPtrVGTEdge_H
#define VGTListPtrVGTEdge_H

#include "VGTListPtr.h"

// A 1-based list of pointers to the modeler's edges; it owns nothing.
VGTDeclareListPtr(VGTEdge);

#endif
