#ifndef VGTMathIndexedSet_H
#define VGTMathIndexedSet_H

#include <vector>

// Raises the modeler's error for an index outside 0 to size - 1.
[[noreturn]] void VGTMathSetThrowOutOfRange(int index, int size);

// A set of values indexed from 0, the storage of the modeler's sets of
// points and of vectors. Reading or writing an index outside 0 to
// size - 1 raises a VGTError and leaves the set as it was.
template <class T>
class VGTMathIndexedSet
{
public:
  VGTMathIndexedSet() = default;
  // n default values (n below 0 counts as 0).
  explicit VGTMathIndexedSet(int n) : m_values(n > 0 ? static_cast<std::size_t>(n) : 0) {}

  int GetNumber() const { return static_cast<int>(m_values.size()); }
  // Keeps the first n values, or appends default ones up to n.
  void SetNumber(int n) { m_values.resize(n > 0 ? static_cast<std::size_t>(n) : 0); }

  const T& Get(int index) const
  {
    Check(index);
    return m_values[static_cast<std::size_t>(index)];
  }
  void Set(int index, const T& value)
  {
    Check(index);
    m_values[static_cast<std::size_t>(index)] = value;
  }
  void Append(const T& value) { m_values.push_back(value); }

private:
  void Check(int index) const
  {
    if (index < 0 || index >= GetNumber())
      VGTMathSetThrowOutOfRange(index, GetNumber());
  }

  std::vector<T> m_values;
};

#endif
