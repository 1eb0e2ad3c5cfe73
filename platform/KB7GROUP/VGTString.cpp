/*
 * Searches and cuts narrow text by byte position, with out-of-range starts answered by -1 or an
 * empty string.
 */
#include "VGTString.h"

#include <utility>

VGTString::VGTString(const char* text) : m_text(text ? text : "") {}

VGTString::VGTString(std::string text) : m_text(std::move(text)) {}

int VGTString::SearchSubString(const VGTString& what, int from) const
{
  // A start equal to the length is allowed: an empty text is found there.
  if (from < 0 || from > GetLengthInChar())
    return -1;
  const std::string::size_type found = m_text.find(what.m_text, static_cast<std::string::size_type>(from));
  return found == std::string::npos ? -1 : static_cast<int>(found);
}

VGTString VGTString::SubString(int start, int length) const
{
  if (start < 0 || length <= 0 || start >= GetLengthInChar())
    return VGTString();
  // substr clips the length: SubString(3, 10) of "abcde" gives "de".
  return VGTString(m_text.substr(static_cast<std::string::size_type>(start),
                                 static_cast<std::string::size_type>(length)));
}

VGTString& VGTString::operator+=(const VGTString& other)
{
  m_text += other.m_text;
  return *this;
}
