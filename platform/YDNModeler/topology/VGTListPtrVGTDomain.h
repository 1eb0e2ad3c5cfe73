#ifndef VGTListPtrVGTDomain_H
#define VGTListPtrVGTDomain_H

#include "VGTListPtr.h"

// A 1-based list of pointers to the modeler's domains; it owns nothing.
VGTDeclareListPtr(VGTDomain);

#endif
