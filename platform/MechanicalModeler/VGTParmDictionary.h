#ifndef VGTParmDictionary_H
#define VGTParmDictionary_H

#include "VGTICkeUnit.h"
#include "VGTUnicodeString.h"

// The parameters' units dictionary: the units the application knows, found
// by name or by symbol.
class VGTParmDictionary
{
public:
  // The unit of that name ("Millimeter") or symbol ("mm"), exactly as
  // spelt, a new object held by the handle; null for a name it does not
  // know.
  static VGTICkeUnit_var FindUnit(const VGTUnicodeString& name);

private:
  VGTParmDictionary() = delete;
};

#endif
