/*
 * Puts a string-appending sink in place of the current one and restores it afterwards.
 */
#include "RZQTestDebugOutput.h"

#include <utility>

RZQTestDebugOutput::RZQTestDebugOutput()
  : m_previous(RZQUtSetDebugOutputSink([this](const char* text) { m_text += text; }))
{
}

RZQTestDebugOutput::~RZQTestDebugOutput()
{
  RZQUtSetDebugOutputSink(std::move(m_previous));
}
