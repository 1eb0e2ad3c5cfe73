#ifndef VGTMetaClass_H
#define VGTMetaClass_H

#include <atomic>
#include <cstddef>
#include <string>

#include "IUnknown.h"

// The description of a class or interface of the object modeler: its name,
// kind, base, component, framework and size or identifier. Meta classes are
// made once per name through the qvf::internal functions below, belong to the
// platform and are never destroyed.
class VGTMetaClass
{
public:
  // Class kinds.
  static constexpr int Implementation = 1;  // a class whose objects are made
  static constexpr int Interface = 2;       // an interface, identified by its IID
  static constexpr int CodeExtension = 3;   // an extension without data
  static constexpr int DataExtension = 4;   // an extension, one object per extended object

  const char* GetClassName() const { return m_name.c_str(); }
  int GetClassKind() const { return m_kind; }
  // The meta class of the base class or interface; null for the root.
  VGTMetaClass* GetBaseMetaObject() const { return m_base; }
  // For an extension, the component that it extends; for any other class, the
  // component its objects lie in (its own name when none was given). The
  // dictionary finds extensions of an object under the components and class
  // names of its class's base chain.
  const char* GetComponent() const { return m_component.c_str(); }
  const char* GetFramework() const { return m_framework.c_str(); }
  // The size of the class's objects (0 for an interface).
  std::size_t GetObjectSize() const { return m_size; }
  // The identifier of the interface (IID_NULL for a class that has none).
  const IID& GetIID() const { return m_iid; }
  bool IsExtension() const { return m_kind == CodeExtension || m_kind == DataExtension; }

  // True when `className` names this class or one of its bases (null: false).
  bool IsAKindOf(const char* className) const;
  // True when this class or one of its bases has the identifier `iid` (the
  // null identifier: false).
  bool HasInterface(const IID& iid) const;

  // The meta class of that name, or null when none was made.
  static VGTMetaClass* Find(const char* className);

  VGTMetaClass(const VGTMetaClass&) = delete;
  VGTMetaClass& operator=(const VGTMetaClass&) = delete;

private:
  friend class VGTMetaClassRegistry;
  VGTMetaClass(const char* name, int kind, VGTMetaClass* base, const char* component, const char* framework,
               std::size_t size, const IID& iid);
  ~VGTMetaClass() = default;

  std::string m_name;
  int m_kind;
  VGTMetaClass* m_base;
  std::string m_component;
  std::string m_framework;
  std::size_t m_size;
  IID m_iid;
};

namespace qvf::internal
{
// The object modeler's one lock, held from construction to destruction. The
// lock is recursive: a thread that holds it may take it again (a meta class
// made under the guard makes its base under it too).
class om_guard
{
public:
  om_guard();
  ~om_guard();
  om_guard(const om_guard&) = delete;
  om_guard& operator=(const om_guard&) = delete;
};

// The meta class of a class or extension: the one of that name when it
// exists, else a new one with these values. Null for a null or empty name.
VGTMetaClass* fct_RetrieveMetaObject(const char* className, int kind, VGTMetaClass* base, const char* component,
                                     const char* framework, std::size_t size, const IID& iid = IID_NULL);

// The meta class of an interface: the one of that name when it exists, else
// a new one. Null for a null or empty name.
VGTMetaClass* fct_InitMetaObjectItf(const IID& iid, VGTMetaClass* base, const char* interfaceName,
                                    const char* framework);

// Completes an interface's meta class: makes it known to the dictionary under
// its identifier. E_FAIL for a null meta class, or one whose framework or
// identifier is not the one given.
HRESULT fct_InitMetaObjectItfEpilog(VGTMetaClass* meta, const char* framework, const IID& iid);

// Reads `slot`; when it is null, makes the meta class with `make` under the
// guard (testing the slot again there) and stores it, so that `make` runs
// once however many threads ask at the same time.
template <class Make>
VGTMetaClass* fct_MetaObjectOnce(std::atomic<VGTMetaClass*>& slot, Make make)
{
  VGTMetaClass* meta = slot.load(std::memory_order_acquire);
  if (meta)
    return meta;
  om_guard guard;
  meta = slot.load(std::memory_order_relaxed);
  if (!meta)
  {
    meta = make();
    slot.store(meta, std::memory_order_release);
  }
  return meta;
}
}  // namespace qvf::internal

// Defines what VGTDeclareInterface declares: the interface `Interface`,
// derived from `BaseInterface`, identified by `iid`, of `framework`.
#define VGTImplementInterface(Interface, BaseInterface, iid, framework)                                  \
  [[maybe_unused]] const IID& Interface::ClassId() { return iid; }                                      \
  [[maybe_unused]] const char* Interface::ClassName() { return MetaObject()->GetClassName(); }          \
  VGTMetaClass* Interface::MetaObject()                                                                 \
  {                                                                                                     \
    static std::atomic<VGTMetaClass*> meta{nullptr};                                                   \
    return qvf::internal::fct_MetaObjectOnce(meta, [] {                                                 \
      VGTMetaClass* made =                                                                              \
        qvf::internal::fct_InitMetaObjectItf(iid, BaseInterface::MetaObject(), #Interface, framework); \
      qvf::internal::fct_InitMetaObjectItfEpilog(made, framework, iid);                                 \
      return made;                                                                                      \
    });                                                                                                 \
  }

// Defines what VGTDeclareClass declares: the class `Class`, derived from
// `BaseClass`, lying in `component` (null: its own name), of `framework`,
// identified by `iid` (IID_NULL when handles of other types never need to be
// cast to it).
#define VGTImplementClass(Class, BaseClass, component, framework, iid) \
  VGTImplementClassOfKind(Class, BaseClass, VGTMetaClass::Implementation, component, framework, iid)

// Defines what VGTDeclareClass declares for a data extension: the class
// `Class`, derived from the interface `BaseInterface` that it implements,
// extending the component `extendedComponent`, of `framework`. Its objects
// are made by a create function handed to VGTFillDictionary::Register, which
// calls ToCreateBOA.
#define VGTImplementExtension(Class, BaseInterface, extendedComponent, framework) \
  VGTImplementClassOfKind(Class, BaseInterface, VGTMetaClass::DataExtension, extendedComponent, framework, IID_NULL)

// What both of the above expand to.
#define VGTImplementClassOfKind(Class, BaseClass, kind, component, framework, iid)                                \
  [[maybe_unused]] const IID& Class::ClassId() { return iid; }                                                    \
  [[maybe_unused]] const char* Class::ClassName() { return MetaObject()->GetClassName(); }                        \
  VGTMetaClass* Class::MetaObject()                                                                               \
  {                                                                                                               \
    static std::atomic<VGTMetaClass*> meta{nullptr};                                                             \
    return qvf::internal::fct_MetaObjectOnce(meta, [] {                                                           \
      return qvf::internal::fct_RetrieveMetaObject(#Class, kind, BaseClass::MetaObject(), component, framework,   \
                                                   sizeof(Class), iid);                                           \
    });                                                                                                           \
  }                                                                                                               \
  VGTMetaClass* Class::GetMetaObject() const { return MetaObject(); }                                             \
  const char* Class::IsA() const { return MetaObject()->GetClassName(); }                                         \
  bool Class::IsAKindOf(const char* className) const { return MetaObject()->IsAKindOf(className); }

#endif
