// The container utilities: body copies, container walks, the factory behind a
// feature and the hidden-seam switch.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>

#include "RZQMoYDNContainer.h"
#include "RZQTestFactory.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTIGeometricContainer.h"
#include "VGTListPtrVGTCell.h"
#include "VGTMathTransformation.h"
#include "VGTMetaClass.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTYDNTopSolidCuboid.h"

namespace
{
// A box body between the corners, made by the cuboid operator.
VGTBody* Cuboid(VGTGeoFactory* factory, const VGTMathPoint& low, const VGTMathPoint& high)
{
  // The result exists only after Run() and has to be fetched before the operator is released. The
  // body itself stays usable afterwards, as the callers rely on.
  VGTYDNTopSolidCuboid* cuboid = VGTYDNTopCreateSolidCuboid(factory, nullptr, low, high);
  cuboid->Run();
  VGTBody* body = cuboid->GetResult(1);
  cuboid->Release();
  return body;
}

// No density is set, so the mass is the volume: 1000 for a box of side 10.
double Volume(VGTBody* body)
{
  GProp_GProps properties;
  BRepGProp::VolumeProperties(VGTShapeOf(body), properties);
  return properties.Mass();
}

// The exact bounds of the body: xmin, ymin, zmin, xmax, ymax, zmax.
std::array<double, 6> Bounds(VGTBody* body)
{
  Bnd_Box box;
  // The two false flags leave out the triangulation and the shape tolerances. Tolerances would
  // widen the box, and the comparisons to 1e-6 need the bounds of the geometry itself.
  BRepBndLib::AddOptimal(VGTShapeOf(body), box, false, false);
  std::array<double, 6> b{};
  // Get() throws on a void box, so the body must have some geometry.
  box.Get(b[0], b[1], b[2], b[3], b[4], b[5]);
  return b;
}

// Every cell of the body, of every dimension.
VGTListPtrVGTCell AllCells(VGTBody* body)
{
  VGTListPtrVGTCell cells;
  VGTListPtrVGTCell more;
  // Dimension 0 stands for vertices, 1 for edges, 2 for faces and 3 for volumes.
  for (int dimension = 0; dimension <= 3; ++dimension)
  {
    body->GetAllCells(more, dimension);
    cells.Append(more);
  }
  return cells;
}

// Gives each test a fresh factory and configuration. The destructor body runs before the members
// are destroyed, so the configuration is released while the factory still exists.
class Configured : public ::testing::Test
{
protected:
  ~Configured() override { config->Release(); }
  RZQTestFactory factory;
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
};
} // namespace

using RZQMoYDNContainerCopyTest = Configured;

TEST_F(RZQMoYDNContainerCopyTest, CopiesAreNewBodiesMovedAsAsked)
{
  struct Case
  {
    const char* name;
    // False passes a null pointer, which is a different input from the identity in the last row,
    // though both must leave the copy in place.
    bool transformed;
    VGTMathVector translation;
    // Only x is moved: the box from 0 to 10 shifted by 20 lies between 20 and 30, while y and z
    // keep their bounds.
    double xLow, xHigh;
  };
  const Case cases[] = {
    {"translated by (20, 0, 0)", true, VGTMathVector(20.0, 0.0, 0.0), 20.0, 30.0},
    {"no transformation", false, VGTMathVector(), 0.0, 10.0},
    {"identity transformation", true, VGTMathVector(), 0.0, 10.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTBody* box = Cuboid(factory, VGTMathPoint(0, 0, 0), VGTMathPoint(10, 10, 10));
    // Listed before the copy is made, so that it describes the untouched input for both
    // comparisons below.
    const VGTListPtrVGTCell inputCells = AllCells(box);
    VGTMathTransformation transformation(c.translation);
    VGTBody* copy = nullptr;
    ASSERT_EQ(1, RZQMoYDNContainer::CopyBody(factory, config, box, c.transformed ? &transformation : nullptr, &copy));
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(box, copy);
    // The copy has mode 8, while the input must still have mode 0 at the end of the round.
    EXPECT_EQ(8, copy->GetMode());
    // The cast turns the test's factory object into a container pointer that can be compared with
    // the answer.
    EXPECT_EQ(static_cast<VGTIYDNContainer*>(factory), copy->GetContainer(1, 8));
    EXPECT_NEAR(1000.0, Volume(copy), 1e-6);
    const std::array<double, 6> b = Bounds(copy);
    // Index 0 is the lower and 3 the upper x bound; 1 is the lower y and 5 the upper z.
    EXPECT_NEAR(c.xLow, b[0], 1e-6);
    EXPECT_NEAR(c.xHigh, b[3], 1e-6);
    EXPECT_NEAR(0.0, b[1], 1e-6);
    EXPECT_NEAR(10.0, b[5], 1e-6);
    // Nothing of the copy is the input's: not a cell, not a shape.
    const VGTListPtrVGTCell copyCells = AllCells(copy);
    EXPECT_EQ(inputCells.Size(), copyCells.Size());
    // These lists count from 1 to Size() inclusive.
    for (int i = 1; i <= copyCells.Size(); ++i)
    {
      EXPECT_FALSE(box->Contains(copyCells[i])) << "cell " << i;
      // The TShape is compared because two shapes with different locations can still share one
      // TShape. A copy that only relocated the input's shape would have the right bounds and fail
      // here.
      for (int j = 1; j <= inputCells.Size(); ++j)
        EXPECT_NE(VGTShapeOf(inputCells[j]).TShape(), VGTShapeOf(copyCells[i]).TShape());
    }
    // The input is as it was.
    EXPECT_EQ(0, box->GetMode());
    EXPECT_NEAR(1000.0, Volume(box), 1e-6);
    EXPECT_NEAR(0.0, Bounds(box)[0], 1e-6);
    EXPECT_EQ(inputCells.Size(), AllCells(box).Size());
  }
}

TEST_F(RZQMoYDNContainerCopyTest, CopiesIntoAnotherFactory)
{
  // With two factories it shows that the copy goes into the factory passed as first argument, not
  // into the one that owns the input.
  RZQTestFactory target;
  VGTBody* sphere = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeSphere(5.0).Shape());
  // A quarter turn about the z axis, which runs through the sphere's centre, so the volume must
  // stay the same.
  const VGTMathTransformation turn(M_PI / 2, VGTMathLine(VGTMathPoint(0, 0, 0), VGTMathPoint(0, 0, 1)));
  // CopyBody() takes a pointer to a non-const transformation, hence the copy of the constant.
  VGTMathTransformation moved = turn;
  VGTBody* copy = nullptr;
  ASSERT_EQ(1, RZQMoYDNContainer::CopyBody(target, config, sphere, &moved, &copy));
  EXPECT_EQ(static_cast<VGTIYDNContainer*>(target), copy->GetContainer(1, 8));
  // The tolerance is relative: the sphere's volume is about 523.6, so about 0.0005 is allowed.
  EXPECT_NEAR(Volume(sphere), Volume(copy), 1e-6 * Volume(sphere));
  // One body on each side means that no intermediate copy stayed behind in the source or the
  // target.
  EXPECT_EQ(1, RZQMoYDNContainer::CountAllBodies(factory));
  EXPECT_EQ(1, RZQMoYDNContainer::CountAllBodies(target));
}

TEST_F(RZQMoYDNContainerCopyTest, RefusalsAnswerZero)
{
  VGTBody* box = Cuboid(factory, VGTMathPoint(0, 0, 0), VGTMathPoint(10, 10, 10));
  // A non-null start value lets the check tell an untouched out-parameter from one that was set to
  // null.
  VGTBody* marker = box;
  // No out-parameter, or no body: 0 and the out-parameter untouched.
  EXPECT_EQ(0, RZQMoYDNContainer::CopyBody(factory, config, box, nullptr, nullptr));
  EXPECT_EQ(0, RZQMoYDNContainer::CopyBody(factory, config, nullptr, nullptr, &marker));
  EXPECT_EQ(box, marker);
  // No datumiser (null or closed factory, removed body) or a failed run
  // (singular transformation): 0 and out null.
  VGTGeoFactory* closed = VGTCreateYDNContainer();
  // Made before the close, so that a reference keeps the object alive and its pointer can still be
  // passed below.
  VGTGeoFactory_var keep(closed);
  VGTCloseYDNContainer(closed);
  VGTBody* removed = Cuboid(factory, VGTMathPoint(0, 0, 0), VGTMathPoint(1, 1, 1));
  // Asserted, because with a live body the row for a removed one would test nothing and the final
  // count would be 2.
  ASSERT_TRUE(factory->Remove(removed, 1));
  // The last matrix row is zero, so the determinant is 1 * 1 * 0 = 0 and the box would be
  // flattened to z = 0.
  VGTMathTransformation flat(VGTMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, 0), VGTMathVector());
  struct Case
  {
    const char* name;
    VGTGeoFactory* target;
    VGTBody* body;
    VGTMathTransformation* transformation;
  };
  // Each row spoils one argument and keeps the others usable, so the 0 can be traced to that
  // argument.
  const Case cases[] = {
    {"null factory", nullptr, box, nullptr},
    {"closed factory", closed, box, nullptr},
    {"removed body", factory, removed, nullptr},
    {"singular transformation", factory, box, &flat},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Starts non-null, so a null afterwards was written by CopyBody().
    VGTBody* copy = box;
    EXPECT_EQ(0, RZQMoYDNContainer::CopyBody(c.target, config, c.body, c.transformation, &copy));
    EXPECT_EQ(nullptr, copy);
  }
  // Only box is left: the removed body is gone and the failed runs left no partial copy.
  EXPECT_EQ(1, RZQMoYDNContainer::CountAllBodies(factory));
}

TEST(RZQMoYDNContainerWalkTest, CountsAndListsTheBodies)
{
  RZQTestFactory factory;
  VGTBody* a = Cuboid(factory, VGTMathPoint(0, 0, 0), VGTMathPoint(1, 1, 1));
  VGTBody* b = Cuboid(factory, VGTMathPoint(5, 0, 0), VGTMathPoint(6, 1, 1));
  VGTBody* c = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeSphere(2.0).Shape());
  EXPECT_EQ(3, RZQMoYDNContainer::CountAllBodies(factory));
  EXPECT_EQ(3, RZQMoYDNContainer::CountAllByType(factory, VGTBodyType));
  // Six faces for each box and a single one for the sphere, 13 in all.
  EXPECT_EQ(6 + 6 + 1, RZQMoYDNContainer::CountAllByType(factory, VGTFaceType));
  // No object in the factory has this type, which gives 0 rather than a failure.
  EXPECT_EQ(0, RZQMoYDNContainer::CountAllByType(factory, 0x12345678u));

  VGTListPtrVGTBody bodies;
  // The list is filled beforehand to show that GetAllBodies() appends: 2 entries plus 3 bodies
  // make 5. Earlier entries, even a null, stay in front, and b is listed again although it is
  // already there.
  bodies.Append(nullptr);
  bodies.Append(b);
  RZQMoYDNContainer::GetAllBodies(factory, bodies);
  ASSERT_EQ(5, bodies.Size());
  EXPECT_EQ(nullptr, bodies[1]);
  EXPECT_EQ(b, bodies[2]);
  // The walk gives the bodies in the order in which they were created.
  EXPECT_EQ(a, bodies[3]);
  EXPECT_EQ(b, bodies[4]);
  EXPECT_EQ(c, bodies[5]);

  // A removed body is no longer walked.
  ASSERT_TRUE(factory->Remove(b, 1));
  EXPECT_EQ(2, RZQMoYDNContainer::CountAllBodies(factory));

  // A null container: 0, and the list as it was.
  EXPECT_EQ(0, RZQMoYDNContainer::CountAllBodies(nullptr));
  EXPECT_EQ(0, RZQMoYDNContainer::CountAllByType(nullptr, VGTBodyType));
  RZQMoYDNContainer::GetAllBodies(nullptr, bodies);
  EXPECT_EQ(5, bodies.Size());
}

namespace
{
// A feature container answering the geometric-container interface with
// three objects, the second of which is given.
class TestGeometricContainer : public VGTIGeometricContainer
{
  VGTDeclareClass(TestGeometricContainer)
  explicit TestGeometricContainer(VGTBaseUnknown* second) : m_second(second) {}
  // Each non-null pointer handed out carries a reference that the caller must release. The new
  // first object brings its initial one, and the second gets one added.
  void GetContainers(VGTBaseUnknown*& first, VGTBaseUnknown*& second, VGTBaseUnknown*& third) const override
  {
    first = new TestGeometricContainer(nullptr);
    second = m_second;
    // Assigning the smart pointer to a plain one counts nothing. Without AddRef() the caller's
    // release would use up the reference held by m_second.
    if (second)
      second->AddRef();
    third = nullptr;
  }

private:
  // Private, so these objects cannot live on the stack or be deleted from outside; they end
  // through Release().
  ~TestGeometricContainer() override = default;
  // Holds a reference as long as this container lives, which is why a row of the table below
  // raises the factory's count.
  VGTBaseUnknown_var m_second;
};

// A container that answers no geometric-container interface.
class TestPlainContainer : public VGTBaseUnknown
{
  VGTDeclareClass(TestPlainContainer)
private:
  ~TestPlainContainer() override = default;
};

class TestFeature : public VGTISpecObject
{
  VGTDeclareClass(TestFeature)
  explicit TestFeature(VGTBaseUnknown* container) : m_container(container) {}
  VGTBaseUnknown* GetFeatContainer() const override
  {
    // The caller owns the returned reference, as with GetContainers(). A feature without a
    // container answers null.
    if (m_container)
      m_container->AddRef();
    return m_container;
  }

private:
  ~TestFeature() override = default;
  VGTBaseUnknown_var m_container;
};
} // namespace

VGTImplementClass(TestGeometricContainer, VGTIGeometricContainer, nullptr, "RZQTests", IID_NULL)
VGTImplementClass(TestPlainContainer, VGTBaseUnknown, nullptr, "RZQTests", IID_NULL)
VGTImplementClass(TestFeature, VGTISpecObject, nullptr, "RZQTests", IID_NULL)

TEST(RZQMoYDNContainerFeatureTest, FindsTheFactoryBehindAFeature)
{
  RZQTestFactory factory;
  // The count can be read only by changing it: AddRef() answers the new count, so one less is the
  // count before, and Release() restores it. With 3 references, AddRef() gives 4 and the result is
  // 3.
  const auto references = [&] {
    const unsigned long count = factory->AddRef() - 1;
    factory->Release();
    return count;
  };
  // Read before the table is built, because its last row already takes a reference to the factory.
  const unsigned long baseline = references();
  VGTBaseUnknown* notAFactory = new TestPlainContainer;
  struct Case
  {
    const char* name;
    VGTBaseUnknown* container; // given to the feature (the case holds a reference)
    bool expectFactory;
  };
  // The rows go one step further each time: container, interface, second object, factory. All but
  // the last stop at a different step and must give null.
  const Case cases[] = {
    {"no container", nullptr, false},
    {"a container without the interface", new TestPlainContainer, false},
    {"no second object", new TestGeometricContainer(nullptr), false},
    {"a second object that is no factory", new TestGeometricContainer(notAFactory), false},
    {"the factory second", new TestGeometricContainer(factory), true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Read while the row's container exists, so the reference it holds is in both counts and
    // cancels out.
    const unsigned long before = references();
    {
      VGTISpecObject* raw = new TestFeature(c.container);
      VGTISpecObject_var feature;
      // Attach() takes over the reference that new created without adding another, so the feature
      // is destroyed at the end of the block.
      feature.Attach(raw);
      // The answer holds a reference of its own until the block ends, so the count is compared
      // only after the closing brace.
      VGTGeoFactory_var found = RZQMoYDNContainer::GetGeomFactory(feature);
      EXPECT_EQ(c.expectFactory ? static_cast<VGTGeoFactory*>(factory) : nullptr, static_cast<VGTGeoFactory*>(found));
    }
    // Every reference taken on the way was given back.
    EXPECT_EQ(before, references());
    // Gives up the table's own reference; for the last row this also frees the container's hold on
    // the factory.
    if (c.container)
      c.container->Release();
  }
  notAFactory->Release();
  EXPECT_EQ(baseline, references());
  // An empty feature pointer is accepted and gives an empty factory pointer.
  EXPECT_FALSE(RZQMoYDNContainer::GetGeomFactory(VGTISpecObject_var()));
}

TEST(RZQMoYDNContainerHiddenSeamTest, TheSwitchIsPerFactoryAndOnlyTurnsOn)
{
  RZQTestFactory first;
  RZQTestFactory second;
  EXPECT_EQ(0, RZQMoYDNContainer::IsHiddenSeamActive(first));
  RZQMoYDNContainer::SetHiddenSeamActive(first);
  // Called twice to show that it sets the switch and does not toggle it: the answer is still 1.
  RZQMoYDNContainer::SetHiddenSeamActive(first);
  EXPECT_EQ(1, RZQMoYDNContainer::IsHiddenSeamActive(first));
  EXPECT_EQ(0, RZQMoYDNContainer::IsHiddenSeamActive(second));
  // A null factory is accepted by both calls, and asking about it gives 0 even after the attempt
  // to set it.
  RZQMoYDNContainer::SetHiddenSeamActive(nullptr);
  EXPECT_EQ(0, RZQMoYDNContainer::IsHiddenSeamActive(nullptr));
}
