/*
 * Formats the rejected position and the list size into a VGTError and throws it.
 */
#include "VGTListVal.h"

#include <cstdio>

void VGTListThrowOutOfRange(int position, int size)
{
  char text[96];
  std::snprintf(text, sizeof text, "list position %d outside 1 to %d", position, size);
  VGTError::Throw(new VGTError(VGTUnicodeString(text), __FILE__, __LINE__));
}
