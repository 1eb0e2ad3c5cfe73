#ifndef RZQUtRefCountedObject_H
#define RZQUtRefCountedObject_H

#include <atomic>

// The base of the application's objects that are shared by reference
// counting. A new object holds no reference: the first RZQUtRefCountedPtr
// that takes it adds one, and the object deletes itself when its last
// reference goes. The count is atomic, so references may be taken and given
// back from several threads.
//
// Objects live on the heap and go through Release only: the destructor is
// protected, copies start with no reference of their own, and assignment
// leaves the count alone.
class RZQUtRefCountedObject
{
public:
  void AddRef() const;
  // Gives back one reference; deletes the object when it was the last.
  void Release() const;
  // The number of references held now (for checks and tests).
  int GetRefCount() const { return m_count.load(std::memory_order_acquire); }

protected:
  RZQUtRefCountedObject() = default;
  RZQUtRefCountedObject(const RZQUtRefCountedObject&) {}
  RZQUtRefCountedObject& operator=(const RZQUtRefCountedObject&) { return *this; }
  virtual ~RZQUtRefCountedObject() = default;

private:
  mutable std::atomic<int> m_count{0};
};

#endif
