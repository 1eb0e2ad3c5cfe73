/*
 * Turns values into text gathered in one string, which Flush hands to the debug output and empties
 * when that is the target. Every insertion ends in Write, the one place that applies the
 * indentation, so what counts is the indentation in force when a newline is written.
 */
#include "VGTYDNOutput.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "RZQUtOutputDebugString.h"

VGTYDNOutput::VGTYDNOutput(int target, int indentation, int /*options*/)
  : m_target(target == ToDebugOutput ? ToDebugOutput : ToText), m_indentation(indentation > 0 ? indentation : 0)
{
}

VGTYDNOutput::~VGTYDNOutput() { Flush(); }

void VGTYDNOutput::Write(const char* text, std::size_t length)
{
  for (std::size_t i = 0; i < length; ++i)
  {
    m_text.push_back(text[i]);
    // With an indentation of 2, "a\nb" is stored as "a\n  b". The blanks follow the newline at
    // once, so text that ends in a newline ends in blanks.
    if (text[i] == '\n')
      m_text.append(static_cast<std::size_t>(m_indentation), ' ');
  }
}

VGTYDNOutput& VGTYDNOutput::operator<<(const char* text)
{
  if (text)
    Write(text, std::strlen(text));
  return *this;
}

VGTYDNOutput& VGTYDNOutput::operator<<(const VGTString& text)
{
  Write(text.CastToCharPtr(), text.Std().size());
  return *this;
}

VGTYDNOutput& VGTYDNOutput::operator<<(char character)
{
  Write(&character, 1);
  return *this;
}

VGTYDNOutput& VGTYDNOutput::operator<<(int value) { return *this << static_cast<long long>(value); }

// Widened to long long, so that values above the range of int do not turn negative.
VGTYDNOutput& VGTYDNOutput::operator<<(unsigned int value) { return *this << static_cast<long long>(value); }

VGTYDNOutput& VGTYDNOutput::operator<<(long long value)
{
  char buffer[32];
  const int length = std::snprintf(buffer, sizeof buffer, "%lld", value);
  Write(buffer, static_cast<std::size_t>(length));
  return *this;
}

VGTYDNOutput& VGTYDNOutput::operator<<(double value)
{
  // The fewest digits that give the same double back.
  char buffer[40];
  int length = 0;
  // 0.1 stops at one digit. 17 significant digits identify any finite double, so the loop needs no
  // further fallback.
  for (int digits = 1; digits <= 17; ++digits)
  {
    length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    if (std::strtod(buffer, nullptr) == value)
      break;
  }
  Write(buffer, static_cast<std::size_t>(length));
  return *this;
}

VGTYDNOutput& VGTYDNOutput::NewLine() { return *this << '\n'; }

void VGTYDNOutput::SetIndentation(int blanks) { m_indentation = blanks > 0 ? blanks : 0; }

void VGTYDNOutput::Flush()
{
  if (m_target != ToDebugOutput || m_text.empty())
    return;
  RZQUtOutputDebugString(m_text.c_str());
  m_text.clear();
}
