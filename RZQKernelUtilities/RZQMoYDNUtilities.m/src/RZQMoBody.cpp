// Body operations of the library.

#include "RZQMoYDNMessageKeys.h"
#include "RZQUtDebugVariableBool.h"
#include "VGTUnicodeString.h"

static const VGTUnicodeString sDebugVolatile("DebugVolatile");

// Checks every body that the body operations make.
static RZQUtDebugVariableBool sYDNBodyCheck("YDN Body Check", false,
                                            "RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoBody.cpp", 188);
// Face patterns run in the modeler's face pattern mode.
static RZQUtDebugVariableBool sUseYDNFacePatternMode("Use YDN Face Pattern Mode", true,
                                                     "RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoBody.cpp", 189);
