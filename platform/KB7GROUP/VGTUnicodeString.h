#ifndef VGTUnicodeString_H
#define VGTUnicodeString_H

#include <string>

#include "VGTString.h"

// The base system's Unicode text. Positions and lengths count characters
// (code points), not bytes; narrow forms are UTF-8.
class VGTUnicodeString
{
public:
  VGTUnicodeString() = default;
  VGTUnicodeString(const char* utf8);
  VGTUnicodeString(const std::string& utf8);
  explicit VGTUnicodeString(const VGTString& text);
  explicit VGTUnicodeString(std::u32string text);

  VGTUnicodeString(const VGTUnicodeString& other);
  VGTUnicodeString(VGTUnicodeString&& other) noexcept;
  VGTUnicodeString& operator=(const VGTUnicodeString& other);
  VGTUnicodeString& operator=(VGTUnicodeString&& other) noexcept;

  int GetLengthInChar() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }

  // Position of the first occurrence of `what` at or after `from`, or -1.
  int SearchSubString(const VGTUnicodeString& what, int from = 0) const;
  // The `length` characters from `start` (clipped to the text).
  VGTUnicodeString SubString(int start, int length) const;

  // Text formatting: the text that printf-style `format` makes of the
  // arguments (the format and the texts it takes are UTF-8).
  static VGTUnicodeString Format(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

  // Integer conversion: reads the text as a number in the `format`, which
  // is "%d" (a decimal integer: leading white space, an optional sign and
  // digits; what follows the digits is not read). Answers 1 when a number
  // was read into `value`, 0 when not (no digits, a number outside the int
  // range, a null output or another format); `value` is then left as it
  // was.
  int ConvertToNum(int* value, const char* format = "%d") const;

  // The text as zero-terminated UTF-8, valid while the string lives unchanged.
  const char* CastToCharPtr() const;
  // The text as a narrow string (UTF-8).
  VGTString ConvertToChar() const { return VGTString(CastToCharPtr()); }

  const std::u32string& Std() const { return m_text; }

  VGTUnicodeString& operator+=(const VGTUnicodeString& other);
  friend VGTUnicodeString operator+(VGTUnicodeString left, const VGTUnicodeString& right)
  {
    return left += right;
  }
  friend bool operator==(const VGTUnicodeString& a, const VGTUnicodeString& b) { return a.m_text == b.m_text; }
  friend bool operator!=(const VGTUnicodeString& a, const VGTUnicodeString& b) { return a.m_text != b.m_text; }
  friend bool operator<(const VGTUnicodeString& a, const VGTUnicodeString& b) { return a.m_text < b.m_text; }

private:
  std::u32string m_text;
  mutable std::string m_narrow;  // cache behind CastToCharPtr
  mutable bool m_narrowValid = false;
};

#endif
