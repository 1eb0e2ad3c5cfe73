// The curve functions that intersect curves with curves and surfaces,
// project a curve on a surface, tessellate a curve and make a one-edge wire
// on it, on real geometry in a real factory: lines, circles, a sphere and
// planes, with values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>

#include "RZQMoBody.h"
#include "RZQMoCurve.h"
#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "RZQTestModelerObjects.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCircle.h"
#include "VGTEdge.h"
#include "VGTGeometricType.h"
#include "VGTLine.h"
#include "VGTMathConstants.h"
#include "VGTMathPlane.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTSurface.h"
#include "VGTTopData.h"
#include "VGTVertex.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
// The two values go in just as given, unsorted, so a test can ask for limits whose low end is the
// larger number, as the tessellation table does with pi and 0.5.
VGTCrvLimits Limits(double low, double high)
{
  return VGTCrvLimits(VGTCrvParam(low), VGTCrvParam(high), 0);
}

std::vector<double> Values(const VGTRawColldouble& list)
{
  return std::vector<double>(list.begin(), list.end());
}

// Compares by position, so the order of the entries counts as well as their values. The list is
// numbered from 1 and the vector from 0, hence the shift by one: list[1] is held against
// expected[0].
void ExpectValues(const VGTRawColldouble& list, const std::vector<double>& expected, double tolerance)
{
  // A wrong size ends this helper before the loop can index past the expected values. It doesn't
  // end the calling test, which goes on to its next check, so the whole list is printed here.
  ASSERT_EQ(list.Size(), static_cast<int>(expected.size())) << ::testing::PrintToString(Values(list));
  for (int i = 1; i <= list.Size(); ++i)
    EXPECT_NEAR(list[i], expected[static_cast<std::size_t>(i - 1)], tolerance) << "entry " << i;
}

// A circle of the radius about the origin in the plane z = height, from
// angle `start` to `end`.
VGTCircle* Circle(VGTGeoFactory* factory, double radius, double start, double end, double height = 0.0)
{
  // With x and y as the axes of the circle's plane, the parameter is the angle from the x axis:
  // radius 5 gives (5, 0, height) at 0 and (0, 5, height) at pi / 2. The expected angles and
  // points in the tests rest on this.
  return factory->CreateCircle(radius, VGTMathPlane(VGTMathPoint(0, 0, height), VGTMathVector(1, 0, 0),
                                                    VGTMathVector(0, 1, 0)),
                               start, end);
}

VGTSurface* Sphere(VGTGeoFactory* factory, double radius)
{
  // The default axes put the centre at the origin, the poles on z and u = 0 on the positive x
  // axis. So (5, 0, 0) on a sphere of radius 5 has u = 0, v = 0 and (-5, 0, 0) has u = pi, v = 0.
  return VGTMakeSurfaceFromGeom(factory, new Geom_SphericalSurface(gp_Ax3(), radius));
}

VGTSurface* Plane(VGTGeoFactory* factory, const gp_Pnt& origin, const gp_Dir& normal)
{
  // OCCT picks the u and v directions itself from the normal. Only the origin has parameters that
  // don't depend on that choice, (0, 0), which is why the plane x = 1 is set up so that the test
  // line meets it at its origin.
  return VGTMakeSurfaceFromGeom(factory, new Geom_Plane(origin, normal));
}
}  // namespace

// A line's parameter is the distance from its first point. For the segments overlapping the
// opposite way, the shared part runs from x = 5 to x = 10: parameters 5 and 10 on the first, but
// 10 and 5 on the second, which starts at x = 15. Segments that merely touch at an end give one
// entry, not two equal ones.
TEST(RZQMoCurveIntersectTest, TwoCurvesGiveTheirMeetingPointsAndTheEndsOfTheirOverlaps)
{
  const struct
  {
    const char* what;
    VGTMathPoint a0, a1;  // the first curve: a segment, or a circle when a0 == a1
    VGTMathPoint b0, b1;
    bool overlaps;
    std::vector<double> on1, on2;
  } cases[] = {
    {"segments crossing at their middles", {-5, 0, 0}, {5, 0, 0}, {0, -5, 0}, {0, 5, 0}, true, {5}, {5}},
    {"overlapping segments", {0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {15, 0, 0}, true, {5, 10}, {0, 5}},
    {"overlapping segments, overlaps not asked", {0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {15, 0, 0}, false, {}, {}},
    {"segments overlapping the opposite way", {0, 0, 0}, {10, 0, 0}, {15, 0, 0}, {5, 0, 0}, true, {5, 10}, {10, 5}},
    {"a segment inside the other", {0, 0, 0}, {10, 0, 0}, {2, 0, 0}, {4, 0, 0}, true, {2, 4}, {0, 2}},
    {"parallel segments apart", {0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, true, {}, {}},
    {"segments meeting end to end at an angle", {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 5, 0}, true, {10}, {0}},
    {"segments in line meeting end to end", {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}, true, {10}, {0}},
    {"segments in line meeting end to end, the second turned", {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {10, 0, 0}, true,
     {10}, {10}},
    {"a line across a circle", {-10, 0, 0}, {10, 0, 0}, {}, {}, true, {5, 15}, {VGTPI, 0}},
  };
  RZQTestConfiguration config;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    VGTCurve* first = factory->CreateLine(c.a0, c.a1);
    // Equal b points stand for the circle; the first curve is a line in each case. The circle runs
    // from -pi / 2 to 3 pi / 2 so that both crossings, at angles pi and 0, fall well inside its
    // range. From 0 to 2 pi, the crossing at angle 0 would sit where the circle closes and could
    // be answered with either end.
    VGTCurve* second = c.b0.DistanceTo(c.b1) > 0.0 ? static_cast<VGTCurve*>(factory->CreateLine(c.b0, c.b1))
                                                  : Circle(factory, 5.0, -VGTPIBY2, 1.5 * VGTPI);
    ASSERT_TRUE(first && second);
    VGTRawColldouble params1, params2;
    // This form returns the length of one list, and the lists start empty here, so the result is
    // the number of meeting points and overlap ends. Entry i of both lists belongs to the same
    // point, which fixes the order in the second list: pi before 0 for the circle, since the line
    // gets to x = -5 first.
    EXPECT_EQ(RZQMoCurve::Intersect(first, config, second, params1, &params2, c.overlaps),
              static_cast<int>(c.on1.size()));
    ExpectValues(params1, c.on1, 1e-6);
    ExpectValues(params2, c.on2, 1e-6);
  }
}

TEST(RZQMoCurveIntersectTest, ArcsOfOneCircleOverlapOnTheirCommonAngles)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTCircle* first = Circle(factory, 5.0, 0.0, 2.0);
  VGTCircle* second = Circle(factory, 5.0, 1.0, 3.0);
  VGTRawColldouble params1, params2;
  // The arcs cover angles 0 to 2 and 1 to 3, so they share 1 to 2. That is two ends, but this form
  // returns the entries of both lists together: 2 + 2 = 4.
  EXPECT_EQ(RZQMoCurve::Intersect(config, first, second, params1, params2), 4);
  ExpectValues(params1, {1, 2}, 1e-6);
  ExpectValues(params2, {1, 2}, 1e-6);
}

TEST(RZQMoCurveIntersectTest, TheFirstFormAppendsAndCountsWhatTheListsHeld)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTCurve* first = factory->CreateLine({-5, 0, 0}, {5, 0, 0});
  VGTCurve* second = factory->CreateLine({0, -5, 0}, {0, 5, 0});
  VGTRawColldouble params1;
  EXPECT_EQ(RZQMoCurve::Intersect(first, config, second, params1, nullptr, true), 1);
  // The second call finds the same single point, appends it and returns the list's new length, 2.
  // A caller that reuses a list can't take the result as the number of points just found.
  EXPECT_EQ(RZQMoCurve::Intersect(first, config, second, params1, nullptr, true), 2);
  ExpectValues(params1, {5, 5}, 1e-9);

  // The other forms start from empty lists.
  VGTRawColldouble params2;
  params2.Append(99.0);
  // Both the 99 and the two old 5s must go. One point is left in each list, and the result adds
  // the two lists: 1 + 1 = 2.
  EXPECT_EQ(RZQMoCurve::Intersect(config, first, second, params1, params2), 2);
  ExpectValues(params1, {5}, 1e-9);
  ExpectValues(params2, {5}, 1e-9);
  // With a single list the result is that list's length, so the same crossing now counts 1 instead
  // of 2.
  EXPECT_EQ(RZQMoCurve::Intersect(config, second, first, params1), 1);
  ExpectValues(params1, {5}, 1e-9);

  // A null first curve, or a second one: 0, and the lists of the first
  // form untouched.
  EXPECT_EQ(RZQMoCurve::Intersect(nullptr, config, second, params1, &params2, true), 0);
  EXPECT_EQ(RZQMoCurve::Intersect(first, config, nullptr, params1, &params2, true), 0);
  ExpectValues(params1, {5}, 1e-9);
  // Unlike the first form, this one empties both lists even when it refuses its input: each held a
  // 5 before the call.
  EXPECT_EQ(RZQMoCurve::Intersect(config, nullptr, second, params1, params2), 0);
  EXPECT_EQ(params1.Size() + params2.Size(), 0);
}

// Lines that lie on one another without end: the overlap has no end at
// infinity.
TEST(RZQMoCurveIntersectTest, AnOverlapWithoutAnEndLeavesTheCallersListsAsTheyWere)
{
  const double infinity = 1.0e10;
  const struct
  {
    const char* what;
    double low;                    // of the first line, from the origin along x; it runs to infinity
    std::vector<double> both1, both2;  // the second form's answer: the ends that exist
  } cases[] = {
    {"overlap without either end", -infinity, {}, {}},
    {"overlap without its high end", 0.0, {0}, {-5}},
  };
  RZQTestConfiguration config;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    VGTCurve* first = factory->CreateLine({0, 0, 0}, {1, 0, 0});
    VGTCurve* second = factory->CreateLine({5, 0, 0}, {6, 0, 0});
    // Each line is made from a segment one unit long, which fixes its origin and direction, and is
    // then stretched by its limits. The origins differ by 5 along x, so the end at x = 0 in the
    // second case is parameter 0 on the first line and -5 on the second.
    first->SetLimits(Limits(c.low, infinity));
    second->SetLimits(Limits(-infinity, infinity));
    // The count is taken after the limits are set and before the first intersection, so a later
    // difference can only come from a reference that an intersection kept.
    const unsigned long references = RZQTestReferences(first);

    VGTRawColldouble params1, params2;
    params1.Append(1.0);
    params2.Append(2.0);
    // The result is 0 although each list still holds an entry, so here it isn't the list's length.
    // In the second case the one end that does exist is not appended either: the first form gives
    // the whole overlap or nothing.
    EXPECT_EQ(RZQMoCurve::Intersect(first, config, second, params1, &params2, true), 0);
    ExpectValues(params1, {1.0}, 0.0);
    ExpectValues(params2, {2.0}, 0.0);
    // The operator, which holds the curves, is gone.
    EXPECT_EQ(RZQTestReferences(first), references);

    // On the same input the second form keeps what ends there are. With one end, each list gets
    // one entry and the result is 2; with none, the lists come back empty and the entries 1 and 2
    // are gone.
    EXPECT_EQ(RZQMoCurve::Intersect(config, first, second, params1, params2), 2 * static_cast<int>(c.both1.size()));
    ExpectValues(params1, c.both1, 1e-6);
    ExpectValues(params2, c.both2, 1e-6);
    EXPECT_EQ(RZQMoCurve::Intersect(config, first, second, params1), static_cast<int>(c.both1.size()));
    EXPECT_EQ(RZQTestReferences(first), references);
  }
}

// The line starts at x = -10, so its parameter is x + 10: the sphere is met at 5 and 15, the plane
// x = 1 at 11. The surface list is flat, with u and v in turn for each point, and so holds twice
// as many entries as the curve list.
TEST(RZQMoCurveIntersectTest, ACurveMeetsASurfaceWithinBothLimits)
{
  // The line from (-10, 0, 0) along x; the sphere of radius 5 at the origin
  // is met at (-5, 0, 0), u = pi, and at (5, 0, 0), u = 0, both at v = 0.
  const struct
  {
    const char* what;
    bool plane;  // the plane x = 1 in place of the sphere
    double low, high;
    double lowU, highU;  // surface limits in u (v whole); low > high: the surface's own limits
    std::vector<double> curve, surface;
  } cases[] = {
    {"the sphere, both points", false, 0, 20, 1, 0, {5, 15}, {VGTPI, 0, 0, 0}},
    {"curve limits keep the first", false, 0, 12, 1, 0, {5}, {VGTPI, 0}},
    {"surface limits keep the second", false, 0, 20, 0, 1, {15}, {0, 0}},
    {"limits short of the sphere", false, 0, 4, 1, 0, {}, {}},
    {"the plane", true, 0, 20, 1, 0, {11}, {0, 0}},
  };
  RZQTestConfiguration config;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    VGTCurve* line = factory->CreateLine({-10, 0, 0}, {10, 0, 0});
    VGTSurface* surface = c.plane ? Plane(factory, gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0)) : Sphere(factory, 5.0);
    VGTSurLimits surfaceLimits;
    surface->GetLimits(surfaceLimits);
    // A low end above the high one, as in 1 and 0, marks a case that leaves the surface's limits
    // alone. Otherwise only u is narrowed and v is written back as read: u from 0 to 1 keeps the
    // point at u = 0 and drops the one at u = pi.
    if (c.lowU <= c.highU)
    {
      double lowU, lowV, highU, highV;
      surfaceLimits.GetExtremities(lowU, lowV, highU, highV);
      surfaceLimits.SetExtremities(c.lowU, lowV, c.highU, highV);
    }
    VGTRawColldouble curveParams, surfaceParams;
    // What the lists held goes: the two stay in step.
    curveParams.Append(7.0);
    // Three values here against one in the curve list break the two-to-one ratio on purpose. If
    // either list were only appended to, the sizes and values below would be wrong.
    surfaceParams.Append(7.0);
    surfaceParams.Append(7.0);
    surfaceParams.Append(7.0);
    // The result counts points, not entries: the sphere met twice gives 2, with two curve
    // parameters and four surface values.
    EXPECT_EQ(RZQMoCurve::Intersect(config, line, Limits(c.low, c.high), surface, surfaceLimits, curveParams,
                                    surfaceParams),
              static_cast<int>(c.curve.size()));
    ExpectValues(curveParams, c.curve, 1e-6);
    ExpectValues(surfaceParams, c.surface, 1e-6);
    // The point objects made for the operator are gone.
    EXPECT_EQ(RZQTestCountOf(factory, VGTPointType), 0);
  }
}

TEST(RZQMoCurveIntersectTest, TheShortFormIntersectsWithinTheSurfacesCurrentLimits)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTCurve* line = factory->CreateLine({-10, 0, 0}, {10, 0, 0});
  VGTSurface* sphere = Sphere(factory, 5.0);
  VGTRawColldouble params;
  params.Append(1.0);
  EXPECT_EQ(RZQMoCurve::Intersect(config, line, Limits(0, 20), sphere, params), 2);
  ExpectValues(params, {5, 15}, 1e-6);

  // Only the half u in [0, pi / 2] of the sphere is in use.
  sphere->SetLimits(VGTSurLimits(0.0, -VGTPIBY2, VGTPIBY2, VGTPIBY2));
  // The point at parameter 5 has u = pi and falls outside. The one at 15 lies on the edge u = 0 of
  // the limits, and the edge counts as inside.
  EXPECT_EQ(RZQMoCurve::Intersect(config, line, Limits(0, 20), sphere, params), 1);
  ExpectValues(params, {15}, 1e-6);

  EXPECT_EQ(RZQMoCurve::Intersect(config, line, Limits(0, 20), nullptr, params), 0);
  EXPECT_EQ(RZQMoCurve::Intersect(config, nullptr, Limits(0, 20), sphere, params), 0);
  // The removed sphere is still passed by its old pointer, and must be turned down just like a
  // null one.
  factory->Remove(sphere, 0);
  EXPECT_EQ(RZQMoCurve::Intersect(config, line, Limits(0, 20), sphere, params), 0);
}

TEST(RZQMoCurveIntersectTest, TheTessellationOfACircleStaysWithinItsStepFromTheLowEndToTheHighEnd)
{
  const struct
  {
    const char* what;
    double radius, low, high, step;
  } cases[] = {
    {"half circle, coarse", 5.0, 0.0, VGTPI, 0.1},
    {"half circle, fine", 5.0, 0.0, VGTPI, 0.001},
    {"whole circle", 50.0, 0.0, 2.0 * VGTPI, 0.05},
    {"limits high end first", 5.0, VGTPI, 0.5, 0.01},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    VGTCircle* circle = Circle(factory, c.radius, 0.0, 2.0 * VGTPI);
    const VGTCrvLimits limits = Limits(c.low, c.high);

    double* points = nullptr;
    // The array comes back through the reference with three doubles for each of the n points. It
    // belongs to the caller, who frees it with delete[].
    const int n = RZQMoCurve::GetTessellation(circle, limits, points, c.step);
    ASSERT_GE(n, 2);
    ASSERT_TRUE(points);
    const auto at = [&](int i) { return VGTMathPoint(points[3 * i], points[3 * i + 1], points[3 * i + 2]); };
    RZQExpectNear(at(0), circle->EvalPoint(limits.GetLow()), 1e-9);
    RZQExpectNear(at(n - 1), circle->EvalPoint(limits.GetHigh()), 1e-9);
    // The z part of the cross product of two neighbouring points is positive for a step
    // anticlockwise and negative for one clockwise. With limits from pi down to 0.5 the walk is
    // clockwise, so the sign is turned before the check.
    const double sense = c.high > c.low ? 1.0 : -1.0;
    for (int i = 0; i + 1 < n; ++i)
    {
      const VGTMathPoint p = at(i), q = at(i + 1);
      EXPECT_NEAR(p.DistanceTo(VGTMathPoint(0, 0, 0)), c.radius, 1e-9);
      // The chord's middle is where it strays farthest from the circle.
      const VGTMathPoint middle((p.GetX() + q.GetX()) / 2, (p.GetY() + q.GetY()) / 2, (p.GetZ() + q.GetZ()) / 2);
      // A chord over the angle d strays by radius * (1 - cos(d / 2)). For radius 5 and step 0.1
      // that allows d up to about 0.40, so the half circle needs at least 8 chords. The tiny
      // factor leaves room for rounding when a chord uses up the whole step.
      EXPECT_LE(c.radius - middle.DistanceTo(VGTMathPoint(0, 0, 0)), c.step * (1 + 1e-9)) << "chord " << i;
      // Each point lies further along the walk from low to high.
      EXPECT_GT(sense * (p.GetX() * q.GetY() - p.GetY() * q.GetX()), 0.0) << "chord " << i;
    }
    delete[] points;

    // The single-precision form gives the same points.
    float* floats = nullptr;
    ASSERT_EQ(RZQMoCurve::GetTessellation(circle, limits, floats, static_cast<float>(c.step)), n);
    // The tolerance is wider than for doubles because neighbouring floats near 50, the largest
    // radius here, lie about 4e-6 apart.
    RZQExpectNear(VGTMathPoint(floats[0], floats[1], floats[2]), circle->EvalPoint(limits.GetLow()), 1e-5);
    RZQExpectNear(VGTMathPoint(floats[3 * n - 3], floats[3 * n - 2], floats[3 * n - 1]),
                  circle->EvalPoint(limits.GetHigh()), 1e-5);
    delete[] floats;
  }
}

// An unusable step or an empty span still gives a caller two points to draw. The step that is not
// a number has its own case because each ordered comparison with it is false, so a plain test for
// step <= 0 would let it through. Limits from 1 to 1 give the same point twice.
TEST(RZQMoCurveIntersectTest, AFailedTessellationGivesTheLimitsEndsLowEndFirst)
{
  const struct
  {
    const char* what;
    double step, low, high;
  } cases[] = {
    {"step zero", 0.0, 0.5, 2.0},
    {"step negative", -1.0, 0.5, 2.0},
    {"step not a number", std::nan(""), 0.5, 2.0},
    {"limits that span nothing", 0.1, 1.0, 1.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    VGTCircle* circle = Circle(factory, 5.0, 0.0, 2.0 * VGTPI);
    const VGTCrvLimits limits = Limits(c.low, c.high);
    double* points = nullptr;
    ASSERT_EQ(RZQMoCurve::GetTessellation(circle, limits, points, c.step), 2);
    RZQExpectNear(VGTMathPoint(points[0], points[1], points[2]), circle->EvalPoint(limits.GetLow()), 1e-12);
    RZQExpectNear(VGTMathPoint(points[3], points[4], points[5]), circle->EvalPoint(limits.GetHigh()), 1e-12);
    delete[] points;
  }

  // No curve to evaluate: nothing at all.
  RZQTestFactory factory;
  VGTCircle* circle = Circle(factory, 5.0, 0.0, 2.0 * VGTPI);
  factory->Remove(circle, 0);
  float floatSentinel[1] = {};
  // The pointer starts out on a local array, so that finding it null afterwards proves the
  // function set it. The function must not free what it finds there.
  float* floats = floatSentinel;
  EXPECT_EQ(RZQMoCurve::GetTessellation(circle, Limits(0, 1), floats, 0.1f), 0);
  EXPECT_EQ(floats, nullptr);
  double sentinel[1] = {};
  double* points = sentinel;
  EXPECT_EQ(RZQMoCurve::GetTessellation(nullptr, Limits(0, 1), points, 0.1), 0);
  EXPECT_EQ(points, nullptr);
}

TEST(RZQMoCurveIntersectTest, AWireBodyHoldsOneEdgeOnTheCurveBetweenTheLimits)
{
  const struct
  {
    const char* what;
    bool configForm;
    bool same;
  } cases[] = {
    {"configuration form", true, true},
    {"context form along the curve", false, true},
    {"context form against the curve", false, false},
  };
  RZQTestConfiguration config;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    VGTCircle* circle = Circle(factory, 5.0, 0.0, 2.0 * VGTPI);
    auto* journal = new VGTYDNJournalList(config);
    VGTTopData context(config, journal);
    // The context holds its own reference, so the test gives up the one it got on creation. The
    // plain pointer is used further down and stays good only while the context lives.
    journal->Release();
    VGTBody* wire = c.configForm ? RZQMoCurve::MakeWireBody(config, circle, Limits(0, VGTPIBY2))
                                 : RZQMoCurve::MakeWireBody(&context, circle, Limits(0, VGTPIBY2), c.same);
    ASSERT_TRUE(wire);
    EXPECT_TRUE(RZQMoBody::IsWire(wire));
    const std::vector<VGTCell*> edges = RZQTestCellsOf(wire, 1);
    ASSERT_EQ(edges.size(), 1u);
    auto* edge = static_cast<VGTEdge*>(edges[0]);
    VGTCrvParam start, end;
    // The edge's limits and vertices follow the circle in all three cases: it starts at (5, 0, 0)
    // and ends at (0, 5, 0) even when the wire runs against the curve. Only the orientation
    // checked below tells the two senses apart.
    edge->GetLimits(start, end);
    EXPECT_NEAR(start.GetParam(), 0.0, 1e-12);
    EXPECT_NEAR(end.GetParam(), VGTPIBY2, 1e-12);
    VGTVertex *first = nullptr, *last = nullptr;
    edge->GetVertices(first, last);
    ASSERT_TRUE(first && last);
    RZQExpectNear(first->GetPoint()->GetMathPoint(), VGTMathPoint(5, 0, 0), 1e-9);
    RZQExpectNear(last->GetPoint()->GetMathPoint(), VGTMathPoint(0, 5, 0), 1e-9);
    // The edge's sense in the wire.
    TopExp_Explorer it(VGTShapeOf(wire), TopAbs_EDGE);
    ASSERT_TRUE(it.More());
    EXPECT_EQ(it.Current().Orientation(), c.same ? TopAbs_FORWARD : TopAbs_REVERSED);
    // The context's journal learns that the edge and its two vertices were
    // made from the circle.
    ASSERT_EQ(journal->GetNumberOfReports(), c.configForm ? 0 : 3);
    // The configuration form is given no journal, so its case has no reports and skips this loop.
    // The others have three, one for the edge and one for each vertex, numbered from 1.
    for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
    {
      VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
      ASSERT_TRUE(item);
      EXPECT_EQ(item->GetType(), VGTYDNJournal::Creation);
      ASSERT_EQ(item->GetFirstObjs().Size(), 1);
      EXPECT_EQ(item->GetFirstObjs()[1], circle);
    }
  }
}

TEST(RZQMoCurveIntersectTest, NoWireBodyForBadInput)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTCurve* line = factory->CreateLine({0, 0, 0}, {10, 0, 0});
  VGTTopData context(config);
  // The cast picks the overload: a bare nullptr would fit both the configuration and the context
  // form.
  EXPECT_FALSE(RZQMoCurve::MakeWireBody(static_cast<VGTSoftwareConfiguration*>(nullptr), line, Limits(0, 10)));
  EXPECT_FALSE(RZQMoCurve::MakeWireBody(config, nullptr, Limits(0, 10)));
  EXPECT_FALSE(RZQMoCurve::MakeWireBody(&context, nullptr, Limits(0, 10), true));
  // Limits that span less than the resolution make no edge.
  EXPECT_FALSE(RZQMoCurve::MakeWireBody(config, line, Limits(3, 3.0001)));
  // A context may be null.
  EXPECT_TRUE(RZQMoCurve::MakeWireBody(static_cast<VGTTopData*>(nullptr), line, Limits(0, 10), true));
  factory->Remove(line, 0);
  EXPECT_FALSE(RZQMoCurve::MakeWireBody(config, line, Limits(0, 10)));
  // The one body is the wire made with the null context. It outlives the removal of its line, and
  // none of the refused calls left a body behind.
  EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), 1);
}

TEST(RZQMoCurveIntersectTest, ACurveProjectedOnASurfaceGivesNewCurvesOnIt)
{
  const struct
  {
    const char* what;
    bool circle;  // a circle of radius 5 at z = 10, else the line from (0, 2, 10) along x
    double low, high;
    VGTMathPoint expectedLow, expectedHigh, expectedMiddle;  // on the plane z = 0
  } cases[] = {
    {"half circle", true, 0.0, VGTPI, {5, 0, 0}, {-5, 0, 0}, {0, 5, 0}},
    {"segment of a line", false, 2.0, 6.0, {2, 2, 0}, {6, 2, 0}, {4, 2, 0}},
  };
  RZQTestConfiguration config;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    // The line is made one unit long, yet the case asks for 2 to 6. The limits passed to the
    // projection decide which part is used, not the curve's own ends; as the line starts at x = 0,
    // they give x from 2 to 6.
    VGTCurve* curve = c.circle ? static_cast<VGTCurve*>(Circle(factory, 5.0, 0.0, 2.0 * VGTPI, 10.0))
                               : factory->CreateLine({0, 2, 10}, {1, 2, 10});
    VGTSurface* plane = Plane(factory, gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
    VGTListPtrVGTCurve curves;
    // The list already holds the curve itself, which shows that the projection is appended: entry
    // 1 stays and entry 2 is new.
    curves.Append(curve);
    RZQMoCurve::GetProjectionOnSurface(config, curve, plane, Limits(c.low, c.high), curves);
    ASSERT_EQ(curves.Size(), 2);
    EXPECT_EQ(curves[1], curve);
    VGTCurve* projected = curves[2];
    ASSERT_NE(projected, curve);
    VGTCrvLimits limits;
    // The projection may have a parameter range of its own, so the samples are taken at fractions
    // of the range read here and not at the input's parameters.
    projected->GetLimits(limits);
    const double low = limits.GetLow().GetParam(), high = limits.GetHigh().GetParam();
    RZQExpectNear(projected->EvalPoint(VGTCrvParam(low)), c.expectedLow, 1e-4);
    RZQExpectNear(projected->EvalPoint(VGTCrvParam(high)), c.expectedHigh, 1e-4);
    // Every point of the projection lies under the curve.
    for (double t : {0.1, 0.25, 0.5, 0.75, 0.9})
    {
      const VGTMathPoint p = projected->EvalPoint(VGTCrvParam(low + (high - low) * t));
      EXPECT_NEAR(p.GetZ(), 0.0, 1e-6);
      if (c.circle)
        EXPECT_NEAR(p.DistanceTo(VGTMathPoint(0, 0, 0)), 5.0, 1e-3);
      else
        EXPECT_NEAR(p.GetY(), 2.0, 1e-6);
    }
    const VGTMathPoint middle = projected->EvalPoint(VGTCrvParam((low + high) / 2));
    // The middle of the parameter range needn't be the middle of the arc, so the half circle gets
    // a wide tolerance here. The distance check in the loop is what holds its shape to the radius.
    EXPECT_NEAR(middle.DistanceTo(c.expectedMiddle), 0.0, c.circle ? 0.5 : 1e-4);
  }
}

TEST(RZQMoCurveIntersectTest, NoProjectionWithoutConfigurationCurveOrSurface)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTCurve* line = factory->CreateLine({0, 2, 10}, {1, 2, 10});
  VGTSurface* plane = Plane(factory, gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  VGTListPtrVGTCurve curves;
  RZQMoCurve::GetProjectionOnSurface(nullptr, line, plane, Limits(0, 1), curves);
  RZQMoCurve::GetProjectionOnSurface(config, nullptr, plane, Limits(0, 1), curves);
  RZQMoCurve::GetProjectionOnSurface(config, line, nullptr, Limits(0, 1), curves);
  factory->Remove(plane, 0);
  RZQMoCurve::GetProjectionOnSurface(config, line, plane, Limits(0, 1), curves);
  // One list goes through all four calls, so a single check at the end shows that none of them
  // added a curve.
  EXPECT_EQ(curves.Size(), 0);
}
