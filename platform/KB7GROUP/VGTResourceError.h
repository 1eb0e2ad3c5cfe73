#ifndef VGTResourceError_H
#define VGTResourceError_H

#include "VGTError.h"

// A resource could not be had; in particular an operator that could not be
// made (code 0x20001).
class VGTResourceError : public VGTError
{
  VGT_DECLARE_ERROR_KIND(VGTResourceError)

public:
  VGTResourceError(unsigned int code, const char* file, int line);
  VGTResourceError(unsigned int code, const VGTUnicodeString& message, const char* file, int line);

  unsigned int GetCode() const { return m_code; }

  // The code of an operator that could not be made.
  static constexpr unsigned int OperatorNotCreated = 0x20001;

private:
  unsigned int m_code;
};

#endif
