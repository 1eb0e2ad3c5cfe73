#ifndef VGTBaseUnknown_H
#define VGTBaseUnknown_H

#include <atomic>
#include <cstddef>

#include "IUnknown.h"
#include "VGTHandle.h"

class VGTMetaClass;
class VGTBaseUnknown;

namespace qvf::internal
{
// Binds a new extension object to the object that it extends (see
// ToCreateBOA); the extension takes a reference on it.
void fct_BindExtension(VGTBaseUnknown* extension, VGTBaseUnknown* extended);
}  // namespace qvf::internal

// {0BCEACC3-7B25-400D-98AF-2F42AABFDC5A}
inline constexpr IID IID_VGTBaseUnknown = {0x0bceacc3, 0x7b25, 0x400d, {0x98, 0xaf, 0x2f, 0x42, 0xaa, 0xbf, 0xdc, 0x5a}};

// Root of the object modeler's objects.
//
// Reference counting: an object starts with one reference, owned by its
// creator; Release of the last reference destroys it.
//
// Identity and interfaces: an object is of the classes and interfaces on its
// meta class's base chain (GetMetaObject). QueryInterface answers the object
// itself for any identifier on that chain; for any other identifier it asks
// the dictionary for an extension registered for that interface on the
// object's class or component, and answers the new extension object.
//
// Extensions: an extension object answers for the object it extends (its
// implementation, GetImpl): it holds a reference on it for its whole life,
// passes the queries it cannot answer itself on to it, and is equal to it.
//
// Allocation: objects of every derived class come from the class allocator,
// which gives zero-filled memory (and null, not an exception, when memory
// runs out).
class VGTBaseUnknown : public IDispatch
{
public:
  // The sixteen operations in their slot order.
  HRESULT QueryInterface(const IID& iid, void** object) override;
  unsigned long AddRef() override;
  unsigned long Release() override;
  HRESULT GetTypeInfoCount(unsigned int* count) override;
  HRESULT GetTypeInfo(unsigned int index, unsigned long locale, void** typeInfo) override;
  HRESULT GetIDsOfNames(const IID& reserved, char** names, unsigned int count, unsigned long locale,
                        long* ids) override;
  HRESULT Invoke(long id, const IID& reserved, unsigned long locale, unsigned short flags, void* parameters,
                 void* result, void* exception, unsigned int* argumentError) override;
  // The query by the interface's name ("VGTIYDNObject"): the object's own
  // classes and interfaces by name, else the interface of that name known to
  // the dictionary, queried by its identifier.
  virtual HRESULT QueryInterface(const char* interfaceName, void** object);

protected:
  virtual ~VGTBaseUnknown();

public:
  // The meta class of the object's class (VGTBaseUnknown's own here; each
  // class declared with VGTDeclareClass answers its own).
  virtual VGTMetaClass* GetMetaObject() const;
  // The name of the object's class.
  virtual const char* IsA() const;
  // True when `className` names the object's class or one of its bases.
  virtual bool IsAKindOf(const char* className) const;
  // The object that carries the data: the extended object for an extension,
  // the object itself otherwise. No reference is added.
  virtual VGTBaseUnknown* GetImpl() const;
  // True when the object stands for nothing (a base object never does).
  virtual bool IsNull() const;
  // True when both stand for the same object (same implementation).
  virtual bool IsEqual(VGTBaseUnknown* other) const;
  // The object modeler of this platform keeps no component states: nothing
  // changes and the answer is false.
  virtual bool ChangeComponentState(int fromState, int toState, const void* context = nullptr);

  static const IID& ClassId();
  static const char* ClassName();
  static VGTMetaClass* MetaObject();

  // The class allocator: zero-filled memory, null when none is left.
  static void* operator new(std::size_t size) noexcept;
  static void* operator new(std::size_t, void* where) noexcept { return where; }
  static void operator delete(void* memory) noexcept;
  static void operator delete(void*, void*) noexcept {}

protected:
  VGTBaseUnknown();
  // A copy is a new object: one reference, bound to nothing.
  VGTBaseUnknown(const VGTBaseUnknown& other);
  // Assignment leaves the reference count and the binding as they are.
  VGTBaseUnknown& operator=(const VGTBaseUnknown& other);

private:
  friend void qvf::internal::fct_BindExtension(VGTBaseUnknown* extension, VGTBaseUnknown* extended);

  std::atomic<unsigned long> m_references;
  VGTBaseUnknown* m_extended;  // the object this extension extends (one reference), or null
};

VGTDeclareHandle(VGTBaseUnknown);

// In the body of an interface class (an abstract class that objects derive
// from): its identifier, the name and the meta class of the interface.
// Defined by VGTImplementInterface (VGTMetaClass.h).
#define VGTDeclareInterface(Interface) \
public:                                \
  static const IID& ClassId();         \
  static const char* ClassName();      \
  static VGTMetaClass* MetaObject();   \
                                       \
public:

// In the body of a class whose objects are made: the statics of an interface
// and the overrides that make its objects answer its meta class. Defined by
// VGTImplementClass (VGTMetaClass.h).
#define VGTDeclareClass(Class)                                \
public:                                                       \
  static const IID& ClassId();                                \
  static const char* ClassName();                             \
  static VGTMetaClass* MetaObject();                          \
  VGTMetaClass* GetMetaObject() const override;               \
  const char* IsA() const override;                           \
  bool IsAKindOf(const char* className) const override;       \
                                                              \
public:

#endif
