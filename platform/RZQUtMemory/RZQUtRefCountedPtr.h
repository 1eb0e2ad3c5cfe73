#ifndef RZQUtRefCountedPtr_H
#define RZQUtRefCountedPtr_H

#include <cstddef>
#include <type_traits>
#include <utility>

#include "RZQUtRefCountedObject.h"

// A shared pointer on an RZQUtRefCountedObject of type T. The pointer holds
// one reference of its own while it points at an object:
// - from a raw pointer it adds a reference (a new object then has one, the
//   pointer's), so `ptr = new T(...)` hands the object over to it;
// - copies add a reference, moves take the other pointer's over;
// - assignment and destruction give back the reference held, which deletes
//   the object when no other pointer shares it.
// A pointer to a derived type converts to a pointer to its base.
template <class T>
class RZQUtRefCountedPtr
{
public:
  RZQUtRefCountedPtr() noexcept = default;
  RZQUtRefCountedPtr(std::nullptr_t) noexcept {}
  RZQUtRefCountedPtr(T* object) noexcept : m_object(object)
  {
    if (m_object)
      m_object->AddRef();
  }
  RZQUtRefCountedPtr(const RZQUtRefCountedPtr& other) noexcept : RZQUtRefCountedPtr(other.m_object) {}
  RZQUtRefCountedPtr(RZQUtRefCountedPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  RZQUtRefCountedPtr(const RZQUtRefCountedPtr<U>& other) noexcept : RZQUtRefCountedPtr(other.Get())
  {
  }
  ~RZQUtRefCountedPtr()
  {
    if (m_object)
      m_object->Release();
  }

  // Copy-and-swap: the reference given back last, so that assigning a
  // pointer to the object it already holds never deletes it on the way.
  RZQUtRefCountedPtr& operator=(RZQUtRefCountedPtr other) noexcept
  {
    std::swap(m_object, other.m_object);
    return *this;
  }

  T* Get() const noexcept { return m_object; }
  T* operator->() const noexcept { return m_object; }
  T& operator*() const noexcept { return *m_object; }
  explicit operator bool() const noexcept { return m_object != nullptr; }

  friend bool operator==(const RZQUtRefCountedPtr& a, const RZQUtRefCountedPtr& b) { return a.m_object == b.m_object; }
  friend bool operator!=(const RZQUtRefCountedPtr& a, const RZQUtRefCountedPtr& b) { return a.m_object != b.m_object; }

private:
  T* m_object = nullptr;
};

#endif
