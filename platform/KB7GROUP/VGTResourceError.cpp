/*
 * Builds errors that carry a resource code; without a message from the caller, code 0x20001 yields
 * the text "resource error 0x20001".
 */
#include "VGTResourceError.h"

#include <cstdio>

namespace
{
VGTUnicodeString ResourceMessage(unsigned int code)
{
  char text[64];
  std::snprintf(text, sizeof text, "resource error 0x%X", code);
  return VGTUnicodeString(text);
}
}  // namespace

VGTResourceError::VGTResourceError(unsigned int code, const char* file, int line)
  : VGTError(ResourceMessage(code), file, line), m_code(code)
{
}

VGTResourceError::VGTResourceError(unsigned int code, const VGTUnicodeString& message, const char* file, int line)
  : VGTError(message, file, line), m_code(code)
{
}
