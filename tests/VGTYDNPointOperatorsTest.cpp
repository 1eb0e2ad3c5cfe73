// The modeler's operators on points and curves or surfaces, on real
// geometry: projections of a point on a curve and on a surface (orthogonal
// and along a direction, within search limits, nearest first), their
// solution point objects, and the minimum distances between curves and from
// a point to a curve; what they refuse to make and how a run on removed
// geometry fails.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "RZQTestTopology.h"
#include "VGTIYDNDistanceMinCrvCrv.h"
#include "VGTIYDNDistanceMinPtCrv.h"
#include "VGTIYDNProjectionPtCrv.h"
#include "VGTIYDNProjectionPtSur.h"
#include "VGTLine.h"
#include "VGTMathPlane.h"
#include "VGTOCCTBridge.h"
#include "VGTPlane.h"
#include "VGTSoftwareConfiguration.h"

namespace
{
// Holds an operator's reference and gives it back.
template <class Operator>
struct Held
{
  // The template argument is deduced from this pointer, so a test writes Held projection(...)
  // without naming the operator's interface. The holder takes over the reference that the create
  // function handed out.
  explicit Held(Operator* made) : op(made) {}
  ~Held()
  {
    // The pointer is null when creation was refused. ASSERT_TRUE(projection.op) then leaves the
    // test early, and this check lets that exit run without a call through null.
    if (op)
      op->Release();
  }
  Operator* operator->() const { return op; }
  Operator* op;
};

struct CurveFoot
{
  VGTMathPoint point;
  double param;
};

// The solutions of a curve projection in its order.
std::vector<CurveFoot> FeetOf(VGTIYDNProjectionPtCrv& projection)
{
  std::vector<CurveFoot> feet;
  // The cursor goes back to just before the first solution, not onto it, so NextSolution has to
  // succeed once before GetParam and GetSolutionPoint are asked.
  projection.BeginningSolution();
  while (projection.NextSolution())
  {
    VGTCrvParam w;
    projection.GetParam(w);
    // The coordinates are copied out of the solution point, because the point object goes away
    // with the operator while the list may still be read.
    feet.push_back({projection.GetSolutionPoint()->GetMathPoint(), w.GetParam()});
  }
  return feet;
}

// How many live point objects the factory holds.
int PointCount(VGTGeoFactory* factory)
{
  return RZQTestCountOf(factory, VGTPointType);
}

// The default gp_Ax2 is the origin with z as axis and x as reference direction, so parameter 0
// lies at (4, 0, 0) and pi / 2 at (0, 4, 0). The expected feet rely on this.
VGTCurve* CircleOfRadius4(VGTGeoFactory* factory)
{
  return VGTMakeCurveFromGeom(factory, new Geom_Circle(gp_Ax2(), 4.0));
}

// The arch (10 t, 20 t (1 - t), 0) for t in [0, 1], a Bezier curve.
VGTCurve* Arch(VGTGeoFactory* factory)
{
  // The array counts from 1, as OCCT's pole arrays do. With these poles x = 2 t (1 - t) 5 + 10 t^2
  // = 10 t and y = 2 t (1 - t) 10, so t = 0.5 gives the top (5, 5, 0).
  TColgp_Array1OfPnt poles(1, 3);
  poles(1) = gp_Pnt(0, 0, 0);
  poles(2) = gp_Pnt(5, 10, 0);
  poles(3) = gp_Pnt(10, 0, 0);
  return VGTMakeCurveFromGeom(factory, new Geom_BezierCurve(poles));
}

enum CurveKind
{
  Segment,  // (0, 0, 0)-(10, 0, 0)
  Circle,   // radius 4 about z
  Bezier    // the arch
};

VGTCurve* MakeCurve(VGTGeoFactory* factory, CurveKind kind)
{
  switch (kind)
  {
  case Circle:
    return CircleOfRadius4(factory);
  case Bezier:
    return Arch(factory);
  // Segment comes here. The line's parameter is the length from its first point, so (4, 0, 0) has
  // the parameter 4, which the expected feet use directly.
  default:
    return factory->CreateLine({0, 0, 0}, {10, 0, 0});
  }
}
}  // namespace

TEST(VGTIYDNProjectionPtCrvTest, FeetComeNearestFirstWithinTheSearchLimits)
{
  // r2 is the component of a unit vector at 45 degrees. s belongs to the arch seen from (5, 1, 0):
  // with u = t - 0.5 the squared distance is 400 u^4 - 60 u^2 + 16, whose slope vanishes at u = 0
  // and u^2 = 0.075. The side feet have the square 13.75 and the top has 16, so the top comes
  // last.
  const double r2 = std::sqrt(0.5), s = std::sqrt(0.075);
  const struct
  {
    const char* what;
    CurveKind curve;
    VGTMathPoint point;
    // The direction acts as a line through the point, not as a ray. From (4, 3, 0) along (1, -1,
    // 0) the segment is met at x = 4 + 3 = 7, and the reversed direction must find the same foot
    // behind the point.
    VGTMathVector direction;  // null: orthogonal
    // Without limits the search runs over the whole line: (15, 3, 0) has its foot at 15 although
    // the segment ends at 10. With limits a foot outside them is dropped. From (0, -1, 0) the
    // circle's near foot lies at 3 pi / 2, outside [0, pi], so only the far one at pi / 2 remains.
    bool limited;             // search [0, 10] (segment), [0, pi] (circle) or [0, 0.4] (arch)
    std::vector<CurveFoot> feet;
  } cases[] = {
    {"square to the segment", Segment, {4, 3, 0}, {}, true, {{{4, 0, 0}, 4.0}}},
    {"beyond the segment's end, limited", Segment, {15, 3, 0}, {}, true, {}},
    {"beyond the segment's end, whole line", Segment, {15, 3, 0}, {}, false, {{{15, 0, 0}, 15.0}}},
    {"along a slanted direction", Segment, {4, 3, 0}, {r2, -r2, 0}, true, {{{7, 0, 0}, 7.0}}},
    {"along the opposite direction", Segment, {4, 3, 0}, {-r2, r2, 0}, true, {{{7, 0, 0}, 7.0}}},
    {"along the line itself", Segment, {4, 3, 0}, {1, 0, 0}, false, {}},
    {"direction missing the segment", Segment, {4, 3, 0}, {0, 0, 1}, false, {}},
    {"inside the circle: near and far side", Circle, {1, 0, 0}, {}, false, {{{4, 0, 0}, 0.0}, {{-4, 0, 0}, M_PI}}},
    {"across the circle along x", Circle, {10, 0, 0}, {-1, 0, 0}, false, {{{4, 0, 0}, 0.0}, {{-4, 0, 0}, M_PI}}},
    {"upper half circle only", Circle, {0, -1, 0}, {}, true, {{{0, 4, 0}, M_PI / 2}}},
    {"down onto the arch's top", Bezier, {5, 20, 0}, {0, -1, 0}, false, {{{5, 5, 0}, 0.5}}},
    {"down onto the arch, outside the limits", Bezier, {5, 20, 0}, {0, -1, 0}, true, {}},
    {"across the arch along x", Bezier, {0, 1.8, 0}, {1, 0, 0}, false, {{{1, 1.8, 0}, 0.1}, {{9, 1.8, 0}, 0.9}}},
    {"square to the arch's top", Bezier, {5, 8, 0}, {}, false, {{{5, 5, 0}, 0.5}}},
    // Below the top's centre of curvature (5, 2.5): two equally near feet
    // at t = 0.5 -+ sqrt(0.075), then the top.
    {"under the arch", Bezier, {5, 1, 0}, {}, false,
     {{{5 - 10 * s, 3.5, 0}, 0.5 - s}, {{5 + 10 * s, 3.5, 0}, 0.5 + s}, {{5, 5, 0}, 0.5}}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // A new factory for each case keeps the point counts below exact: the point to project is the
    // one point object in it before the run.
    RZQTestFactory factory;
    RZQTestConfiguration config;
    VGTCurve* curve = MakeCurve(factory, c.curve);
    VGTPoint* point = factory->CreatePoint(c.point);
    const VGTMathDirection direction(c.direction);
    // A null vector in the table stands for an orthogonal projection, which is asked for with a
    // null direction pointer, not with a null direction.
    const bool along = c.direction.SquareNorm() > 0.0;
    {
      // The operator is made without being run, so the limits can still be set before Run
      // searches. The inner block ends its life before the last count of points.
      Held projection(VGTYDNCreateProjection(factory, config, point, curve, along ? &direction : nullptr,
                                             VGTSkillValue1));
      ASSERT_TRUE(projection.op);
      if (c.limited)
        projection->SetLimits(
          VGTCrvLimits(VGTCrvParam(0.0), VGTCrvParam(c.curve == Circle ? M_PI : c.curve == Bezier ? 0.4 : 10.0)));
      projection->Run();
      const std::vector<CurveFoot> feet = FeetOf(*projection.op);
      // This stops the case when the counts differ, since the loop indexes the expected feet by
      // the position of the found ones.
      ASSERT_EQ(feet.size(), c.feet.size());
      for (size_t i = 0; i < feet.size(); ++i)
      {
        RZQExpectNear(feet[i].point, c.feet[i].point, 1e-7);
        EXPECT_NEAR(feet[i].param, c.feet[i].param, 1e-7);
      }
      // The solution points are the factory's until the operator goes.
      EXPECT_EQ(PointCount(factory), 1 + static_cast<int>(feet.size()));
    }
    // The operator was released at the end of the block and its solution points must have gone
    // with it. Under the arch, for example, the count goes from 1 + 3 back to 1.
    EXPECT_EQ(PointCount(factory), 1);
  }
}

TEST(VGTIYDNProjectionPtCrvTest, ASetPointIsProjectedInPlaceOfThePointObject)
{
  RZQTestFactory factory;
  VGTCurve* segment = factory->CreateLine({0, 0, 0}, {10, 0, 0});
  Held projection(
    VGTYDNCreateProjection(factory, nullptr, factory->CreatePoint(1, 1, 0), segment, nullptr, VGTSkillValue1));
  // The point object at (1, 1, 0) would give the parameter 1. Only the coordinates set here lead
  // to 6, so the result tells which of the two was projected.
  projection->SetPoint({6, -2, 0});
  projection->Run();
  const std::vector<CurveFoot> feet = FeetOf(*projection.op);
  ASSERT_EQ(feet.size(), 1u);
  EXPECT_NEAR(feet[0].param, 6.0, 1e-9);
}

TEST(VGTIYDNProjectionPtCrvTest, TheCursorHasNoSolutionBeforeTheWalkOrAfterIt)
{
  RZQTestFactory factory;
  Held projection(VGTYDNCreateProjection(factory, nullptr, factory->CreatePoint(4, 3, 0),
                                         factory->CreateLine({0, 0, 0}, {10, 0, 0}), nullptr, VGTSkillValue1));
  EXPECT_FALSE(projection->NextSolution());  // not run yet
  projection->Run();
  // The value -1 is a marker: with no current solution GetParam must leave its argument as it is,
  // which the exact comparison below proves.
  VGTCrvParam w(-1.0);
  // A run leaves the cursor of a curve projection before the first solution. The surface
  // projection differs: its first solution is current at once.
  EXPECT_EQ(projection->GetSolutionPoint(), nullptr);
  projection->GetParam(w);
  EXPECT_EQ(w.GetParam(), -1.0);
  EXPECT_TRUE(projection->NextSolution());
  EXPECT_FALSE(projection->NextSolution());
  // A further call at the end must neither start the walk again nor bring the last solution back.
  EXPECT_FALSE(projection->NextSolution());
  EXPECT_EQ(projection->GetSolutionPoint(), nullptr);
}

TEST(VGTIYDNProjectionPtSurTest, FeetComeNearestFirstAndTheFirstIsCurrentAfterTheRun)
{
  const double pi = M_PI;
  const struct
  {
    const char* what;
    int surface;  // 0 the plane z = 0, 1 the sphere of radius 5, 2 the cylinder of radius 4 about z
    VGTMathPoint point;
    VGTMathVector direction;
    // Each foot is a (u, v) pair with its distance from the point, nearest first. From (3, 1, 7)
    // along (1, 0, -1) the plane is met at (10, 1, 0), 7 sqrt(2) away. From (10, 0, 1) the
    // cylinder is met at x = 4 and x = -4, so the distances are 6 and 14; coming from behind swaps
    // the two feet.
    std::vector<std::pair<VGTSurParam, double>> feet;
  } cases[] = {
    {"above the plane", 0, {3, 1, 7}, {}, {{{3, 1}, 7.0}}},
    {"plane along a slant", 0, {3, 1, 7}, {1, 0, -1}, {{{10, 1}, 7.0 * std::sqrt(2.0)}}},
    {"plane along itself", 0, {3, 1, 7}, {1, 0, 0}, {}},
    {"sphere from its axis", 1, {0, 0, 7}, {}, {{{0, pi / 2}, 2.0}, {{0, -pi / 2}, 12.0}}},
    {"cylinder across, both ways", 2, {10, 0, 1}, {-1, 0, 0}, {{{0, 1}, 6.0}, {{pi, 1}, 14.0}}},
    {"cylinder from behind", 2, {-10, 0, 1}, {1, 0, 0}, {{{pi, 1}, 6.0}, {{0, 1}, 14.0}}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    VGTSurface* surfaces[] = {factory->CreatePlane(VGTMathPlane()),
                              VGTMakeSurfaceFromGeom(factory, new Geom_SphericalSurface(gp_Ax3(), 5.0)),
                              VGTMakeSurfaceFromGeom(factory, new Geom_CylindricalSurface(gp_Ax3(), 4.0))};
    const VGTMathDirection direction(c.direction);
    const bool along = c.direction.SquareNorm() > 0.0;
    Held projection(VGTYDNCreateProjection(factory, nullptr, factory->CreatePoint(c.point), surfaces[c.surface],
                                           along ? &direction : nullptr, VGTSkillValue1));
    ASSERT_TRUE(projection.op);
    projection->Run();
    // The count has to agree before the walk, because the loop reads c.feet[i] without a bound of
    // its own.
    ASSERT_EQ(projection->GetNumberOfSolutions(), static_cast<int>(c.feet.size()));
    if (!c.feet.empty())
    {
      VGTSurParam first;
      // No NextSolution comes before this call on purpose: the run itself must have made the
      // nearest solution current.
      projection->GetParam(first);
      EXPECT_NEAR(first.GetParamU(), c.feet[0].first.GetParamU(), 1e-7);
    }
    int i = 0;
    // Although the first solution is already current, BeginningSolution steps back before it, so
    // the walk meets it again and i starts at the nearest foot.
    for (projection->BeginningSolution(); projection->NextSolution(); ++i)
    {
      VGTSurParam uv;
      projection->GetParam(uv);
      EXPECT_NEAR(uv.GetParamU(), c.feet[i].first.GetParamU(), 1e-7);
      EXPECT_NEAR(uv.GetParamV(), c.feet[i].first.GetParamV(), 1e-7);
      EXPECT_NEAR(projection->GetDistance(), c.feet[i].second, 1e-7);
    }
  }
}

TEST(VGTIYDNProjectionPtSurTest, WithoutSolutionTheParameterIsTheSurfacesDefault)
{
  RZQTestFactory factory;
  VGTPlane* plane = factory->CreatePlane(VGTMathPlane());
  plane->SetLimits(VGTSurLimits(0, 0, 10, 4));
  Held projection(VGTYDNCreateProjection(factory, nullptr, factory->CreatePoint(30, 30, 1), plane, nullptr,
                                         VGTSkillValue1));
  // The operator gets its own search limits. The foot of (30, 30, 1) is at (30, 30), outside [0,
  // 10] x [0, 4], so the run ends without a solution.
  projection->SetLimits(VGTSurLimits(0, 0, 10, 4));
  projection->Run();
  EXPECT_EQ(projection->GetNumberOfSolutions(), 0);
  // The markers must be overwritten here, unlike in the curve projection: the answer is the middle
  // of the plane's limits, (0 + 10) / 2 = 5 and (0 + 4) / 2 = 2.
  VGTSurParam uv(-7, -7);
  projection->GetParam(uv);
  EXPECT_EQ(uv.GetParamU(), 5.0);
  EXPECT_EQ(uv.GetParamV(), 2.0);
  EXPECT_EQ(projection->GetDistance(), factory->GetInfinite());
}

TEST(VGTIYDNDistanceMinTest, ClosestPairsInsideAndAtTheEndsOfTheLimits)
{
  const struct
  {
    const char* what;
    VGTMathPoint a1, a2, b1, b2;
    // w1 and w2 are lengths from a1 and b1. The skew lines are closest above the origin, 10 along
    // each. The shortened segments are closest at their ends (-5, 0, 0) and (0, -5, 5), which
    // gives sqrt(25 + 25 + 25) and the parameters 5 and 5.
    double distance, w1, w2;
  } cases[] = {
    {"skew lines", {-10, 0, 0}, {10, 0, 0}, {0, -10, 5}, {0, 10, 5}, 5.0, 10.0, 10.0},
    {"skew segments short of the crossing", {-10, 0, 0}, {-5, 0, 0}, {0, -10, 5}, {0, -5, 5}, std::sqrt(75.0), 5.0,
     5.0},
    {"crossing segments", {0, 0, 0}, {10, 0, 0}, {3, -1, 0}, {3, 1, 0}, 0.0, 3.0, 1.0},
    {"segment end against segment", {0, 0, 0}, {2, 0, 0}, {5, -1, 0}, {5, 1, 0}, 3.0, 2.0, 1.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    // This operator needs no Run: asking for the distance is enough. The parameters come back in
    // the order in which the curves are passed.
    Held minimum(VGTYDNCreateDistanceMin(factory, nullptr, factory->CreateLine(c.a1, c.a2),
                                         factory->CreateLine(c.b1, c.b2), VGTSkillValue0));
    ASSERT_TRUE(minimum.op);
    EXPECT_NEAR(minimum->GetDistance(), c.distance, 1e-7);
    VGTCrvParam w1, w2;
    minimum->GetParams(w1, w2);
    EXPECT_NEAR(w1.GetParam(), c.w1, 1e-7);
    EXPECT_NEAR(w2.GetParam(), c.w2, 1e-7);
  }
}

TEST(VGTIYDNDistanceMinTest, FromAPointToTheNearestPointOfTheCurve)
{
  const struct
  {
    const char* what;
    bool circle;
    VGTMathPoint point;
    // The minimum keeps to the segment, where an unlimited projection would use the whole line.
    // From (13, 4, 0) the nearest point is the end (10, 0, 0), and 3 and 4 give 5. From (0, 7, 4)
    // the circle is nearest at (0, 4, 0), again with 3 and 4.
    double distance, w;
  } cases[] = {
    {"square to the segment", false, {4, 3, 0}, 3.0, 4.0},
    {"beyond its end", false, {13, 4, 0}, 5.0, 10.0},
    {"before its start", false, {-3, 0, 4}, 5.0, 0.0},
    {"off the circle's plane", true, {0, 7, 4}, 5.0, M_PI / 2},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    VGTCurve* curve = c.circle ? CircleOfRadius4(factory) : factory->CreateLine({0, 0, 0}, {10, 0, 0});
    Held minimum(VGTYDNCreateDistanceMin(factory, nullptr, c.point, curve, VGTSkillValue0));
    ASSERT_TRUE(minimum.op);
    EXPECT_NEAR(minimum->GetDistance(), c.distance, 1e-7);
    VGTCrvParam w;
    minimum->GetParam(w);
    EXPECT_NEAR(w.GetParam(), c.w, 1e-7);
  }
}

TEST(VGTYDNPointOperatorsTest, NothingIsMadeForObjectsThatAreNotAliveInTheFactory)
{
  RZQTestFactory factory, other;
  VGTCurve* segment = factory->CreateLine({0, 0, 0}, {10, 0, 0});
  VGTCurve* foreign = other->CreateLine({0, 0, 0}, {10, 0, 0});
  VGTPlane* plane = factory->CreatePlane(VGTMathPlane());
  VGTPoint* point = factory->CreatePoint(1, 2, 3);
  // It has the same coordinates as the living point, so a refusal can only come from its removal.
  VGTPoint* removed = factory->CreatePoint(1, 2, 3);
  ASSERT_TRUE(factory->Remove(removed, 0));

  EXPECT_EQ(VGTYDNCreateProjection(nullptr, nullptr, point, segment, nullptr, VGTSkillValue1), nullptr);
  EXPECT_EQ(VGTYDNCreateProjection(factory, nullptr, nullptr, segment, nullptr, VGTSkillValue1), nullptr);
  EXPECT_EQ(VGTYDNCreateProjection(factory, nullptr, removed, segment, nullptr, VGTSkillValue1), nullptr);
  EXPECT_EQ(VGTYDNCreateProjection(factory, nullptr, point, foreign, nullptr, VGTSkillValue1), nullptr);
  // A bare nullptr would fit the curve and the surface overload alike; the cast selects the one
  // for curves.
  EXPECT_EQ(VGTYDNCreateProjection(factory, nullptr, point, static_cast<VGTCurve*>(nullptr), nullptr,
                                   VGTSkillValue1),
            nullptr);
  EXPECT_EQ(VGTYDNCreateProjection(factory, nullptr, removed, plane, nullptr, VGTSkillValue1), nullptr);
  EXPECT_EQ(VGTYDNCreateProjection(other, nullptr, point, plane, nullptr, VGTSkillValue1), nullptr);
  EXPECT_EQ(VGTYDNCreateDistanceMin(factory, nullptr, segment, foreign, VGTSkillValue0), nullptr);
  EXPECT_EQ(VGTYDNCreateDistanceMin(factory, nullptr, segment, nullptr, VGTSkillValue0), nullptr);
  // The point is given by its coordinates here, so the curve alone has to belong to the factory.
  EXPECT_EQ(VGTYDNCreateDistanceMin(factory, nullptr, VGTMathPoint(), foreign, VGTSkillValue0), nullptr);
}

TEST(VGTYDNPointOperatorsTest, ARunOnGeometryRemovedSinceCreationFails)
{
  RZQTestFactory factory;
  VGTCurve* segment = factory->CreateLine({0, 0, 0}, {10, 0, 0});
  VGTPlane* plane = factory->CreatePlane(VGTMathPlane());
  VGTPoint* point = factory->CreatePoint(1, 2, 3);
  // The operators are made while their geometry is alive, so creation succeeds and the check has
  // to happen again when they compute.
  Held onCurve(VGTYDNCreateProjection(factory, nullptr, point, segment, nullptr, VGTSkillValue1));
  Held onSurface(VGTYDNCreateProjection(factory, nullptr, point, plane, nullptr, VGTSkillValue1));
  Held minimum(VGTYDNCreateDistanceMin(factory, nullptr, point->GetMathPoint(), segment, VGTSkillValue0));
  ASSERT_TRUE(factory->Remove(segment, 0));
  ASSERT_TRUE(factory->Remove(plane, 0));
  EXPECT_EQ(RZQTestModelerErrorKind([&] { onCurve->Run(); }), "VGTOperatorError");
  EXPECT_EQ(RZQTestModelerErrorKind([&] { onSurface->Run(); }), "VGTOperatorError");
  // The distance is computed when it is asked for, not at creation. That is why removing the
  // segment in between makes this call fail.
  EXPECT_EQ(RZQTestModelerErrorKind([&] { minimum->GetDistance(); }), "VGTOperatorError");
  // A failed distance stays failed.
  EXPECT_EQ(RZQTestModelerErrorKind([&] { minimum->GetDistance(); }), "VGTOperatorError");
  // A failed run must leave neither a solution to walk nor a point object behind; the count below
  // is the projected point alone.
  EXPECT_FALSE(onCurve->NextSolution());
  EXPECT_EQ(PointCount(factory), 1);
}

TEST(VGTYDNPointOperatorsTest, AnOperatorMayOutliveItsFactory)
{
  // The container is made and closed by hand, since the test has to close it before the operator
  // is released.
  VGTGeoFactory* factory = VGTCreateYDNContainer();
  auto* projection = VGTYDNCreateProjection(factory, nullptr, factory->CreatePoint(4, 3, 0),
                                            factory->CreateLine({0, 0, 0}, {10, 0, 0}), nullptr, VGTSkillValue1);
  projection->Run();
  EXPECT_EQ(projection->GetNumberOfSolutions(), 1);
  VGTCloseYDNContainer(factory);
  // The run found a solution, whose point belonged to the factory. This last release therefore has
  // to work after that factory was closed.
  projection->Release();
}
