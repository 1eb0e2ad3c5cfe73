/*
 * Keeps the throwing code, with its string and error headers, out of the set templates' header.
 */
#include "VGTMathIndexedSet.h"

#include <string>

#include "VGTError.h"

void VGTMathSetThrowOutOfRange(int index, int size)
{
  VGTError::Throw(new VGTError("index " + std::to_string(index) + " outside a set of " + std::to_string(size) +
                                 " values",
                               __FILE__, __LINE__));
}
