#ifndef VGTOperatorError_H
#define VGTOperatorError_H

#include "VGTError.h"

// The error an operator raises when it cannot do what it was asked: its
// message names the operator, the input bodies and their cells (by tag),
// and what failed (OCCT's message when OCCT failed).
class VGTOperatorError : public VGTError
{
  VGT_DECLARE_ERROR_KIND(VGTOperatorError)
public:
  VGTOperatorError(const VGTUnicodeString& message, const char* file, int line) : VGTError(message, file, line) {}
};

#endif
