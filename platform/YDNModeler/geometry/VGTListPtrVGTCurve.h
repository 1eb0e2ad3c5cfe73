#ifndef VGTListPtrVGTCurve_H
#define VGTListPtrVGTCurve_H

#include "VGTListPtr.h"

// A 1-based list of pointers to curves; it owns nothing.
VGTDeclareListPtr(VGTCurve);

#endif
