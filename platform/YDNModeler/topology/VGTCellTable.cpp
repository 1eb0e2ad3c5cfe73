/*
 * An open-addressing hash table from cell address to an integer position, probed linearly. Insert
 * grows the table before it would be more than half full, and both probe loops rely on the free
 * slots this leaves in order to stop.
 */
#include <cstdint>

#include "VGTTopologyImpl.hxx"

void VGTCellTable::Reserve(std::size_t count)
{
  std::size_t size = 16;
  // The size stays a power of two, as the masks in Slot and the probes need: a count of 20 needs
  // 40 slots and gets 64.
  while (size < 2 * count)
    size *= 2;
  if (size <= m_slots.size())
    return;
  std::vector<std::pair<const VGTCell*, int>> old;
  old.swap(m_slots);
  m_slots.assign(size, {nullptr, -1});
  // Insert counts the entries again while it places them by the new mask.
  m_count = 0;
  for (const auto& entry : old)
    if (entry.first)
      Insert(entry.first, entry.second);
}

std::size_t VGTCellTable::Slot(const VGTCell* cell) const
{
  // Fibonacci hashing of the address: objects are aligned, so the low bits
  // carry nothing.
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(cell));
  return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 20) & (m_slots.size() - 1);
}

int VGTCellTable::Find(const VGTCell* cell) const
{
  if (m_slots.empty() || !cell)
    return -1;
  for (std::size_t slot = Slot(cell);; slot = (slot + 1) & (m_slots.size() - 1))
  {
    if (m_slots[slot].first == cell)
      return m_slots[slot].second;
    if (!m_slots[slot].first)
      return -1;
  }
}

std::pair<int, bool> VGTCellTable::Insert(const VGTCell* cell, int position)
{
  if (2 * (m_count + 1) > m_slots.size())
    Grow();
  for (std::size_t slot = Slot(cell);; slot = (slot + 1) & (m_slots.size() - 1))
  {
    if (m_slots[slot].first == cell)
      return {m_slots[slot].second, false};
    if (!m_slots[slot].first)
    {
      m_slots[slot] = {cell, position};
      ++m_count;
      return {position, true};
    }
  }
}

void VGTCellTable::Grow()
{
  // With 8 entries in 16 slots, a ninth calls Reserve(18), which gives 64 slots.
  Reserve(m_count + 1 > 8 ? 2 * (m_count + 1) : 16);
}
