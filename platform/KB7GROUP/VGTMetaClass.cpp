/*
 * Keeps one list of meta classes, searched by name and guarded by one recursive lock. The
 * functions that make meta classes go through FindOrMake, which answers the entry of that name or
 * appends a new one. Kind and interface queries walk the base pointers from a class up to its
 * root. An interface is made first and then completed by the epilog, which hands it to the
 * dictionary.
 */
#include "VGTMetaClass.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "VGTFillDictionary.h"

namespace
{
// Made on first use and never destroyed, so that the lock and the meta
// classes outlive every static object that may still use them at exit.
std::recursive_mutex& ObjectModelerLock()
{
  static std::recursive_mutex* lock = new std::recursive_mutex;
  return *lock;
}

const char* OrEmpty(const char* text) { return text ? text : ""; }
}  // namespace

// Every meta class made, by name. Used under the object modeler's guard.
class VGTMetaClassRegistry
{
public:
  static VGTMetaClass* Find(const char* name)
  {
    for (VGTMetaClass* meta : Classes())
      if (meta->m_name == name)
        return meta;
    return nullptr;
  }

  static VGTMetaClass* FindOrMake(const char* name, int kind, VGTMetaClass* base, const char* component,
                                  const char* framework, std::size_t size, const IID& iid)
  {
    if (!name || !*name)
      return nullptr;
    // Held over both the search and the append, so that two threads cannot both miss the name and
    // add it twice. The caller may hold the lock already, as fct_MetaObjectOnce does.
    qvf::internal::om_guard guard;
    // The first registration wins: when the name exists, the other arguments are ignored, even if
    // they differ from the stored values.
    if (VGTMetaClass* meta = Find(name))
      return meta;
    Classes().push_back(new VGTMetaClass(name, kind, base, component, framework, size, iid));
    return Classes().back();
  }

private:
  static std::vector<VGTMetaClass*>& Classes()
  {
    static std::vector<VGTMetaClass*>* classes = new std::vector<VGTMetaClass*>;
    return *classes;
  }
};

VGTMetaClass::VGTMetaClass(const char* name, int kind, VGTMetaClass* base, const char* component,
                           const char* framework, std::size_t size, const IID& iid)
  : m_name(name), m_kind(kind), m_base(base), m_component(OrEmpty(component)), m_framework(OrEmpty(framework)),
    m_size(size), m_iid(iid)
{
  // A class lies in its own component unless it names another one.
  if (m_component.empty() && kind == Implementation)
    m_component = m_name;
}

bool VGTMetaClass::IsAKindOf(const char* className) const
{
  if (!className)
    return false;
  for (const VGTMetaClass* meta = this; meta; meta = meta->m_base)
    if (meta->m_name == className)
      return true;
  return false;
}

bool VGTMetaClass::HasInterface(const IID& iid) const
{
  // Classes without an identifier carry IID_NULL, so without this test they would match it.
  if (iid == IID_NULL)
    return false;
  for (const VGTMetaClass* meta = this; meta; meta = meta->m_base)
    if (meta->m_iid == iid)
      return true;
  return false;
}

VGTMetaClass* VGTMetaClass::Find(const char* className)
{
  if (!className)
    return nullptr;
  qvf::internal::om_guard guard;
  return VGTMetaClassRegistry::Find(className);
}

namespace qvf::internal
{
om_guard::om_guard() { ObjectModelerLock().lock(); }

om_guard::~om_guard() { ObjectModelerLock().unlock(); }

VGTMetaClass* fct_RetrieveMetaObject(const char* className, int kind, VGTMetaClass* base, const char* component,
                                     const char* framework, std::size_t size, const IID& iid)
{
  return VGTMetaClassRegistry::FindOrMake(className, kind, base, component, framework, size, iid);
}

VGTMetaClass* fct_InitMetaObjectItf(const IID& iid, VGTMetaClass* base, const char* interfaceName,
                                    const char* framework)
{
  return VGTMetaClassRegistry::FindOrMake(interfaceName, VGTMetaClass::Interface, base, nullptr, framework, 0, iid);
}

HRESULT fct_InitMetaObjectItfEpilog(VGTMetaClass* meta, const char* framework, const IID& iid)
{
  // FindOrMake may have answered an older entry of the same name, so its identifier and framework
  // are compared before it is registered. OrEmpty mirrors the constructor: a null framework was
  // stored as an empty text.
  if (!meta || meta->GetIID() != iid || std::strcmp(meta->GetFramework(), OrEmpty(framework)) != 0)
    return E_FAIL;
  return VGTFillDictionary::Register(iid, meta);
}
}  // namespace qvf::internal
