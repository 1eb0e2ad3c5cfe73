#ifndef RZQUtMap_H
#define RZQUtMap_H

#include <memory>
#include <utility>

#include "RZQUtTree.h"

// An ordered map from keys K to values V, in the key order of C (RZQUtLess:
// operator<, pointers by address). Each entry is one heap item, a pair of
// the key and the value, owned by the map; iterators are tracked (see
// RZQUtTree for what invalidates them).
//
//   for (RZQUtMap<int, double>::Iterator it = map.Begin(); it != map.End(); ++it)
//     use(it->first, it->second);
template <class K, class V, class C = RZQUtLess<K>>
class RZQUtMap : public RZQUtTree
{
public:
  using Item = std::pair<const K, V>;
  using Iterator = RZQUtTreeItemIterator<Item>;

  RZQUtMap() : RZQUtTree(&CompareItems, &RZQUtTree::DeleteItem<Item>) {}
  // The same keys and values; the source and its iterators are untouched.
  RZQUtMap(const RZQUtMap& source) : RZQUtTree(&CompareItems, &RZQUtTree::DeleteItem<Item>)
  {
    CopyItemsFrom<Item>(source);
  }
  // Invalidates the iterators on this map's items (nothing on itself).
  RZQUtMap& operator=(const RZQUtMap& source)
  {
    AssignFrom<Item>(source);
    return *this;
  }
  ~RZQUtMap() override = default;

  // Put the cursor, which must be on this map's tree, on the entry of the
  // key (Find, at the end when absent), on the first entry whose key is not
  // less than the key (LowerBound) or on the first whose key is greater
  // (UpperBound). A cursor that is not on this map's tree (GetCursor) raises
  // RZQUtError 0x80000001.
  virtual void Find(const K& key, RZQUtAvlTreeCursor& cursor) const
  {
    const Item probe(key, V());
    FindProbe(&probe, cursor);
  }
  virtual void LowerBound(const K& key, RZQUtAvlTreeCursor& cursor) const
  {
    const Item probe(key, V());
    LowerBoundProbe(&probe, cursor);
  }
  virtual void UpperBound(const K& key, RZQUtAvlTreeCursor& cursor) const
  {
    const Item probe(key, V());
    UpperBoundProbe(&probe, cursor);
  }

  // A registered iterator on the entry of the key, at the end when absent.
  Iterator Find(const K& key)
  {
    RZQUtAvlTreeCursor cursor(&m_tree);
    Find(key, cursor);
    return MakeIterator<Item>(cursor);
  }

  // A registered iterator on the first entry, at the end when empty.
  Iterator Begin() { return FirstIterator<Item>(); }

  // The value of the key; an absent key is inserted first with the value
  // V() (null for pointers, 0 for numbers, an empty list).
  V& operator[](const K& key)
  {
    Item probe(key, V());
    void* found = m_tree.LookForItem(&probe);
    if (!found)
    {
      auto item = std::make_unique<Item>(std::move(probe));
      found = item.get();
      TakeItem(std::move(item));
    }
    return static_cast<Item*>(found)->second;
  }

  // Inserts a copy of the key and the value: (iterator on the new entry,
  // true). When the key is present already, the map is unchanged and the
  // result is (iterator at the end, false), not an iterator on the entry.
  std::pair<Iterator, bool> Insert(const K& key, const V& value)
  {
    return InsertNewItem<Item>(std::make_unique<Item>(key, value));
  }

private:
  static int CompareItems(const void* a, const void* b)
  {
    return C::Compare(static_cast<const Item*>(a)->first, static_cast<const Item*>(b)->first);
  }
};

// The value stored for the key, or null when the key is absent. The pointer
// stays valid while the entry is in the map.
template <class K, class V, class C>
V* FindMapValue(const K& key, RZQUtMap<K, V, C>& map)
{
  typename RZQUtMap<K, V, C>::Iterator it = map.Find(key);
  return it == map.End() ? nullptr : &it->second;
}

#endif
