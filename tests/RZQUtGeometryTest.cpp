// The application's analytic primitives and the shared pointer that holds
// them: what each primitive keeps, and how references are shared and given
// back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RZQTestMath.h"
#include "RZQTestThreads.h"
#include "RZQUtCone.h"
#include "RZQUtCylinder.h"
#include "RZQUtPlane.h"
#include "RZQUtSphere.h"
#include "RZQUtTorus.h"

namespace
{
// A primitive that tells when it goes.
class RZQTestProbeGeometry : public RZQUtGeometry
{
public:
  // Keeps a reference to the caller's counter, so the counter must outlive the probe; the tests
  // declare it before the pointers.
  explicit RZQTestProbeGeometry(int& destroyed) : m_destroyed(destroyed) {}
  // The kind is of no importance here: the pointer tests look only at reference counts and
  // destruction.
  RZQUtGeometryKind GetKind() const override { return RZQUtGeometryKind::Plane; }

protected:
  // Being protected, the destructor cannot be called by a test directly. A probe goes only when
  // its last reference is given back.
  ~RZQTestProbeGeometry() override { ++m_destroyed; }

private:
  int& m_destroyed;
};
}  // namespace

TEST(RZQUtGeometry, EachPrimitiveKeepsWhatItWasBuiltWith)
{
  const VGTMathPoint origin(1, 2, 3);
  const VGTMathDirection x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);

  // The normal is given with length 2 and expected back with length 1, so the plane does not
  // simply hand out the vector it was given.
  const RZQUtGeometry_Ptr plane = new RZQUtPlane(VGTMathPlane(origin, VGTMathVector(0, 0, 2)));
  ASSERT_EQ(plane->GetKind(), RZQUtGeometryKind::Plane);
  const VGTMathPlane& held = static_cast<const RZQUtPlane&>(*plane).GetPlane();
  EXPECT_EQ(held.GetOrigin(), origin);
  RZQExpectNear(held.GetNormal(), z);

  const RZQUtRefCountedPtr<RZQUtCylinder> cylinder = new RZQUtCylinder(origin, x, y, 4.0);
  EXPECT_EQ(cylinder->GetKind(), RZQUtGeometryKind::Cylinder);
  EXPECT_EQ(cylinder->GetOrigin(), origin);
  EXPECT_EQ(cylinder->GetFirstDirection(), x);
  EXPECT_EQ(cylinder->GetSecondDirection(), y);
  // The axis is not passed in. It is the cross product of the first and second directions: x cross
  // y gives z here.
  EXPECT_EQ(cylinder->GetAxisDirection(), z);
  EXPECT_EQ(cylinder->GetRadius(), 4.0);

  const RZQUtRefCountedPtr<RZQUtCone> cone = new RZQUtCone(origin, y, x, 0.25);
  EXPECT_EQ(cone->GetKind(), RZQUtGeometryKind::Cone);
  EXPECT_EQ(cone->GetApex(), origin);
  EXPECT_EQ(cone->GetFirstDirection(), y);
  EXPECT_EQ(cone->GetSecondDirection(), x);
  // The same directions in the other order turn the axis round: y cross x is -z.
  EXPECT_EQ(cone->GetAxisDirection(), -z);
  EXPECT_EQ(cone->GetAngle(), 0.25);

  // The sphere takes its radius before its directions, the torus its two
  // radii before them.
  const RZQUtRefCountedPtr<RZQUtSphere> sphere = new RZQUtSphere(origin, 5.0, y, z);
  EXPECT_EQ(sphere->GetKind(), RZQUtGeometryKind::Sphere);
  EXPECT_EQ(sphere->GetOrigin(), origin);
  EXPECT_EQ(sphere->GetRadius(), 5.0);
  EXPECT_EQ(sphere->GetFirstDirection(), y);
  EXPECT_EQ(sphere->GetSecondDirection(), z);

  const RZQUtRefCountedPtr<RZQUtTorus> torus = new RZQUtTorus(origin, 10.0, 2.0, z, x);
  EXPECT_EQ(torus->GetKind(), RZQUtGeometryKind::Torus);
  EXPECT_EQ(torus->GetOrigin(), origin);
  EXPECT_EQ(torus->GetMajorRadius(), 10.0);
  EXPECT_EQ(torus->GetMinorRadius(), 2.0);
  EXPECT_EQ(torus->GetFirstDirection(), z);
  EXPECT_EQ(torus->GetSecondDirection(), x);
  // z cross x is y, so the torus follows the same rule as the cylinder and the cone.
  EXPECT_EQ(torus->GetAxisDirection(), y);
}

TEST(RZQUtGeometry, DirectionsGivenAsVectorsFollowTheUnitRule)
{
  struct Case
  {
    VGTMathVector given;
    VGTMathVector kept;
  };
  // A vector is scaled to length 1, so (3, 4, 0) with length 5 becomes (0.6, 0.8, 0). The zero
  // vector has no direction and becomes the x axis. In the third case the vector is parallel to
  // the other direction and is still kept as given.
  const Case cases[] = {
    {{0, 0, 0}, {1, 0, 0}},
    {{0, 3, 0}, {0, 1, 0}},
    {{0, 0, -1}, {0, 0, -1}},
    {{3, 4, 0}, {0.6, 0.8, 0}},
  };
  for (const Case& c : cases)
  {
    const RZQUtRefCountedPtr<RZQUtCylinder> cylinder =
      new RZQUtCylinder(VGTMathO, c.given, VGTMathVector(0, 0, 1), 1.0);
    RZQExpectNear(cylinder->GetFirstDirection(), c.kept, 1e-15);
    // Here the vector is the second direction, where the cylinder took it as the first, so the
    // rule is checked in both places.
    const RZQUtRefCountedPtr<RZQUtTorus> torus = new RZQUtTorus(VGTMathO, 3.0, 1.0, VGTMathVector(0, 0, 1), c.given);
    RZQExpectNear(torus->GetSecondDirection(), c.kept, 1e-15);
  }
}

TEST(RZQUtGeometryPtr, PointersShareTheObjectAndTheLastOneDeletesIt)
{
  int destroyed = 0;
  RZQTestProbeGeometry* probe = new RZQTestProbeGeometry(destroyed);
  // A new object starts with no references; the first pointer that takes it raises the count to 1.
  EXPECT_EQ(probe->GetRefCount(), 0);
  {
    RZQUtGeometry_Ptr first = probe;
    EXPECT_EQ(probe->GetRefCount(), 1);
    RZQUtGeometry_Ptr second = first;
    EXPECT_EQ(second, first);
    EXPECT_EQ(probe->GetRefCount(), 2);

    // Moving hands the reference over: `second` is left empty and the count stays at 2.
    RZQUtGeometry_Ptr moved = std::move(second);
    EXPECT_FALSE(second);
    EXPECT_EQ(probe->GetRefCount(), 2);

    // Assigning a pointer to itself or to the object it holds keeps it.
    const RZQUtGeometry_Ptr& same = first;
    first = same;
    first = probe;
    EXPECT_EQ(probe->GetRefCount(), 2);

    // `moved` still holds the probe, so giving up this reference lowers the count to 1 and deletes
    // nothing.
    first = nullptr;
    EXPECT_EQ(probe->GetRefCount(), 1);
    EXPECT_EQ(destroyed, 0);

    // The pointer replaced by a new object gives the old one back.
    moved = new RZQTestProbeGeometry(destroyed);
    // `moved` held the last reference to the first probe, so replacing it deletes that one. The
    // new probe uses the same counter and goes at the end of the block, which makes 2.
    EXPECT_EQ(destroyed, 1);
  }
  EXPECT_EQ(destroyed, 2);
}

TEST(RZQUtGeometryPtr, APointerToAPrimitiveConvertsToAGeometryPointerThatSharesIt)
{
  RZQUtRefCountedPtr<RZQUtSphere> sphere = new RZQUtSphere(VGTMathO, 2.0, VGTMathI, VGTMathJ);
  RZQUtGeometry_Ptr geometry = sphere;
  EXPECT_EQ(geometry.Get(), sphere.Get());
  // The count is kept in the object itself, so pointers of different types share it. With a count
  // per pointer type, clearing `sphere` would delete what `geometry` still holds.
  EXPECT_EQ(sphere->GetRefCount(), 2);
  sphere = nullptr;
  EXPECT_EQ(geometry->GetRefCount(), 1);
  EXPECT_EQ(geometry->GetKind(), RZQUtGeometryKind::Sphere);
}

TEST(RZQUtGeometryPtr, ReferencesTakenOnManyThreadsAllComeBack)
{
  // A plain int is enough here, because only the final release writes it, after the threads are
  // done.
  int destroyed = 0;
  {
    const RZQUtGeometry_Ptr shared = new RZQTestProbeGeometry(destroyed);
    // Each thread takes and gives back two references 20000 times, 320000 in all. A lost update
    // would leave a count other than 1 or delete the probe too early.
    RZQTestRunTogether(8, [&shared](int) {
      for (int i = 0; i < 20000; ++i)
      {
        RZQUtGeometry_Ptr copy = shared;
        RZQUtGeometry_Ptr other = copy;
      }
    });
    // The count is read once the threads have finished; only `shared` may still hold a reference.
    EXPECT_EQ(shared->GetRefCount(), 1);
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);
}
