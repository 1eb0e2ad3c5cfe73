#include "VGTSysSimpleHashTable.h"

#include <algorithm>
#include <cstdint>

unsigned int VGTSimpleHashIt(const void* item)
{
  // Fold the high half in: heap addresses differ mostly in their low bits,
  // but two tables of one process may hold far-apart ones.
  const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(item);
  return static_cast<unsigned int>(value ^ (static_cast<unsigned long long>(value) >> 32));
}

int VGTSimpleHashCompare(const void* first, const void* second) { return first == second ? 0 : 1; }

VGTSysSimpleHashTable::VGTSysSimpleHashTable(int estimatedSize, HashFunction hash, CompareFunction compare)
  : m_items(0, Hash{hash ? hash : &VGTSimpleHashIt}, Equal{compare ? compare : &VGTSimpleHashCompare})
{
  if (estimatedSize > 0)
  {
    m_items.reserve(static_cast<std::size_t>(estimatedSize));
    m_order.reserve(static_cast<std::size_t>(estimatedSize));
  }
}

int VGTSysSimpleHashTable::Insert(void* item)
{
  if (!item || !m_items.insert(item).second)
    return 0;
  m_order.push_back(item);
  return 1;
}

void* VGTSysSimpleHashTable::Locate(const void* item) const
{
  if (!item)
    return nullptr;
  const auto found = m_items.find(item);
  return found == m_items.end() ? nullptr : const_cast<void*>(*found);
}

void* VGTSysSimpleHashTable::Remove(const void* item)
{
  void* held = Locate(item);
  if (!held)
    return nullptr;
  m_items.erase(held);
  m_order.erase(std::find(m_order.begin(), m_order.end(), held));
  return held;
}

void VGTSysSimpleHashTable::RemoveAll()
{
  m_items.clear();
  m_order.clear();
}

void* VGTSysSimpleHashTable::Get(int index) const
{
  if (index < 0 || index >= Size())
    return nullptr;
  return m_order[static_cast<std::size_t>(index)];
}
