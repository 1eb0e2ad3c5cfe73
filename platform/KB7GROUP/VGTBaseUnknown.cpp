/*
 * Implements reference counting, identity and interface queries for the root object class. A query
 * is answered first from the object's own meta class chain, then, on an extension, by the object
 * it extends, and otherwise through the dictionary. A name that the chain does not hold is turned
 * into an identifier and queried again. A successful query leaves the caller with one reference to
 * give back through Release.
 */
#include "VGTBaseUnknown.h"

#include <cstdlib>
#include <cstring>

#include "VGTFillDictionary.h"
#include "VGTMetaClass.h"

VGTBaseUnknown::VGTBaseUnknown() : m_references(1), m_extended(nullptr) {}

VGTBaseUnknown::VGTBaseUnknown(const VGTBaseUnknown& other) : IDispatch(other), m_references(1), m_extended(nullptr)
{
}

VGTBaseUnknown& VGTBaseUnknown::operator=(const VGTBaseUnknown&)
{
  return *this;
}

VGTBaseUnknown::~VGTBaseUnknown()
{
  // Gives back the reference taken in fct_BindExtension, which destroys the extended object too if
  // it was the last one.
  if (m_extended)
    m_extended->Release();
}

HRESULT VGTBaseUnknown::QueryInterface(const IID& iid, void** object)
{
  if (!object)
    return E_FAIL;
  *object = nullptr;
  // IID_IUnknown is answered before any forwarding, so an extension and its extended object give
  // different pointers for it; IsEqual is the test for sameness.
  if (iid == IID_IUnknown || GetMetaObject()->HasInterface(iid))
  {
    AddRef();
    *object = this;
    return S_OK;
  }
  // An extension answers for the object that it extends.
  if (m_extended)
    return m_extended->QueryInterface(iid, object);
  // The extension arrives with the caller's reference already counted, so no AddRef follows.
  VGTBaseUnknown* extension = VGTFillDictionary::CreateExtension(this, iid);
  if (!extension)
    return E_NOINTERFACE;
  *object = extension;
  return S_OK;
}

unsigned long VGTBaseUnknown::AddRef()
{
  return ++m_references;
}

unsigned long VGTBaseUnknown::Release()
{
  // The count is kept in a local because the member is gone once the object is deleted.
  const unsigned long remaining = --m_references;
  if (remaining == 0)
    delete this;
  return remaining;
}

HRESULT VGTBaseUnknown::GetTypeInfoCount(unsigned int* count)
{
  if (count)
    *count = 0;
  return E_NOTIMPL;
}

HRESULT VGTBaseUnknown::GetTypeInfo(unsigned int, unsigned long, void** typeInfo)
{
  if (typeInfo)
    *typeInfo = nullptr;
  return E_NOTIMPL;
}

HRESULT VGTBaseUnknown::GetIDsOfNames(const IID&, char**, unsigned int, unsigned long, long*)
{
  return E_NOTIMPL;
}

HRESULT VGTBaseUnknown::Invoke(long, const IID&, unsigned long, unsigned short, void*, void*, void*, unsigned int*)
{
  return E_NOTIMPL;
}

HRESULT VGTBaseUnknown::QueryInterface(const char* interfaceName, void** object)
{
  if (!object)
    return E_FAIL;
  *object = nullptr;
  if (!interfaceName)
    return E_NOINTERFACE;
  if (GetMetaObject()->IsAKindOf(interfaceName))
  {
    AddRef();
    *object = this;
    return S_OK;
  }
  if (m_extended)
    return m_extended->QueryInterface(interfaceName, object);
  const VGTMetaClass* known = VGTFillDictionary::FindInterface(interfaceName);
  return known ? QueryInterface(known->GetIID(), object) : E_NOINTERFACE;
}

VGTMetaClass* VGTBaseUnknown::GetMetaObject() const
{
  return MetaObject();
}

const char* VGTBaseUnknown::IsA() const
{
  return GetMetaObject()->GetClassName();
}

bool VGTBaseUnknown::IsAKindOf(const char* className) const
{
  return GetMetaObject()->IsAKindOf(className);
}

VGTBaseUnknown* VGTBaseUnknown::GetImpl() const
{
  // One step is enough for extensions made by ToCreateBOA, which binds them to an implementation
  // and not to another extension.
  return m_extended ? m_extended : const_cast<VGTBaseUnknown*>(this);
}

bool VGTBaseUnknown::IsNull() const
{
  return false;
}

bool VGTBaseUnknown::IsEqual(VGTBaseUnknown* other) const
{
  return other && other->GetImpl() == GetImpl();
}

bool VGTBaseUnknown::ChangeComponentState(int, int, const void*)
{
  return false;
}

const IID& VGTBaseUnknown::ClassId()
{
  return IID_VGTBaseUnknown;
}

const char* VGTBaseUnknown::ClassName()
{
  return MetaObject()->GetClassName();
}

VGTMetaClass* VGTBaseUnknown::MetaObject()
{
  static std::atomic<VGTMetaClass*> meta{nullptr};
  return qvf::internal::fct_MetaObjectOnce(meta, [] {
    VGTMetaClass* made = qvf::internal::fct_InitMetaObjectItf(IID_VGTBaseUnknown, nullptr, "VGTBaseUnknown", "KB7GROUP");
    qvf::internal::fct_InitMetaObjectItfEpilog(made, "KB7GROUP", IID_VGTBaseUnknown);
    return made;
  });
}

void* VGTBaseUnknown::operator new(std::size_t size) noexcept
{
  // Because this operator is noexcept, a null result makes the new expression skip the constructor
  // and give null.
  return std::calloc(1, size);
}

void VGTBaseUnknown::operator delete(void* memory) noexcept
{
  std::free(memory);
}

namespace qvf::internal
{
void fct_BindExtension(VGTBaseUnknown* extension, VGTBaseUnknown* extended)
{
  // A self-binding would hold its own last reference and never be destroyed; a second binding
  // would lose the reference held on the first object.
  if (!extension || !extended || extension == extended || extension->m_extended)
    return;
  extended->AddRef();
  extension->m_extended = extended;
}
}  // namespace qvf::internal
