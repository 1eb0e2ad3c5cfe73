// The curve functions on modeler curves: arcs made in a real factory through
// three points and from an end point on a circle, the curvature vector of
// circles, lines and ellipses, and the parameter at a fraction of a curve's
// limits.
#include <gtest/gtest.h>

#include <cmath>

#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Ellipse.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2.hxx>

#include "RZQMoCurve.h"
#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "VGTLine.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"

namespace
{
// The current limits of a curve.
void LimitsOf(const VGTCurve* curve, double& low, double& high)
{
  VGTCrvLimits limits;
  curve->GetLimits(limits);
  low = limits.GetLow().GetParam();
  high = limits.GetHigh().GetParam();
}

// The length of the curve between its current limits, as OCCT measures it.
double LengthOf(const VGTCurve* curve)
{
  double low = 0.0, high = 0.0;
  LimitsOf(curve, low, high);
  // The adaptor is trimmed to the current limits, so only the arc is measured and not the whole
  // circle under it: a half circle of radius 5 gives 5 pi, about 15.71, where the full circle
  // would give 31.42.
  GeomAdaptor_Curve adaptor(VGTGeomCurveOf(curve), low, high);
  return GCPnts_AbscissaPoint::Length(adaptor);
}

VGTMathPoint At(const VGTCurve* curve, double w)
{
  return curve->EvalPoint(VGTCrvParam(w));
}
}  // namespace

TEST(RZQMoCurveTest, ArcThroughThreePointsRunsFromTheFirstThroughTheSecondToTheThird)
{
  // Coordinate of a point on the radius 5 circle at an odd multiple of 45 degrees, about 3.5355.
  // The three-quarter arc has its middle at 135 degrees, hence (-h, h, 0).
  const double h = 5.0 / std::sqrt(2.0);
  const struct
  {
    const char* what;
    VGTMathPoint p1, p2, p3;
    VGTMathPoint centre;
    double radius;
    VGTMathVector normal;
    // In radians. The arc's low limit is 0, so this is also its expected high limit.
    double sweep;
    VGTMathPoint middle;  // the point halfway along the arc
  } cases[] = {
    {"half circle", {5, 0, 0}, {0, 5, 0}, {-5, 0, 0}, {0, 0, 0}, 5.0, {0, 0, 1}, VGTPI, {0, 5, 0}},
    {"three quarters", {5, 0, 0}, {0, 5, 0}, {0, -5, 0}, {0, 0, 0}, 5.0, {0, 0, 1}, 1.5 * VGTPI, {-h, h, 0}},
    {"clockwise half", {5, 0, 0}, {0, -5, 0}, {-5, 0, 0}, {0, 0, 0}, 5.0, {0, 0, -1}, VGTPI, {0, -5, 0}},
    // Radius 2 about (1, 2, 3) in the plane x = 1, a quarter turn.
    {"quarter off the origin", {1, 4, 3}, {1, 2 + std::sqrt(2.0), 3 + std::sqrt(2.0)}, {1, 2, 5}, {1, 2, 3}, 2.0,
     {1, 0, 0}, VGTPIBY2, {1, 2 + std::sqrt(2.0), 3 + std::sqrt(2.0)}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Each case gets its own factory, so the first circle found in it can only be the arc of that
    // case.
    RZQTestFactory factory;
    VGTCircle* arc = RZQMoCurve::CreateArc(factory, c.p1, c.p2, c.p3);
    ASSERT_TRUE(arc);
    EXPECT_TRUE(arc->IsATypeOf(VGTCircleType));
    // Searching from null gives the first circle in the factory; its being the returned arc shows
    // that the arc was made in the factory passed in.
    EXPECT_EQ(factory->Next(nullptr, VGTCircleType), arc);
    RZQExpectNear(arc->GetCenter(), c.centre, 1e-9);
    EXPECT_NEAR(arc->GetRadius(), c.radius, 1e-9);
    // The normal carries the direction of travel. In the clockwise case the arc passes through (0,
    // -5, 0), so the normal must be -z for the parameter to grow from p1 towards p3.
    RZQExpectNear(arc->GetPlane().GetNormal(), c.normal, 1e-12);

    double low = 0.0, high = 0.0;
    LimitsOf(arc, low, high);
    // Zero sits at p1 itself and not at some fixed axis of the circle, which makes the high limit
    // equal to the sweep.
    EXPECT_DOUBLE_EQ(low, 0.0);
    EXPECT_NEAR(high, c.sweep, 1e-12);
    RZQExpectNear(At(arc, low), c.p1, 1e-9);
    RZQExpectNear(At(arc, high), c.p3, 1e-9);
    // A circle's parameter is its angle, so the mean of the limits is the point halfway along. For
    // three quarters that is 0.75 pi. The ends alone would not tell this arc from the one that
    // joins the same two points the other way round.
    RZQExpectNear(At(arc, (low + high) / 2), c.middle, 1e-9);
    // Arc length is radius times sweep: 5 * 1.5 pi, about 23.56, for three quarters, and 2 * pi /
    // 2, about 3.14, for the quarter turn.
    EXPECT_NEAR(LengthOf(arc), c.radius * c.sweep, 1e-9);
    // The second point lies on the arc, within its limits.
    VGTCrvParam onArc;
    // A return of 1 means that p2 was found on the curve. The comparisons below are strict because
    // p2 differs from both ends in all the cases.
    ASSERT_EQ(arc->GetParam(c.p2, onArc), 1);
    EXPECT_GT(onArc.GetParam(), low);
    EXPECT_LT(onArc.GetParam(), high);
  }
}

TEST(RZQMoCurveTest, ArcThroughThreePointsIsNullWhenThePointsDefineNoCircleOrThereIsNoFactory)
{
  RZQTestFactory factory;
  // A closed factory that a handle still holds.
  VGTGeoFactory_var closed(VGTCreateYDNContainer());
  // The pointer stays non-null after the close, so the null factory case does not cover this one:
  // CreateArc has to return null for a factory that is present but closed.
  VGTCloseYDNContainer(closed);
  const struct
  {
    const char* what;
    VGTGeoFactory* factory;
    VGTMathPoint p1, p2, p3;
  } cases[] = {
    {"no factory", nullptr, {5, 0, 0}, {0, 5, 0}, {-5, 0, 0}},
    {"a closed factory", closed, {5, 0, 0}, {0, 5, 0}, {-5, 0, 0}},
    {"collinear points", factory, {0, 0, 0}, {1, 1, 0}, {3, 3, 0}},
    {"p1 on p2", factory, {5, 0, 0}, {5, 0, 0}, {-5, 0, 0}},
    {"p2 on p3", factory, {5, 0, 0}, {0, 5, 0}, {0, 5, 0}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RZQMoCurve::CreateArc(c.factory, c.p1, c.p2, c.p3), nullptr);
  }
  // The three cases with bad points share this live factory, so one search at the end shows that
  // none of them left a point, circle or other geometry behind.
  EXPECT_EQ(factory->Next(nullptr, VGTGeometryType), nullptr);
}

TEST(RZQMoCurveTest, ArcToAnEndPointSweepsFromTheFirstDirectionAboutTheNormal)
{
  // Radius 2 about (1, 2, 3); first direction +y, second -x, normal +z.
  const VGTMathPoint centre(1, 2, 3);
  const VGTMathVector first(0, 1, 0), second(-1, 0, 0);
  const VGTMathCircle circle(centre, first, second, 2.0, 1.0, 0.0);
  // Angles run from the first direction to the second. At pi / 2 and distance 2 this gives (1, 2,
  // 3) + 2 * (-1, 0, 0) = (-1, 2, 3); another distance gives a point off the circle in the same
  // direction.
  auto towards = [&](double angle, double distance) {
    return centre + (first * std::cos(angle) + second * std::sin(angle)) * distance;
  };
  const struct
  {
    const char* what;
    VGTMathPoint end;
    double sweep;  // 0: no arc
  } cases[] = {
    {"on the second direction", towards(VGTPIBY2, 2.0), VGTPIBY2},
    {"opposite the first", towards(VGTPI, 2.0), VGTPI},
    {"opposite the second", towards(1.5 * VGTPI, 2.0), 1.5 * VGTPI},
    {"off the circle: only the direction counts", towards(VGTPIBY2, 7.0), VGTPIBY2},
    {"just past 10 x the model resolution (0.01 rad)", towards(0.02, 2.0), 0.02},
    {"on the first direction", towards(0.0, 2.0), 0.0},
    {"within 0.01 rad of the first direction", towards(0.005, 2.0), 0.0},
    {"at the centre", centre, 0.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    VGTCircle* arc = RZQMoCurve::CreateArc(factory, c.end, circle);
    // Exact comparison is enough, since the table holds a literal 0.0 for a case without an arc.
    // The continue below keeps such a case away from the ASSERT, which would end the whole test.
    if (c.sweep == 0.0)
    {
      EXPECT_EQ(arc, nullptr);
      EXPECT_EQ(factory->Next(nullptr, VGTGeometryType), nullptr);
      continue;
    }
    ASSERT_TRUE(arc);
    EXPECT_NEAR(arc->GetRadius(), 2.0, 1e-12);
    double low = 0.0, high = 0.0;
    LimitsOf(arc, low, high);
    EXPECT_DOUBLE_EQ(low, 0.0);
    // The sweep is not folded to the shorter way round: an end opposite the second direction gives
    // 1.5 pi, not pi / 2 backwards.
    EXPECT_NEAR(high, c.sweep, 1e-12);
    RZQExpectNear(At(arc, 0.0), centre + first * 2.0, 1e-12);
    // The expected end is rebuilt at distance 2 instead of taken from c.end. For the end point 7
    // away, c.end is (-6, 2, 3), while the arc stops at (-1, 2, 3).
    RZQExpectNear(At(arc, high), towards(c.sweep, 2.0), 1e-12);
  }
  // This end point gives an arc in the table above, so the missing factory is the only reason left
  // for a null result.
  VGTMathPoint end = towards(VGTPIBY2, 2.0);
  EXPECT_EQ(RZQMoCurve::CreateArc(nullptr, end, circle), nullptr);
}

TEST(RZQMoCurveTest, CurvatureVectorHasTheCurvatureAsLengthAndPointsToTheCentreOfCurvature)
{
  RZQTestFactory factory;
  const VGTMathPoint centre(1, 2, 3);
  VGTCircle* circle = factory->CreateCircle(4.0, VGTMathPlane(centre, VGTMathVector(0, 0, 1)), 0.0, VGTPI);
  VGTLine* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(3, 4, 0));
  // Semi-axes 4 along x and 2 along y: curvature a / b^2 = 1 at the ends
  // of the major axis, b / a^2 = 1/8 at the ends of the minor one.
  VGTCurve* ellipse = VGTMakeCurveFromGeom(factory, new Geom_Ellipse(gp_Ax2(), 4.0, 2.0));
  // Two equal first poles: the first derivative vanishes at the start.
  TColgp_Array1OfPnt poles(1, 3);
  poles(1) = gp_Pnt(0, 0, 0);
  poles(2) = gp_Pnt(0, 0, 0);
  poles(3) = gp_Pnt(1, 0, 0);
  // With these poles the curve is (t^2, 0, 0), whose derivative 2t is zero at t = 0.
  VGTCurve* stalled = VGTMakeCurveFromGeom(factory, new Geom_BezierCurve(poles));
  // Built exactly like the first circle, so its different result below comes from the removal
  // alone.
  VGTCircle* removed = factory->CreateCircle(4.0, VGTMathPlane(centre, VGTMathVector(0, 0, 1)), 0.0, VGTPI);
  ASSERT_TRUE(circle && line && ellipse && stalled && removed);
  ASSERT_TRUE(factory->Remove(removed));

  const struct
  {
    const char* what;
    const VGTCurve* curve;
    double w;
    // Not every expected vector is a curvature. A vanishing derivative and a null curve both give
    // (0, 0, 1), while a modeler error gives the zero vector, the same answer as a straight line,
    // so callers cannot tell those two apart by the result.
    VGTMathVector expected;
  } cases[] = {
    {"circle of radius 4 at 0", circle, 0.0, (centre - At(circle, 0.0)) / 16.0},
    {"circle of radius 4 at 1", circle, 1.0, (centre - At(circle, 1.0)) / 16.0},
    {"circle of radius 4 at 2.5", circle, 2.5, (centre - At(circle, 2.5)) / 16.0},
    {"line", line, 2.0, {0, 0, 0}},
    {"ellipse at the end of its major axis", ellipse, 0.0, {-1, 0, 0}},
    {"ellipse at the end of its minor axis", ellipse, VGTPIBY2, {0, -0.125, 0}},
    {"null first derivative", stalled, 0.0, {0, 0, 1}},
    {"null curve", nullptr, 0.0, {0, 0, 1}},
    {"removed curve: the modeler error is caught", removed, 0.0, {0, 0, 0}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // For the circle, centre minus point has length 4, and dividing by 16 leaves 1/4, the
    // curvature of radius 4. The ellipse is at (4, 0, 0) for parameter 0 and at (0, 2, 0) for pi /
    // 2, so its vectors point along -x and -y.
    RZQExpectNear(RZQMoCurve::EvalCurvature(c.curve, VGTCrvParam(c.w)), c.expected, 1e-12);
  }
  EXPECT_NEAR(RZQMoCurve::EvalCurvature(circle, VGTCrvParam(1.0)).Norm(), 0.25, 1e-12);
}

TEST(RZQMoCurveTest, InterpolatedParameterIsTheFractionOfTheCurrentLimitsUnclamped)
{
  RZQTestFactory factory;
  VGTLine* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(10, 0, 0));
  VGTLine* removed = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(10, 0, 0));
  ASSERT_TRUE(line && removed);
  line->SetLimits(VGTCrvLimits(VGTCrvParam(2.0), VGTCrvParam(6.0)));
  // The removed line gets the same limits as the live one, so reading them would give 4.0 at one
  // half; the expected 0.0 shows that they are not used.
  removed->SetLimits(VGTCrvLimits(VGTCrvParam(2.0), VGTCrvParam(6.0)));
  ASSERT_TRUE(factory->Remove(removed));
  const struct
  {
    const char* what;
    const VGTCurve* curve;
    double fraction;
    double expected;
  } cases[] = {
    {"the middle of [2, 6]", line, 0.5, 4.0},
    {"the low end", line, 0.0, 2.0},
    {"the high end", line, 1.0, 6.0},
    {"beyond the high end", line, 1.5, 8.0},
    {"before the low end", line, -0.25, 1.0},
    {"null curve: a default parameter", nullptr, 0.5, 0.0},
    {"removed curve: a default parameter", removed, 0.5, 0.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // The result is low + fraction * (high - low), here 2 + 4 * fraction. A fraction of 1.5 gives
    // 8 and -0.25 gives 1, both outside [2, 6], so a caller that needs a parameter within the
    // limits must check the fraction.
    EXPECT_DOUBLE_EQ(RZQMoCurve::CurveInterpolateParameter(c.curve, c.fraction).GetParam(), c.expected);
  }
}
