#ifndef VGTListPtr_H
#define VGTListPtr_H

#include "VGTListVal.h"

// The modeler's list of pointers: a 1-based list whose elements are pointers
// (null entries allowed). The list does not own what it points to.
template <class T>
class VGTListPtr : public VGTListVal<T*>
{
public:
  using VGTListVal<T*>::VGTListVal;

  // Removes every null entry; returns how many were removed.
  int RemoveNulls()
  {
    int removed = 0;
    while (this->RemoveValue(nullptr))
      ++removed;
    return removed;
  }
};

// Declares the class and names its pointer list: VGTListPtrVGTBody, ...
#define VGTDeclareListPtr(Type) \
  class Type;                   \
  using VGTListPtr##Type = VGTListPtr<Type>

#endif
