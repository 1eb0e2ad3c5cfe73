#include "VGTBaseUnknown.h"

VGTBaseUnknown::VGTBaseUnknown() : m_references(1) {}

VGTBaseUnknown::~VGTBaseUnknown() = default;

unsigned long VGTBaseUnknown::AddRef()
{
  return ++m_references;
}

unsigned long VGTBaseUnknown::Release()
{
  const unsigned long remaining = --m_references;
  if (remaining == 0)
    delete this;
  return remaining;
}
