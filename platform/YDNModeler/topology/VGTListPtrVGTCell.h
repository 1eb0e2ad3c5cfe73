#ifndef VGTListPtrVGTCell_H
#define VGTListPtrVGTCell_H

#include "VGTListPtr.h"

// A 1-based list of pointers to the modeler's cells; it owns nothing.
VGTDeclareListPtr(VGTCell);

#endif
