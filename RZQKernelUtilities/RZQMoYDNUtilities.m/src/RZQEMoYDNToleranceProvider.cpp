#include "RZQEMoYDNToleranceProvider.h"

#include <atomic>

#include "VGTFillDictionary.h"
#include "VGTIYDNContainer.h"
#include "VGTIYDNObject.h"
#include "VGTMetaClass.h"

namespace
{
// Null at load; made on first use (MetaObject).
std::atomic<VGTMetaClass*> sMetaObject{nullptr};

// The creator handed to ToCreateBOA: one zero-filled extension object from
// the class allocator, or null when memory runs out.
VGTBaseUnknown* CreateToleranceProvider()
{
  return new RZQEMoYDNToleranceProvider;
}
}  // namespace

RZQEMoYDNToleranceProvider::~RZQEMoYDNToleranceProvider() = default;

const VGTTolerance* RZQEMoYDNToleranceProvider::FindTolerance()
{
  VGTBaseUnknown* const extended = GetImpl();
  const VGTIYDNContainer_var container(extended);
  if (container)
    return container->GetToleranceObject();
  const VGTIYDNObject_var object(extended);
  if (!object)
    return nullptr;
  VGTIYDNContainer* const owner = object->GetContainer(0, 8);
  if (!owner)
    return nullptr;
  const VGTTolerance* const tolerance = owner->GetToleranceObject();
  owner->Release();
  return tolerance;
}

const VGTTolerance* RZQEMoYDNToleranceProvider::GetTolerance()
{
  return FindTolerance();
}

VGTMetaClass* RZQEMoYDNToleranceProvider::GetMetaObject() const
{
  return MetaObject();
}

const char* RZQEMoYDNToleranceProvider::IsA() const
{
  return MetaObject()->GetClassName();
}

bool RZQEMoYDNToleranceProvider::IsAKindOf(const char* className) const
{
  return MetaObject()->IsAKindOf(className);
}

// Read without the guard; made under it, after a second read, when still
// null.
VGTMetaClass* RZQEMoYDNToleranceProvider::MetaObject()
{
  return qvf::internal::fct_MetaObjectOnce(sMetaObject, [] {
    return qvf::internal::fct_RetrieveMetaObject("RZQEMoYDNToleranceProvider", 4,
                                                 RZQIUtToleranceProvider::MetaObject(), "VGTYDNObject",
                                                 "RZQKernelUtilities", sizeof(RZQEMoYDNToleranceProvider));
  });
}

VGTBaseUnknown* CreateBOARZQIUtToleranceProviderRZQEMoYDNToleranceProvider(VGTBaseUnknown* extended,
                                                                           VGTBaseUnknown* extension)
{
  return ToCreateBOA(extended, extension, RZQEMoYDNToleranceProvider::MetaObject(), IID_RZQIUtToleranceProvider,
                     CreateToleranceProvider);
}
