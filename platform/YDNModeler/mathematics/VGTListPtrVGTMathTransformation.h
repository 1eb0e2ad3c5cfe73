#ifndef VGTListPtrVGTMathTransformation_H
#define VGTListPtrVGTMathTransformation_H

#include "VGTListPtr.h"

// The list of transformations that a pattern optimizer fills; the
// transformation class itself lies in VGTMathTransformation.h.
VGTDeclareListPtr(VGTMathTransformation);

#endif
