#ifndef VGTListVal_H
#define VGTListVal_H

#include <algorithm>
#include <utility>
#include <vector>

#include "VGTError.h"

// Raises the modeler's error for a list position outside 1 to Size().
[[noreturn]] void VGTListThrowOutOfRange(int position, int size);

// The modeler's list of values. Positions are 1-based: the first element is
// at 1, the last at Size(). Reading or writing a position outside 1 to
// Size() raises a VGTError; the list is left as it was.
template <class T>
class VGTListVal
{
public:
  using value_type = T;

  VGTListVal() = default;
  explicit VGTListVal(int reserve) { m_items.reserve(reserve > 0 ? static_cast<std::size_t>(reserve) : 0); }

  int Size() const { return static_cast<int>(m_items.size()); }

  void Append(const T& value) { m_items.push_back(value); }
  void Append(const VGTListVal& other)
  {
    if (&other == this)
    {
      const std::vector<T> copy(m_items);
      m_items.insert(m_items.end(), copy.begin(), copy.end());
    }
    else
      m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
  }

  // Inserts before `position`; Size() + 1 appends.
  void InsertAt(int position, const T& value)
  {
    if (position < 1 || position > Size() + 1)
      VGTListThrowOutOfRange(position, Size());
    m_items.insert(m_items.begin() + (position - 1), value);
  }

  T& operator[](int position)
  {
    Check(position);
    return m_items[static_cast<std::size_t>(position - 1)];
  }
  const T& operator[](int position) const
  {
    Check(position);
    return m_items[static_cast<std::size_t>(position - 1)];
  }

  // Position of the first element equal to `value` at or after `from`, or 0.
  int Locate(const T& value, int from = 1) const
  {
    for (int i = std::max(from, 1); i <= Size(); ++i)
      if (m_items[static_cast<std::size_t>(i - 1)] == value)
        return i;
    return 0;
  }

  // Removes the first element equal to `value`; its former position, or 0.
  int RemoveValue(const T& value)
  {
    const int position = Locate(value);
    if (position)
      m_items.erase(m_items.begin() + (position - 1));
    return position;
  }

  void RemovePosition(int position)
  {
    Check(position);
    m_items.erase(m_items.begin() + (position - 1));
  }

  // Keeps the first occurrence of every value, in order; returns how many
  // elements were removed.
  int RemoveDuplicates()
  {
    std::vector<T> kept;
    kept.reserve(m_items.size());
    for (const T& value : m_items)
      if (std::find(kept.begin(), kept.end(), value) == kept.end())
        kept.push_back(value);
    const int removed = Size() - static_cast<int>(kept.size());
    m_items.swap(kept);
    return removed;
  }

  void RemoveAll() { m_items.clear(); }

  void Reverse() { std::reverse(m_items.begin(), m_items.end()); }

  void Swap(int first, int second)
  {
    Check(first);
    Check(second);
    std::swap(m_items[static_cast<std::size_t>(first - 1)], m_items[static_cast<std::size_t>(second - 1)]);
  }

  // Sorts with a three-way comparison: compare(a, b) < 0 puts a first.
  template <class Compare>
  void QuickSort(Compare compare)
  {
    std::stable_sort(m_items.begin(), m_items.end(),
                     [&compare](const T& a, const T& b) { return compare(a, b) < 0; });
  }

  // Sets the number of elements; new elements are value-initialised.
  void Resize(int size) { m_items.resize(size > 0 ? static_cast<std::size_t>(size) : 0); }

  friend bool operator==(const VGTListVal& a, const VGTListVal& b) { return a.m_items == b.m_items; }
  friend bool operator!=(const VGTListVal& a, const VGTListVal& b) { return a.m_items != b.m_items; }

  // Iteration in list order, for range-for loops.
  typename std::vector<T>::iterator begin() { return m_items.begin(); }
  typename std::vector<T>::iterator end() { return m_items.end(); }
  typename std::vector<T>::const_iterator begin() const { return m_items.begin(); }
  typename std::vector<T>::const_iterator end() const { return m_items.end(); }

private:
  void Check(int position) const
  {
    if (position < 1 || position > Size())
      VGTListThrowOutOfRange(position, Size());
  }

  std::vector<T> m_items;
};

// Names a value list after its element type: VGTListValVGTMathPoint, ...
#define VGTDeclareListVal(Type) using VGTListVal##Type = VGTListVal<Type>

#endif
