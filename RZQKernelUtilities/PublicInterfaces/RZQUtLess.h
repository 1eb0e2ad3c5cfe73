#ifndef RZQUtLess_H
#define RZQUtLess_H

#include <cstdint>

// The key order of the ordered containers (RZQUtMap, RZQUtSet): a three-way
// comparison giving -1, 0 or 1 as the first key comes before, with or after
// the second. Keys compare with operator<, so int keys go in signed order.
template <class K>
struct RZQUtLess
{
  static int Compare(const K& a, const K& b) { return a < b ? -1 : (b < a ? 1 : 0); }
};

// Pointer keys compare as unsigned addresses: a map keyed by cells or bodies
// iterates in address order.
template <class T>
struct RZQUtLess<T*>
{
  static int Compare(const T* a, const T* b)
  {
    const auto x = reinterpret_cast<std::uintptr_t>(a);
    const auto y = reinterpret_cast<std::uintptr_t>(b);
    return x < y ? -1 : (y < x ? 1 : 0);
  }
};

#endif
