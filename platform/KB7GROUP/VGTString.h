#ifndef VGTString_H
#define VGTString_H

#include <string>

// The base system's narrow text (bytes, usually UTF-8 or ASCII).
class VGTString
{
public:
  VGTString() = default;
  VGTString(const char* text);
  VGTString(std::string text);

  // The text as a zero-terminated narrow string, valid while the string lives
  // unchanged.
  const char* CastToCharPtr() const { return m_text.c_str(); }
  int GetLengthInChar() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }

  // Position of the first occurrence of `what` at or after `from`, or -1.
  int SearchSubString(const VGTString& what, int from = 0) const;
  // The `length` characters from `start` (clipped to the text).
  VGTString SubString(int start, int length) const;

  const std::string& Std() const { return m_text; }

  VGTString& operator+=(const VGTString& other);
  friend VGTString operator+(VGTString left, const VGTString& right) { return left += right; }
  friend bool operator==(const VGTString& a, const VGTString& b) { return a.m_text == b.m_text; }
  friend bool operator!=(const VGTString& a, const VGTString& b) { return a.m_text != b.m_text; }
  friend bool operator<(const VGTString& a, const VGTString& b) { return a.m_text < b.m_text; }

private:
  std::string m_text;
};

#endif
