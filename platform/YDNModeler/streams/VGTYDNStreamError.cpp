/*
 * Raises stream errors by handing a heap-allocated object to VGTError::Throw.
 */
#include "VGTYDNStreamError.h"

void VGTYDNStreamError::Raise(const std::string& message, const char* file, int line)
{
  VGTError::Throw(new VGTYDNStreamError(VGTUnicodeString(message), file, line));
}
