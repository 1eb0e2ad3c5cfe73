#ifndef RZQTestModelerObjects_H
#define RZQTestModelerObjects_H

#include "VGTIYDNContainer.h"
#include "VGTIYDNObject.h"
#include "VGTTolerance.h"

// Stand-ins for modeler objects until the modeler's factories exist: a
// container with its tolerance object, an object that lies in a container
// (or in none), and an object of the modeler's component that answers
// neither modeler interface. Each is made with one reference, which the test
// gives back with Release.

class RZQTestContainer : public VGTIYDNContainer
{
  VGTDeclareClass(RZQTestContainer)

  static RZQTestContainer* Create(double resolution);

  const VGTTolerance* GetToleranceObject() const override { return &m_tolerance; }
  VGTIYDNContainer* GetContainer(int, int) const override { return nullptr; }
  VGTIYDNObject* Next(const VGTIYDNObject*, unsigned int) const override { return nullptr; }

private:
  explicit RZQTestContainer(double resolution) : m_tolerance(resolution) {}
  ~RZQTestContainer() override = default;

  VGTTolerance m_tolerance;
};

// An object in `container` (null: in none). It holds no reference on its
// container, as objects do not on their factory: the test keeps the container
// alive. It records the arguments of the last container query.
class RZQTestObject : public VGTIYDNObject
{
  VGTDeclareClass(RZQTestObject)

  static RZQTestObject* Create(RZQTestContainer* container);

  VGTIYDNContainer* GetContainer(int noReference, int kind) const override;

  int LastNoReference() const { return m_lastNoReference; }
  int LastKind() const { return m_lastKind; }

private:
  explicit RZQTestObject(RZQTestContainer* container) : m_container(container) {}
  ~RZQTestObject() override = default;

  RZQTestContainer* m_container;
  mutable int m_lastNoReference = -1;
  mutable int m_lastKind = -1;
};

// Lies in the component "VGTYDNObject" but is no modeler object.
class RZQTestForeignObject : public VGTBaseUnknown
{
  VGTDeclareClass(RZQTestForeignObject)

  static RZQTestForeignObject* Create() { return new RZQTestForeignObject; }

private:
  RZQTestForeignObject() = default;
  ~RZQTestForeignObject() override = default;
};

// The number of references the object holds now.
unsigned long RZQTestReferences(VGTBaseUnknown* object);

#endif
