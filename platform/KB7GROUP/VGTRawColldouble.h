#ifndef VGTRawColldouble_H
#define VGTRawColldouble_H

#include "VGTListVal.h"

// The base system's raw collection of doubles (1-based).
using VGTRawColldouble = VGTListVal<double>;

#endif
