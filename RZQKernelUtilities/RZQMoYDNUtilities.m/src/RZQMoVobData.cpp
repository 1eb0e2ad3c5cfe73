// Settings of the validity check of results.

#include "RZQUtDebugVariableBool.h"
#include "VGTUnicodeString.h"

static const VGTUnicodeString sDebugVolatile("DebugVolatile");

// Background validity checks are allowed (with the settings attribute).
static RZQUtDebugVariableBool sVobAllowBackgroundMode("VoB: Allow Background Mode", true,
                                                      "RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoVobData.cpp", 30);
// The validity check runs at all.
static RZQUtDebugVariableBool sVobOn("VoB: On ", true, "RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoVobData.cpp",
                                     31);
// The validity check runs embedded in the operation.
static RZQUtDebugVariableBool sVobEmbeddedMode("VoB: Embedded mode", true,
                                               "RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoVobData.cpp", 32);
