/*
 * Implements small modeler objects whose container queries and reference counts a test can
 * observe.
 */
#include "RZQTestModelerObjects.h"

#include "VGTMetaClass.h"

VGTImplementClass(RZQTestContainer, VGTIYDNContainer, "VGTYDNObject", "Tests", IID_NULL)
VGTImplementClass(RZQTestObject, VGTIYDNObject, "VGTYDNObject", "Tests", IID_NULL)
VGTImplementClass(RZQTestForeignObject, VGTBaseUnknown, "VGTYDNObject", "Tests", IID_NULL)

RZQTestContainer* RZQTestContainer::Create(double resolution)
{
  return new RZQTestContainer(resolution);
}

RZQTestObject* RZQTestObject::Create(RZQTestContainer* container)
{
  return new RZQTestObject(container);
}

VGTIYDNContainer* RZQTestObject::GetContainer(int noReference, int kind) const
{
  // Recorded before the early return, so that refused queries are seen too.
  m_lastNoReference = noReference;
  m_lastKind = kind;
  if (kind != 8 || !m_container)
    return nullptr;
  // With 0 the caller receives a reference to release; otherwise the pointer is borrowed.
  if (noReference == 0)
    m_container->AddRef();
  return m_container;
}

unsigned long RZQTestReferences(VGTBaseUnknown* object)
{
  // Release returns the count left, which equals the count before the call.
  object->AddRef();
  return object->Release();
}
