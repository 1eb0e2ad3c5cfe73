/*
 * Holds text as 32-bit code points, so that positions and lengths count code points and not bytes.
 * Narrow input is decoded from UTF-8 once, at construction. The way back is lazy: CastToCharPtr
 * encodes into a cached narrow copy and marks it valid, and whatever changes the text must clear
 * that mark. Format and ConvertToNum turn printf-style arguments into text and text into an int.
 */
#include "VGTUnicodeString.h"

#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
// Decodes UTF-8; a malformed byte stands for itself (Latin-1), so that no
// input is lost or read past its end.
std::u32string DecodeUtf8(const std::string& in)
{
  std::u32string out;
  out.reserve(in.size());
  const std::size_t n = in.size();
  std::size_t i = 0;
  while (i < n)
  {
    const unsigned char c = static_cast<unsigned char>(in[i]);
    std::size_t extra = 0;
    char32_t cp = c;
    // The lead byte gives the number of continuation bytes and the top bits of the code point. E2
    // 82 AC starts with 2, becomes 0x82 after the second byte and 0x20AC after the third. 0xC0,
    // 0xC1 and bytes above 0xF4 never start a valid sequence.
    if (c >= 0xC2 && c <= 0xDF) { extra = 1; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { extra = 2; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { extra = 3; cp = c & 0x07; }
    // i + extra is the index of the last byte needed, so a sequence cut off by the end of the
    // input counts as malformed.
    bool ok = extra > 0 && i + extra < n;
    for (std::size_t k = 1; ok && k <= extra; ++k)
    {
      const unsigned char cc = static_cast<unsigned char>(in[i + k]);
      if ((cc & 0xC0) != 0x80)
        ok = false;
      else
        cp = (cp << 6) | (cc & 0x3F);
    }
    if (ok)
    {
      out.push_back(cp);
      i += extra + 1;
    }
    else
    {
      // Only the lead byte is consumed, so the bytes after it are decoded afresh: E2 41 gives
      // U+00E2 and then "A".
      out.push_back(static_cast<char32_t>(c));
      ++i;
    }
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp)
{
  if (cp < 0x80)
    out.push_back(static_cast<char>(cp));
  else if (cp < 0x800)
  {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  else if (cp < 0x10000)
  {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  else
  {
    out.push_back(static_cast<char>(0xF0 | ((cp >> 18) & 0x07)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}
}  // namespace

VGTUnicodeString::VGTUnicodeString(const char* utf8) : m_text(DecodeUtf8(utf8 ? utf8 : "")) {}

VGTUnicodeString::VGTUnicodeString(const std::string& utf8) : m_text(DecodeUtf8(utf8)) {}

VGTUnicodeString::VGTUnicodeString(const VGTString& text) : m_text(DecodeUtf8(text.Std())) {}

VGTUnicodeString::VGTUnicodeString(std::u32string text) : m_text(std::move(text)) {}

VGTUnicodeString::VGTUnicodeString(const VGTUnicodeString& other) : m_text(other.m_text) {}

VGTUnicodeString::VGTUnicodeString(VGTUnicodeString&& other) noexcept : m_text(std::move(other.m_text))
{
  // The text has been moved out, so a narrow copy cached earlier no longer matches it.
  other.m_narrowValid = false;
}

VGTUnicodeString& VGTUnicodeString::operator=(const VGTUnicodeString& other)
{
  if (this != &other)
  {
    m_text = other.m_text;
    m_narrowValid = false;
  }
  return *this;
}

VGTUnicodeString& VGTUnicodeString::operator=(VGTUnicodeString&& other) noexcept
{
  if (this != &other)
  {
    m_text = std::move(other.m_text);
    m_narrowValid = false;
    other.m_narrowValid = false;
  }
  return *this;
}

int VGTUnicodeString::SearchSubString(const VGTUnicodeString& what, int from) const
{
  if (from < 0 || from > GetLengthInChar())
    return -1;
  const std::u32string::size_type found = m_text.find(what.m_text, static_cast<std::u32string::size_type>(from));
  return found == std::u32string::npos ? -1 : static_cast<int>(found);
}

VGTUnicodeString VGTUnicodeString::SubString(int start, int length) const
{
  if (start < 0 || length <= 0 || start >= GetLengthInChar())
    return VGTUnicodeString();
  return VGTUnicodeString(m_text.substr(static_cast<std::u32string::size_type>(start),
                                        static_cast<std::u32string::size_type>(length)));
}

const char* VGTUnicodeString::CastToCharPtr() const
{
  // The method is const but fills the cache on the first call after a change. That rebuild
  // overwrites the buffer to which earlier pointers refer.
  if (!m_narrowValid)
  {
    m_narrow.clear();
    for (char32_t cp : m_text)
      AppendUtf8(m_narrow, cp);
    m_narrowValid = true;
  }
  return m_narrow.c_str();
}

VGTUnicodeString& VGTUnicodeString::operator+=(const VGTUnicodeString& other)
{
  m_text += other.m_text;
  m_narrowValid = false;
  return *this;
}

VGTUnicodeString VGTUnicodeString::Format(const char* format, ...)
{
  if (!format)
    return VGTUnicodeString();
  va_list args;
  va_start(args, format);
  va_list again;
  // The measuring call uses up args, so the second vsnprintf needs its own copy.
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text;
  if (length > 0)
  {
    // One more than the length, for the terminating zero that vsnprintf writes and assign then
    // leaves out. A negative length, which reports an error, skips this block and gives an empty
    // string.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, again);
    text.assign(buffer.data(), static_cast<std::size_t>(length));
  }
  va_end(again);
  return VGTUnicodeString(text);
}

int VGTUnicodeString::ConvertToNum(int* value, const char* format) const
{
  if (!value || !format || std::strcmp(format, "%d") != 0)
    return 0;
  // By hand rather than sscanf: "%d" of a number outside the int range is
  // undefined there.
  std::size_t i = 0;
  const std::size_t n = m_text.size();
  // isspace is defined only for unsigned char values and EOF, hence the test for ASCII first.
  while (i < n && m_text[i] < 0x80 && std::isspace(static_cast<int>(m_text[i])))
    ++i;
  bool negative = false;
  if (i < n && (m_text[i] == U'+' || m_text[i] == U'-'))
  {
    negative = m_text[i] == U'-';
    ++i;
  }
  long long magnitude = 0;
  bool digits = false;
  // Stops at the first character that is not a digit: "12abc" gives 12.
  for (; i < n && m_text[i] >= U'0' && m_text[i] <= U'9'; ++i)
  {
    digits = true;
    magnitude = magnitude * 10 + (m_text[i] - U'0');
    // Tested after each digit, so magnitude cannot overflow. One above INT_MAX must pass here,
    // because "-2147483648" is a valid int; the later test rejects the same number without the
    // minus sign.
    if (magnitude > static_cast<long long>(INT_MAX) + 1)
      return 0;
  }
  if (!digits)
    return 0;
  const long long number = negative ? -magnitude : magnitude;
  if (number > INT_MAX)
    return 0;
  *value = static_cast<int>(number);
  return 1;
}
