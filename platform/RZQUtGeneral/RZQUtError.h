#ifndef RZQUtError_H
#define RZQUtError_H

#include "VGTError.h"

// The exception of the application's containers, thrown by pointer through
// VGTError::Throw:
//   0x80000000  an index or a position out of range,
//   0x80000001  an iterator or cursor that stands on no item.
class RZQUtError : public VGTError
{
  VGT_DECLARE_ERROR_KIND(RZQUtError)

public:
  static constexpr unsigned int OutOfRange = 0x80000000u;
  static constexpr unsigned int NoItem = 0x80000001u;

  RZQUtError(unsigned int code, const char* file, int line);

  unsigned int GetCode() const { return m_code; }

  // Makes and throws an error of the given code.
  [[noreturn]] static void Raise(unsigned int code, const char* file, int line);

private:
  unsigned int m_code;
};

#endif
