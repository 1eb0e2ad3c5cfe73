/*
 * Collects debug text for one scope; captures that overlap must end in reverse order, since each
 * puts back the sink it found.
 */
#ifndef RZQTestDebugOutput_H
#define RZQTestDebugOutput_H

#include <string>

#include "RZQUtOutputDebugString.h"

// Captures the debug output while it lives.
class RZQTestDebugOutput
{
public:
  RZQTestDebugOutput();
  ~RZQTestDebugOutput();
  RZQTestDebugOutput(const RZQTestDebugOutput&) = delete;
  RZQTestDebugOutput& operator=(const RZQTestDebugOutput&) = delete;

  const std::string& Text() const { return m_text; }

private:
  std::string m_text;
  RZQUtDebugSink m_previous;
};

#endif
