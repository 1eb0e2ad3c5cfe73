#ifndef VGTRawCollPV_H
#define VGTRawCollPV_H

#include "VGTListVal.h"

// The base system's raw collection of untyped pointers (1-based).
using VGTRawCollPV = VGTListVal<void*>;

#endif
