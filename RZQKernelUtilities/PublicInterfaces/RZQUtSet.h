#ifndef RZQUtSet_H
#define RZQUtSet_H

#include <memory>
#include <utility>

#include "RZQUtTree.h"

// An ordered set of keys K, in the key order of C (RZQUtLess: operator<,
// pointers by address), each key at most once. Each key is one heap item
// owned by the set; iterators are tracked (see RZQUtTree for what
// invalidates them) and give the keys read-only.
template <class K, class C = RZQUtLess<K>>
class RZQUtSet : public RZQUtTree
{
public:
  using Iterator = RZQUtTreeItemIterator<const K>;

  RZQUtSet() : RZQUtTree(&CompareItems, &RZQUtTree::DeleteItem<K>) {}
  // The same keys; the source and its iterators are untouched.
  RZQUtSet(const RZQUtSet& source) : RZQUtTree(&CompareItems, &RZQUtTree::DeleteItem<K>)
  {
    CopyItemsFrom<K>(source);
  }
  // Invalidates the iterators on this set's keys (nothing on itself).
  RZQUtSet& operator=(const RZQUtSet& source)
  {
    AssignFrom<K>(source);
    return *this;
  }
  ~RZQUtSet() override = default;

  // As RZQUtMap's lookups: put the cursor, which must be on this set's tree,
  // on the key, on the first key not less than it, or on the first greater.
  virtual void Find(const K& key, RZQUtAvlTreeCursor& cursor) const { FindProbe(&key, cursor); }
  virtual void LowerBound(const K& key, RZQUtAvlTreeCursor& cursor) const { LowerBoundProbe(&key, cursor); }
  virtual void UpperBound(const K& key, RZQUtAvlTreeCursor& cursor) const { UpperBoundProbe(&key, cursor); }

  // A registered iterator on the key, at the end when absent.
  Iterator Find(const K& key)
  {
    RZQUtAvlTreeCursor cursor(&m_tree);
    Find(key, cursor);
    return MakeIterator<const K>(cursor);
  }

  // A registered iterator on the first key, at the end when empty.
  Iterator Begin() { return FirstIterator<const K>(); }

  // Inserts a copy of the key: (iterator on it, true); when the key is
  // present already, (iterator at the end, false).
  std::pair<Iterator, bool> Insert(const K& key)
  {
    return InsertNewItem<const K>(std::make_unique<K>(key));
  }

  // Removes the key: 1 when it was present, else 0. Only the iterators on
  // that key are invalidated.
  int Erase(const K& key)
  {
    RZQUtAvlTreeCursor cursor(&m_tree);
    Find(key, cursor);
    if (cursor.IsAfterLastItem())
      return 0;
    RemoveItemAt(cursor);
    return 1;
  }

private:
  static int CompareItems(const void* a, const void* b)
  {
    return C::Compare(*static_cast<const K*>(a), *static_cast<const K*>(b));
  }
};

#endif
