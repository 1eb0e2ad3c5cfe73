#ifndef VGTGeometryError_H
#define VGTGeometryError_H

#include "VGTError.h"

// An error of the modeler's geometry: a query on a removed object, a
// parameter or an input that the geometry cannot take, or a computation
// that OCCT could not do (its message is kept).
class VGTGeometryError : public VGTError
{
  VGT_DECLARE_ERROR_KIND(VGTGeometryError)

public:
  VGTGeometryError(const VGTUnicodeString& message, const char* file, int line) : VGTError(message, file, line) {}

  // Throws a new geometry error with the message.
  [[noreturn]] static void Raise(const char* message, const char* file, int line);
};

#endif
