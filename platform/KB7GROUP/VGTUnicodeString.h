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
