// The modeler's planes, circles and boxes: the frame a plane keeps,
// projection, distance and intersections, the start of a circle, and box
// union, containment, intersection and distance.
#include <gtest/gtest.h>

#include "RZQTestMath.h"
#include "VGTMathBox.h"
#include "VGTMathCircle.h"
#include "VGTMathPlane.h"

namespace
{
// The plane's frame is orthonormal and its normal is first x second.
void ExpectOrthonormal(const VGTMathPlane& plane)
{
  // For these types * between two vectors is the dot product and ^ the cross product.
  const VGTMathDirection u = plane.GetFirstDirection(), v = plane.GetSecondDirection(), n = plane.GetNormal();
  EXPECT_NEAR(u.Norm(), 1.0, 1e-15);
  EXPECT_NEAR(v.Norm(), 1.0, 1e-15);
  EXPECT_NEAR(u * v, 0.0, 1e-15);
  // Comparing with the cross product fixes the sense as well: a left-handed frame would pass the
  // checks above and fail here with the normal reversed.
  RZQExpectNear(n, u ^ v, 1e-15);
}

// Start value of output arguments, to tell a result from an argument that was not written.
constexpr double kUntouched = -777.0;
}  // namespace

struct PlaneFrameCase
{
  const char* name;
  VGTMathVector first, second;
  VGTMathVector expectedFirst, expectedSecond;
};

TEST(VGTMathPlane, ThePlaneKeepsTheSpanAndSenseOfItsTwoVectors)
{
  // The first vector is only scaled to unit length, and the second loses its part along the first.
  // So (1, 3, 0) against x leaves (0, 3, 0) and then (0, 1, 0), while (1, -1, 0) leaves (0, -1, 0)
  // and turns the normal to -z.
  const PlaneFrameCase cases[] = {
    {"square unit vectors", {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}},
    {"long and slanted", {2, 0, 0}, {1, 3, 0}, {1, 0, 0}, {0, 1, 0}},
    {"normal turned over", {1, 0, 0}, {1, -1, 0}, {1, 0, 0}, {0, -1, 0}},
    {"two derivatives of a surface", {0, 0, 2}, {0, 1, 1}, {0, 0, 1}, {0, 1, 0}},
  };
  for (const PlaneFrameCase& c : cases)
  {
    const VGTMathPlane plane(VGTMathPoint(1, 2, 3), c.first, c.second);
    RZQExpectNear(plane.GetFirstDirection(), c.expectedFirst);
    RZQExpectNear(plane.GetSecondDirection(), c.expectedSecond);
    ExpectOrthonormal(plane);
    EXPECT_EQ(plane.GetOrigin(), VGTMathPoint(1, 2, 3)) << c.name;
  }
}

TEST(VGTMathPlane, VectorsThatSpanNoPlaneStillGiveAFrame)
{
  // The second vector is parallel, opposite or null, so the cross product with the first is zero
  // and cannot give a normal. The first direction must survive exactly, while the second is free
  // as long as the frame is orthonormal.
  for (const VGTMathVector& second : {VGTMathVector(2, 0, 0), VGTMathVector(-1, 0, 0), VGTMathVector()})
  {
    const VGTMathPlane plane(VGTMathO, VGTMathVector(1, 0, 0), second);
    EXPECT_EQ(plane.GetFirstDirection(), VGTMathVector(1, 0, 0));
    ExpectOrthonormal(plane);
  }
}

TEST(VGTMathPlane, APlaneFromANormalHasThatNormal)
{
  // The normals have different lengths and senses, because the plane must scale them without
  // turning them over. The two directions in the plane are not prescribed, so their frame is
  // checked for consistency only.
  for (const VGTMathVector& normal : {VGTMathVector(0, 0, 1), VGTMathVector(0, 0, -3), VGTMathVector(1, 1, 1),
                                      VGTMathVector(-2, 0, 0)})
  {
    const VGTMathPlane plane(VGTMathPoint(4, 5, 6), normal);
    ExpectOrthonormal(plane);
    RZQExpectNear(plane.GetNormal(), VGTMathDirection(normal));
    EXPECT_EQ(plane.GetOrigin(), VGTMathPoint(4, 5, 6));
  }
}

// The foot, the distance and the two plane parameters all belong to the same point, so the
// separate methods are checked against each other.
struct ProjectionCase
{
  VGTMathPoint point;
  VGTMathPoint foot;
  double distance;
  double u, v;
};

TEST(VGTMathPlane, ProjectionDistanceAndParameters)
{
  // The plane x = 1 with directions y and z from (1, 2, 3): its normal is +x.
  const VGTMathPlane plane(VGTMathPoint(1, 2, 3), VGTMathVector(0, 1, 0), VGTMathVector(0, 0, 1));
  // The parameters are u = y - 2 and v = z - 3, so (5, 4, -1) gives 2 and -4. The distance carries
  // no sign: the second point lies behind the plane and still gives 4.
  const ProjectionCase cases[] = {
    {{5, 4, -1}, {1, 4, -1}, 4.0, 2.0, -4.0},
    {{-3, 2, 3}, {1, 2, 3}, 4.0, 0.0, 0.0},
    {{1, 0, 10}, {1, 0, 10}, 0.0, -2.0, 7.0},
  };
  for (const ProjectionCase& c : cases)
  {
    RZQExpectNear(plane.Project(c.point), c.foot);
    EXPECT_NEAR(plane.DistanceTo(c.point), c.distance, 1e-12);
    double u = kUntouched, v = kUntouched;
    plane.GetParams(c.point, u, v);
    EXPECT_NEAR(u, c.u, 1e-12);
    EXPECT_NEAR(v, c.v, 1e-12);
    // Evaluating the parameters leads back to the foot and not to the point, since the height
    // above the plane is not part of (u, v).
    RZQExpectNear(plane.EvalPoint(u, v), c.foot);
  }
}

// The result is 0 for a parallel line, 1 for a single point and 2 for a line lying in the plane.
struct LinePlaneCase
{
  const char* name;
  VGTMathPoint first, second;
  int result;
  VGTMathPoint point;
  double parameter;
};

TEST(VGTMathPlane, WhereALineMeetsThePlane)
{
  // The plane z = 1.
  const VGTMathPlane plane(VGTMathPoint(0, 0, 1), VGTMathVector(0, 0, 1));
  // In the second case z grows by 0.25 per unit of parameter, so the line reaches z = 1 at 4,
  // where y is 4 too. A line in the plane answers with its own first point and parameter 0, and
  // that point is not projected: it keeps z = 1.0001.
  const LinePlaneCase cases[] = {
    {"crossing at its middle", {0, 0, 0}, {0, 0, 2}, 1, {0, 0, 1}, 0.5},
    {"crossing beyond its second point", {2, 0, 0}, {2, 1, 0.25}, 1, {2, 4, 1}, 4.0},
    {"parallel below", {0, 0, 0}, {1, 0, 0}, 0, {kUntouched, 0, 0}, kUntouched},
    {"in the plane", {3, 0, 1}, {4, 1, 1}, 2, {3, 0, 1}, 0.0},
    {"in the plane within the default tolerance", {3, 0, 1.0001}, {4, 1, 1.0001}, 2, {3, 0, 1.0001}, 0.0},
  };
  for (const LinePlaneCase& c : cases)
  {
    // A miss has to leave the point as it is, and the parallel case expects exactly this start
    // value back.
    VGTMathPoint point(kUntouched, 0, 0);
    double w = kUntouched;
    EXPECT_EQ(plane.Intersect(VGTMathLine(c.first, c.second), point, w), c.result) << c.name;
    RZQExpectNear(point, c.point, 1e-9);
    EXPECT_NEAR(w, c.parameter, 1e-9) << c.name;
  }
}

TEST(VGTMathPlane, WhereALineMeetsThePlaneInPlaneParameters)
{
  // The plane z = 1 with directions y and -x, so that (u, v) = (y, -x).
  const VGTMathPlane plane(VGTMathPoint(0, 0, 1), VGTMathVector(0, 1, 0), VGTMathVector(-1, 0, 0));
  struct Case
  {
    const char* name;
    VGTMathPoint first, second;
    int result;
    double parameter, u, v;
  };
  // The crossing point (2, 3, 1) has u = 3 and v = -2, reached after 1 of 4 units of z, so at
  // 0.25. For the line in the plane the parameters are those of its first point (3, 5, 1), namely
  // 5 and -3.
  const Case cases[] = {
    {"crossing at (2, 3, 1)", {2, 3, 0}, {2, 3, 4}, 1, 0.25, 3.0, -2.0},
    {"crossing beyond its second point", {2, 0, 0}, {2, 1, 0.25}, 1, 4.0, 4.0, -2.0},
    {"parallel below", {0, 0, 0}, {1, 0, 0}, 0, kUntouched, kUntouched, kUntouched},
    {"in the plane", {3, 5, 1}, {4, 1, 1}, 2, 0.0, 5.0, -3.0},
  };
  for (const Case& c : cases)
  {
    double w = kUntouched, u = kUntouched, v = kUntouched;
    // This overload gives the line's parameter first and then the two plane parameters. All three
    // are doubles, so the compiler would not notice a wrong order.
    EXPECT_EQ(plane.Intersect(VGTMathLine(c.first, c.second), w, u, v), c.result) << c.name;
    EXPECT_NEAR(w, c.parameter, 1e-9) << c.name;
    EXPECT_NEAR(u, c.u, 1e-9) << c.name;
    EXPECT_NEAR(v, c.v, 1e-9) << c.name;
  }
  // A tolerance wide enough takes the parallel line as lying in the plane.
  double w = kUntouched, u = kUntouched, v = kUntouched;
  // The line runs at a distance of 1 below the plane, which the tolerance of 2 covers, so the
  // result is 2 instead of 0. Its first point projects to u = 0.
  EXPECT_EQ(plane.Intersect(VGTMathLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0)), w, u, v, 2.0), 2);
  EXPECT_NEAR(u, 0.0, 1e-12);
}

TEST(VGTMathPlane, WhereTwoPlanesMeet)
{
  const VGTMathPlane ground(VGTMathO, VGTMathVector(0, 0, 1));
  // The line starts with a direction and an origin that differ from the expected answer, so an
  // unwritten line fails the checks.
  VGTMathLine line(VGTMathPoint(kUntouched, 0, 0), VGTMathVector(1, 0, 0));

  ASSERT_EQ(ground.Intersect(VGTMathPlane(VGTMathPoint(2, 0, 0), VGTMathVector(1, 0, 0)), line), 1);
  // Neither the sense of the common line nor the place of its origin along it is prescribed, so
  // the check allows both senses and leaves the origin's y open.
  EXPECT_TRUE(line.GetDirection().IsParallel(VGTMathVector(0, 1, 0)));
  EXPECT_NEAR(line.GetOrigin().GetX(), 2.0, 1e-12);
  EXPECT_NEAR(line.GetOrigin().GetZ(), 0.0, 1e-12);

  // Kept to show that the calls below, which find no single common line, do not write to the
  // output.
  const VGTMathLine before = line;
  // The same plane, normal turned over and origin elsewhere, coincides.
  EXPECT_EQ(ground.Intersect(VGTMathPlane(VGTMathPoint(5, 5, 0), VGTMathVector(0, 0, -1)), line), 2);
  // Parallel planes count as the same one within the default tolerance: a gap of 1e-4 gives 2, and
  // the gap of 1 below gives 0.
  EXPECT_EQ(ground.Intersect(VGTMathPlane(VGTMathPoint(5, 5, 1e-4), VGTMathVector(0, 0, 1)), line), 2);
  EXPECT_EQ(ground.Intersect(VGTMathPlane(VGTMathPoint(5, 5, 1), VGTMathVector(0, 0, 1)), line), 0);
  EXPECT_EQ(line.GetOrigin(), before.GetOrigin());
}

TEST(VGTMathCircle, TheStartValuesPlaceAngleZero)
{
  // Radius 2 about (1, 0, 0) in the xy plane, directions given unscaled.
  const VGTMathPoint centre(1, 0, 0);
  // The last two arguments are the start's coordinates along the first and second direction. Here
  // (1, 0) puts angle 0 on the first direction at x = 1 + 2 = 3, and the angle grows towards the
  // second.
  const VGTMathCircle onFirst(centre, VGTMathVector(3, 0, 0), VGTMathVector(0, 5, 0), 2.0, 1.0, 0.0);
  RZQExpectNear(onFirst.GetFirstDirection(), VGTMathVector(1, 0, 0));
  RZQExpectNear(onFirst.GetNormal(), VGTMathVector(0, 0, 1));
  RZQExpectNear(onFirst.GetPoint(0.0), VGTMathPoint(3, 0, 0));
  RZQExpectNear(onFirst.GetPoint(VGTPIBY2), VGTMathPoint(1, 2, 0));

  // Only the direction of the start counts, not its length: (0, 3) puts angle 0 on the second
  // direction, still at radius 2. A start of (0, 0) has no direction and falls back to the first
  // one.
  const VGTMathCircle onSecond(centre, VGTMathVector(1, 0, 0), VGTMathVector(0, 1, 0), 2.0, 0.0, 3.0);
  RZQExpectNear(onSecond.GetPoint(0.0), VGTMathPoint(1, 2, 0));
  const VGTMathCircle nullStart(centre, VGTMathVector(1, 0, 0), VGTMathVector(0, 1, 0), 2.0, 0.0, 0.0);
  RZQExpectNear(nullStart.GetPoint(0.0), VGTMathPoint(3, 0, 0));

  // Directions are kept as given: the default frame of a recogniser's
  // failed answer, (1, 0, 0) twice, stays so.
  VGTMathCircle circle;
  // Set neither corrects nor refuses these values, so a caller can still recognise them by the
  // radius of -1.
  circle.Set(VGTMathO, VGTMathVector(1, 0, 0), VGTMathVector(1, 0, 0), -1.0, 1.0, 0.0);
  VGTMathDirection d1, d2;
  circle.GetDirections(d1, d2);
  EXPECT_EQ(d1, VGTMathVector(1, 0, 0));
  EXPECT_EQ(d2, VGTMathVector(1, 0, 0));
  EXPECT_EQ(circle.GetRadius(), -1.0);
}

TEST(VGTMathBox, AnEmptyBoxHoldsNothing)
{
  // A default box has no extent at all, and a tolerance does not change that: it contains no point
  // and meets no other box. Its distance is huge, so that it loses any comparison for the nearest
  // box.
  const VGTMathBox empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.GetVolume(), 0.0);
  EXPECT_FALSE(empty.IsContaining(VGTMathO, 1.0));
  EXPECT_GE(empty.SquareDistanceTo(VGTMathO), 1e100);
  EXPECT_FALSE(empty.IsIntersecting(VGTMathBox(VGTMathPoint(-1, -1, -1), VGTMathPoint(1, 1, 1)), 1.0));

  // A box of one point is not empty, and adding an empty box changes
  // nothing.
  VGTMathBox box;
  box.AddInside(VGTMathPoint(1, 2, 3));
  EXPECT_FALSE(box.IsEmpty());
  // The volume is 0 for this box as well as for an empty one, so it cannot serve as a test for
  // emptiness.
  EXPECT_EQ(box.GetVolume(), 0.0);
  box.AddInside(empty);
  EXPECT_EQ(box.GetLow(), VGTMathPoint(1, 2, 3));
  EXPECT_EQ(box.GetHigh(), VGTMathPoint(1, 2, 3));
}

TEST(VGTMathBox, AddingGrowsTheBoxToTheUnion)
{
  VGTMathBox box;
  for (const VGTMathPoint& p : {VGTMathPoint(1, 5, -2), VGTMathPoint(-3, 0, 4), VGTMathPoint(0, 2, 0)})
    box.AddInside(p);
  // The corners are the least and greatest values per coordinate and need not be among the points
  // added: the low corner takes x and y from the second point and z from the first.
  EXPECT_EQ(box.GetLow(), VGTMathPoint(-3, 0, -2));
  EXPECT_EQ(box.GetHigh(), VGTMathPoint(1, 5, 4));
  EXPECT_DOUBLE_EQ(box.GetVolume(), 4.0 * 5.0 * 6.0);
  EXPECT_EQ(box.GetCenter(), VGTMathPoint(-1, 2.5, 1));

  // Only the upper x changes, from 1 to 10, since the added box lies within the old limits in all
  // other respects.
  box.AddInside(VGTMathBox(VGTMathPoint(0, 0, 0), VGTMathPoint(10, 1, 1)));
  EXPECT_EQ(box.GetLow(), VGTMathPoint(-3, 0, -2));
  EXPECT_EQ(box.GetHigh(), VGTMathPoint(10, 5, 4));
}

// The tolerance acts on containment alone. The square distance is measured to the box itself,
// which is why one point has the same distance in two cases with different answers.
struct BoxPointCase
{
  VGTMathPoint point;
  double tolerance;
  bool contained;
  double squareDistance;
};

TEST(VGTMathBox, ContainmentAndDistanceOfPoints)
{
  const VGTMathBox box(VGTMathPoint(0, 0, 0), VGTMathPoint(2, 1, 1));
  // Points on the boundary count as contained, as the corner (2, 1, 1) shows. The distance adds
  // the squares of the excess per axis: (3, 2, -2) is out by 1, 1 and 2, which gives 6.
  const BoxPointCase cases[] = {
    {{1, 0.5, 0.5}, 0.0, true, 0.0},
    {{2, 1, 1}, 0.0, true, 0.0},
    {{2.001, 0.5, 0.5}, 0.0, false, 0.001 * 0.001},
    {{2.001, 0.5, 0.5}, 0.01, true, 0.001 * 0.001},
    {{5, 0.5, 0.5}, 0.01, false, 9.0},
    {{3, 2, -2}, 0.0, false, 1.0 + 1.0 + 4.0},
  };
  for (const BoxPointCase& c : cases)
  {
    EXPECT_EQ(box.IsContaining(c.point, c.tolerance), c.contained) << c.point.GetX() << " " << c.tolerance;
    EXPECT_NEAR(box.SquareDistanceTo(c.point), c.squareDistance, 1e-15);
  }
}

// The common box is taken without the tolerance, so it may be empty although the two boxes count
// as intersecting.
struct BoxPairCase
{
  const char* name;
  VGTMathBox other;
  double tolerance;
  bool intersecting;
  bool contained;
  VGTMathBox common;
};

TEST(VGTMathBox, IntersectionAndContainmentOfBoxes)
{
  const VGTMathBox box(VGTMathPoint(0, 0, 0), VGTMathPoint(2, 2, 2));
  // Both boxes grow by the tolerance, so a gap of 0.5 is closed by 0.3 + 0.3. Boxes that touch
  // share a flat box with zero volume that is still not empty, and an empty box is neither met nor
  // contained at any tolerance tried here.
  const BoxPairCase cases[] = {
    {"overlapping", {{1, 1, 1}, {3, 3, 3}}, 0.0, true, false, {{1, 1, 1}, {2, 2, 2}}},
    {"inside", {{0.5, 0.5, 0.5}, {1, 1, 1}}, 0.0, true, true, {{0.5, 0.5, 0.5}, {1, 1, 1}}},
    {"touching a face", {{2, 0, 0}, {3, 2, 2}}, 0.0, true, false, {{2, 0, 0}, {2, 2, 2}}},
    {"apart", {{2.5, 0, 0}, {3, 2, 2}}, 0.0, false, false, {}},
    {"apart by less than twice the tolerance", {{2.5, 0, 0}, {3, 2, 2}}, 0.3, true, false, {}},
    {"empty", {}, 1.0, false, false, {}},
  };
  for (const BoxPairCase& c : cases)
  {
    EXPECT_EQ(box.IsIntersecting(c.other, c.tolerance), c.intersecting) << c.name;
    // Intersecting must not depend on which box asks, unlike containment, which is asked in one
    // direction only.
    EXPECT_EQ(c.other.IsIntersecting(box, c.tolerance), c.intersecting) << c.name;
    EXPECT_EQ(box.IsContaining(c.other, c.tolerance), c.contained) << c.name;
    const VGTMathBox common = box.GetIntersection(c.other);
    EXPECT_EQ(common.IsEmpty(), c.common.IsEmpty()) << c.name;
    // An empty box has no meaningful corners, so they are compared only when a common part is
    // expected.
    if (!c.common.IsEmpty())
    {
      EXPECT_EQ(common.GetLow(), c.common.GetLow()) << c.name;
      EXPECT_EQ(common.GetHigh(), c.common.GetHigh()) << c.name;
    }
  }
}
