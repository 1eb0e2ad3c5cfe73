/*
 * Throws errors by pointer through the virtual Raise, because the static type of the thrown
 * pointer decides which handlers can catch it.
 */
#include "VGTError.h"

VGTError::VGTError(const VGTUnicodeString& message, const char* file, int line)
  : m_message(message), m_file(file), m_line(line)
{
}

VGTError::~VGTError() = default;

void VGTError::Raise()
{
  throw this;
}

void VGTError::Throw(VGTError* error)
{
  if (!error)
    error = new VGTError("VGTError::Throw called without an error", __FILE__, __LINE__);
  error->Raise();
  throw error;  // not reached: Raise always throws
}

void Flush(VGTError* error)
{
  if (error)
    error->Release();
}
