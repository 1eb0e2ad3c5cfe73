#ifndef VGTSysSimpleHashTable_H
#define VGTSysSimpleHashTable_H

#include <cstddef>
#include <vector>

// The base system's hash function and comparison of untyped pointers: the
// pointer's own value, and 0 for equal pointers (non-zero otherwise).
unsigned int VGTSimpleHashIt(const void* item);
int VGTSimpleHashCompare(const void* first, const void* second);

// A hash set of untyped pointers that also remembers the order in which its
// items came in: Insert and Locate take constant time on average, and Get
// walks the items by index from 0 in insertion order. Remove takes time in
// the table's size (an item removed leaves no gap: the later ones move up
// by one).
//
// The hash function and the comparison are given at construction (by
// default the pointer's own value): two items are the same item when the
// comparison answers 0 for them, and the hash function must give them the
// same value. Null is never an item. The table owns nothing it points to.
class VGTSysSimpleHashTable
{
public:
  using HashFunction = unsigned int (*)(const void*);
  using CompareFunction = int (*)(const void*, const void*);

  // `estimatedSize` reserves room for that many items (0 or less: none).
  explicit VGTSysSimpleHashTable(int estimatedSize = 0, HashFunction hash = &VGTSimpleHashIt,
                                 CompareFunction compare = &VGTSimpleHashCompare);

  // Adds the item unless the table holds the same item already: 1 when it
  // was added, 0 when it was there already or is null.
  int Insert(void* item);
  // The table's item that is the same as `item`, null when there is none.
  void* Locate(const void* item) const;
  // Takes the item out: the item the table held, null when it held none.
  void* Remove(const void* item);
  void RemoveAll();

  int Size() const { return static_cast<int>(m_order.size()); }
  // The item at `index`, from 0 to Size() - 1 in insertion order; null
  // outside.
  void* Get(int index) const;

private:
  // Open addressing with linear probing over a power-of-two number of
  // slots, at most half of them used: each slot holds the index of an item
  // in m_order, or -1 when it is empty. Flat, so that a walk of many
  // objects stays in few cache lines.
  std::size_t SlotOf(const void* item) const;
  bool Same(const void* first, const void* second) const
  {
    return m_pointerIdentity ? first == second : m_compare(first, second) == 0;
  }
  void Rehash(std::size_t slots);

  HashFunction m_hash;
  CompareFunction m_compare;
  bool m_pointerIdentity;  // the default comparison: compare the pointers inline
  std::vector<int> m_slots;
  std::vector<void*> m_order;
};

#endif
