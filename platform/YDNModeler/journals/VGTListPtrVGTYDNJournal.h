#ifndef VGTListPtrVGTYDNJournal_H
#define VGTListPtrVGTYDNJournal_H

#include "VGTListPtr.h"

// A 1-based list of journal elements (lists and items); it owns nothing.
VGTDeclareListPtr(VGTYDNJournal);

#endif
