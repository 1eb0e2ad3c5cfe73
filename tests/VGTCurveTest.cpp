// Curves of the modeler on real OCCT geometry: lines by arc length, circles
// and ellipses against hand values, NURBS curves made from knots and control
// points, the two kinds of limits, parameters, the base-curve link and the
// same OCCT curve giving the same modeler curve.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "VGTCircle.h"
#include "VGTEllipse.h"
#include "VGTKnotVector.h"
#include "VGTLine.h"
#include "VGTMathConstants.h"
#include "VGTMathPlane.h"
#include "VGTMathSetOfPoints.h"
#include "VGTNurbsCurve.h"
#include "VGTOCCTBridge.h"

namespace
{
VGTCrvLimits Limits(double low, double high)
{
  return VGTCrvLimits(VGTCrvParam(low), VGTCrvParam(high));
}

// The default tolerance allows for rounding. A tolerance of 0 asks for equal values, as the tests
// do for the infinite limits, where the value has to be the factory's own.
void ExpectLimits(const VGTCrvLimits& limits, double low, double high, double tolerance = 1e-12)
{
  EXPECT_NEAR(limits.GetLow().GetParam(), low, tolerance);
  EXPECT_NEAR(limits.GetHigh().GetParam(), high, tolerance);
}
}  // namespace

TEST(VGTCurveTest, LineFromTwoPointsRunsByArcLengthFromTheFirst)
{
  RZQTestFactory factory;
  // (1, 2, 3) to (4, 6, 3): length 5, direction (0.6, 0.8, 0).
  VGTLine* line = factory->CreateLine(VGTMathPoint(1, 2, 3), VGTMathPoint(4, 6, 3));
  ASSERT_TRUE(line);
  // Each point is (1, 2, 3) + w * (0.6, 0.8, 0): w = -5 gives (1 - 3, 2 - 4, 3) = (-2, -2, 3). The
  // values -5 and 10 lie outside the line's limits of 0 to 5 and are still evaluated, not clamped.
  const struct
  {
    double w;
    VGTMathPoint point;
  } cases[] = {
    {0.0, VGTMathPoint(1, 2, 3)},  {5.0, VGTMathPoint(4, 6, 3)},   {2.5, VGTMathPoint(2.5, 4, 3)},
    {-5.0, VGTMathPoint(-2, -2, 3)}, {10.0, VGTMathPoint(7, 10, 3)},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.w);
    VGTMathPoint point;
    VGTMathVector first, second;
    line->Eval(VGTCrvParam(c.w), VGTCrvEvalCommand::EvalUpToSecondDerivative, &point, &first, &second);
    RZQExpectNear(point, c.point);
    // The first derivative has length 1 at each w, which is what makes the parameter an arc
    // length.
    RZQExpectNear(first, VGTMathVector(0.6, 0.8, 0.0));
    RZQExpectNear(second, VGTMathVector(0, 0, 0));
  }
  RZQExpectNear(line->GetOrigin(), VGTMathPoint(1, 2, 3));
  RZQExpectNear(line->GetDirection(), VGTMathVector(0.6, 0.8, 0.0));

  VGTCrvLimits limits;
  line->GetLimits(limits);
  // The two points bound the current limits alone. The maximal ones stay unbounded, since the
  // geometry underneath is an infinite line.
  ExpectLimits(limits, 0.0, 5.0);
  line->GetMaxLimits(limits);
  ExpectLimits(limits, -factory->GetInfinite(), factory->GetInfinite(), 0.0);
  EXPECT_FALSE(line->IsClosed());

  // The parameter of a point on the line; a point off it has none.
  VGTCrvParam w(-1.0);
  // The step from the origin is (1.2, 1.6, 0), of length 2, so the parameter is 2. The call
  // returns 1 when it finds one.
  EXPECT_EQ(line->GetParam(VGTMathPoint(2.2, 3.6, 3), w), 1);
  EXPECT_NEAR(w.GetParam(), 2.0, 1e-9);
  VGTCrvParam untouched(-1.0);
  // The point is 1 above the line, so the call returns 0 and leaves its output alone, as the -1
  // put in beforehand shows.
  EXPECT_EQ(line->GetParam(VGTMathPoint(2.2, 3.6, 4), untouched), 0);
  EXPECT_EQ(untouched.GetParam(), -1.0);
}

TEST(VGTCurveTest, LineThroughPointsThatAreOneMakesNoCurve)
{
  RZQTestFactory factory;
  EXPECT_EQ(factory->CreateLine(VGTMathPoint(1, 1, 1), VGTMathPoint(1, 1, 1)), nullptr);
  // The distance of 0.0009 here and of 0.0011 in the last check lie on either side of the
  // modeler's resolution of 0.001: points nearer than that count as one.
  EXPECT_EQ(factory->CreateLine(VGTMathPoint(1, 1, 1), VGTMathPoint(1, 1, 1.0009)), nullptr);
  // Comparisons with a value that is not a number are false, so a plain test for too short a
  // distance would let this point through. It has to be refused all the same.
  EXPECT_EQ(factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(std::nan(""), 0, 0)), nullptr);
  EXPECT_TRUE(factory->CreateLine(VGTMathPoint(1, 1, 1), VGTMathPoint(1, 1, 1.0011)));
}

TEST(VGTCurveTest, CircleEvaluatesAsItsHandFormula)
{
  RZQTestFactory factory;
  // Radius 2 about (1, 1, 0) in the plane of y and z: angle 0 along y,
  // pi/2 along z. P = C + 2 (cos t y + sin t z), P' = 2 (-sin t y + cos t z),
  // P'' = -2 (cos t y + sin t z).
  const VGTMathPlane plane(VGTMathPoint(1, 1, 0), VGTMathVector(0, 1, 0), VGTMathVector(0, 0, 1));
  VGTCircle* circle = factory->CreateCircle(2.0, plane, 0.0, VGTPIBY2);
  ASSERT_TRUE(circle);
  // Several of these angles lie outside the arc from 0 to pi/2, because evaluation follows the
  // whole circle whatever the limits are.
  for (double t : {0.0, VGTPI / 6, VGTPIBY2, VGTPI, -VGTPIBY2})
  {
    SCOPED_TRACE(t);
    const double c = std::cos(t), s = std::sin(t);
    RZQExpectNear(circle->EvalPoint(VGTCrvParam(t)), VGTMathPoint(1, 1 + 2 * c, 2 * s));
    RZQExpectNear(circle->EvalFirstDeriv(VGTCrvParam(t)), VGTMathVector(0, -2 * s, 2 * c));
    RZQExpectNear(circle->EvalSecondDeriv(VGTCrvParam(t)), VGTMathVector(0, -2 * c, -2 * s));
  }
  EXPECT_DOUBLE_EQ(circle->GetRadius(), 2.0);
  RZQExpectNear(circle->GetCenter(), VGTMathPoint(1, 1, 0));
  RZQExpectNear(circle->GetPlane().GetFirstDirection(), VGTMathVector(0, 1, 0));
  // The normal is the first direction crossed with the second, y x z = x. Angles grow
  // counter-clockwise about it.
  RZQExpectNear(circle->GetPlane().GetNormal(), VGTMathVector(1, 0, 0));
  EXPECT_DOUBLE_EQ(circle->GetStartAngle(), 0.0);
  EXPECT_DOUBLE_EQ(circle->GetEndAngle(), VGTPIBY2);

  VGTCrvLimits limits;
  circle->GetMaxLimits(limits);
  // The maximal limits are a full turn from the start angle, although the arc itself is a quarter.
  ExpectLimits(limits, 0.0, VGT2PI);
  EXPECT_FALSE(circle->IsClosed());
  // A sweep of exactly 2 pi is accepted and makes the circle closed. As the circle starts at 1,
  // its parameters run from 1 to 1 + 2 pi and not from 0.
  VGTCircle* whole = factory->CreateCircle(2.0, plane, 1.0, 1.0 + VGT2PI);
  ASSERT_TRUE(whole);
  EXPECT_TRUE(whole->IsClosed());
  whole->GetMaxLimits(limits);
  ExpectLimits(limits, 1.0, 1.0 + VGT2PI);
  // The parameter of a point is the angle within the maximal limits: the
  // point at angle 0.5 lies at 0.5 + 2 pi on the circle that starts at 1.
  VGTCrvParam angle;
  ASSERT_EQ(whole->GetParam(VGTMathPoint(1, 1 + 2 * std::cos(0.5), 2 * std::sin(0.5)), angle), 1);
  EXPECT_NEAR(angle.GetParam(), 0.5 + VGT2PI, 1e-9);
  // (1, 1, 2) lies 2 above the centre along z, the circle's second direction, so its angle is
  // pi/2.
  ASSERT_EQ(circle->GetParam(VGTMathPoint(1, 1, 2), angle), 1);
  EXPECT_NEAR(angle.GetParam(), VGTPIBY2, 1e-9);
}

TEST(VGTCurveTest, CircleWithoutRadiusOrSweepMakesNoCurve)
{
  RZQTestFactory factory;
  // The radius has to exceed the resolution, so 0.001 itself is refused. The sweep has to be above
  // 0 and at most a full turn. Values that are infinite or not a number fail as well.
  const struct
  {
    const char* what;
    double radius, start, end;
  } cases[] = {
    {"radius 0", 0.0, 0.0, 1.0},
    {"radius at the resolution", 0.001, 0.0, 1.0},
    {"negative radius", -1.0, 0.0, 1.0},
    {"no sweep", 1.0, 1.0, 1.0},
    {"negative sweep", 1.0, 1.0, 0.5},
    {"more than a turn", 1.0, 0.0, VGT2PI + 0.01},
    {"not a number", std::nan(""), 0.0, 1.0},
    {"infinite end", 1.0, 0.0, std::numeric_limits<double>::infinity()},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(factory->CreateCircle(c.radius, VGTMathPlane(), c.start, c.end), nullptr);
  }
  // A refused circle leaves nothing behind: after all the attempts the factory still holds no
  // geometry.
  EXPECT_EQ(factory->Next(nullptr, VGTGeometryType), nullptr);
}

TEST(VGTCurveTest, EllipseFromOCCTAnswersItsRadiiAndPoints)
{
  RZQTestFactory factory;
  // Major radius 3 along x, minor 1 along y, about the origin.
  VGTCurve* curve = VGTMakeCurveFromGeom(factory, new Geom_Ellipse(gp_Ax2(), 3.0, 1.0));
  auto* ellipse = static_cast<VGTEllipse*>(curve);
  // The type is checked before the cast pointer is first used, since the static cast itself checks
  // nothing.
  ASSERT_TRUE(curve->IsATypeOf(VGTEllipseType));
  EXPECT_DOUBLE_EQ(ellipse->GetFirstRadius(), 3.0);
  EXPECT_DOUBLE_EQ(ellipse->GetSecondRadius(), 1.0);
  RZQExpectNear(ellipse->EvalPoint(VGTCrvParam(0.0)), VGTMathPoint(3, 0, 0));
  RZQExpectNear(ellipse->EvalPoint(VGTCrvParam(VGTPIBY2)), VGTMathPoint(0, 1, 0));
  // The derivative of (3 cos t, sin t, 0) at 0 is (0, 1, 0). The parameter is the angle of this
  // formula and not an arc length: at pi/2 the derivative would have length 3.
  RZQExpectNear(ellipse->EvalFirstDeriv(VGTCrvParam(0.0)), VGTMathVector(0, 1, 0));
  EXPECT_DOUBLE_EQ(ellipse->GetEndAngle(), VGT2PI);
}

TEST(VGTCurveTest, CurrentAndMaximalLimitsAreKeptApart)
{
  RZQTestFactory factory;
  VGTLine* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(10, 0, 0));
  // Narrowing the current limits must leave the maximal ones unbounded, and the later change of
  // the maximal limits must leave 2 to 5 as they are, since that range lies within -1 to 20.
  line->SetLimits(Limits(2.0, 5.0));
  VGTCrvLimits current, maximal;
  line->GetLimits(current);
  line->GetMaxLimits(maximal);
  ExpectLimits(current, 2.0, 5.0);
  ExpectLimits(maximal, -factory->GetInfinite(), factory->GetInfinite(), 0.0);

  line->SetMaxLimits(Limits(-1.0, 20.0));
  line->GetLimits(current);
  line->GetMaxLimits(maximal);
  ExpectLimits(current, 2.0, 5.0);
  ExpectLimits(maximal, -1.0, 20.0);
  // Limits do not shift the parameter: 5 is still measured from the line's first point, not from
  // the new low end at 2.
  RZQExpectNear(line->EvalPoint(current.GetHigh()), VGTMathPoint(5, 0, 0));
}

TEST(VGTCurveTest, ParametersAndLimitsOfValues)
{
  // The parameter is start + t * (end - start): with t = 0.25 from 6 to 2 it is 6 - 1 = 5. Nothing
  // is clamped, so t = 1.5 from 2 to 6 gives 8, and the two ends may come in either order.
  const struct
  {
    const char* what;
    double t, start, end, expected;
  } positions[] = {
    {"the start", 0.0, 2.0, 6.0, 2.0}, {"the middle", 0.5, 2.0, 6.0, 4.0},   {"the end", 1.0, 2.0, 6.0, 6.0},
    {"start above end", 0.25, 6.0, 2.0, 5.0}, {"beyond the end", 1.5, 2.0, 6.0, 8.0}, {"before the start", -0.5, 2.0, 6.0, 0.0},
  };
  for (const auto& c : positions)
  {
    SCOPED_TRACE(c.what);
    VGTCrvParam param;
    param.SetParam(c.t, VGTCrvParam(c.start), VGTCrvParam(c.end));
    EXPECT_DOUBLE_EQ(param.GetParam(), c.expected);
  }
  // Verification puts the two ends in order; mode 0 keeps them as given.
  ExpectLimits(VGTCrvLimits(VGTCrvParam(5.0), VGTCrvParam(2.0), 1), 2.0, 5.0);
  ExpectLimits(VGTCrvLimits(VGTCrvParam(5.0), VGTCrvParam(2.0), 0), 5.0, 2.0);

  RZQTestFactory factory;
  VGTLine* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  VGTCrvParam made;
  // CreateParam wraps a plain number and GetParam reads it back, and the value must come through
  // unchanged.
  line->CreateParam(0.75, made);
  EXPECT_DOUBLE_EQ(line->GetParam(made), 0.75);
}

TEST(VGTCurveTest, EvaluationWritesWhatItsCommandAsks)
{
  RZQTestFactory factory;
  VGTCircle* circle = factory->CreateCircle(1.0, VGTMathPlane(), 0.0, 1.0);
  // A value that no output takes at angle 0 of the unit circle, so an output that was written by
  // mistake can be told from one left alone.
  const VGTMathVector untouched(7, 7, 7);
  const struct
  {
    VGTCrvEvalCommand command;
    bool first, second;
  } cases[] = {
    {VGTCrvEvalCommand::EvalOnlyPoint, false, false},
    {VGTCrvEvalCommand::EvalUpToFirstDerivative, true, false},
    {VGTCrvEvalCommand::EvalUpToSecondDerivative, true, true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(static_cast<int>(c.command));
    VGTMathPoint point(7, 7, 7);
    VGTMathVector first = untouched, second = untouched;
    // All three outputs are passed with each command. The command, and not the pointers, decides
    // what is written.
    circle->Eval(VGTCrvParam(0.0), c.command, &point, &first, &second);
    RZQExpectNear(point, VGTMathPoint(1, 0, 0));
    RZQExpectNear(first, c.first ? VGTMathVector(0, 1, 0) : untouched);
    RZQExpectNear(second, c.second ? VGTMathVector(-1, 0, 0) : untouched);
  }
  // The outputs are optional.
  circle->Eval(VGTCrvParam(0.0), VGTCrvEvalCommand::EvalUpToSecondDerivative, nullptr);
}

TEST(VGTCurveTest, FailureOfOCCTComesOutAsAModelerError)
{
  RZQTestFactory factory;
  // An offset of a line in the direction of the line itself: OCCT has no
  // normal to offset along.
  Handle(Geom_OffsetCurve) offset =
    new Geom_OffsetCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 2.0, gp_Dir(1, 0, 0));
  // Making the curve succeeds, as OCCT meets the missing normal only when it evaluates. The error
  // is therefore expected from EvalPoint.
  VGTCurve* curve = VGTMakeCurveFromGeom(factory, offset);
  ASSERT_TRUE(curve);
  // The evaluation is passed as a function, so that the helper can run it and name the kind of
  // error that comes out.
  EXPECT_EQ(RZQTestModelerErrorKind([&] { curve->EvalPoint(VGTCrvParam(1.0)); }), "VGTGeometryError");
}

TEST(VGTCurveTest, NurbsCurveFromKnotsAndControlPoints)
{
  RZQTestFactory factory;
  // One quadratic span over [0, 1] through (0,0,0), (1,1,0), (2,0,0).
  const double knots[] = {0.0, 1.0};
  // A multiplicity of degree + 1 = 3 at both ends makes the curve begin at its first control point
  // and end at its last.
  const int multiplicities[] = {3, 3};
  const VGTKnotVector vector(2, false, 2, knots, multiplicities);
  // The multiplicities add up to 6, and 6 - degree 2 - 1 = 3 control points.
  ASSERT_EQ(vector.GetNumberOfControlPoints(), 3);
  VGTMathSetOfPoints points;
  points.AddPoint(VGTMathPoint(0, 0, 0));
  points.AddPoint(VGTMathPoint(1, 1, 0));
  points.AddPoint(VGTMathPoint(2, 0, 0));

  const double equal[] = {2, 2, 2};
  const double differ[] = {1, 2, 1};
  const double ones[] = {1, 1, 1};
  const struct
  {
    const char* what;
    // The flag goes in as a request and comes out as the answer, and the weights decide: weights
    // that differ make the curve rational though 0 was asked, and equal ones make it polynomial
    // though 1 was asked.
    int rationalIn;
    const double* weights;
    int rationalOut;
    // The point at parameter 0.5. Its height is 2 * 1 / 4 = 0.5 without weights, and with weights
    // 1, 2, 1 the middle point pulls it up to 4 / 6 = 2/3.
    VGTMathPoint middle;
  } cases[] = {
    // (P0 + 2 P1 + P2) / 4
    {"no weights", 0, nullptr, 0, VGTMathPoint(1, 0.5, 0)},
    {"equal weights: polynomial", 0, equal, 0, VGTMathPoint(1, 0.5, 0)},
    // (P0 + 2 * 2 P1 + P2) / (1 + 4 + 1)
    {"weights that differ: rational", 0, differ, 1, VGTMathPoint(1, 2.0 / 3.0, 0)},
    {"rational asked, equal weights: polynomial", 1, ones, 0, VGTMathPoint(1, 0.5, 0)},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // The call writes to this variable, so each case works on a copy of its constant entry.
    int rational = c.rationalIn;
    VGTNurbsCurve* curve = factory->CreateNurbsCurve(vector, rational, points, c.weights);
    ASSERT_TRUE(curve);
    EXPECT_EQ(rational, c.rationalOut);
    EXPECT_EQ(curve->IsRational(), c.rationalOut == 1);
    RZQExpectNear(curve->EvalPoint(VGTCrvParam(0.5)), c.middle);
    VGTCrvLimits limits;
    curve->GetLimits(limits);
    ExpectLimits(limits, 0.0, 1.0);
  }

  // What the curve answers of itself.
  int rational = 0;
  VGTNurbsCurve* curve = factory->CreateNurbsCurve(vector, rational, points, nullptr);
  EXPECT_EQ(curve->GetDegree(), 2);
  EXPECT_FALSE(curve->IsPeriodic());
  const VGTKnotVector read = curve->GetKnotVector();
  ASSERT_EQ(read.GetNumberOfKnots(), 2);
  // Knots are numbered from 1, so the last of two is number 2 and number 3 raises an error. The
  // control points read further down are numbered from 0: GetPoint(1) is the middle one.
  EXPECT_EQ(read.GetKnot(2), 1.0);
  EXPECT_EQ(read.GetKnotMultiplicity(1), 3);
  EXPECT_EQ(RZQTestModelerErrorKind([&] { read.GetKnotMultiplicity(3); }), "VGTGeometryError");
  VGTMathSetOfPoints poles;
  double weights[3] = {};
  curve->GetControlPoints(poles, weights);
  ASSERT_EQ(poles.GetNumberOfPoints(), 3);
  RZQExpectNear(poles.GetPoint(1), VGTMathPoint(1, 1, 0));
  // A polynomial curve fills in the weights too, as 1 each. The array starts as zeros, so the 1
  // was written by the call.
  EXPECT_EQ(weights[2], 1.0);
}

TEST(VGTCurveTest, KnotsAndControlPointsThatMakeNoCurveGiveNull)
{
  RZQTestFactory factory;
  VGTMathSetOfPoints three;
  three.AddPoint(VGTMathPoint(0, 0, 0));
  three.AddPoint(VGTMathPoint(1, 1, 0));
  three.AddPoint(VGTMathPoint(2, 0, 0));
  const double knots[] = {0.0, 1.0};
  // Knot values have to increase. The multiplicities used with these are the valid ones, which
  // leaves the order as the reason for the refusal.
  const double backwards[] = {1.0, 0.0};
  const int quadratic[] = {3, 3};
  const int linear[] = {2, 2};
  const double negative[] = {1.0, -1.0, 1.0};
  const struct
  {
    const char* what;
    VGTKnotVector knots;
    int rational;
    const double* weights;
  } cases[] = {
    {"fewer control points than the knots need", VGTKnotVector(1, false, 2, knots, linear), 0, nullptr},
    {"knots out of order", VGTKnotVector(2, false, 2, backwards, quadratic), 0, nullptr},
    {"rational without weights", VGTKnotVector(2, false, 2, knots, quadratic), 1, nullptr},
    {"a weight below 0", VGTKnotVector(2, false, 2, knots, quadratic), 0, negative},
    {"no knots", VGTKnotVector(), 0, nullptr},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    int rational = c.rational;
    EXPECT_EQ(factory->CreateNurbsCurve(c.knots, rational, three, c.weights), nullptr);
    // When no curve is made the flag keeps the value that went in, so the caller must go by the
    // null result and not by the flag.
    EXPECT_EQ(rational, c.rational);
  }
}

TEST(VGTCurveTest, BezierCurveIsReadAsNurbs)
{
  RZQTestFactory factory;
  // Four poles at (i, i * i, 0) make a Bezier curve of degree 3. Read as NURBS it is a single
  // span, with two knots of multiplicity 4 each.
  TColgp_Array1OfPnt poles(1, 4);
  for (int i = 1; i <= 4; ++i)
    poles.SetValue(i, gp_Pnt(i, i * i, 0));
  VGTCurve* curve = VGTMakeCurveFromGeom(factory, new Geom_BezierCurve(poles));
  ASSERT_TRUE(curve->IsATypeOf(VGTNurbsCurveType));
  auto* nurbs = static_cast<VGTNurbsCurve*>(curve);
  EXPECT_EQ(nurbs->GetDegree(), 3);
  EXPECT_EQ(nurbs->GetNumberOfControlPoints(), 4);
  const VGTKnotVector knots = nurbs->GetKnotVector();
  ASSERT_EQ(knots.GetNumberOfKnots(), 2);
  EXPECT_EQ(knots.GetKnotMultiplicity(1), 4);
  // The parameter 1 is the end of the span, where the curve meets its last pole, (4, 16, 0).
  RZQExpectNear(nurbs->EvalPoint(VGTCrvParam(1.0)), VGTMathPoint(4, 16, 0));
}

TEST(VGTCurveTest, TrimmedCurveIsBuiltOnItsBasisWithItsOwnLimits)
{
  RZQTestFactory factory;
  Handle(Geom_Circle) occtCircle = new Geom_Circle(gp_Ax2(), 2.0);
  Handle(Geom_TrimmedCurve) arc = new Geom_TrimmedCurve(occtCircle, 0.5, 2.0);
  VGTCurve* trimmed = VGTMakeCurveFromGeom(factory, arc);
  ASSERT_TRUE(trimmed);
  // A trimmed curve answers the general curve type even though its basis is a circle. Code that
  // wants to know the circle has to go through the base curve.
  EXPECT_EQ(trimmed->GetTypeCode(), VGTCurveType);
  VGTCrvLimits limits;
  trimmed->GetMaxLimits(limits);
  ExpectLimits(limits, 0.5, 2.0);

  VGTCrvLimits onBase;
  VGTCurve* base = trimmed->GetBaseCurve(&onBase);
  ASSERT_TRUE(base);
  EXPECT_TRUE(base->IsATypeOf(VGTCircleType));
  EXPECT_DOUBLE_EQ(static_cast<VGTCircle*>(base)->GetRadius(), 2.0);
  // The limits on the base are the trimming parameters, and the base shares the parameter of the
  // trimmed curve, so 0.5 gives one point on both.
  ExpectLimits(onBase, 0.5, 2.0);
  RZQExpectNear(base->EvalPoint(onBase.GetLow()), trimmed->EvalPoint(VGTCrvParam(0.5)));
  // The basis is the trimmed curve's own OCCT curve, and answers as such.
  EXPECT_EQ(trimmed->GetBaseCurve(), base);
  // The basis is asked of the arc and not taken from occtCircle, because Geom_TrimmedCurve keeps a
  // copy of the curve it is given. The modeler tells curves apart by their OCCT object, so the
  // original would not lead to this base.
  EXPECT_EQ(VGTMakeCurveFromGeom(factory, arc->BasisCurve()), base);
  EXPECT_EQ(base->GetBaseCurve(), nullptr);
}

TEST(VGTCurveTest, SameOCCTCurveGivesTheSameModelerCurve)
{
  RZQTestFactory factory;
  RZQTestFactory other;
  Handle(Geom_Line) occt = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0));
  VGTCurve* curve = VGTMakeCurveFromGeom(factory, occt);
  // Curves are recognised by their OCCT object within one factory. A second line with the same
  // origin and direction makes a curve of its own, and so does the same object in another factory.
  EXPECT_EQ(VGTMakeCurveFromGeom(factory, occt), curve);
  EXPECT_EQ(VGTGeomCurveOf(curve), occt);
  EXPECT_NE(VGTMakeCurveFromGeom(factory, new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0))), curve);
  EXPECT_NE(VGTMakeCurveFromGeom(other, occt), curve);

  // A curve the factory made answers its own OCCT curve, which leads back
  // to it.
  VGTLine* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(0, 0, 3));
  EXPECT_EQ(VGTMakeCurveFromGeom(factory, VGTGeomCurveOf(line)), line);
  EXPECT_EQ(VGTMakeCurveFromGeom(nullptr, occt), nullptr);
  EXPECT_EQ(VGTMakeCurveFromGeom(factory, Handle(Geom_Curve)()), nullptr);
  // The way back from a null curve is a null handle, just as a null factory or a null handle gives
  // a null curve on the way in.
  EXPECT_TRUE(VGTGeomCurveOf(nullptr).IsNull());
}
