/*
 * Implements the base of the modeler's objects, whose state rests on two pointers: the OCCT side
 * and the owning factory. Losing either makes the object null, and the container query, validity
 * report and Impl all follow that.
 */
#include "VGTGeometry.h"

#include "VGTGeoFactory.h"
#include "VGTGeometryImpl.hxx"
#include "VGTMetaClass.h"

const IID IID_VGTGeometry = {0x90295950, 0xff0e, 0x4670, {0xaf, 0xca, 0xaf, 0xd8, 0xf1, 0x3f, 0xae, 0x90}};

VGTImplementClass(VGTGeometry, VGTIYDNObject, "VGTYDNObject", "YDNModeler", IID_VGTGeometry)

VGTGeometry::VGTGeometry(VGTGeometryImpl* impl) : m_impl(impl) {}

VGTGeometry::~VGTGeometry()
{
  // Already null when VGTGeometryAccess::Kill ran earlier; deleting null does nothing.
  delete m_impl;
}

unsigned int VGTGeometry::GetTypeCode() const
{
  return VGTGeometryType;
}

bool VGTGeometry::IsATypeOf(unsigned int type) const
{
  // GetTypeCode is virtual, so derived classes need only override that.
  return VGTIsATypeOf(GetTypeCode(), type);
}

VGTIYDNContainer* VGTGeometry::GetContainer(int noReference, int kind) const
{
  if (kind != 8 || !m_impl || !m_factory)
    return nullptr;
  if (noReference == 0)
    m_factory->AddRef();
  return m_factory;
}

bool VGTGeometry::IsNull() const
{
  return !m_impl || !m_factory;
}

VGTYDNObject_Invalidity VGTGeometry::GetInvalidity() const
{
  return IsNull() ? VGTYDNObjectRemoved : VGTYDNObjectValid;
}

VGTGeometryImpl& VGTGeometry::Impl() const
{
  if (IsNull())
    VGTGeometryError::Raise("the object was removed from its factory", __FILE__, __LINE__);
  return *m_impl;
}
