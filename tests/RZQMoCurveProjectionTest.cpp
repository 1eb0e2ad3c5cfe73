// Point projections on curves and minimum distances, on real curves: the
// two projection forms (which feet they keep, the distance bound of the
// first, the search limits, directions), the minimum distance between two
// curves and from a point to a curve, and what bad input and unmade
// operators give. Every call leaves no point object behind.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <vector>

#include <Geom_Circle.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include "RZQMoCurve.h"
#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTLine.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"

namespace
{
// A factory with a configuration, and a count of its point objects.
struct Fixture
{
  // The configuration is created here and given back by Release in the destructor. The
  // destructor's body runs before the members are destroyed, so the configuration is released
  // while the factory still exists.
  Fixture() : config(VGTCreateSoftwareConfiguration()) {}
  ~Fixture() { config->Release(); }
  // Counts the point objects that the factory holds at this moment. A projection that made a
  // helper point and did not remove it would raise this above 0.
  int PointCount() const { return RZQTestCountOf(factory, VGTPointType); }
  RZQTestFactory factory;
  VGTSoftwareConfiguration* config;
};

using Projection = unsigned char (*)(VGTSoftwareConfiguration*, VGTCurve*, const VGTMathPoint&, VGTMathPoint&,
                                     double*, VGTMathDirection*, bool, VGTCrvLimits*);
// Both functions share one signature, so each test that loops over this table puts the same cases
// to both of them. The bounded flag picks the expected answer where the two differ.
const struct
{
  const char* name;
  Projection project;
  bool bounded;  // only feet nearer than 10 000
} sForms[] = {
  {"GetProjection", &RZQMoCurve::GetProjection, true},
  {"GetProjectedPointOnCurve", &RZQMoCurve::GetProjectedPointOnCurve, false},
};

// Outputs that a call leaves untouched keep these.
const VGTMathPoint sUntouchedFoot(-1, -1, -1);
// Lies outside the parameters that the tables expect (0 to 15), so an unwanted write cannot pass
// for an untouched value.
constexpr double sUntouchedParam = -99.0;
}  // namespace

// The segment runs from the origin to (10, 0, 0) and its parameter is the distance from the start,
// so a foot's x and its parameter are the same number. The first form gives up between 9 999 and
// 20 000 units; the second finds the foot at both distances.
TEST(RZQMoCurveProjectionTest, TheSegmentKeepsTheNearestFootWithinItsLimits)
{
  // Component of a unit vector at 45 degrees. From (4, 3, 0) the direction (r2, -r2, 0) goes 3
  // down and 3 to the right, so it meets the segment at (7, 0, 0) instead of at the orthogonal
  // foot (4, 0, 0).
  const double r2 = std::sqrt(0.5);
  const struct
  {
    const char* what;
    VGTMathPoint point;
    VGTMathVector direction;  // null: orthogonal
    bool useCurveLimits;
    bool limited;  // given limits [5, 20] (used when useCurveLimits is false)
    // Two answers are needed because of the 20 000 unit case; in the other rows the forms agree.
    // The foot and param that follow are compared for a form that finds something, so rows that
    // fail in both leave them empty.
    bool boundedFinds, unboundedFinds;
    VGTMathPoint foot;
    double param;
  } cases[] = {
    {"3 units off", {4, 3, 0}, {}, true, false, true, true, {4, 0, 0}, 4.0},
    {"20 000 units off", {4, 20000, 0}, {}, true, false, false, true, {4, 0, 0}, 4.0},
    {"9 999 units off", {4, 9999, 0}, {}, true, false, true, true, {4, 0, 0}, 4.0},
    {"on the segment", {7, 0, 0}, {}, true, false, true, true, {7, 0, 0}, 7.0},
    {"beyond its end", {15, 3, 0}, {}, true, false, false, false, {}, 0.0},
    // A foot on the border of the limits is one; the nearest end that the
    // point is not square to is none (as on surfaces).
    {"square to its end", {10, 3, 0}, {}, true, false, true, true, {10, 0, 0}, 10.0},
    {"square to its start", {0, -3, 2}, {}, true, false, true, true, {0, 0, 0}, 0.0},
    {"square to the start of given limits", {5, 3, 0}, {}, false, true, true, true, {5, 0, 0}, 5.0},
    {"beyond its end, on the whole line", {15, 3, 0}, {}, false, false, true, true, {15, 0, 0}, 15.0},
    {"beyond its end, in given limits", {15, 3, 0}, {}, false, true, true, true, {15, 0, 0}, 15.0},
    {"before given limits", {4, 3, 0}, {}, false, true, false, false, {}, 0.0},
    {"own limits win over given ones", {4, 3, 0}, {}, true, true, true, true, {4, 0, 0}, 4.0},
    {"along a direction", {4, 3, 0}, {r2, -r2, 0}, true, false, true, true, {7, 0, 0}, 7.0},
    {"along a direction off the segment", {4, 3, 0}, {4, -1, 0}, true, false, false, false, {}, 0.0},
  };
  for (const auto& form : sForms)
    for (const auto& c : cases)
    {
      SCOPED_TRACE(std::string(form.name) + ": " + c.what);
      // A new factory for each case, so that the point count at the end belongs to this one call.
      Fixture f;
      VGTLine* segment = f.factory->CreateLine({0, 0, 0}, {10, 0, 0});
      VGTCrvLimits limits(VGTCrvParam(5.0), VGTCrvParam(20.0));
      // Built for every row, but its address is passed on just where the vector has a length. The
      // direction (4, -1, 0) need not be a unit vector here: from (4, 3, 0) it drops 3 units while
      // moving 12 along x, and reaches the line at x = 16, past the end at 10.
      VGTMathDirection direction(c.direction);
      VGTMathPoint foot = sUntouchedFoot;
      double param = sUntouchedParam;
      const bool finds = form.bounded ? c.boundedFinds : c.unboundedFinds;
      // Three kinds of search range come from two arguments: the curve's own limits when the flag
      // is true, [5, 20] when it is false and limits are given, and the unlimited line when it is
      // false and the pointer is null.
      EXPECT_EQ(form.project(f.config, segment, c.point, foot, &param, c.direction.SquareNorm() > 0 ? &direction : nullptr,
                             c.useCurveLimits, c.limited ? &limits : nullptr),
                finds ? 1 : 0);
      // A call that finds nothing must leave both outputs alone, so the sentinels are the expected
      // values in that case.
      RZQExpectNear(foot, finds ? c.foot : sUntouchedFoot, 1e-7);
      EXPECT_NEAR(param, finds ? c.param : sUntouchedParam, 1e-7);
      EXPECT_EQ(f.PointCount(), 0);
    }
}

TEST(RZQMoCurveProjectionTest, OfSeveralFeetTheNearestIsKept)
{
  // A circle of radius 4 about the origin: a point inside has a near foot
  // and a far one on the other side.
  const struct
  {
    const char* what;
    VGTMathPoint point;
    VGTMathPoint foot;
    // The angle in radians from +x. For (0, -3, 0) the near foot (0, -4, 0) is 1 unit away at
    // three quarters of a turn, and the far one (0, 4, 0) is 7 away. For (0, 6, 2) the distances
    // are about 2.8 and 10.2.
    double param;
  } cases[] = {
    {"near the +x side", {1, 0, 0}, {4, 0, 0}, 0.0},
    {"near the -y side", {0, -3, 0}, {0, -4, 0}, 1.5 * M_PI},
    {"outside, above the +y side", {0, 6, 2}, {0, 4, 0}, 0.5 * M_PI},
  };
  for (const auto& form : sForms)
    for (const auto& c : cases)
    {
      SCOPED_TRACE(std::string(form.name) + ": " + c.what);
      Fixture f;
      VGTCurve* circle = VGTMakeCurveFromGeom(f.factory, new Geom_Circle(gp_Ax2(), 4.0));
      VGTMathPoint foot;
      double param = sUntouchedParam;
      ASSERT_EQ(form.project(f.config, circle, c.point, foot, &param, nullptr, true, nullptr), 1);
      RZQExpectNear(foot, c.foot, 1e-7);
      EXPECT_NEAR(param, c.param, 1e-7);
    }
}

TEST(RZQMoCurveProjectionTest, EdgeCurvesOfAMovedSolidProjectWhereTheEdgesAre)
{
  // The cylinder of radius 5 and height 10 about z, moved 100 along x: its
  // two circles and its seam (at angle 0) seen from (108, 0, 4).
  Fixture f;
  // Moved puts the translation into the shape's location and leaves the underlying geometry about
  // the z axis. A projection that ignored the location would give feet at x = 5 instead of x =
  // 105.
  gp_Trsf move;
  move.SetTranslation(gp_Vec(100, 0, 0));
  VGTBody* body = VGTMakeBodyFromShape(f.factory, RZQTestCylinder().Moved(TopLoc_Location(move)));
  const VGTMathPoint point(108, 0, 4);
  std::vector<VGTMathPoint> feet;
  // Dimension 1 asks for the edges, which is what makes the cast to VGTEdge below valid.
  for (VGTCell* cell : RZQTestCellsOf(body, 1))
  {
    VGTEdgeCurve* curve = static_cast<VGTEdge*>(cell)->GetCurve();
    VGTMathPoint foot, nearest;
    ASSERT_EQ(RZQMoCurve::GetProjection(f.config, curve, point, foot, nullptr, nullptr, true, nullptr), 1);
    VGTCrvParam w;
    // Checks the two ways against each other. They agree here because the nearest point of each
    // curve is also an orthogonal foot: the distances are 5 for the lower circle, 3 for the seam
    // and about 6.7 for the upper circle.
    EXPECT_NEAR(RZQMoCurve::MinimumDistance(curve, f.config, point, w, nearest), point.DistanceTo(foot), 1e-7);
    RZQExpectNear(nearest, foot, 1e-7);
    feet.push_back(foot);
  }
  // The order in which the edges are visited is not relied on. The heights 0, 4 and 10 differ, so
  // sorting by z gives a fixed order for the checks.
  std::sort(feet.begin(), feet.end(), [](const VGTMathPoint& a, const VGTMathPoint& b) { return a.GetZ() < b.GetZ(); });
  ASSERT_EQ(feet.size(), 3u);
  RZQExpectNear(feet[0], VGTMathPoint(105, 0, 0), 1e-7);
  RZQExpectNear(feet[1], VGTMathPoint(105, 0, 4), 1e-7);
  RZQExpectNear(feet[2], VGTMathPoint(105, 0, 10), 1e-7);
}

TEST(RZQMoCurveProjectionTest, BadInputProjectsNothing)
{
  for (const auto& form : sForms)
  {
    SCOPED_TRACE(form.name);
    Fixture f;
    VGTLine* segment = f.factory->CreateLine({0, 0, 0}, {10, 0, 0});
    VGTLine* removed = f.factory->CreateLine({0, 0, 0}, {10, 0, 0});
    // The curve leaves the factory but its pointer is kept, to be handed in below as a curve that
    // is no longer there.
    ASSERT_TRUE(f.factory->Remove(removed, 0));
    VGTMathPoint foot = sUntouchedFoot;
    double param = sUntouchedParam;
    // The three failing calls share one foot and one parameter, which are checked after the last
    // of them, so a write by any of the three shows.
    EXPECT_EQ(form.project(nullptr, segment, {4, 3, 0}, foot, &param, nullptr, true, nullptr), 0);
    EXPECT_EQ(form.project(f.config, nullptr, {4, 3, 0}, foot, &param, nullptr, true, nullptr), 0);
    EXPECT_EQ(form.project(f.config, removed, {4, 3, 0}, foot, &param, nullptr, true, nullptr), 0);
    RZQExpectNear(foot, sUntouchedFoot);
    EXPECT_EQ(param, sUntouchedParam);
    // No parameter asked: the foot alone.
    EXPECT_EQ(form.project(f.config, segment, {4, 3, 0}, foot, nullptr, nullptr, true, nullptr), 1);
    RZQExpectNear(foot, VGTMathPoint(4, 0, 0), 1e-9);
    EXPECT_EQ(f.PointCount(), 0);
  }
}

TEST(RZQMoCurveProjectionTest, MinimumDistanceBetweenTwoCurves)
{
  const struct
  {
    const char* what;
    VGTMathPoint a1, a2, b1, b2;
    // The parameters w1 and w2 count from each line's first point: on the first skew line the
    // origin is 10 units from (-10, 0, 0). The short segments stop before the common
    // perpendicular, so their ends (-5, 0, 0) and (0, -5, 5) are nearest, at the root of 25 + 25 +
    // 25.
    double distance;
    double w1, w2;
    VGTMathPoint p1, p2;
  } cases[] = {
    {"skew lines", {-10, 0, 0}, {10, 0, 0}, {0, -10, 5}, {0, 10, 5}, 5.0, 10.0, 10.0, {0, 0, 0}, {0, 0, 5}},
    {"skew segments short of the perpendicular", {-10, 0, 0}, {-5, 0, 0}, {0, -10, 5}, {0, -5, 5},
     std::sqrt(75.0), 5.0, 5.0, {-5, 0, 0}, {0, -5, 5}},
    {"crossing segments", {0, 0, 0}, {10, 0, 0}, {3, -1, 0}, {3, 1, 0}, 0.0, 3.0, 1.0, {3, 0, 0}, {3, 0, 0}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    Fixture f;
    VGTLine* a = f.factory->CreateLine(c.a1, c.a2);
    VGTLine* b = f.factory->CreateLine(c.b1, c.b2);
    VGTCrvParam w1, w2;
    VGTMathPoint p1, p2;
    // Starts false so that the call itself has to set it. The crossing segments need this flag:
    // their true distance is 0, the same number that a failure returns.
    bool ok = false;
    EXPECT_NEAR(RZQMoCurve::MinimumDistance(a, f.config, b, w1, w2, p1, p2, &ok), c.distance, 1e-7);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(w1.GetParam(), c.w1, 1e-7);
    EXPECT_NEAR(w2.GetParam(), c.w2, 1e-7);
    RZQExpectNear(p1, c.p1, 1e-7);
    RZQExpectNear(p2, c.p2, 1e-7);
    // ok may be left out.
    EXPECT_NEAR(RZQMoCurve::MinimumDistance(a, f.config, b, w1, w2, p1, p2, nullptr), c.distance, 1e-7);
  }
}

// Unlike a projection, this search falls back to an end of the curve when there is no orthogonal
// foot inside. For (13, 4, 0) the nearest point is the end (10, 0, 0), at the root of 9 + 16,
// which is 5.
TEST(RZQMoCurveProjectionTest, MinimumDistanceFromAPointToACurve)
{
  const struct
  {
    const char* what;
    VGTMathPoint point;
    double distance;
    double w;
    VGTMathPoint foot;
  } cases[] = {
    {"3 units off", {4, 3, 0}, 3.0, 4.0, {4, 0, 0}},
    {"beyond the end: the end", {13, 4, 0}, 5.0, 10.0, {10, 0, 0}},
    {"20 000 units off: no bound", {4, 20000, 0}, 20000.0, 4.0, {4, 0, 0}},
    {"on the segment", {2.5, 0, 0}, 0.0, 2.5, {2.5, 0, 0}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    Fixture f;
    VGTLine* segment = f.factory->CreateLine({0, 0, 0}, {10, 0, 0});
    VGTCrvParam w;
    VGTMathPoint foot;
    EXPECT_NEAR(RZQMoCurve::MinimumDistance(segment, f.config, c.point, w, foot), c.distance, 1e-7);
    EXPECT_NEAR(w.GetParam(), c.w, 1e-7);
    RZQExpectNear(foot, c.foot, 1e-7);
  }
}

TEST(RZQMoCurveProjectionTest, MinimumDistanceOfBadInputIsZeroAndNotOk)
{
  Fixture f;
  RZQTestFactory other;
  VGTLine* a = f.factory->CreateLine({0, 0, 0}, {10, 0, 0});
  VGTLine* foreign = other->CreateLine({0, 0, 5}, {10, 0, 5});
  VGTLine* removed = f.factory->CreateLine({0, 0, 5}, {10, 0, 5});
  ASSERT_TRUE(f.factory->Remove(removed, 0));
  // Limits that hold one parameter: the operator is made, and its run fails.
  VGTLine* dot = f.factory->CreateLine({0, 0, 5}, {10, 0, 5});
  dot->SetLimits(VGTCrvLimits(VGTCrvParam(3.0), VGTCrvParam(3.0)));
  const VGTMathPoint untouched(-1, -1, -1);
  // These outputs are shared by all the failing calls below and checked once at the end, so no
  // call in between may be one that succeeds and writes to them.
  VGTCrvParam w1(-9.0), w2(-9.0);
  VGTMathPoint p1 = untouched, p2 = untouched;
  // Two curves are measured in the first one's factory.
  for (VGTCurve* b : {static_cast<VGTCurve*>(nullptr), static_cast<VGTCurve*>(foreign),
                      static_cast<VGTCurve*>(removed), static_cast<VGTCurve*>(dot)})
  {
    // Set to true before each call, so that a false afterwards was written by the call.
    bool ok = true;
    EXPECT_EQ(RZQMoCurve::MinimumDistance(a, f.config, b, w1, w2, p1, p2, &ok), 0.0);
    EXPECT_FALSE(ok);
    ok = true;
    // The same pair with the roles swapped, because the first curve and the second are checked
    // separately: each must be refused in either place.
    EXPECT_EQ(RZQMoCurve::MinimumDistance(b, f.config, a, w1, w2, p1, p2, &ok), 0.0);
    EXPECT_FALSE(ok);
    // A curve of another factory is measured in its own factory.
    if (b != foreign)
    {
      EXPECT_EQ(RZQMoCurve::MinimumDistance(b, f.config, VGTMathPoint(1, 1, 1), w1, p1), 0.0);
    }
  }
  bool ok = true;
  // Both curves are the same good one, so the missing configuration is the sole reason for the
  // failure.
  EXPECT_EQ(RZQMoCurve::MinimumDistance(a, nullptr, a, w1, w2, p1, p2, &ok), 0.0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(RZQMoCurve::MinimumDistance(a, nullptr, VGTMathPoint(1, 1, 1), w1, p1), 0.0);
  EXPECT_EQ(w1.GetParam(), -9.0);
  EXPECT_EQ(w2.GetParam(), -9.0);
  RZQExpectNear(p1, untouched);
  RZQExpectNear(p2, untouched);
}
