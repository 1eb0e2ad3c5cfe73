#ifndef VGTIYDNUnknown_H
#define VGTIYDNUnknown_H

#include "VGTIYDNObject.h"

// Any object of the modeler (a factory, a piece of geometry, a cell, a
// domain, a body), as the modeler's validity test takes it. It is the
// modeler object interface under another name, so that every modeler
// object converts to it; declare it through this header, never as a class.
using VGTIYDNUnknown = VGTIYDNObject;
using VGTIYDNUnknown_var = VGTIYDNObject_var;

#endif
