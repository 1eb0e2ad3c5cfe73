/*
 * Keeps two process-wide tables, one of extensions by component and interface, one of known
 * interfaces, and answers lookups from them. Fill runs a library's registration table, while the
 * lookups call FillPendingModules before they search under the guard. CreateExtension selects
 * matching entries and runs their create functions, and ToCreateBOA reuses or makes one extension
 * and binds it to the implementation.
 */
#include "VGTFillDictionary.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "VGTBaseUnknown.h"
#include "VGTMetaClass.h"

namespace
{
// One extension registered for one interface on one component.
struct ExtensionEntry
{
  std::string component;
  IID iid;
  VGTMetaClass* extension;
  VGTCreateFunction create;
  VGTConditionFunction condition;
  int flag;
};

// The dictionary's tables: made on first use and never destroyed, like the
// meta classes that they point to. Used under the object modeler's guard.
std::vector<ExtensionEntry>& Extensions()
{
  static std::vector<ExtensionEntry>* entries = new std::vector<ExtensionEntry>;
  return *entries;
}

std::vector<VGTMetaClass*>& Interfaces()
{
  static std::vector<VGTMetaClass*>* interfaces = new std::vector<VGTMetaClass*>;
  return *interfaces;
}
}  // namespace

HRESULT VGTFillDictionary::Register(VGTMetaClass* extensionMeta, VGTMetaClass* interfaceMeta,
                                    VGTCreateFunction create, VGTConditionFunction condition, int flag)
{
  if (!extensionMeta || !interfaceMeta || !create || interfaceMeta->GetClassKind() != VGTMetaClass::Interface ||
      interfaceMeta->GetIID() == IID_NULL || !*extensionMeta->GetComponent())
    return E_FAIL;
  const std::string component = extensionMeta->GetComponent();
  const IID& iid = interfaceMeta->GetIID();
  qvf::internal::om_guard guard;
  // A repeated registration succeeds without comparing condition or flag, so those of the first
  // entry stay in force.
  for (const ExtensionEntry& entry : Extensions())
    if (entry.component == component && entry.iid == iid)
      return entry.extension == extensionMeta && entry.create == create ? S_OK : E_FAIL;
  Extensions().push_back({component, iid, extensionMeta, create, condition, flag});
  return S_OK;
}

HRESULT VGTFillDictionary::Register(const IID& iid, VGTMetaClass* interfaceMeta)
{
  if (!interfaceMeta || iid == IID_NULL || interfaceMeta->GetIID() != iid)
    return E_FAIL;
  qvf::internal::om_guard guard;
  for (VGTMetaClass* known : Interfaces())
    if (known->GetIID() == iid)
      return known == interfaceMeta ? S_OK : E_FAIL;
  Interfaces().push_back(interfaceMeta);
  return S_OK;
}

int VGTFillDictionary::Fill(const VGTOMModuleInfo& info)
{
  // std::less orders pointers even when they do not belong to one array, where a plain comparison
  // would be unspecified.
  if (!info.begin || !info.end || std::less<const VGTOMModuleEntry*>()(info.end, info.begin) || *info.begin ||
      *info.end)
    return 0;
  // The guard stays held while the entries run, so a Register called from one takes it again on
  // the same thread.
  qvf::internal::om_guard guard;
  int called = 0;
  // With begin at slot 0 and end at slot 4, slots 1 to 3 are visited; equal markers give no calls.
  for (const VGTOMModuleEntry* slot = info.begin + 1; slot < info.end; ++slot)
    if (*slot)
    {
      (*slot)();
      ++called;
    }
  return called;
}

VGTMetaClass* VGTFillDictionary::FindInterface(const IID& iid)
{
  VGTOMModule::FillPendingModules();
  qvf::internal::om_guard guard;
  for (VGTMetaClass* known : Interfaces())
    if (known->GetIID() == iid)
      return known;
  return nullptr;
}

VGTMetaClass* VGTFillDictionary::FindInterface(const char* interfaceName)
{
  if (!interfaceName)
    return nullptr;
  VGTOMModule::FillPendingModules();
  qvf::internal::om_guard guard;
  for (VGTMetaClass* known : Interfaces())
    if (std::strcmp(known->GetClassName(), interfaceName) == 0)
      return known;
  return nullptr;
}

VGTBaseUnknown* VGTFillDictionary::CreateExtension(VGTBaseUnknown* object, const IID& iid)
{
  if (!object || iid == IID_NULL)
    return nullptr;
  VGTOMModule::FillPendingModules();
  // The candidates are gathered under the guard and made outside it: a
  // create function may query objects in turn.
  std::vector<ExtensionEntry> candidates;
  {
    qvf::internal::om_guard guard;
    // Walking from the object's class to its bases puts derived matches first; within one class,
    // registration order decides.
    for (const VGTMetaClass* meta = object->GetMetaObject(); meta; meta = meta->GetBaseMetaObject())
    {
      if (meta->GetClassKind() != VGTMetaClass::Implementation)
        continue;
      for (const ExtensionEntry& entry : Extensions())
        if (entry.iid == iid && (entry.component == meta->GetClassName() || entry.component == meta->GetComponent()))
          candidates.push_back(entry);
    }
  }
  // Works on copies, so a registration made by a create function cannot invalidate this loop. A
  // null from create moves on to the next candidate.
  for (const ExtensionEntry& entry : candidates)
    if (!entry.condition || entry.condition(object, iid))
      if (VGTBaseUnknown* extension = entry.create(object, nullptr))
        return extension;
  return nullptr;
}

VGTBaseUnknown* ToCreateBOA(VGTBaseUnknown* extended, VGTBaseUnknown* extension, VGTMetaClass* meta,
                            const IID& iid, VGTExtensionCreator creator)
{
  if (!extended || !meta)
    return nullptr;
  // If the given object is itself an extension, the new one is bound to what that extends, which
  // keeps GetImpl a single step.
  VGTBaseUnknown* const implementation = extended->GetImpl();
  if (extension)
  {
    if (extension->GetMetaObject() != meta || extension->GetImpl() != implementation ||
        !meta->HasInterface(iid))
      return nullptr;
    extension->AddRef();
    return extension;
  }
  if (!creator)
    return nullptr;
  VGTBaseUnknown* made = creator();
  if (!made)
    return nullptr;
  // Checked before binding, so the Release of a rejected object drops its only reference and
  // leaves the implementation's count untouched.
  if (made->GetMetaObject() != meta || !meta->HasInterface(iid))
  {
    made->Release();
    return nullptr;
  }
  qvf::internal::fct_BindExtension(made, implementation);
  return made;
}
