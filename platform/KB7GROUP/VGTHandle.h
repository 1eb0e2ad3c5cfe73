#ifndef VGTHandle_H
#define VGTHandle_H

#include <cstddef>
#include <type_traits>

#include "IUnknown.h"

class VGTBaseUnknown;

// A handle on an object-modeler object seen as the interface T (named
// `T_var` through VGTDeclareHandle). The handle holds its own reference and
// gives it back when it lets the object go (destruction, reassignment).
//
// - From a raw pointer: the handle takes a reference of its own; the caller
//   keeps (and releases) whatever reference it had.
// - From a pointer or handle of another type U: when U derives from T the
//   object is taken as it is; otherwise the object is queried for T's
//   identifier (T::ClassId()), and the handle is null when the object does not
//   answer T.
// - Copies add a reference; moves take the other handle's over.
// - Attach takes over a reference that the caller already holds (what a
//   query, or a container query asked with a reference, hands out), so that
//   the handle gives back that one instead of adding its own.
// - The handle converts to T* (no reference moves), so it can be tested and
//   passed where a raw pointer is expected.
template <class T>
class VGTHandle
{
public:
  VGTHandle() noexcept = default;
  VGTHandle(std::nullptr_t) noexcept {}
  VGTHandle(T* object) : m_object(object)
  {
    if (m_object)
      m_object->AddRef();
  }
  template <class U, class = std::enable_if_t<!std::is_same_v<U, T>>>
  VGTHandle(U* object) : m_object(Cast(object))
  {
  }
  VGTHandle(const VGTHandle& other) : VGTHandle(other.m_object) {}
  VGTHandle(VGTHandle&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
  template <class U>
  VGTHandle(const VGTHandle<U>& other) : VGTHandle(static_cast<U*>(other))
  {
  }
  ~VGTHandle()
  {
    if (m_object)
      m_object->Release();
  }

  VGTHandle& operator=(const VGTHandle& other)
  {
    VGTHandle copy(other);
    Swap(copy);
    return *this;
  }
  VGTHandle& operator=(VGTHandle&& other) noexcept
  {
    VGTHandle taken(static_cast<VGTHandle&&>(other));
    Swap(taken);
    return *this;
  }
  VGTHandle& operator=(T* object) { return *this = VGTHandle(object); }
  template <class U>
  VGTHandle& operator=(U* object)
  {
    return *this = VGTHandle(object);
  }
  template <class U>
  VGTHandle& operator=(const VGTHandle<U>& other)
  {
    return *this = VGTHandle(other);
  }
  VGTHandle& operator=(std::nullptr_t) { return *this = VGTHandle(); }

  T* operator->() const { return m_object; }
  T& operator*() const { return *m_object; }
  operator T*() const { return m_object; }

  // Holds `object` with the reference that the caller gives up (none is
  // added); the object held before is released.
  VGTHandle& Attach(T* object)
  {
    VGTHandle attached;
    attached.m_object = object;
    Swap(attached);
    return *this;
  }

  // Holds the object as T, queried through T's identifier; null when the
  // object is null or does not answer T.
  VGTHandle& __CastTo(IUnknown* object)
  {
    VGTHandle cast;
    cast.m_object = Query(object);
    Swap(cast);
    return *this;
  }

private:
  void Swap(VGTHandle& other) noexcept
  {
    T* object = m_object;
    m_object = other.m_object;
    other.m_object = object;
  }

  // The object as T with one reference for the handle.
  template <class U>
  static T* Cast(U* object)
  {
    if constexpr (std::is_base_of_v<T, U>)
    {
      if (object)
        object->AddRef();
      return object;
    }
    else
      return Query(object);
  }

  // What a query answers is the queried class's object (see
  // IUnknown::QueryInterface), so the downcast below is sound.
  static T* Query(IUnknown* object)
  {
    void* answer = nullptr;
    if (!object || FAILED(object->QueryInterface(T::ClassId(), &answer)) || !answer)
      return nullptr;
    return static_cast<T*>(static_cast<VGTBaseUnknown*>(answer));
  }

  T* m_object = nullptr;
};

// Names the handle of a class: VGTDeclareHandle(VGTBody) gives VGTBody_var.
#define VGTDeclareHandle(Class) using Class##_var = VGTHandle<Class>

#endif
