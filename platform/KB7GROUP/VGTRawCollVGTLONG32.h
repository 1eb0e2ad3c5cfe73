#ifndef VGTRawCollVGTLONG32_H
#define VGTRawCollVGTLONG32_H

#include <cstdint>

#include "VGTListVal.h"

// The base system's 32-bit integer and its raw collection (1-based).
using VGTLONG32 = std::int32_t;
using VGTRawCollVGTLONG32 = VGTListVal<VGTLONG32>;

#endif
