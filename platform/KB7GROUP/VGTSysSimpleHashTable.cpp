#include "VGTSysSimpleHashTable.h"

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
  : m_hash(hash ? hash : &VGTSimpleHashIt), m_compare(compare ? compare : &VGTSimpleHashCompare),
    m_pointerIdentity(m_compare == &VGTSimpleHashCompare)
{
  std::size_t slots = 16;
  if (estimatedSize > 0)
  {
    while (slots < 2 * static_cast<std::size_t>(estimatedSize))
      slots *= 2;
    m_order.reserve(static_cast<std::size_t>(estimatedSize));
  }
  m_slots.assign(slots, -1);
}

std::size_t VGTSysSimpleHashTable::SlotOf(const void* item) const
{
  // The hash values of pointers share their low bits (alignment): spread
  // them over the slots by a multiplicative mix before masking.
  const unsigned long long mixed = static_cast<unsigned long long>(m_hash(item)) * 0x9E3779B97F4A7C15ull;
  std::size_t slot = static_cast<std::size_t>(mixed >> 32) & (m_slots.size() - 1);
  for (;;)
  {
    const int index = m_slots[slot];
    if (index < 0 || Same(m_order[static_cast<std::size_t>(index)], item))
      return slot;
    slot = (slot + 1) & (m_slots.size() - 1);
  }
}

void VGTSysSimpleHashTable::Rehash(std::size_t slots)
{
  m_slots.assign(slots, -1);
  for (std::size_t i = 0; i < m_order.size(); ++i)
    m_slots[SlotOf(m_order[i])] = static_cast<int>(i);
}

int VGTSysSimpleHashTable::Insert(void* item)
{
  if (!item)
    return 0;
  std::size_t slot = SlotOf(item);
  if (m_slots[slot] >= 0)
    return 0;
  if (2 * (m_order.size() + 1) > m_slots.size())
  {
    Rehash(2 * m_slots.size());
    slot = SlotOf(item);
  }
  m_slots[slot] = static_cast<int>(m_order.size());
  m_order.push_back(item);
  return 1;
}

void* VGTSysSimpleHashTable::Locate(const void* item) const
{
  if (!item)
    return nullptr;
  const int index = m_slots[SlotOf(item)];
  return index < 0 ? nullptr : m_order[static_cast<std::size_t>(index)];
}

void* VGTSysSimpleHashTable::Remove(const void* item)
{
  if (!item)
    return nullptr;
  const int index = m_slots[SlotOf(item)];
  if (index < 0)
    return nullptr;
  void* held = m_order[static_cast<std::size_t>(index)];
  // The later items move up by one: every index changes, so the slots are
  // laid out again (probing leaves no room for a plain hole either).
  m_order.erase(m_order.begin() + index);
  Rehash(m_slots.size());
  return held;
}

void VGTSysSimpleHashTable::RemoveAll()
{
  m_order.clear();
  m_slots.assign(16, -1);
}

void* VGTSysSimpleHashTable::Get(int index) const
{
  if (index < 0 || index >= Size())
    return nullptr;
  return m_order[static_cast<std::size_t>(index)];
}
