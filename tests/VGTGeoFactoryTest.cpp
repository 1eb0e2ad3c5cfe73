// The modeler's factories: their lengths, the objects they own (tags, walks
// by type, the container query), removal with flags 0 and 1, and closing a
// factory while objects and handles to them are still alive. Leaks and reads
// of freed memory show under the sanitizers the tests run with.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>

#include "RZQTestFactory.h"
#include "VGTGeoFactoryImpl.hxx"
#include "RZQTestModelerObjects.h"
#include "VGTCircle.h"
#include "VGTCylinder.h"
#include "VGTLine.h"
#include "VGTMathPlane.h"
#include "VGTOCCTBridge.h"
#include "VGTPlane.h"
#include "VGTPoint.h"

namespace
{
// A cylinder of radius 2 about z, and a quarter of it trimmed from it: the
// trimmed surface is built on the cylinder once its underlying link was
// asked.
struct TrimmedCylinder
{
  // Declared before quarter because members are initialised in declaration order and quarter's
  // initialiser reads it. The default gp_Ax3 puts the axis along z through the origin.
  Handle(Geom_CylindricalSurface) basis = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  // On a cylinder u is the angle and v the height, so this keeps the angles from 0 to a quarter
  // turn and the heights from 0 to 5.
  Handle(Geom_RectangularTrimmedSurface) quarter = new Geom_RectangularTrimmedSurface(basis, 0.0, M_PI / 2, 0.0, 5.0);
};
}  // namespace

// Both lengths scale with the tolerance: the infinite length is 1e13 times the resolution and the
// model size 1e9 times. With 0.001 that gives 1e10 and 1e6, with 0.01 it gives 1e11 and 1e7.
TEST(VGTGeoFactoryTest, LengthsFollowTheResolution)
{
  const struct
  {
    double tolerance;
    double resolution;
    double infinity;
    double modelSize;
  } cases[] = {
    {0.001, 0.001, 1.0e10, 1.0e6},
    {0.01, 0.01, 1.0e11, 1.0e7},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.tolerance);
    RZQTestFactory factory(c.tolerance);
    ASSERT_TRUE(factory);
    EXPECT_DOUBLE_EQ(factory->GetResolution(0), c.resolution);
    EXPECT_DOUBLE_EQ(factory->GetResolution(1), c.resolution);
    EXPECT_DOUBLE_EQ(factory->GetToleranceObject()->GetResolution(), c.resolution);
    EXPECT_DOUBLE_EQ(factory->GetInfinite(), c.infinity);
    EXPECT_DOUBLE_EQ(factory->GetModelSize(), c.modelSize);
    EXPECT_FALSE(factory->IsNull());
    // A factory lies in no container, so it answers null to the very arguments with which an
    // object it owns answers the factory.
    EXPECT_EQ(factory->GetContainer(1, 8), nullptr);
  }
  RZQTestFactory byDefault;
  EXPECT_DOUBLE_EQ(byDefault->GetResolution(), 0.001);
}

TEST(VGTGeoFactoryTest, ToleranceThatIsNoPositiveNumberMakesNoFactory)
{
  // The last two values need a check beyond the sign: NaN compares false with every number, so a
  // plain "<= 0" lets it through, and infinity is positive.
  for (double tolerance : {0.0, -0.001, std::nan(""), std::numeric_limits<double>::infinity()})
  {
    SCOPED_TRACE(tolerance);
    // The creating function is called directly because its null result is what is tested. Nothing
    // is made, so there is nothing to close.
    EXPECT_EQ(VGTCreateYDNContainer(tolerance), nullptr);
  }
}

TEST(VGTGeoFactoryTest, ObjectsAnswerTheirFactoryWithTheReferenceAsked)
{
  RZQTestFactory factory;
  VGTLine* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  ASSERT_TRUE(line);
  // The counts below are compared with this one, so the test does not depend on how many
  // references the factory wrapper and the objects hold themselves.
  const unsigned long before = RZQTestReferences(factory);

  // With 1 as first argument the pointer is lent: the count stays as it was and the caller must
  // not release it.
  EXPECT_EQ(line->GetContainer(1, 8), factory);
  EXPECT_EQ(RZQTestReferences(factory), before);

  // With 0 as first argument the caller receives a reference of its own and has to give it back.
  // Without the Release below, the last count of this test would be one too high.
  VGTIYDNContainer* owner = line->GetContainer(0, 8);
  EXPECT_EQ(owner, factory);
  EXPECT_EQ(RZQTestReferences(factory), before + 1);
  owner->Release();

  // 8 is the kind that a container query answers. The numbers next to it must give null even when
  // a reference is asked for, and must leave the count untouched, since a caller that gets null
  // has nothing to release.
  for (int kind : {0, 1, 7, 9})
    EXPECT_EQ(line->GetContainer(0, kind), nullptr) << kind;
  EXPECT_EQ(RZQTestReferences(factory), before);

  // The library reaches the factory through handles cast from the container.
  const VGTGeoFactory_var cast(line->GetContainer(1, 8));
  EXPECT_EQ(cast, factory);
  const VGTIYDNObject_var asObject(line);
  EXPECT_TRUE(asObject);
  // The cast to the base class hides the static type, so the handle has to find the container
  // interface from the object itself.
  const VGTIYDNContainer_var asContainer(static_cast<VGTBaseUnknown*>(factory));
  EXPECT_EQ(asContainer, factory);
  // A line is an object but no container, so the handle made from it comes out empty instead of
  // holding a wrongly typed pointer.
  EXPECT_FALSE(VGTIYDNContainer_var(line));
}

TEST(VGTGeoFactoryTest, TagsAndWalksGoInCreationOrder)
{
  RZQTestFactory factory;
  VGTPoint* p1 = factory->CreatePoint(1, 2, 3);
  VGTLine* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  VGTPlane* plane = factory->CreatePlane(VGTMathPlane());
  VGTCircle* circle = factory->CreateCircle(1.0, VGTMathPlane(), 0.0, M_PI);
  VGTPoint* p2 = factory->CreatePoint(VGTMathPoint(4, 5, 6));
  // Listed in the order of creation. The tag check relies on that: the object at index i must
  // carry tag i + 1, so the line at index 1 has tag 2.
  const std::vector<VGTGeometry*> made = {p1, line, plane, circle, p2};
  for (std::size_t i = 0; i < made.size(); ++i)
  {
    ASSERT_TRUE(made[i]);
    EXPECT_EQ(made[i]->GetTag(), static_cast<int>(i) + 1);
  }

  // Passing null starts the walk at the first object of the type. Passing the object just returned
  // continues after it, and null as the result ends the loop.
  auto walk = [&](unsigned int type) {
    std::vector<VGTIYDNObject*> seen;
    for (VGTIYDNObject* o = factory->Next(nullptr, type); o; o = factory->Next(o, type))
      seen.push_back(o);
    return seen;
  };
  // A type also matches the objects of the types derived from it, which is why the circle appears
  // among the curves and again among the conics.
  const struct
  {
    const char* what;
    unsigned int type;
    std::vector<VGTIYDNObject*> expected;
  } cases[] = {
    {"everything", VGTGeometryType, {p1, line, plane, circle, p2}},
    {"points", VGTPointType, {p1, p2}},
    {"curves", VGTCurveType, {line, circle}},
    {"conics", VGTConicType, {circle}},
    {"surfaces", VGTSurfaceType, {plane}},
    {"elementary surfaces: a plane is none", VGTElementarySurfaceType, {}},
    {"bodies", VGTBodyType, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(walk(c.type), c.expected);
  }

  // A removed object leaves the walk but still marks its place in it.
  ASSERT_TRUE(factory->Remove(line));
  EXPECT_EQ(walk(VGTCurveType), std::vector<VGTIYDNObject*>{circle});
  // The line had tag 2, so a walk resumed from it goes on with the plane, tag 3. A loop that
  // removes the object it stands on can therefore still ask for the next one.
  EXPECT_EQ(factory->Next(line, VGTGeometryType), plane);
  // An object of another factory, or the factory itself, marks no place.
  RZQTestFactory other;
  // This point has tag 1 in its own factory, the same as p1 here. A place looked up by tag alone
  // would take it for p1 and return an object instead of null.
  VGTPoint* foreign = other->CreatePoint(0, 0, 0);
  EXPECT_EQ(factory->Next(foreign, VGTGeometryType), nullptr);
  EXPECT_EQ(factory->Next(factory, VGTGeometryType), nullptr);
  EXPECT_EQ(foreign->GetTag(), 1);
}

TEST(VGTGeoFactoryTest, RemovalFlagZeroTakesTheObjectAloneAndFlagOneWhatItIsBuiltOn)
{
  TrimmedCylinder occt;
  struct Case
  {
    const char* what;
    int flag;
    bool basisRemovedWithIt;
  } cases[] = {
    {"flag 0: the object alone", 0, false},
    {"flag 1: and the surface it trims", 1, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    // A new factory for each flag, while the OCCT surfaces are shared by both rounds: removal acts
    // on the factory's objects and leaves the OCCT geometry usable.
    RZQTestFactory factory;
    VGTSurface* quarter = VGTMakeSurfaceFromGeom(factory, occt.quarter);
    // This call is what brings the cylinder into the factory as an object and makes it a support
    // of the trimmed surface, so it has to come before the removals.
    VGTSurface* basis = quarter->GetUnderlyingSurface();
    ASSERT_TRUE(basis);
    ASSERT_NE(basis, quarter);

    // The cylinder stays while the trimmed surface built on it lives.
    EXPECT_FALSE(factory->Remove(basis, 0));
    EXPECT_FALSE(factory->Remove(basis, 1));
    EXPECT_FALSE(basis->IsNull());

    EXPECT_TRUE(factory->Remove(quarter, c.flag));
    EXPECT_TRUE(quarter->IsNull());
    EXPECT_EQ(basis->IsNull(), c.basisRemovedWithIt);
    // With flag 0 the cylinder is still alive and nothing is built on it any more, so it can now
    // be removed. With flag 1 it went together with the trimmed surface, and a second removal is
    // refused.
    EXPECT_EQ(factory->Remove(basis, 0), !c.basisRemovedWithIt);
    // By either route both surfaces are gone, so the walk must find none.
    EXPECT_EQ(factory->Next(nullptr, VGTSurfaceType), nullptr);
  }
}

TEST(VGTGeoFactoryTest, FlagOneKeepsWhatAnotherLiveObjectIsBuiltOn)
{
  TrimmedCylinder occt;
  RZQTestFactory factory;
  VGTSurface* quarter = VGTMakeSurfaceFromGeom(factory, occt.quarter);
  VGTSurface* basis = quarter->GetUnderlyingSurface();
  // A second object built on the same cylinder, recorded the way the
  // topology records the geometry of its cells (OCCT gives every trimmed
  // surface a copy of its basis of its own, so two trimmed surfaces never
  // share one).
  VGTPoint* user = factory->CreatePoint(0, 0, 0);
  VGTGeoFactoryInternals::AddSupport(user, basis);

  // The removal itself succeeds although the cylinder has to stay: flag 1 takes along a support
  // when no other live object is built on it, and the point still is.
  EXPECT_TRUE(factory->Remove(quarter, 1));
  EXPECT_FALSE(basis->IsNull());
  // The point was the last user of the cylinder, so this time flag 1 takes both.
  EXPECT_TRUE(factory->Remove(user, 1));
  EXPECT_TRUE(basis->IsNull());
}

TEST(VGTGeoFactoryTest, RemovalRefusesWhatIsNotALiveObjectOfTheFactory)
{
  RZQTestFactory factory;
  RZQTestFactory other;
  VGTPoint* point = factory->CreatePoint(0, 0, 0);
  VGTPoint* foreign = other->CreatePoint(0, 0, 0);
  VGTPoint* removed = factory->CreatePoint(1, 1, 1);
  ASSERT_TRUE(factory->Remove(removed));
  RZQTestContainer* container = RZQTestContainer::Create(0.001);
  // An object of the modeler's base interface that belongs to a test container. It is counted by
  // hand, hence the two Release calls at the end, the object before its container.
  RZQTestObject* notGeometry = RZQTestObject::Create(container);

  const struct
  {
    const char* what;
    VGTIYDNObject* object;
    int flag;
  } cases[] = {
    {"null", nullptr, 0},
    {"an object of another factory", foreign, 0},
    {"an object removed already", removed, 0},
    {"the factory itself", factory, 0},
    {"a modeler object that is no geometry", notGeometry, 0},
    {"a flag other than 0 and 1", point, 2},
    {"a negative flag", point, -1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(factory->Remove(c.object, c.flag));
  }
  // The two bad flags were tried on this live point, so a refusal must also leave its object
  // untouched, not merely return false.
  EXPECT_FALSE(point->IsNull());
  EXPECT_FALSE(foreign->IsNull());
  notGeometry->Release();
  container->Release();
}

TEST(VGTGeoFactoryTest, RemovedObjectIsDeadToEveryQuery)
{
  RZQTestFactory factory;
  Handle(Geom_Line) occtLine = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  VGTCurve* curve = VGTMakeCurveFromGeom(factory, occtLine);
  VGTPoint* point = factory->CreatePoint(1, 2, 3);
  // Read before the removal, to show below that the tag outlives it.
  const int tag = curve->GetTag();
  ASSERT_TRUE(factory->Remove(curve));
  ASSERT_TRUE(factory->Remove(point));

  EXPECT_TRUE(curve->IsNull());
  EXPECT_EQ(curve->GetContainer(1, 8), nullptr);
  // Tag and type stay readable on a dead object, while its container, its base curve and its OCCT
  // geometry are gone.
  EXPECT_EQ(curve->GetTag(), tag);
  EXPECT_TRUE(curve->IsATypeOf(VGTLineType));
  EXPECT_EQ(curve->GetBaseCurve(), nullptr);
  EXPECT_TRUE(VGTGeomCurveOf(curve).IsNull());

  // Queries that return a value or fill an argument have no null to answer with, so on a dead
  // object they throw. They are wrapped as functions so that the helper can run each one and name
  // the error it caught.
  const struct
  {
    const char* what;
    std::function<void()> query;
  } queries[] = {
    {"limits", [&] { VGTCrvLimits l; curve->GetLimits(l); }},
    {"maximal limits", [&] { curve->SetMaxLimits(VGTCrvLimits()); }},
    {"evaluation", [&] { curve->EvalPoint(VGTCrvParam(0.0)); }},
    {"parameter", [&] { curve->GetParam(VGTCrvParam(0.0)); }},
    {"inversion", [&] { VGTCrvParam w; curve->GetParam(VGTMathPoint(), w); }},
    {"typed query", [&] { static_cast<VGTLine*>(curve)->GetDirection(); }},
    {"point coordinates", [&] { point->GetMathPoint(); }},
  };
  for (const auto& q : queries)
  {
    SCOPED_TRACE(q.what);
    EXPECT_EQ(RZQTestModelerErrorKind(q.query), "VGTGeometryError");
  }

  // The same OCCT line brought in again gets a new object: the removed one
  // keeps its address, and tags are not given twice.
  VGTCurve* again = VGTMakeCurveFromGeom(factory, occtLine);
  ASSERT_TRUE(again);
  EXPECT_NE(again, curve);
  // The point was the last object made before this one, so its tag is the highest given so far. A
  // larger tag shows that the removed curve's number was not handed out again.
  EXPECT_GT(again->GetTag(), point->GetTag());
}

TEST(VGTGeoFactoryTest, AddressesAreNotReusedWhileTheFactoryLives)
{
  RZQTestFactory factory;
  // Kept as plain addresses, compared but never read through. A repeat makes insert return false
  // in its second member.
  std::set<const void*> addresses;
  std::set<int> tags;
  for (int i = 0; i < 200; ++i)
  {
    VGTPoint* point = factory->CreatePoint(i, 0, 0);
    ASSERT_TRUE(point);
    EXPECT_TRUE(addresses.insert(point).second) << i;
    EXPECT_TRUE(tags.insert(point->GetTag()).second) << i;
    // The flag alternates, 0 for even i and 1 for odd, so both ways of removal are shown to keep
    // the address and the tag taken.
    ASSERT_TRUE(factory->Remove(point, i % 2));
  }
}

TEST(VGTGeoFactoryTest, ClosingWithLiveObjectsAndHandlesFreesEverythingOnce)
{
  // A bare pointer instead of the test wrapper, because this test closes the factory itself and
  // goes on using it afterwards.
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  TrimmedCylinder occt;
  VGTSurface* quarter = VGTMakeSurfaceFromGeom(factory, occt.quarter);
  // The handle is on the cylinder while the trimmed surface built on it has none, so closing must
  // cope with a support that outlives its user.
  VGTSurface_var held(quarter->GetUnderlyingSurface());
  VGTLine_var line(factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(0, 1, 0)));
  // No handle is taken, so this object must not be touched after the close.
  VGTPoint* unheld = factory->CreatePoint(0, 0, 0);
  VGTPoint_var removedButHeld(factory->CreatePoint(1, 0, 0));
  ASSERT_TRUE(factory->Remove(removedButHeld));
  (void)unheld;
  // Taken before the close, since this reference is what keeps the factory's memory alive for the
  // queries that follow.
  VGTGeoFactory_var factoryHeld(factory);

  VGTCloseYDNContainer(factory);

  // The handles still hold their objects, dead, and the factory, closed.
  EXPECT_TRUE(factoryHeld->IsNull());
  // Preset to the opposite of the expected answer, so a call that left the argument unchanged
  // would fail the test.
  VGTYDNObject_Invalidity closed = VGTYDNObjectValid;
  VGTYDNValidObject(factoryHeld, closed);
  EXPECT_EQ(closed, VGTYDNObjectRemoved);
  for (VGTGeometry* object : {static_cast<VGTGeometry*>(held), static_cast<VGTGeometry*>(line),
                              static_cast<VGTGeometry*>(removedButHeld)})
  {
    EXPECT_TRUE(object->IsNull());
    // Asked with 0, which would add a reference to the factory. The answer is null, so there is
    // none to give back, and the count checked at the end stays right.
    EXPECT_EQ(object->GetContainer(0, 8), nullptr);
    VGTYDNObject_Invalidity code = VGTYDNObjectValid;
    VGTYDNValidObject(object, code);
    EXPECT_EQ(code, VGTYDNObjectRemoved);
  }
  // The links between objects are cut as well: a query that returns a pointer answers null,
  // whereas the evaluation below throws.
  EXPECT_EQ(held->GetUnderlyingSurface(), nullptr);
  EXPECT_EQ(RZQTestModelerErrorKind([&] { line->EvalPoint(VGTCrvParam(0.5)); }), "VGTGeometryError");

  // A closed factory makes nothing, walks nothing, removes nothing, and a
  // second close changes nothing.
  EXPECT_EQ(factoryHeld->CreatePoint(0, 0, 0), nullptr);
  EXPECT_EQ(factoryHeld->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0)), nullptr);
  EXPECT_EQ(VGTMakeCurveFromGeom(factoryHeld, new Geom_Line(gp_Pnt(), gp_Dir(1, 0, 0))), nullptr);
  EXPECT_EQ(factoryHeld->Next(nullptr, VGTGeometryType), nullptr);
  EXPECT_FALSE(factoryHeld->Remove(line));
  VGTCloseYDNContainer(factoryHeld);
  // What remains is the reference of factoryHeld: the first close gave up the one from creation
  // and the second took no further one. Locals are destroyed in reverse order, so this handle goes
  // first and the three object handles are released after the factory's last reference.
  EXPECT_EQ(RZQTestReferences(factoryHeld), 1u);
  // The handles let go at the end of the test: the sanitizers see every
  // object freed once and nothing read after.
}

TEST(VGTGeoFactoryTest, ValidityTestReportsWhyAnObjectIsInvalid)
{
  RZQTestFactory factory;
  RZQTestFactory other;
  VGTPoint* live = factory->CreatePoint(0, 0, 0);
  VGTPoint* removed = factory->CreatePoint(0, 0, 0);
  ASSERT_TRUE(factory->Remove(removed));
  RZQTestContainer* container = RZQTestContainer::Create(0.001);
  RZQTestObject* notGeometry = RZQTestObject::Create(container);
  VGTGeoFactory* mine[] = {factory};
  VGTGeoFactory* theirs[] = {other};
  // The owning factory stands second, so the test has to look past the first entry to find the
  // object valid.
  VGTGeoFactory* both[] = {other, factory};

  const struct
  {
    const char* what;
    const VGTIYDNObject* object;
    VGTGeoFactory* const* factories;
    // The number of entries read from factories. With 0 the array is ignored, so the live point
    // counts as valid even when the array names just a foreign factory.
    int count;
    VGTYDNObject_Invalidity expected;
  } cases[] = {
    {"null", nullptr, nullptr, 0, VGTYDNObjectNull},
    {"a live object", live, nullptr, 0, VGTYDNObjectValid},
    {"a live object in its factory", live, mine, 1, VGTYDNObjectValid},
    {"a live object in one of two factories", live, both, 2, VGTYDNObjectValid},
    {"a live object outside the factories named", live, theirs, 1, VGTYDNObjectOutsideFactories},
    {"factories given with a count of 0: not looked at", live, theirs, 0, VGTYDNObjectValid},
    {"a removed object", removed, mine, 1, VGTYDNObjectRemoved},
    {"an open factory", factory, nullptr, 0, VGTYDNObjectValid},
    {"none of the modeler's objects", notGeometry, nullptr, 0, VGTYDNObjectUnknown},
  };
  // The removed object is passed with its own factory named and must still be reported as removed.
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    VGTYDNObject_Invalidity code = -1;
    VGTYDNValidObject(c.object, code, c.factories, c.count);
    EXPECT_EQ(code, c.expected);
  }
  notGeometry->Release();
  container->Release();
}
