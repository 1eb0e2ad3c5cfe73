#include "RZQUtRefCountedObject.h"

void RZQUtRefCountedObject::AddRef() const
{
  m_count.fetch_add(1, std::memory_order_relaxed);
}

void RZQUtRefCountedObject::Release() const
{
  // The last release must see every write made through the other
  // references before the object goes.
  if (m_count.fetch_sub(1, std::memory_order_acq_rel) == 1)
    delete this;
}
