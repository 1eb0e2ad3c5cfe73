#ifndef VGTListPtrVGTSurface_H
#define VGTListPtrVGTSurface_H

#include "VGTListPtr.h"

// A 1-based list of pointers to surfaces; it owns nothing.
VGTDeclareListPtr(VGTSurface);

#endif
