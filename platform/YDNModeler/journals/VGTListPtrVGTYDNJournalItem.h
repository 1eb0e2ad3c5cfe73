#ifndef VGTListPtrVGTYDNJournalItem_H
#define VGTListPtrVGTYDNJournalItem_H

#include "VGTListPtr.h"

// A 1-based list of journal items; it owns nothing.
VGTDeclareListPtr(VGTYDNJournalItem);

#endif
