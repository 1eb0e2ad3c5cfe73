#ifndef VGTYDNStreamError_H
#define VGTYDNStreamError_H

#include "VGTError.h"

// An error of the modeler's stream files: a file that cannot be opened,
// written or read, a file that is not a modeler stream or is damaged (its
// message says what is wrong and where), or a stream used in a way it does
// not support.
class VGTYDNStreamError : public VGTError
{
  VGT_DECLARE_ERROR_KIND(VGTYDNStreamError)

public:
  VGTYDNStreamError(const VGTUnicodeString& message, const char* file, int line) : VGTError(message, file, line) {}

  // Throws a new stream error with the message.
  [[noreturn]] static void Raise(const std::string& message, const char* file, int line);
};

#endif
