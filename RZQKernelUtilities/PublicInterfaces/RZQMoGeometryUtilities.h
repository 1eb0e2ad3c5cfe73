#ifndef RZQMoGeometryUtilities_H
#define RZQMoGeometryUtilities_H

#include "VGTUnicodeString.h"

// Shared modelling functions of the library.
class RZQMoGeometryUtilities
{
public:
  // The n-th field (counted from 1) of `text` cut at `separator`.
  // Returns the empty text when n < 1 or when the text has fewer than n
  // fields. Only a separator after the first character cuts: a text that
  // begins with the separator is not cut there, so ".a.b" cut at "." is one
  // field. An empty separator never cuts.
  static VGTUnicodeString DecodeXMLPath(const VGTUnicodeString& text, const VGTUnicodeString& separator, int n);

  // Cuts `text` at "." into the caller's array of three strings. Returns true
  // when the text has exactly three fields. Fields are stored from the first
  // entry on; entries that no field reaches keep their content; with four or
  // more fields the first three are stored and the rest is dropped. A null
  // array gives false.
  static bool DecodeXMLPath(const VGTUnicodeString& text, VGTUnicodeString* const fields);
};

#endif
