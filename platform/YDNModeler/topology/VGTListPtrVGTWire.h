#ifndef VGTListPtrVGTWire_H
#define VGTListPtrVGTWire_H

#include "VGTListPtr.h"

// A 1-based list of pointers to the modeler's wires; it owns nothing.
VGTDeclareListPtr(VGTWire);

#endif
