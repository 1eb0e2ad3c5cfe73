#include "VGTYDNActivateDebug.h"

namespace
{
thread_local VGTYDNActivateDebug* innermost = nullptr;
}

VGTYDNActivateDebug::VGTYDNActivateDebug(const char* name) : m_name(name ? name : ""), m_outer(innermost)
{
  innermost = this;
}

VGTYDNActivateDebug::~VGTYDNActivateDebug()
{
  if (innermost == this)
  {
    innermost = m_outer;
    return;
  }
  // Out of order: the scope inside this one now lies in this one's outer.
  for (VGTYDNActivateDebug* scope = innermost; scope; scope = scope->m_outer)
    if (scope->m_outer == this)
    {
      scope->m_outer = m_outer;
      return;
    }
}

const VGTYDNActivateDebug* VGTYDNActivateDebug::Current()
{
  return innermost;
}
