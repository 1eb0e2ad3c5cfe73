#ifndef VGTListPtrVGTIYDNObject_H
#define VGTListPtrVGTIYDNObject_H

#include "VGTListPtr.h"

// A 1-based list of pointers to modeler objects of any kind; it owns nothing.
VGTDeclareListPtr(VGTIYDNObject);

#endif
