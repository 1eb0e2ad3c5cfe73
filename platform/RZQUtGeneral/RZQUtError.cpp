/*
 * Builds the container error: the code picks a wording, wording and code together become the base
 * class's message, and Raise hands a new heap object to VGTError::Throw.
 */
#include "RZQUtError.h"

#include <cstdio>

namespace
{
VGTUnicodeString ContainerMessage(unsigned int code)
{
  const char* what = code == RZQUtError::OutOfRange ? "index or position out of range"
                     : code == RZQUtError::NoItem   ? "iterator stands on no item"
                                                    : "container error";
  // The longest text, for OutOfRange, takes 43 characters and the terminator; snprintf would cut a
  // longer one.
  char text[96];
  std::snprintf(text, sizeof text, "%s (0x%08X)", what, code);
  return VGTUnicodeString(text);
}
}  // namespace

RZQUtError::RZQUtError(unsigned int code, const char* file, int line)
  : VGTError(ContainerMessage(code), file, line), m_code(code)
{
}

void RZQUtError::Raise(unsigned int code, const char* file, int line)
{
  VGTError::Throw(new RZQUtError(code, file, line));
}
