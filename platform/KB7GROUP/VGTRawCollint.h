#ifndef VGTRawCollint_H
#define VGTRawCollint_H

#include "VGTListVal.h"

// The base system's raw collection of ints (1-based).
using VGTRawCollint = VGTListVal<int>;

#endif
