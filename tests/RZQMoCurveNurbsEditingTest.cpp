// The editing of NURBS curves on a cubic on [0, 1] and a periodic circle of
// radius 10: pieces between parameters, splits at parameters and at points,
// reversal, the join of pieces (with the junction's knot lowered again) and
// the refit of a kinked curve as a C2 spline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_BSplineCurve.hxx>

#include "RZQMoCurve.h"
#include "RZQTestCurves.h"
#include "RZQTestDebugOutput.h"
#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "VGTGeometricType.h"
#include "VGTKnotVector.h"
#include "VGTLine.h"
#include "VGTMathConstants.h"
#include "VGTMathSetOfPoints.h"
#include "VGTMathSetOfVectors.h"
#include "VGTNurbsCurve.h"
#include "VGTOCCTBridge.h"

namespace
{
using RZQTestCurves::LimitsOf;

// Taken before and after an operation, the count shows whether a refused edit or an intermediate
// step left something behind in the factory.
int CurveCount(VGTGeoFactory* factory)
{
  return RZQTestCurves::CurveAndPointCount(factory);
}

// DownCast yields a null handle for any curve that is not a B-spline, so this is meant for curves
// known to be NURBS, such as the results of a join or a refit.
Handle(Geom_BSplineCurve) BSplineOf(const VGTCurve* curve)
{
  return Handle(Geom_BSplineCurve)::DownCast(VGTGeomCurveOf(curve));
}

// The largest distance from `count` points of `sampled`, evenly spread over
// its current limits, to `other` (OCCT's projection on the whole curve).
double DistanceFrom(const VGTCurve* sampled, const VGTCurve* other, int count = 100)
{
  double low = 0.0, high = 0.0;
  LimitsOf(sampled, low, high);
  double largest = 0.0;
  for (int i = 0; i < count; ++i)
  {
    // Dividing by count - 1 puts the first sample on the lower limit and the last on the upper
    // one, so the ends are measured too. The count must be at least 2.
    const VGTMathPoint p = sampled->EvalPoint(VGTCrvParam(low + (high - low) * i / (count - 1)));
    GeomAPI_ProjectPointOnCurve projection(gp_Pnt(p.GetX(), p.GetY(), p.GetZ()), VGTGeomCurveOf(other));
    // A point may have no perpendicular foot on the other curve, and LowerDistance throws when
    // there is none. Counting it as infinitely far makes every upper bound on the distance fail
    // instead of passing unnoticed.
    largest = std::max(largest, projection.NbPoints() > 0 ? projection.LowerDistance() : HUGE_VAL);
  }
  return largest;
}

// The NURBS curve of the degree on the knots (with their multiplicities)
// through the control points.
VGTCurve* Nurbs(VGTGeoFactory* factory, int degree, const std::vector<double>& knots,
                const std::vector<int>& multiplicities, const std::vector<VGTMathPoint>& poles)
{
  VGTMathSetOfPoints points;
  for (const VGTMathPoint& p : poles)
    points.AddPoint(p);
  int rational = 0;
  // Null weights go with rational = 0: all curves built here are plain polynomial splines. The
  // number of poles has to be the sum of the multiplicities - degree - 1.
  return factory->CreateNurbsCurve(VGTKnotVector(degree, false, static_cast<int>(knots.size()), knots.data(),
                                                 multiplicities.data()),
                                   rational, points, nullptr);
}

// Each test, and each case of most tables, makes its own fixture, so curve counts and removals in
// one cannot affect another. The tests do not delete the curves they are given; they take one away
// through the factory's Remove.
struct Fixture
{
  RZQTestFactory factory;
  RZQTestConfiguration config;

  // A cubic on [0, 1] with a simple knot at 0.5.
  VGTCurve* Cubic()
  {
    // The multiplicities sum to 9, and 9 - 3 - 1 = 5 poles. The fourfold end knots make the curve
    // start at the first pole and end at the last, (6, 0, 0); the simple knot at 0.5 leaves it C2
    // there.
    return Nurbs(factory, 3, {0.0, 0.5, 1.0}, {4, 1, 4},
                 {VGTMathPoint(0, 0, 0), VGTMathPoint(1, 2, 0), VGTMathPoint(3, -1, 1), VGTMathPoint(4, 1, 0),
                  VGTMathPoint(6, 0, 0)});
  }

  // The periodic circle of radius 10 through eight points, from the
  // interpolation.
  VGTCurve* Circle()
  {
    VGTMathSetOfPoints points;
    // The ninth point, at i = 8, is the first one again up to rounding, after a full turn of 2 pi.
    // It closes the curve.
    for (int i = 0; i <= 8; ++i)
      points.AddPoint(VGTMathPoint(10 * std::cos(i * VGTPI / 4), 10 * std::sin(i * VGTPI / 4), 0));
    const VGTMathSetOfVectors none;
    const VGTRawCollint noIndices;
    VGTCurve* circle = nullptr;
    RZQMoCurve::CreateInterpolatingNurbsCurve(config, factory, points, true, nullptr, none, noIndices, false, false,
                                              none, noIndices, false, circle);
    return circle;
  }
};

// One value per curve, in the order of the list given to the join: 0 takes the curve as it runs,
// -1 reverses it first.
VGTRawCollint Flags(std::initializer_list<int> values)
{
  VGTRawCollint flags;
  for (int v : values)
    flags.Append(v);
  return flags;
}

// JoinCurves of the two curves with their flags.
VGTCurve* Join(Fixture& f, VGTCurve* first, VGTCurve* second, std::initializer_list<int> flags)
{
  VGTListPtrVGTCurve curves;
  curves.Append(first);
  curves.Append(second);
  VGTRawCollint values = Flags(flags);
  return RZQMoCurve::JoinCurves(f.factory, f.config, curves, values);
}

// The two curves lie within the resolution of each other, sampled both
// ways.
void ExpectSameCurve(const VGTCurve* a, const VGTCurve* b, double resolution)
{
  // One direction is not enough: a curve that covers just half of the other has distance 0 when
  // sampled against the whole, and only sampling the whole against the half reveals the missing
  // part.
  EXPECT_LT(DistanceFrom(a, b), resolution);
  EXPECT_LT(DistanceFrom(b, a), resolution);
}
}  // namespace

// Parameters 0.0005 from a limit count as being on it, so 0.0005 to 0.9995 is the whole curve and
// 1.0005 is taken back to 1. A parameter 0.01 outside is refused, as are a piece just 0.0005 long
// and limits in falling order.
TEST(RZQMoCurveNurbsEditingTest, ExtractionOfAnOpenCurve)
{
  const struct
  {
    double w1, w2;
    const char* expected;  // "new", "itself" or "none"
  } cases[] = {{0.2, 0.7, "new"}, {0.0005, 0.9995, "itself"}, {-0.01, 0.5, "none"}, {0.5, 0.5005, "none"},
               {0.3, 1.0005, "new"}, {0.7, 0.2, "none"}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.w1) + " " + std::to_string(c.w2));
    Fixture f;
    VGTCurve* cubic = f.Cubic();
    VGTCurve* piece = RZQMoCurve::ExtractNurbsCurve(f.config, cubic, c.w1, c.w2);
    if (std::string(c.expected) == "none")
    {
      EXPECT_EQ(piece, nullptr);
      continue;
    }
    ASSERT_TRUE(piece);
    if (std::string(c.expected) == "itself")
    {
      // Asking for the whole curve gives back the same pointer and no copy, so a caller that
      // removes the piece would remove its source.
      EXPECT_EQ(piece, cubic);
      continue;
    }
    EXPECT_NE(piece, cubic);
    EXPECT_TRUE(piece->IsATypeOf(VGTNurbsCurveType));
    double low = 0.0, high = 0.0;
    LimitsOf(piece, low, high);
    EXPECT_NEAR(low, c.w1, 1e-12);
    EXPECT_NEAR(high, std::min(c.w2, 1.0), 1e-12);
    // The piece keeps the parameters of its source, so the same w must give the same point on
    // both.
    for (double w : {low, 0.5 * (low + high), high})
      RZQExpectNear(piece->EvalPoint(VGTCrvParam(w)), cubic->EvalPoint(VGTCrvParam(w)), 1e-9);
  }
}

// The cut is made on the cubic's own inner knot. Joining end to end first gives a knot of higher
// multiplicity there, and since both sides come from one C2 curve it can be lowered to 1 without
// moving the curve.
TEST(RZQMoCurveNurbsEditingTest, SplitAndJoinedAgainIsTheCurve)
{
  Fixture f;
  VGTCurve* cubic = f.Cubic();
  VGTCurve* piece1 = nullptr;
  VGTCurve* piece2 = nullptr;
  ASSERT_EQ(RZQMoCurve::SplitNurbsCurve(f.config, cubic, 0.5, nullptr, piece1, piece2), 0);
  RZQExpectNear(piece1->EvalPoint(VGTCrvParam(0.5)), piece2->EvalPoint(VGTCrvParam(0.5)), 1e-12);
  // Counted after the split, so the two pieces are included and the join may add exactly one
  // curve.
  const int before = CurveCount(f.factory);

  VGTCurve* joined = Join(f, piece1, piece2, {0, 0});
  ASSERT_TRUE(joined);
  ExpectSameCurve(cubic, joined, f.factory->GetResolution());
  // The junction's knot is back to the cubic's simple knot, and of the
  // steps that lowered it only the joined curve is left.
  const Handle(Geom_BSplineCurve) bspline = BSplineOf(joined);
  // Knots are numbered from 1, so with three of them number 2 is the junction. The count is
  // asserted first because the next check relies on it.
  ASSERT_EQ(bspline->NbKnots(), 3);
  EXPECT_EQ(bspline->Multiplicity(2), 1);
  EXPECT_EQ(CurveCount(f.factory), before + 1);
}

TEST(RZQMoCurveNurbsEditingTest, AJoinReversesTheCurvesFlaggedSo)
{
  Fixture f;
  VGTCurve* cubic = f.Cubic();
  VGTCurve* piece1 = nullptr;
  VGTCurve* piece2 = nullptr;
  ASSERT_EQ(RZQMoCurve::SplitNurbsCurve(f.config, cubic, 0.4, nullptr, piece1, piece2), 0);
  // Reversed, the second piece starts at (6, 0, 0) and ends at the split point, where the first
  // piece also ends. The flag -1 has to turn it round before the two can meet.
  VGTCurve* backwards = RZQMoCurve::ReverseNurbsCurve(f.config, piece2);
  ASSERT_TRUE(backwards);
  const int before = CurveCount(f.factory);
  VGTCurve* joined = Join(f, piece1, backwards, {0, -1});
  ASSERT_TRUE(joined);
  ExpectSameCurve(cubic, joined, f.factory->GetResolution());
  // Neither the reversed copy nor the steps stay.
  EXPECT_EQ(CurveCount(f.factory), before + 1);

  // Unflagged, the reversed piece does not start where the first ends.
  EXPECT_EQ(Join(f, piece1, backwards, {0, 0}), nullptr);
  // The one extra curve is the successful join from above; the refused one added nothing.
  EXPECT_EQ(CurveCount(f.factory), before + 1);
}

TEST(RZQMoCurveNurbsEditingTest, JoinRefusals)
{
  Fixture f;
  VGTCurve* cubic = f.Cubic();
  // The line starts on the cubic's last pole, which is its end point, so the two join without a
  // gap as they stand.
  VGTLine* line = f.factory->CreateLine(VGTMathPoint(6, 0, 0), VGTMathPoint(8, 0, 0));
  const int before = CurveCount(f.factory);
  VGTListPtrVGTCurve curves;
  curves.Append(cubic);
  curves.Append(line);
  VGTRawCollint reverseLine = Flags({0, -1});
  VGTRawCollint none = Flags({0, 0});
  EXPECT_EQ(RZQMoCurve::JoinCurves(nullptr, f.config, curves, none), nullptr);
  // A line cannot be reversed by the NURBS tools: that curve fails.
  EXPECT_EQ(RZQMoCurve::JoinCurves(f.factory, f.config, curves, reverseLine), nullptr);
  VGTListPtrVGTCurve withNull;
  withNull.Append(cubic);
  withNull.Append(nullptr);
  EXPECT_EQ(RZQMoCurve::JoinCurves(f.factory, f.config, withNull, none), nullptr);
  // One count covers all three refusals: no factory, a line to be reversed and a null entry in the
  // list.
  EXPECT_EQ(CurveCount(f.factory), before);
  // Unreversed, the line goes on from the cubic's end.
  VGTCurve* joined = RZQMoCurve::JoinCurves(f.factory, f.config, curves, none);
  ASSERT_TRUE(joined);
  // The last parameter is read from the joined curve itself, so the test assumes nothing about how
  // the line's stretch is parametrised.
  RZQExpectNear(joined->EvalPoint(VGTCrvParam(BSplineOf(joined)->LastParameter())), VGTMathPoint(8, 0, 0), 1e-9);
}

TEST(RZQMoCurveNurbsEditingTest, ReversedTwiceIsTheCurve)
{
  Fixture f;
  VGTCurve* cubic = f.Cubic();
  VGTCurve* once = RZQMoCurve::ReverseNurbsCurve(f.config, cubic);
  ASSERT_TRUE(once);
  VGTCurve* twice = RZQMoCurve::ReverseNurbsCurve(f.config, once);
  ASSERT_TRUE(twice);
  // Reversal has to return a new curve. If it turned the cubic in place, the comparisons below
  // would be made against a changed original.
  EXPECT_NE(once, cubic);
  EXPECT_NE(twice, cubic);
  for (int i = 0; i <= 10; ++i)
  {
    const double w = i / 10.0;
    // The reversed curve keeps the range [0, 1] and runs it backwards: the cubic's point at 0.3 is
    // found at 0.7.
    RZQExpectNear(once->EvalPoint(VGTCrvParam(1.0 - w)), cubic->EvalPoint(VGTCrvParam(w)), 1e-12);
    RZQExpectNear(twice->EvalPoint(VGTCrvParam(w)), cubic->EvalPoint(VGTCrvParam(w)), 1e-12);
  }
}

// Values 0.0005 from an end are refused like those far outside, since one piece would have no
// usable length.
TEST(RZQMoCurveNurbsEditingTest, SplitsOfAnOpenCurveStrictlyInside)
{
  for (double w : {0.0005, 0.9995, -1.0, 2.0})
  {
    SCOPED_TRACE(w);
    Fixture f;
    VGTCurve* cubic = f.Cubic();
    const int before = CurveCount(f.factory);
    // Preset to a real curve, so that the null pointers afterwards prove that a failed split
    // clears both outputs.
    VGTCurve* piece1 = cubic;
    VGTCurve* piece2 = cubic;
    EXPECT_EQ(RZQMoCurve::SplitNurbsCurve(f.config, cubic, w, nullptr, piece1, piece2), E_FAIL);
    EXPECT_EQ(piece1, nullptr);
    EXPECT_EQ(piece2, nullptr);
    EXPECT_EQ(CurveCount(f.factory), before);
  }
}

TEST(RZQMoCurveNurbsEditingTest, AClosedCurveSplitsInTwoAcrossItsClosingPoint)
{
  Fixture f;
  VGTCurve* circle = f.Circle();
  ASSERT_TRUE(circle);
  ASSERT_TRUE(circle->IsClosed());
  double low = 0.0, high = 0.0;
  LimitsOf(circle, low, high);
  // The first piece runs from 0.2 to 0.7 of the range, half a turn. The second goes from 0.7 over
  // the closing point to 0.2, which is 0.3 + 0.2, the other half.
  const double w1 = low + 0.2 * (high - low), w2 = low + 0.7 * (high - low);
  VGTCurve* piece1 = nullptr;
  VGTCurve* piece2 = nullptr;
  ASSERT_EQ(RZQMoCurve::SplitNurbsCurve(f.config, circle, w1, &w2, piece1, piece2), 0);
  double a = 0.0, b = 0.0;
  LimitsOf(piece1, a, b);
  RZQExpectNear(piece1->EvalPoint(VGTCrvParam(a)), circle->EvalPoint(VGTCrvParam(w1)), 1e-9);
  RZQExpectNear(piece1->EvalPoint(VGTCrvParam(b)), circle->EvalPoint(VGTCrvParam(w2)), 1e-9);
  LimitsOf(piece2, a, b);
  RZQExpectNear(piece2->EvalPoint(VGTCrvParam(a)), circle->EvalPoint(VGTCrvParam(w2)), 1e-9);
  RZQExpectNear(piece2->EvalPoint(VGTCrvParam(b)), circle->EvalPoint(VGTCrvParam(w1)), 1e-9);
  // The second piece passes the closing point, and the two make a turn.
  GeomAPI_ProjectPointOnCurve start(gp_Pnt(10, 0, 0), VGTGeomCurveOf(piece2));
  EXPECT_LT(start.LowerDistance(), 1e-9);
  // Here a and b hold the limits of the second piece, read last, so its length and that of the
  // first add up to the full range.
  EXPECT_NEAR((b - a) + (w2 - w1), high - low, 1e-9);
}

TEST(RZQMoCurveNurbsEditingTest, SplitsOfAClosedCurveThatFail)
{
  Fixture f;
  VGTCurve* circle = f.Circle();
  double low = 0.0, high = 0.0;
  LimitsOf(circle, low, high);
  const int before = CurveCount(f.factory);
  VGTCurve* piece1 = nullptr;
  VGTCurve* piece2 = nullptr;
  {
    // Each capture lives in its own block, so a message is looked for only in the output of its
    // own call.
    RZQTestDebugOutput output;
    // One cut opens a closed curve but does not divide it, so both the parameter form and the
    // point form need a second place to split.
    EXPECT_EQ(RZQMoCurve::SplitNurbsCurve(f.config, circle, low + 1.0, nullptr, piece1, piece2), E_FAIL);
    EXPECT_NE(output.Text().find("Need the second parameter to split a closed curve"), std::string::npos);
  }
  {
    RZQTestDebugOutput output;
    const VGTMathPoint p1(10, 0, 0);
    EXPECT_EQ(RZQMoCurve::SplitNurbsCurve(f.config, circle, p1, nullptr, piece1, piece2), E_FAIL);
    EXPECT_NE(output.Text().find("ipzSplitPoint2 != NULL"), std::string::npos);
  }
  // At its two ends the first piece would be the circle itself: the second
  // piece is removed again and the circle stays.
  EXPECT_EQ(RZQMoCurve::SplitNurbsCurve(f.config, circle, low, &high, piece1, piece2), E_FAIL);
  EXPECT_EQ(piece1, nullptr);
  EXPECT_EQ(piece2, nullptr);
  EXPECT_EQ(CurveCount(f.factory), before);
  EXPECT_TRUE(circle->IsClosed());
}

TEST(RZQMoCurveNurbsEditingTest, SplitAtTheProjectionsOfPoints)
{
  Fixture f;
  VGTCurve* cubic = f.Cubic();
  // The point is lifted off the curve along z, and the curve itself climbs in z at 0.3, so the
  // lift is not perpendicular to it and the foot is not at 0.3. The expected parameter is
  // therefore taken from GetProjection below.
  const VGTMathPoint at = cubic->EvalPoint(VGTCrvParam(0.3)) + VGTMathVector(0, 0, 0.5);
  VGTCurve* piece1 = nullptr;
  VGTCurve* piece2 = nullptr;
  ASSERT_EQ(RZQMoCurve::SplitNurbsCurve(f.config, cubic, at, nullptr, piece1, piece2), 0);
  double low = 0.0, high = 0.0;
  LimitsOf(piece1, low, high);
  VGTMathPoint foot;
  double w = 0.0;
  ASSERT_TRUE(RZQMoCurve::GetProjection(f.config, cubic, at, foot, &w, nullptr, true, nullptr));
  EXPECT_NEAR(high, w, 1e-12);
  LimitsOf(piece2, low, high);
  EXPECT_NEAR(low, w, 1e-12);
  EXPECT_NEAR(high, 1.0, 1e-12);
}

TEST(RZQMoCurveNurbsEditingTest, OnlyNurbsCurvesAreEdited)
{
  Fixture f;
  VGTLine* line = f.factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  VGTCurve* cubic = f.Cubic();
  RZQTestDebugOutput output;
  EXPECT_EQ(RZQMoCurve::ExtractNurbsCurve(f.config, line, 0.2, 0.5), nullptr);
  EXPECT_NE(output.Text().find("Only VGTNurbsCurveType is supported"), std::string::npos);
  EXPECT_EQ(RZQMoCurve::ReverseNurbsCurve(f.config, line), nullptr);
  VGTCurve* piece1 = nullptr;
  VGTCurve* piece2 = nullptr;
  EXPECT_EQ(RZQMoCurve::SplitNurbsCurve(f.config, line, 0.5, nullptr, piece1, piece2), E_FAIL);
  EXPECT_EQ(RZQMoCurve::ExtractNurbsCurve(nullptr, cubic, 0.2, 0.5), nullptr);
  EXPECT_EQ(RZQMoCurve::ReverseNurbsCurve(f.config, nullptr), nullptr);
  // Removal comes last because the cubic is still needed above. A curve taken out of the factory
  // is refused like a null one.
  f.factory->Remove(cubic, 0);
  EXPECT_EQ(RZQMoCurve::ReverseNurbsCurve(f.config, cubic), nullptr);
}

// A polyline of degree 1 with a kink of about 11 degrees at (10, 0, 0).
TEST(RZQMoCurveNurbsEditingTest, TheC2RefitOfAKinkStaysWithinItsTolerance)
{
  const struct
  {
    bool curveParameters;
    int count;
    double tolerance;
  } cases[] = {{true, 10, 0.05}, {false, 10, 0.05}, {true, 4, 0.01}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.curveParameters) + " " + std::to_string(c.count) + " " +
                 std::to_string(c.tolerance));
    Fixture f;
    // At degree 1 the simple knot at 1.0 is merely C0, and the middle pole is the corner. A C2
    // curve cannot follow a corner, so the refit has to round it, and the tolerance limits by how
    // much.
    VGTCurve* kinked = Nurbs(f.factory, 1, {0.0, 1.0, 2.0}, {2, 1, 2},
                             {VGTMathPoint(0, 0, 0), VGTMathPoint(10, 0, 0), VGTMathPoint(20, 2, 0)});
    ASSERT_TRUE(kinked);
    VGTNurbsCurve* smooth = RZQMoCurve::MakeSplineC2WithOptions(kinked, c.curveParameters, c.count, c.tolerance);
    ASSERT_TRUE(smooth);
    const Handle(Geom_BSplineCurve) bspline = BSplineOf(smooth);
    // OCCT orders its continuity values from C0 up to CN, so at least GeomAbs_C2 also accepts
    // anything smoother.
    EXPECT_GE(bspline->Continuity(), GeomAbs_C2);
    // The deviation is concentrated around the kink, hence 400 samples instead of 100: on the
    // polyline, about 20.2 long, they lie roughly 0.05 apart rather than 0.2.
    EXPECT_LE(DistanceFrom(kinked, smooth, 400), c.tolerance);
    EXPECT_LE(DistanceFrom(smooth, kinked, 400), c.tolerance);
  }
}

TEST(RZQMoCurveNurbsEditingTest, TheC2RefitFallsBackOnTheCurve)
{
  Fixture f;
  VGTLine* line = f.factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  EXPECT_EQ(RZQMoCurve::MakeSplineC2(nullptr), nullptr);
  // The plain form hands a line back as the same pointer, with no refit.
  EXPECT_EQ(RZQMoCurve::MakeSplineC2(line), line);
  EXPECT_EQ(RZQMoCurve::MakeSplineC2WithOptions(nullptr, true, 10, 0.1), nullptr);
  // A line is refitted by the options form, which asks no kind.
  VGTNurbsCurve* straight = RZQMoCurve::MakeSplineC2WithOptions(line, true, 10, 0.0);
  ASSERT_TRUE(straight);
  EXPECT_LE(DistanceFrom(straight, line), f.factory->GetResolution());

  VGTCurve* cubic = f.Cubic();
  VGTCurve* refitted = RZQMoCurve::MakeSplineC2(cubic);
  ASSERT_TRUE(refitted);
  // The cubic is C2 already, yet the refit still returns a separate curve, so the source can be
  // removed independently.
  EXPECT_NE(refitted, cubic);
  EXPECT_GE(BSplineOf(refitted)->Continuity(), GeomAbs_C2);
  EXPECT_LE(DistanceFrom(cubic, refitted), f.factory->GetResolution());
  f.factory->Remove(cubic, 0);
  EXPECT_EQ(RZQMoCurve::MakeSplineC2WithOptions(cubic, true, 10, 0.1), nullptr);
}
