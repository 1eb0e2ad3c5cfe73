#include "RZQMoGeometryUtilities.h"

#include "RZQMoYDNMessageKeys.h"
#include "RZQUtDebugVariableBool.h"
#include "VGTUnicodeString.h"

static const VGTUnicodeString sDebugVolatile("DebugVolatile");

// While on, an operator armed for a background validity check lets the
// modeler use two processors until the check is collected.
static RZQUtDebugVariableBool sVobAllowMultiProcessInBackground(
  "Vob: Allow MutliProcess in Background", false,
  "RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoGeometryUtilities.cpp", 102);

namespace
{
// Position of the next separator at or after `from`, or -1. A separator at
// position 0 does not count: a leading separator belongs to the first field.
// An empty separator never matches.
int FindSeparator(const VGTUnicodeString& text, const VGTUnicodeString& separator, int from)
{
  if (separator.IsEmpty())
    return -1;
  const int position = text.SearchSubString(separator, from);
  return position > 0 ? position : -1;
}
}  // namespace

VGTUnicodeString RZQMoGeometryUtilities::DecodeXMLPath(const VGTUnicodeString& text,
                                                       const VGTUnicodeString& separator, int n)
{
  if (n < 1)
    return VGTUnicodeString();
  // The next field starts right after the whole separator, so that a
  // separator of several characters leaves none of them in the field.
  const int skip = separator.IsEmpty() ? 1 : separator.GetLengthInChar();
  int start = 0;
  int end = -skip;
  for (int round = 0; round < n; ++round)
  {
    start = end + skip;
    const int match = FindSeparator(text, separator, start);
    end = match >= 0 ? match : text.GetLengthInChar();
  }
  if (start <= end)
    return text.SubString(start, end - start);
  return VGTUnicodeString();
}

bool RZQMoGeometryUtilities::DecodeXMLPath(const VGTUnicodeString& text, VGTUnicodeString* const fields)
{
  if (!fields)
    return false;
  const VGTUnicodeString dot(".");
  int count = 0;
  int index = 0;
  int end = -1;
  for (;;)
  {
    const int start = end + 1;
    const int match = FindSeparator(text, dot, start);
    if (match < 0)
    {
      fields[index] = text.SubString(start, text.GetLengthInChar() - start);
      break;
    }
    fields[index] = text.SubString(start, match - start);
    ++count;
    ++index;
    end = match;
    if (index == 3)
      return false;  // a fourth field: the text is not a three-field path
  }
  return count == 2;
}
