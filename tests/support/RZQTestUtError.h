#ifndef RZQTestUtError_H
#define RZQTestUtError_H

#include <functional>
#include <string>

// What a body raised as RZQUtError: its code (0 when it raised nothing) and
// where it was raised.
struct RZQTestRaised
{
  unsigned int code = 0;
  int line = 0;
  std::string file;
};

// Runs the body and catches the RZQUtError it throws, releasing it. Other
// errors pass on.
RZQTestRaised RZQTestCatchUtError(const std::function<void()>& body);

// The code alone.
inline unsigned int RZQTestUtErrorCode(const std::function<void()>& body)
{
  return RZQTestCatchUtError(body).code;
}

#endif
