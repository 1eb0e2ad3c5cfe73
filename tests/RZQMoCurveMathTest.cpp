// The curve arithmetic: the circle through three points, curvature and
// normal from derivatives, the continuity class of two curve ends, the
// triangle's sides and the extent of a box along a line.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RZQMoCurve.h"
#include "RZQTestMath.h"

namespace
{
// Outputs are preset to this value before a call, so an output the function leaves alone can be
// told from one it writes, even from a written 0 or -1.
constexpr double kUntouched = -777.0;
}  // namespace

// The frame follows from the points: the first direction runs from the centre to p1, which puts
// parameter 0 at p1, and the second is the normal crossed with the first. For "off the origin"
// these are (0, 1, 0) and (1, 0, 0) ^ (0, 1, 0) = (0, 0, 1), and p2 = centre + 2 * (0, 0, 1) lies
// a quarter turn on.
TEST(RZQMoCurve, CreateMathCircleStartsAtP1AndTurnsFromP1ThroughP2ToP3)
{
  struct Case
  {
    const char* name;
    VGTMathPoint p1, p2, p3;
    VGTMathPoint centre;
    double radius;
    VGTMathVector normal;
  };
  // The order of the points fixes the sign of the normal. "Three quarters" passes (0, 5, 0) before
  // (0, -5, 0), so it runs 270 degrees about +z; taking the short way from p1 to p3 would give -z.
  // "Clockwise" does turn about -z.
  const Case cases[] = {
    {"half circle", {5, 0, 0}, {0, 5, 0}, {-5, 0, 0}, {0, 0, 0}, 5.0, {0, 0, 1}},
    {"three quarters", {5, 0, 0}, {0, 5, 0}, {0, -5, 0}, {0, 0, 0}, 5.0, {0, 0, 1}},
    {"clockwise", {5, 0, 0}, {0, -5, 0}, {-5, 0, 0}, {0, 0, 0}, 5.0, {0, 0, -1}},
    // Radius 2 about (1, 2, 3) in the plane x = 1.
    {"off the origin", {1, 4, 3}, {1, 2, 5}, {1, 0, 3}, {1, 2, 3}, 2.0, {1, 0, 0}},
  };
  for (const Case& c : cases)
  {
    VGTMathCircle circle;
    ASSERT_TRUE(RZQMoCurve::CreateMathCircle(c.p1, c.p2, c.p3, circle)) << c.name;
    RZQExpectNear(circle.GetCenter(), c.centre, 1e-9);
    EXPECT_NEAR(circle.GetRadius(), c.radius, 1e-9) << c.name;
    RZQExpectNear(circle.GetNormal(), c.normal, 1e-12);
    RZQExpectNear(circle.GetFirstDirection(), (c.p1 - c.centre) / c.radius, 1e-12);
    RZQExpectNear(circle.GetSecondDirection(), c.normal ^ ((c.p1 - c.centre) / c.radius), 1e-12);
    double a = kUntouched, b = kUntouched;
    circle.GetStart(a, b);
    EXPECT_EQ(a, 1.0) << c.name;
    EXPECT_EQ(b, 0.0) << c.name;
    RZQExpectNear(circle.GetPoint(0.0), c.p1, 1e-9);
    // For p3 the distance from the centre is enough, since the normal checked above already
    // settles the sense of the turn.
    EXPECT_NEAR(circle.GetCenter().DistanceTo(c.p3), c.radius, 1e-9) << c.name;
  }
}

TEST(RZQMoCurve, CreateMathCircleFailsWithoutACircleAndLeavesTheCircleAlone)
{
  struct Case
  {
    const char* name;
    VGTMathPoint p1, p2, p3;
  };
  // With r = 0.0008 neighbouring points are r * sqrt(2), about 0.00113, apart, while the radius is
  // 0.0008. The chords therefore pass as long enough and the radius alone makes the case fail.
  const double r = 0.0008;
  const Case cases[] = {
    {"collinear", {0, 0, 0}, {1, 1, 1}, {3, 3, 3}},
    {"p1 and p2 within the length tolerance", {5, 0, 0}, {5.0005, 0, 0}, {0, 5, 0}},
    {"p2 and p3 within the length tolerance", {5, 0, 0}, {0, 5, 0}, {0.0005, 5, 0}},
    {"all three equal", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
    // Chords longer than the length tolerance, radius below the resolution.
    {"radius below the resolution", {r, 0, 0}, {0, r, 0}, {-r, 0, 0}},
  };
  // A complete circle with values none of the cases could produce, so a partial write before the
  // failure would show in the comparisons below.
  const VGTMathCircle before(VGTMathPoint(7, 7, 7), VGTMathVector(0, 1, 0), VGTMathVector(0, 0, 1), 3.0, 1.0, 0.0);
  for (const Case& c : cases)
  {
    // Each case starts from a fresh copy, so a change made by one case cannot carry over into the
    // next.
    VGTMathCircle circle = before;
    EXPECT_FALSE(RZQMoCurve::CreateMathCircle(c.p1, c.p2, c.p3, circle)) << c.name;
    EXPECT_EQ(circle.GetCenter(), before.GetCenter()) << c.name;
    EXPECT_EQ(circle.GetRadius(), before.GetRadius()) << c.name;
    EXPECT_EQ(circle.GetFirstDirection(), before.GetFirstDirection()) << c.name;
  }
}

// The curvature is the length of d2's part square to d1, divided by the squared length of d1. For
// the circle run at speed 3 that is 4.5 / 9 = 0.5. In "with a tangential part" the 7 along d1
// drops out and the answer stays the same.
TEST(RZQMoCurve, CurvatureAndNormalComeFromThePartOfD2SquareToD1)
{
  struct Case
  {
    const char* name;
    VGTMathVector d1, d2;
    // Serves two limits: a d1 shorter than eps gives result 1 with curvature -1 and normal (0, 0,
    // 1), and a bend smaller than eps gives result 0 with curvature 0. In that second case the
    // normal is the square part as it stands, not brought to unit length: (0, 1e-3, 0).
    double eps;
    int result;
    double curvature;
    VGTMathVector normal;
  };
  const Case cases[] = {
    {"no tangent", {0, 0, 0}, {1, 2, 3}, 1e-12, 1, -1.0, {0, 0, 1}},
    {"tangent shorter than eps", {0.5, 0, 0}, {0, 1, 0}, 1.0, 1, -1.0, {0, 0, 1}},
    // d2 along d1: straight, the normal is the (null) square part itself.
    {"d2 along d1", {2, 0, 0}, {-3, 0, 0}, 1e-12, 0, 0.0, {0, 0, 0}},
    {"bend below eps", {1, 0, 0}, {5, 1e-3, 0}, 1e-2, 0, 0.0, {0, 1e-3, 0}},
    // A circle of radius 2 run at speed 3, at (2, 0, 0).
    {"circle of radius 2", {0, 3, 0}, {-4.5, 0, 0}, 1e-12, 0, 0.5, {-1, 0, 0}},
    {"with a tangential part", {0, 3, 0}, {-4.5, 7, 0}, 1e-12, 0, 0.5, {-1, 0, 0}},
  };
  for (const Case& c : cases)
  {
    double curvature = kUntouched;
    VGTMathVector normal(kUntouched, kUntouched, kUntouched);
    EXPECT_EQ(RZQMoCurve::CurvatureAndNormal(c.d1, c.d2, curvature, normal, c.eps), c.result) << c.name;
    EXPECT_NEAR(curvature, c.curvature, 1e-12) << c.name;
    RZQExpectNear(normal, c.normal, 1e-12);
  }
}

// The code climbs in steps: 0 when the tangents are further apart than the tolerance, 1 when they
// agree but the curvatures or normals do not, 2 when everything agrees. Tangents are compared as
// lines, so opposite senses pass. A null first derivative yields 1, not 0.
TEST(RZQMoCurve, IsGnTellsPositionTangentAndCurvatureContinuity)
{
  struct Case
  {
    const char* name;
    // Index 0 belongs to the first curve's end and index 1 to the second's.
    VGTMathVector d1[2], d2[2];
    // The scale decides what counts as flat: at 10, curvatures of 0.05 and 0.08 do, so their
    // normals, here at right angles, are not compared. At 0.5 the normals matter, and opposite
    // ones bring the code down to 1. The angle tolerance is in radians.
    double scale, angleTolerance;
    int code;
    double curvature;  // kUntouched when not written
    VGTMathVector normal;
  };
  const double degree = VGTDegreeToRadian;
  const VGTMathVector untouched(kUntouched, kUntouched, kUntouched);
  const Case cases[] = {
    {"opposite tangents, equal curvatures 1/2, equal normals",
     {{1, 0, 0}, {-1, 0, 0}}, {{0, 0.5, 0}, {0, 0.5, 0}}, 10.0, degree, 2, 0.5, {0, 1, 0}},
    {"curvatures 1 and 1.5: the mean", {{1, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {0, 1.5, 0}}, 10.0, degree, 2, 1.25,
     {0, 1, 0}},
    {"curvatures 1 and 2.5: more than twice", {{1, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {0, 2.5, 0}}, 10.0, degree, 1,
     kUntouched, untouched},
    {"both flat at the scale", {{1, 0, 0}, {1, 0, 0}}, {{0, 0.05, 0}, {0, 0, 0.08}}, 10.0, degree, 2, 0.0, untouched},
    {"normals opposite", {{1, 0, 0}, {1, 0, 0}}, {{0, 0.5, 0}, {0, -0.5, 0}}, 10.0, degree, 1, kUntouched, untouched},
    {"normals crossed", {{1, 0, 0}, {1, 0, 0}}, {{0, 0.5, 0}, {0, 0.5, 0.5}}, 10.0, degree, 1, kUntouched, untouched},
    {"a null first derivative", {{1, 0, 0}, {0, 0, 0}}, {{0, 0.5, 0}, {0, 0.5, 0}}, 10.0, degree, 1, kUntouched,
     untouched},
    {"tangents 5 degrees apart, tolerance 1 degree",
     {{1, 0, 0}, {std::cos(5 * degree), std::sin(5 * degree), 0}}, {{0, 0.5, 0}, {0, 0.5, 0}}, 10.0, degree, 0,
     kUntouched, untouched},
    {"tangents 0.5 degrees apart, tolerance 1 degree",
     {{1, 0, 0}, {-std::cos(0.5 * degree), -std::sin(0.5 * degree), 0}}, {{0, 0.05, 0}, {0, 0.05, 0}}, 10.0, degree, 2,
     0.0, untouched},
  };
  for (const Case& c : cases)
  {
    double curvature = kUntouched;
    VGTMathVector normal = untouched;
    // For code 2 the curvature is the mean, (1 + 1.5) / 2 = 1.25, or 0 for two flat ends, which
    // leave the normal unwritten. Codes 0 and 1 write neither output.
    EXPECT_EQ(RZQMoCurve::IsGn(c.d1, c.d2, c.scale, &normal, &curvature, c.angleTolerance), c.code) << c.name;
    EXPECT_NEAR(curvature, c.curvature, 1e-12) << c.name;
    RZQExpectNear(normal, c.normal, 1e-12);
    // Both outputs are optional, and leaving them out must not change the code.
    EXPECT_EQ(RZQMoCurve::IsGn(c.d1, c.d2, c.scale, nullptr, nullptr, c.angleTolerance), c.code) << c.name;
  }
}

// The third angle is pi - angle1 - angle2, and each side is to the sine of its opposite angle as
// the given side is to the sine of the third. For 30-60-90 side1 = sin 30 / sin 60 = 1 / sqrt(3)
// and side2 = sin 90 / sin 60 = 2 / sqrt(3). A refusal returns 0 and sets both sides to -1.
TEST(RZQMoCurve, GetTriangleSideLengthUsesTheLawOfSines)
{
  struct Case
  {
    const char* name;
    double side, angle1, angle2;
    unsigned char result;
    double side1, side2;
  };
  // Every ordered comparison with NaN is false, so a test such as side <= 0 would not catch it;
  // the function has to refuse it all the same.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
    {"right isosceles", 1.0, VGTPI / 4, VGTPI / 4, 1, std::sqrt(2.0) / 2, std::sqrt(2.0) / 2},
    // side1 lies at angle1's end, opposite angle2.
    {"30-60-90", 1.0, VGTPIBY2, VGTPI / 6, 1, 1 / std::sqrt(3.0), 2 / std::sqrt(3.0)},
    {"angles summing to pi", 1.0, VGTPIBY2, VGTPIBY2, 0, -1.0, -1.0},
    {"angles summing beyond pi", 1.0, 2.0, 2.0, 0, -1.0, -1.0},
    {"zero side", 0.0, 0.5, 0.5, 0, -1.0, -1.0},
    {"negative angle", 1.0, -0.5, 0.5, 0, -1.0, -1.0},
    {"zero angle", 1.0, 0.5, 0.0, 0, -1.0, -1.0},
    {"NaN side", nan, 0.5, 0.5, 0, -1.0, -1.0},
  };
  for (const Case& c : cases)
  {
    double side1 = kUntouched, side2 = kUntouched;
    EXPECT_EQ(RZQMoCurve::GetTriangleSideLength(c.side, c.angle1, c.angle2, side1, side2), c.result) << c.name;
    EXPECT_NEAR(side1, c.side1, 1e-12) << c.name;
    EXPECT_NEAR(side2, c.side2, 1e-12) << c.name;
  }
}

// Distances are measured from the origin along the unit direction, so they may be negative. On the
// xy diagonal the corner (0, 2) gives -2 / sqrt(2) and the corner (1, 0) gives 1 / sqrt(2): the
// extremes come from corners that are neither the box's minimum nor its maximum.
TEST(RZQMoCurve, GetBoxExtentOnLineGivesTheSmallestAndLargestSignedDistance)
{
  struct Case
  {
    const char* name;
    VGTMathPoint origin;
    VGTMathDirection direction;
    VGTMathBox box;
    double low, high;
  };
  // Three different edge lengths, so that mixing up two axes changes the result.
  const VGTMathBox box(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 2, 3));
  const Case cases[] = {
    {"along the diagonal", {0, 0, 0}, {1, 1, 1}, box, 0.0, 6 / std::sqrt(3.0)},
    {"against x from beyond the box", {5, 0, 0}, {-1, 0, 0}, box, 4.0, 5.0},
    {"along z from the middle", {0.5, 1, 1.5}, {0, 0, 1}, box, -1.5, 1.5},
    {"across the diagonal of the xy face", {0, 0, 0}, {1, -1, 0}, box, -2 / std::sqrt(2.0), 1 / std::sqrt(2.0)},
    {"a box of one point", {0, 0, 0}, {0, 1, 0}, VGTMathBox({1, 2, 3}, {1, 2, 3}), 2.0, 2.0},
  };
  for (const Case& c : cases)
  {
    double extent[2] = {kUntouched, kUntouched};
    RZQMoCurve::GetBoxExtentOnLine(c.origin, c.direction, c.box, extent);
    EXPECT_NEAR(extent[0], c.low, 1e-12) << c.name;
    EXPECT_NEAR(extent[1], c.high, 1e-12) << c.name;
  }
}
