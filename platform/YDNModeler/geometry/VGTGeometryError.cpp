/*
 * Hands a heap-allocated error, its message converted, to VGTError::Throw.
 */
#include "VGTGeometryError.h"

void VGTGeometryError::Raise(const char* message, const char* file, int line)
{
  VGTError::Throw(new VGTGeometryError(VGTUnicodeString(message), file, line));
}
