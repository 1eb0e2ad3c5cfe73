/*
 * Turns field values into words fit for a test name; the joining function expects fields already
 * spelled and copies them unchanged.
 */
#include "RZQTestCaseNames.h"

#include <cctype>
#include <cstdio>

std::string RZQTestSpell(const std::string& text)
{
  if (text.empty())
    return "Empty";
  std::string spelled;
  for (const char c : text)
  {
    if (std::isalnum(static_cast<unsigned char>(c)))
      spelled += c;
    else if (c == '/')
      spelled += "Slash";
    else if (c == '.')
      spelled += "Dot";
    else if (c == ':')
      spelled += "Colon";
    else
    {
      // Char and two hex digits take six characters plus the terminator, so a hyphen gives Char2D;
      // the unsigned cast keeps a negative char from printing more digits.
      char code[8];
      std::snprintf(code, sizeof code, "Char%02X", static_cast<unsigned char>(c));
      spelled += code;
    }
  }
  return spelled;
}

std::string RZQTestSpell(int number)
{
  return number < 0 ? "Minus" + std::to_string(-static_cast<long>(number)) : std::to_string(number);
}

std::string RZQTestCaseName(std::initializer_list<std::string> spelledFields)
{
  std::string name;
  for (const std::string& field : spelledFields)
    name += (name.empty() ? "" : "_") + field;
  return name;
}
