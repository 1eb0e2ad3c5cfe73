#ifndef VGTListPtr_H
#define VGTListPtr_H

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "VGTListVal.h"

// The modeler's list of pointers: a 1-based list whose elements are pointers
// (null entries allowed). The list does not own what it points to.
template <class T>
class VGTListPtr : public VGTListVal<T*>
{
public:
  using VGTListVal<T*>::VGTListVal;

  // Removes every null entry; returns how many were removed.
  int RemoveNulls()
  {
    int removed = 0;
    while (this->RemoveValue(nullptr))
      ++removed;
    return removed;
  }

  // The elements that this list and `other` have in common, in this list's
  // order, into `common` (emptied first; it may be one of the two lists);
  // answers their count. Duplicates count as often as both lists hold them:
  // each element of `other` pairs with at most one equal element of this
  // list, so an object that one list holds twice and the other once is
  // common once, and the count is the same either way round. Null entries
  // pair like any other value.
  int Intersection(const VGTListPtr& other, VGTListPtr& common) const
  {
    std::vector<T*> found;
    if (other.Size() <= 8)
    {
      // Short lists (the usual case): pair by search, no table to build.
      std::vector<bool> paired(static_cast<std::size_t>(other.Size()), false);
      for (T* value : *this)
        for (int j = 0; j < other.Size(); ++j)
          if (!paired[static_cast<std::size_t>(j)] && other[j + 1] == value)
          {
            paired[static_cast<std::size_t>(j)] = true;
            found.push_back(value);
            break;
          }
    }
    else
    {
      std::unordered_map<T*, int> unpaired;
      for (T* value : other)
        ++unpaired[value];
      for (T* value : *this)
      {
        const auto entry = unpaired.find(value);
        if (entry != unpaired.end() && entry->second > 0)
        {
          --entry->second;
          found.push_back(value);
        }
      }
    }
    common.RemoveAll();
    for (T* value : found)
      common.Append(value);
    return common.Size();
  }
};

// Declares the class and names its pointer list: VGTListPtrVGTBody, ...
#define VGTDeclareListPtr(Type) \
  class Type;                   \
  using VGTListPtr##Type = VGTListPtr<Type>

#endif
