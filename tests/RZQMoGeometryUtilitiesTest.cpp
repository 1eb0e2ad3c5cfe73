// The arc and profile mathematics: line meetings and distances (the first
// line's parameter first), the arc tangent to two directions, Bezier
// sampling, the conical and curvature-continuous profiles, the linear shift
// and the nearest point of a list.
#include <gtest/gtest.h>

#include <cmath>

#include "IUnknown.h"
#include "RZQMoGeometryUtilities.h"
#include "RZQTestMath.h"

namespace
{
constexpr double kUntouched = -777.0;
const VGTMathPoint kUntouchedPoint(kUntouched, kUntouched, kUntouched);

// The line from a to b (parameters 0 to 1), and the line from a along v
// (parameters by arc length).
VGTMathLine Through(const VGTMathPoint& a, const VGTMathPoint& b)
{
  return VGTMathLine(a, b);
}
VGTMathLine Along(const VGTMathPoint& a, const VGTMathVector& v)
{
  return VGTMathLine(a, v);
}

// The point of the arc at angle t from its start.
VGTMathPoint ArcPoint(const VGTMathPoint& centre, const VGTMathVector& normal, double radius,
                      const VGTMathVector& start, double t)
{
  return centre + start * (radius * std::cos(t)) + (normal ^ start) * (radius * std::sin(t));
}
}  // namespace

TEST(RZQMoGeometryUtilities, IntersectGivesThePointOnLine1AndLine1sParameterFirst)
{
  struct Case
  {
    const char* name;
    VGTMathLine line1, line2;
    double tolerance;
    bool meets;
    VGTMathPoint point;
    double onLine1, onLine2;
  };
  const Case cases[] = {
    {"crossing at (1, 2, 0)", Through({-1, 2, 0}, {3, 2, 0}), Through({1, 0, 0}, {1, 8, 0}), 0.0, true, {1, 2, 0}, 0.5, 0.25},
    {"parallel", Through({0, 0, 0}, {1, 0, 0}), Through({0, 1, 0}, {1, 1, 0}), 0.0, false, {}, 0, 0},
    {"skew, 1 apart", Through({0, 0, 0}, {1, 0, 0}), Through({0, 0, 1}, {0, 1, 1}), 0.0, false, {}, 0, 0},
    // Lines by arc length crossing 2e6 along one of them, beyond the model
    // size.
    {"beyond the model size on line1", Along({0, 0, 0}, {1, 0, 0}), Along({2e6, 0, 0}, {0, 1, 0}),
     0.0, false, {}, 0, 0},
    {"beyond the model size on line2", Along({2e6, 0, 0}, {0, 1, 0}), Along({0, 0, 0}, {1, 0, 0}),
     0.0, false, {}, 0, 0},
    // A tolerance below the model resolution (negative included) is raised
    // to it: lines 0.0005 apart meet, lines 0.002 apart need more.
    {"0.0005 apart, tolerance 0", Through({0, 0, 0}, {1, 0, 0}), Through({0, -1, 0.0005}, {0, 1, 0.0005}), 0.0, true, {0, 0, 0}, 0.0,
     0.5},
    {"0.0005 apart, tolerance -1", Through({0, 0, 0}, {1, 0, 0}), Through({0, -1, 0.0005}, {0, 1, 0.0005}), -1.0, true, {0, 0, 0},
     0.0, 0.5},
    {"0.002 apart, tolerance 0.001", Through({0, 0, 0}, {1, 0, 0}), Through({0, -1, 0.002}, {0, 1, 0.002}), 0.001, false, {}, 0, 0},
    {"0.002 apart, tolerance 0.003", Through({0, 0, 0}, {1, 0, 0}), Through({0, -1, 0.002}, {0, 1, 0.002}), 0.003, true, {0, 0, 0},
     0.0, 0.5},
    // Lines on each other meet at the start of their common stretch: line2's
    // window begins 3 further along.
    {"on each other", Along({0, 0, 0}, {1, 0, 0}), Along({3, 0, 0}, {1, 0, 0}), 0.0, true, {-1e6 + 3, 0, 0},
     -1e6 + 3, -1e6},
  };
  for (const Case& c : cases)
  {
    VGTMathPoint point = kUntouchedPoint;
    double params[2] = {kUntouched, kUntouched};
    EXPECT_EQ(RZQMoGeometryUtilities::Intersect(c.line1, c.line2, point, params, c.tolerance), c.meets) << c.name;
    if (c.meets)
    {
      RZQExpectNear(point, c.point, 1e-9);
      EXPECT_NEAR(params[0], c.onLine1, 1e-9) << c.name;
      EXPECT_NEAR(params[1], c.onLine2, 1e-9) << c.name;
      // Without a parameter array only the point comes back.
      VGTMathPoint again;
      EXPECT_TRUE(RZQMoGeometryUtilities::Intersect(c.line1, c.line2, again, nullptr, c.tolerance)) << c.name;
      EXPECT_EQ(again, point) << c.name;
    }
    else
    {
      EXPECT_EQ(point, kUntouchedPoint) << c.name;
      EXPECT_EQ(params[0], kUntouched) << c.name;
      EXPECT_EQ(params[1], kUntouched) << c.name;
    }
  }
}

TEST(RZQMoGeometryUtilities, DistanceToGivesTheClosestPointOfLine1OrFailsForParallelLines)
{
  struct Case
  {
    const char* name;
    VGTMathLine line1, line2;
    bool single;
    double distance;
    VGTMathPoint point;
    double param1, param2;
  };
  const Case cases[] = {
    {"skew, 5 apart", Through({-2, 0, 0}, {2, 0, 0}), Through({0, -1, 5}, {0, 3, 5}), true, 5.0, {0, 0, 0}, 0.5, 0.25},
    {"crossing", Through({0, 0, 0}, {4, 4, 0}), Through({0, 4, 0}, {4, 0, 0}), true, 0.0, {2, 2, 0}, 0.5, 0.5},
    // Parallel lines: the distance is written, the point stays at line1's
    // origin, the parameters are not written.
    {"parallel", Through({1, 1, 1}, {2, 1, 1}), Through({0, 1, 4}, {5, 1, 4}), false, 3.0, {1, 1, 1}, kUntouched, kUntouched},
  };
  for (const Case& c : cases)
  {
    VGTMathPoint point = kUntouchedPoint;
    double distance = kUntouched, param1 = kUntouched, param2 = kUntouched;
    EXPECT_EQ(RZQMoGeometryUtilities::DistanceTo(c.line1, c.line2, point, distance, &param1, &param2), c.single)
      << c.name;
    EXPECT_NEAR(distance, c.distance, 1e-12) << c.name;
    RZQExpectNear(point, c.point);
    EXPECT_NEAR(param1, c.param1, 1e-12) << c.name;
    EXPECT_NEAR(param2, c.param2, 1e-12) << c.name;
    EXPECT_EQ(RZQMoGeometryUtilities::DistanceTo(c.line1, c.line2, point, distance, nullptr, nullptr), c.single);
  }
}

// The arc leaving p1 along t1 and reaching p2 along t2.
struct ArcInput
{
  const char* name;
  VGTMathPoint p1;
  VGTMathVector t1;
  VGTMathPoint p2;
  VGTMathVector t2;
};

// The outputs of the double form, preset to values it must write or leave.
struct ArcOutputs
{
  VGTMathPoint centre;
  VGTMathVector normal, start;
  double radius = kUntouched, startAngle = kUntouched, endAngle = kUntouched;

  bool Compute(const ArcInput& in)
  {
    return RZQMoGeometryUtilities::GetArcData(in.p1, in.t1, in.p2, in.t2, centre, normal, radius, start, startAngle,
                                              endAngle);
  }
};

struct ArcCase
{
  ArcInput in;
  VGTMathPoint centre;
  VGTMathVector normal;
  double radius;
  VGTMathVector start;
  double endAngle;
};

TEST(RZQMoGeometryUtilities, GetArcDataGivesTheArcAlongBothTangents)
{
  const ArcCase cases[] = {
    {{"quarter turn", {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {-1, 0, 0}}, {0, 0, 0}, {0, 0, 1}, 1.0, {1, 0, 0}, VGTPIBY2},
    // t1 x t2 = (0, 0, -1) is turned over for the longer arc.
    {{"three quarters", {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {1, 0, 0}}, {0, 0, 0}, {0, 0, 1}, 1.0, {1, 0, 0},
     3.0 * VGTPIBY2},
    {{"clockwise quarter", {1, 0, 0}, {0, -1, 0}, {0, -1, 0}, {-1, 0, 0}}, {0, 0, 0}, {0, 0, -1}, 1.0, {1, 0, 0},
     VGTPIBY2},
    {{"half circle", {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}, {0, 0, 0}, {0, 0, 1}, 1.0, {1, 0, 0}, VGTPI},
    // Radius 2 about (1, 1, 1) in the plane x = 1; tangents of any length.
    {{"off the origin", {1, 3, 1}, {0, 0, 5}, {1, 1, 3}, {0, -0.5, 0}}, {1, 1, 1}, {1, 0, 0}, 2.0, {0, 1, 0},
     VGTPIBY2},
  };
  for (const ArcCase& c : cases)
  {
    ArcOutputs out;
    ASSERT_TRUE(out.Compute(c.in)) << c.in.name;
    RZQExpectNear(out.centre, c.centre, 1e-9);
    RZQExpectNear(out.normal, c.normal, 1e-12);
    EXPECT_NEAR(out.radius, c.radius, 1e-9) << c.in.name;
    RZQExpectNear(out.start, c.start, 1e-12);
    EXPECT_EQ(out.startAngle, 0.0) << c.in.name;
    EXPECT_NEAR(out.endAngle, c.endAngle, 1e-9) << c.in.name;
    // The arc starts at p1 and ends at p2, running along t2 there.
    RZQExpectNear(ArcPoint(out.centre, out.normal, out.radius, out.start, 0.0), c.in.p1, 1e-9);
    RZQExpectNear(ArcPoint(out.centre, out.normal, out.radius, out.start, out.endAngle), c.in.p2, 1e-9);
    const VGTMathVector along = out.normal ^ (c.in.p2 - out.centre);
    EXPECT_TRUE(along.IsParallel(c.in.t2, 1e-9) && along * c.in.t2 > 0.0) << c.in.name;
  }
}

TEST(RZQMoGeometryUtilities, GetArcDataFailsWhenNoArcRunsAlongBothTangents)
{
  const ArcInput cases[] = {
    {"tangent within the length tolerance", {1, 0, 0}, {0, 0.0005, 0}, {0, 1, 0}, {-1, 0, 0}},
    {"parallel tangents slanted to the chord", {1, 0, 0}, {1, 1, 0}, {-1, 0, 0}, {-1, -1, 0}},
    // Equal tangents square to the chord touch the circle on the chord but
    // run against each other around it.
    {"parallel tangents pointing the same way", {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 1, 0}},
    {"opposite tangents at one point", {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}},
    // The normals meet at the origin, 1 from p1 and 3 from p2.
    {"p2 off the circle", {1, 0, 0}, {0, 1, 0}, {0, 3, 0}, {-1, 0, 0}},
    {"normals 5 apart", {1, 0, 0}, {0, 1, 0}, {0, 1, 5}, {-1, 0, 0}},
    // The circle about the origin touches both tangents, but t2 runs
    // against the turn that t1 starts.
    {"tangent reversed at p2", {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {1, 0, 0}},
  };
  for (const ArcInput& c : cases)
  {
    ArcOutputs out;
    EXPECT_FALSE(out.Compute(c)) << c.name;
    EXPECT_EQ(out.startAngle, 0.0) << c.name;
    EXPECT_EQ(out.endAngle, kUntouched) << c.name;
  }
}

TEST(RZQMoGeometryUtilities, GetArcDataInFloatsTakesTheCornerOfTwoLinesAndKeepsItsDefaultsOnFailure)
{
  // From the line (-2, 0, 0) -> (-1, 0, 0) into the line (0, 1, 0) -> (0, 2, 0).
  VGTMathPointf centre(9, 9, 9);
  VGTMathVectorf normal(9, 9, 9), start(9, 9, 9);
  float radius = 9, startAngle = 9, endAngle = 9;
  ASSERT_TRUE(RZQMoGeometryUtilities::GetArcData(VGTMathPoint(-1, 0, 0), VGTMathPoint(-2, 0, 0), VGTMathPoint(0, 1, 0),
                                                 VGTMathPoint(0, 2, 0), centre, normal, radius, start, startAngle,
                                                 endAngle));
  RZQExpectNear(centre, VGTMathPointf(-1, 1, 0), 1e-6);
  RZQExpectNear(normal, VGTMathVectorf(0, 0, 1), 1e-6);
  EXPECT_FLOAT_EQ(radius, 1.0f);
  RZQExpectNear(start, VGTMathVectorf(0, -1, 0), 1e-6);
  EXPECT_EQ(startAngle, 0.0f);
  EXPECT_FLOAT_EQ(endAngle, static_cast<float>(VGTPIBY2));

  // Two lines that run the same way side by side give no arc.
  ASSERT_FALSE(RZQMoGeometryUtilities::GetArcData(VGTMathPoint(1, 0, 0), VGTMathPoint(1, -1, 0), VGTMathPoint(-1, 0, 0),
                                                  VGTMathPoint(-1, 1, 0), centre, normal, radius, start, startAngle,
                                                  endAngle));
  EXPECT_EQ(centre, VGTMathPointf(0, 0, 0));
  EXPECT_EQ(normal, VGTMathVectorf(0, 0, 1));
  EXPECT_EQ(start, VGTMathVectorf(1, 0, 0));
  EXPECT_EQ(radius, 0.0f);
  EXPECT_EQ(startAngle, 0.0f);
  EXPECT_EQ(endAngle, 0.0f);
}

TEST(RZQMoGeometryUtilities, GetBezierTessellationAppendsNPointsFromEndToEnd)
{
  // Handles a third of the chord (sqrt(18) / 3 = sqrt(2)) along the unit
  // tangents: control points (0, 0, 0), (sqrt 2, 0, 0), (3, 3 - sqrt 2, 0),
  // (3, 3, 0).
  const VGTMathPoint p0(0, 0, 0), p1(3, 3, 0);
  const VGTMathVector t0(5, 0, 0), t1(0, 2, 0);
  const double r2 = std::sqrt(2.0);
  const VGTMathPoint middle((12 + 3 * r2) / 8, (12 - 3 * r2) / 8, 0);
  const VGTMathPoint before(7, 7, 7);
  struct Case
  {
    int n;
    int appended;
  };
  const Case cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {16, 16}};
  for (const Case& c : cases)
  {
    VGTListValVGTMathPoint out;
    out.Append(before);
    RZQMoGeometryUtilities::GetBezierTessellation(p0, t0, p1, t1, c.n, out);
    ASSERT_EQ(out.Size(), 1 + c.appended) << c.n;
    EXPECT_EQ(out[1], before);
    if (c.appended >= 1)
      RZQExpectNear(out[2], p0);
    if (c.appended >= 2)
      RZQExpectNear(out[out.Size()], p1, 1e-12);
    if (c.n == 3)
      RZQExpectNear(out[3], middle, 1e-12);
  }
}

namespace
{
// The right-angle corner at the origin: from the line (-2, 0, 0) ->
// (-1, 0, 0) into the line (0, 1, 0) -> (0, 2, 0); its arc has centre
// (-1, 1, 0) and radius 1.
const VGTMathPoint kP0(-1, 0, 0), kP1(-2, 0, 0), kP2(0, 1, 0), kP3(0, 2, 0);
}  // namespace

TEST(RZQMoGeometryUtilities, GetConicalProfileAppends31PointsThroughTheShoulder)
{
  struct Case
  {
    double rho;
    VGTMathPoint shoulder;
  };
  // The shoulder runs from the chord's middle (-0.5, 0.5, 0) towards the
  // corner (0, 0, 0).
  const Case cases[] = {{0.0, {-0.5, 0.5, 0}}, {0.5, {-0.25, 0.25, 0}}, {1.0, {0, 0, 0}}};
  for (const Case& c : cases)
  {
    VGTListValVGTMathPoint out;
    out.Append(VGTMathPoint(7, 7, 7));
    const long status = RZQMoGeometryUtilities::GetConicalProfile(kP0, kP1, kP2, kP3, c.rho, out);
    EXPECT_EQ(status, 0) << c.rho;
    ASSERT_EQ(out.Size(), 1 + 31) << c.rho;
    RZQExpectNear(out[2], kP0);
    RZQExpectNear(out[1 + 16], c.shoulder, 1e-12);
    RZQExpectNear(out[1 + 31], kP2, 1e-12);
    // The corner is symmetric about the line y = -x: so is the profile.
    for (int i = 2; i <= 32; ++i)
    {
      const VGTMathPoint& p = out[i];
      RZQExpectNear(out[34 - i], VGTMathPoint(-p.GetY(), -p.GetX(), 0), 1e-12);
    }
  }
}

TEST(RZQMoGeometryUtilities, GetConicalProfileHandlesGrowWithTheArcLength)
{
  // rho 0.5 on the quarter circle of radius 1: arc pi / 2, rho' = 0.45;
  // handles k1 = arc rho' / 3 at the ends, k2 = arc (1 - rho') / 3 at the
  // shoulder (-0.25, 0.25, 0), along the chord direction w.
  const double arc = VGTPIBY2, k1 = arc * 0.45 / 3, k2 = arc * 0.55 / 3;
  const VGTMathVector w = VGTMathVector(1, 1, 0) / std::sqrt(2.0);
  const VGTMathPoint shoulder(-0.25, 0.25, 0);
  const VGTMathPoint c0 = kP0, c1(-1 + k1, 0, 0), c2 = shoulder - w * k2, c3 = shoulder;
  VGTListValVGTMathPoint out;
  ASSERT_EQ(RZQMoGeometryUtilities::GetConicalProfile(kP0, kP1, kP2, kP3, 0.5, out), 0);
  ASSERT_EQ(out.Size(), 31);
  const double t = 7.0 / 15.0, s = 1.0 - t;
  RZQExpectNear(out[8], c0 * (s * s * s) + c1 * (3 * t * s * s) + c2 * (3 * t * t * s) + c3 * (t * t * t), 1e-12);
}

TEST(RZQMoGeometryUtilities, GetConicalProfileFailsWithoutAnArcOrACornerAndAppendsNothing)
{
  struct Case
  {
    const char* name;
    VGTMathPoint p0, p1, p2, p3;
  };
  const Case cases[] = {
    {"lines running the same way side by side", {1, 0, 0}, {1, -1, 0}, {-1, 0, 0}, {-1, 1, 0}},
    // A half circle: the tangents run parallel and meet nowhere.
    {"lines running opposite ways side by side", {1, 0, 0}, {1, -1, 0}, {-1, 0, 0}, {-1, -1, 0}},
  };
  for (const Case& c : cases)
  {
    // Points the list held before do not make a failure a success.
    VGTListValVGTMathPoint out;
    out.Append(VGTMathPoint(7, 7, 7));
    const long status = RZQMoGeometryUtilities::GetConicalProfile(c.p0, c.p1, c.p2, c.p3, 0.5, out);
    EXPECT_EQ(status, static_cast<long>(E_FAIL)) << c.name;
    EXPECT_LT(status, 0) << c.name;
    EXPECT_EQ(out.Size(), 1) << c.name;
  }
}

TEST(RZQMoGeometryUtilities, GetG2ProfileReplacesTheListWith16PointsOfOneBezier)
{
  // Handles of theta * |p1 - p0| * factor / 3 = (pi / 2) * 1 * 1 / 3 along
  // the two lines.
  const double k = VGTPIBY2 / 3.0;
  const VGTMathPoint c0 = kP0, c1(-1 + k, 0, 0), c2(0, 1 - k, 0), c3 = kP2;
  VGTListValVGTMathPoint out;
  out.Append(VGTMathPoint(7, 7, 7));
  EXPECT_EQ(RZQMoGeometryUtilities::GetG2Profile(kP0, kP1, kP2, kP3, 1.0, out), 0);
  ASSERT_EQ(out.Size(), 16);
  RZQExpectNear(out[1], kP0);
  RZQExpectNear(out[16], kP2, 1e-12);
  const double t = 7.0 / 15.0, s = 1.0 - t;
  RZQExpectNear(out[8], c0 * (s * s * s) + c1 * (3 * t * s * s) + c2 * (3 * t * t * s) + c3 * (t * t * t), 1e-12);

  // p0 on p1: no handles, the points lie on the chord.
  EXPECT_EQ(RZQMoGeometryUtilities::GetG2Profile(kP0, kP0, kP2, kP3, 1.0, out), 0);
  ASSERT_EQ(out.Size(), 16);
  for (const VGTMathPoint& p : out)
    EXPECT_NEAR(VGTMathLine(kP0, kP2).DistanceTo(p), 0.0, 1e-12);
}

TEST(RZQMoGeometryUtilities, LinearShiftMovesBothPointsAlongTheirLine)
{
  struct Case
  {
    const char* name;
    double shift, ratio;
    VGTMathPoint anchor, moving, extension;
    VGTMathPoint movedTo, extendedTo;
  };
  // moving (2, 0, 0) and extension (5, 0, 0): u = +x, L = 3.
  const Case cases[] = {
    {"shift 1", 1.0, 1.0, {0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {0, 0, 0}, {1, 0, 0}},
    {"ratio 2 halves the move", 1.0, 2.0, {0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {1, 0, 0}, {2, 0, 0}},
    {"ratio 0 counts as 1", 1.0, 0.0, {0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {0, 0, 0}, {1, 0, 0}},
    {"negative ratio counts as 1", 1.0, -2.0, {0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {0, 0, 0}, {1, 0, 0}},
    // The anchor beyond: L counts as -3.
    {"anchor on the extension's side", 1.0, 1.0, {10, 0, 0}, {2, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}},
    {"shift 0 is -resolution", 0.0, 1.0, {0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {-1.001, 0, 0}, {-1.0, 0, 0}},
    {"small shift is +resolution", 0.0004, 1.0, {0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {-0.999, 0, 0}, {-0.998, 0, 0}},
    {"negative shift", -2.0, 1.0, {0, 0, 0}, {0, 1, 0}, {0, 3, 0}, {0, -3, 0}, {0, -1, 0}},
    {"points together: nothing moves", 1.0, 1.0, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}},
  };
  for (const Case& c : cases)
  {
    VGTMathPoint moving = c.moving, extension = c.extension;
    RZQMoGeometryUtilities::LinearShift(c.shift, c.ratio, c.anchor, moving, extension);
    RZQExpectNear(moving, c.movedTo, 1e-12);
    RZQExpectNear(extension, c.extendedTo, 1e-12);
  }
}

TEST(RZQMoGeometryUtilities, GetNearestPointKeepsTheFirstOfEquallyNearAndStopsWithinTheTolerance)
{
  struct Case
  {
    const char* name;
    VGTListValVGTMathPoint list;
    VGTMathPoint nearest;
  };
  auto list = [](std::initializer_list<VGTMathPoint> points) {
    VGTListValVGTMathPoint l;
    for (const VGTMathPoint& p : points)
      l.Append(p);
    return l;
  };
  const VGTMathPoint point(1, 1, 1);
  const Case cases[] = {
    {"empty list", list({}), point},
    {"one point", list({{9, 9, 9}}), {9, 9, 9}},
    {"nearest in the middle", list({{5, 1, 1}, {1, 3, 1}, {1, 1, 4}}), {1, 3, 1}},
    {"first of equally near", list({{1, 3, 1}, {3, 1, 1}}), {1, 3, 1}},
    // Within the tolerance the scan stops, though a nearer point follows.
    {"stops within the tolerance", list({{5, 1, 1}, {1.0005, 1, 1}, {1, 1, 1}}), {1.0005, 1, 1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RZQMoGeometryUtilities::GetNearestPoint(point, c.list), c.nearest) << c.name;
}
