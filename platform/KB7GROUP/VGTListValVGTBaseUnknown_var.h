#ifndef VGTListValVGTBaseUnknown_var_H
#define VGTListValVGTBaseUnknown_var_H

#include "VGTBaseUnknown.h"
#include "VGTListVal.h"

// A 1-based list of handles on objects of the object modeler: each entry
// holds its own reference.
VGTDeclareListVal(VGTBaseUnknown_var);

#endif
