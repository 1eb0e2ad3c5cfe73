/*
 * Writes a failed condition to the debug output, then aborts if the development stage is non-zero;
 * the report goes first so that it precedes the abort.
 */
#include "RZQUtAssertFailure.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "RZQUtOutputDebugString.h"

int RZQGetVGTDevelopmentStage()
{
  // Set on the first call, so later changes to the environment have no effect.
  static const int stage = [] {
    const char* value = std::getenv("RZQ_DEVELOPMENT_STAGE");
    return value ? std::atoi(value) : 0;
  }();
  return stage;
}

void RZQUtAssertFailure(bool condition, const VGTUnicodeString& expression, const VGTUnicodeString& message,
                        const char* file, int line)
{
  if (condition)
    return;
  std::string text = "Assertion failed: ";
  text += expression.CastToCharPtr();
  text += " (";
  text += message.CastToCharPtr();
  text += ") at ";
  text += file ? file : "?";
  text += ":" + std::to_string(line) + "\n";
  RZQUtOutputDebugString(text.c_str());
  if (RZQGetVGTDevelopmentStage() != 0)
    std::abort();
}
