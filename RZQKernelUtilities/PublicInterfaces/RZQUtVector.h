#ifndef RZQUtVector_H
#define RZQUtVector_H

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <utility>

#include "RZQUtError.h"
#include "RZQUtIteratorTracker.h"
#include "RZQUtTrackedIterator.h"

template <class T>
class RZQUtVector;

// Where the vector reports misuse: fixed lines of this header, so that error
// reports do not move when the header is edited.
struct RZQUtVectorErrorSite
{
  static constexpr const char* File = "RZQKernelUtilities/PublicInterfaces/RZQUtVector.h";
  static constexpr int IndexLine = 385;       // RZQUtVector::At out of range
  static constexpr int ArithmeticLine = 269;  // iterator arithmetic out of range
  static constexpr int NoElementLine = 307;   // iterator on no element
};

// An iterator of an RZQUtVector: an element position, registered with the
// vector for as long as it has an owner.
//
// When the vector moves or drops the element that an iterator stands on (or
// the end position it stands at), it invalidates the iterator: the position
// becomes null and the iterator leaves the vector (owner null), so that it
// may be kept, compared, copied and destroyed after the storage and even
// after the vector are gone. Any use of an invalidated iterator, and
// dereferencing or advancing one at the end position, raises RZQUtError
// 0x80000001.
template <class T>
class RZQUtVectorIterator : public RZQUtTrackedIterator
{
public:
  // An iterator on no vector.
  RZQUtVectorIterator() = default;
  RZQUtVectorIterator(const RZQUtVectorIterator& other)
    : RZQUtTrackedIterator(other), m_owner(other.m_owner), m_position(other.m_position)
  {
    Register();
  }
  RZQUtVectorIterator& operator=(const RZQUtVectorIterator& other)
  {
    if (&other != this)
    {
      Unregister();
      m_owner = other.m_owner;
      m_position = other.m_position;
      Register();
    }
    return *this;
  }
  ~RZQUtVectorIterator() override
  {
    Unregister();
    m_owner = nullptr;
  }

  // Raises RZQUtError 0x80000001 unless the iterator has an owner and a
  // position, at an element or at the end.
  void CheckValid() const;

  // The element; an iterator at the end has none (0x80000001).
  T& operator*() const
  {
    CheckOnElement();
    return *m_position;
  }
  T* operator->() const { return &**this; }

  // The next element, or the end after the last one.
  RZQUtVectorIterator& operator++()
  {
    CheckOnElement();
    ++m_position;
    return *this;
  }

  // A new iterator n elements before this one, registered with the same
  // vector. The result must stand on an element (0x80000000 otherwise): the
  // end minus 1 is the last element, the end minus 0 is out of range.
  RZQUtVectorIterator operator-(std::ptrdiff_t n) const;

  // The number of elements from the other iterator to this one; both must be
  // valid iterators of one vector (0x80000001 otherwise).
  std::ptrdiff_t operator-(const RZQUtVectorIterator& other) const;

  // Equal when of the same vector at the same position.
  bool operator==(const RZQUtVectorIterator& other) const
  {
    return m_owner == other.m_owner && m_position == other.m_position;
  }
  bool operator!=(const RZQUtVectorIterator& other) const { return !(*this == other); }

  // The vector, null once invalidated.
  RZQUtVector<T>* GetOwner() const { return m_owner; }
  // The element address, null once invalidated.
  T* GetPosition() const { return m_position; }

private:
  friend class RZQUtVector<T>;
  RZQUtVectorIterator(RZQUtVector<T>* owner, T* position) : m_owner(owner), m_position(position) { Register(); }

  void Detach() override { m_owner = nullptr; }
  void Register();
  void Unregister();
  void CheckOnElement() const;

  RZQUtVector<T>* m_owner = nullptr;
  T* m_position = nullptr;
};

// A growable array of T stored contiguously by value, with tracked
// iterators and checked indexed access.
//
// Growth reallocates: every iterator into the old storage is invalidated
// (also the end iterator). Growing by n on a vector of capacity 0 gives
// capacity 1; otherwise the capacity becomes the larger of 1.5 times the old
// one and the size needed. Appending grows by one whenever the vector is
// full, so pushing five elements gives capacities 1, 2, 3, 4 and 6.
//
// What invalidates which iterators:
//   Grow, and PushBack or Resize when they grow    every iterator;
//   Resize to n below the size                      those at index n and beyond;
//   Clear, assignment, destruction                  every iterator.
template <class T>
class RZQUtVector
{
public:
  using Iterator = RZQUtVectorIterator<T>;

  // An empty vector; it allocates nothing until it first grows.
  RZQUtVector() = default;
  // The same elements in the same order; the source and its iterators are
  // untouched.
  RZQUtVector(const RZQUtVector& source)
  {
    Grow(source.Size());
    AppendAll(source);
  }
  // Clears this vector and appends the source's elements (nothing on
  // itself).
  RZQUtVector& operator=(const RZQUtVector& source)
  {
    if (&source != this)
    {
      Clear();
      AppendAll(source);
    }
    return *this;
  }
  ~RZQUtVector();

  int Size() const { return static_cast<int>(m_end - m_begin); }
  int Capacity() const { return static_cast<int>(m_capacityEnd - m_begin); }

  // Element i (0-based); raises RZQUtError 0x80000000 unless i < Size().
  T& At(std::size_t i)
  {
    CheckIndex(i);
    return m_begin[i];
  }
  const T& At(std::size_t i) const
  {
    CheckIndex(i);
    return m_begin[i];
  }

  // Registered iterators on the first element and at the end (both with a
  // null position on a vector that never allocated).
  Iterator Begin() { return Iterator(this, m_begin); }
  Iterator End() { return Iterator(this, m_end); }

  // Reallocates with room for n more elements (see the growth rule above);
  // the size stays.
  void Grow(int n);

  // Appends a copy of x, growing by one first when full. x may be an element
  // of this vector.
  void PushBack(const T& x);

  // Drops the elements from index n on, or appends default-constructed
  // elements up to n.
  void Resize(int n);

  // Destroys every element; the storage stays allocated.
  void Clear();

  // Invalidates every registered iterator whose position p lies in
  // [first, last], both ends included.
  void InvalidateIterators(const T* first, const T* last);

private:
  friend class RZQUtVectorIterator<T>;

  void CheckIndex(std::size_t i) const
  {
    if (i >= static_cast<std::size_t>(m_end - m_begin))
      RZQUtError::Raise(RZQUtError::OutOfRange, RZQUtVectorErrorSite::File, RZQUtVectorErrorSite::IndexLine);
  }
  // Appends every element of the source, read through a source iterator.
  void AppendAll(const RZQUtVector& source);
  // Appends an element built from the arguments, growing by one when full.
  template <class... Args>
  void Append(Args&&... args)
  {
    if (m_end == m_capacityEnd)
      Grow(1);
    ::new (static_cast<void*>(m_end)) T(std::forward<Args>(args)...);
    ++m_end;
  }
  static void Destroy(T* first, T* last)
  {
    for (; first != last; ++first)
      first->~T();
  }

  T* m_begin = nullptr;
  T* m_end = nullptr;
  T* m_capacityEnd = nullptr;
  RZQUtIteratorTracker m_tracker;
};

// ---------------------------------------------------------------------------
// RZQUtVectorIterator
// ---------------------------------------------------------------------------

template <class T>
void RZQUtVectorIterator<T>::Register()
{
  if (m_owner)
    m_owner->m_tracker.AddIterator(this);
}

template <class T>
void RZQUtVectorIterator<T>::Unregister()
{
  if (m_owner)
    m_owner->m_tracker.RemoveIterator(this);
}

template <class T>
void RZQUtVectorIterator<T>::CheckValid() const
{
  if (!m_owner || !m_position || std::less<const T*>()(m_owner->m_end, m_position))
    RZQUtError::Raise(RZQUtError::NoItem, RZQUtVectorErrorSite::File, RZQUtVectorErrorSite::NoElementLine);
}

template <class T>
void RZQUtVectorIterator<T>::CheckOnElement() const
{
  // The checks of CheckValid and the end in one test, the one a loop pays
  // at each step: a registered iterator never stands before its owner's
  // begin, an invalidated one has no owner, and a null position (a vector
  // that never allocated) is not before the null end.
  if (!m_owner || !std::less<const T*>()(m_position, m_owner->m_end))
    RZQUtError::Raise(RZQUtError::NoItem, RZQUtVectorErrorSite::File, RZQUtVectorErrorSite::NoElementLine);
}

template <class T>
RZQUtVectorIterator<T> RZQUtVectorIterator<T>::operator-(std::ptrdiff_t n) const
{
  CheckValid();
  // Index arithmetic, so that no pointer is formed outside the storage.
  const std::ptrdiff_t index = m_position - m_owner->m_begin;
  const std::ptrdiff_t size = m_owner->m_end - m_owner->m_begin;
  if (n > index || n <= index - size)
    RZQUtError::Raise(RZQUtError::OutOfRange, RZQUtVectorErrorSite::File, RZQUtVectorErrorSite::ArithmeticLine);
  return RZQUtVectorIterator(m_owner, m_owner->m_begin + (index - n));
}

template <class T>
std::ptrdiff_t RZQUtVectorIterator<T>::operator-(const RZQUtVectorIterator& other) const
{
  CheckValid();
  other.CheckValid();
  if (other.m_owner != m_owner)
    RZQUtError::Raise(RZQUtError::NoItem, RZQUtVectorErrorSite::File, RZQUtVectorErrorSite::NoElementLine);
  return m_position - other.m_position;
}

// ---------------------------------------------------------------------------
// RZQUtVector
// ---------------------------------------------------------------------------

template <class T>
RZQUtVector<T>::~RZQUtVector()
{
  InvalidateIterators(m_begin, m_capacityEnd);
  Destroy(m_begin, m_end);
  if (m_begin)
    std::allocator<T>().deallocate(m_begin, static_cast<std::size_t>(m_capacityEnd - m_begin));
  m_begin = m_end = m_capacityEnd = nullptr;
}

template <class T>
void RZQUtVector<T>::Grow(int n)
{
  const std::size_t capacity = static_cast<std::size_t>(m_capacityEnd - m_begin);
  const std::size_t size = static_cast<std::size_t>(m_end - m_begin);
  const std::size_t needed = size + static_cast<std::size_t>(n > 0 ? n : 0);
  std::size_t newCapacity = capacity;
  if (capacity == 0)
    newCapacity = 1;
  else if (capacity < needed)
    newCapacity = capacity + capacity / 2 > needed ? capacity + capacity / 2 : needed;

  std::allocator<T> allocator;
  T* storage = allocator.allocate(newCapacity);
  std::size_t copied = 0;
  try
  {
    for (; copied < size; ++copied)
      ::new (static_cast<void*>(storage + copied)) T(m_begin[copied]);
  }
  catch (...)
  {
    Destroy(storage, storage + copied);
    allocator.deallocate(storage, newCapacity);
    throw;
  }
  InvalidateIterators(m_begin, m_capacityEnd);
  Destroy(m_begin, m_end);
  if (m_begin)
    allocator.deallocate(m_begin, capacity);
  m_begin = storage;
  m_end = storage + size;
  m_capacityEnd = storage + newCapacity;
}

template <class T>
void RZQUtVector<T>::PushBack(const T& x)
{
  // An element of this vector would die with the old storage: copy it first.
  const std::less<const T*> before;
  if (m_end == m_capacityEnd && !before(&x, m_begin) && before(&x, m_end))
  {
    T copy(x);
    Append(std::move(copy));
  }
  else
    Append(x);
}

template <class T>
void RZQUtVector<T>::Resize(int n)
{
  const int size = Size();
  if (n < 0)
    n = 0;
  if (n < size)
  {
    InvalidateIterators(m_begin + n, m_capacityEnd);
    Destroy(m_begin + n, m_end);
    m_end = m_begin + n;
  }
  else if (n > size)
  {
    Grow(n - size);
    while (Size() < n)
      Append();
  }
}

template <class T>
void RZQUtVector<T>::Clear()
{
  InvalidateIterators(m_begin, m_capacityEnd);
  Destroy(m_begin, m_end);
  m_end = m_begin;
}

template <class T>
void RZQUtVector<T>::InvalidateIterators(const T* first, const T* last)
{
  const std::less<const T*> before;
  RZQUtTrackedIterator* next = nullptr;
  for (RZQUtTrackedIterator* it = m_tracker.FirstIter(); it; it = next)
  {
    next = m_tracker.NextIter(it);
    auto* iterator = static_cast<Iterator*>(it);
    if (!before(iterator->m_position, first) && !before(last, iterator->m_position))
    {
      m_tracker.RemoveIterator(iterator);
      iterator->m_position = nullptr;
      iterator->m_owner = nullptr;
    }
  }
}

template <class T>
void RZQUtVector<T>::AppendAll(const RZQUtVector& source)
{
  RZQUtVector& walked = const_cast<RZQUtVector&>(source);  // the walk only registers an iterator
  // Appending to this vector leaves the source's end where it is: take it once.
  const Iterator end = walked.End();
  for (Iterator it = walked.Begin(); it != end; ++it)
    Append(*it);
}

#endif
