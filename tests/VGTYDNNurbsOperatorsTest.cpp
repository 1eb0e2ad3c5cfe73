// The platform's NURBS operators on real curves: the point sets of any
// dimension, the second derivative from a curvature vector, the quintic
// interpolation (refusals, periodic requests, derivative scaling), the NURBS
// tools (extraction across a closing point, knot removal and its
// deviation), the concatenation and the curve fitting.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <GeomConvert.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "VGTCrvQuinticInterpolation.h"
#include "VGTCurveDerivatives.h"
#include "VGTHQWCrvFittingToNurbsCrv.h"
#include "VGTKnotVector.h"
#include "VGTLine.h"
#include "VGTMathConstants.h"
#include "VGTMathSetOfPoints.h"
#include "VGTMathSetOfPointsND.h"
#include "VGTNurbsCurve.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNNurbsCurveTools.h"

namespace
{
// Starts from an empty set because the constructor's second argument makes that many zero points,
// which would stay in the set beside the ones appended here.
VGTMathSetOfPointsND Points(const std::vector<VGTMathPoint>& points)
{
  VGTMathSetOfPointsND set(3, 0);
  for (const VGTMathPoint& p : points)
  {
    const double c[3] = {p.GetX(), p.GetY(), p.GetZ()};
    set.AddPoint(c);
  }
  return set;
}

// Eight points every 45 degrees on the circle of radius 10, and the first
// again.
std::vector<VGTMathPoint> ClosedCircle()
{
  std::vector<VGTMathPoint> points;
  // At i = 8 the angle is a full turn, where the computed sine is a tiny rounding residue instead
  // of 0. The last point therefore equals the first only within a tolerance, and code that closes
  // the curve has to allow for that.
  for (int i = 0; i <= 8; ++i)
    points.emplace_back(10 * std::cos(i * VGTPI / 4), 10 * std::sin(i * VGTPI / 4), 0);
  return points;
}

// Creates, runs and releases an interpolation; the curve, or null when it
// cannot be made or its run raises.
template <class Setup>
VGTCurve* Interpolate(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, const VGTMathSetOfPointsND& points,
                      const double* parameters, const VGTMathSetOfPointsND* first, const int* codes, Setup setup)
{
  // The null after `first` is the second derivatives, so a code that asks for them (3) cannot be
  // used through this helper.
  VGTCrvQuinticInterpolation* op = VGTCreateCrvQuinticInterpolation(config, points, parameters, first, nullptr, codes);
  if (!op)
    return nullptr;
  // The setup has to come between creation and Run, since an operator runs only once and modes set
  // later would have no effect.
  setup(*op);
  VGTCurve* curve = nullptr;
  // An empty error kind means that the run raised nothing; only then is the result asked for.
  // Otherwise the curve stays null, so callers see a refused creation and a failed run as the same
  // answer.
  if (RZQTestModelerErrorKind([&] { op->Run(); }).empty())
    curve = op->GetResult(factory, 1);
  // The operator goes on both paths, after a failed run too. The curve belongs to the factory and
  // is still used by the callers afterwards.
  op->Remove();
  return curve;
}

// DownCast gives a null handle when the geometry is not a B-spline, so a caller that dereferences
// the answer relies on having a B-spline curve.
Handle(Geom_BSplineCurve) BSplineOf(const VGTCurve* curve)
{
  return Handle(Geom_BSplineCurve)::DownCast(VGTGeomCurveOf(curve));
}
}  // namespace

// What the interpolation asks of the point sets beyond the minimiser: a
// number of zero points to write into, and the periodic mark.
TEST(VGTMathSetOfPointsNDTest, ZeroPointsToWriteAndThePeriodicMark)
{
  VGTMathSetOfPointsND set(3, 4);
  EXPECT_EQ(set.GetNumberOfPoints(), 4);
  EXPECT_EQ(set.GetPoint(3)[2], 0.0);
  const double p[3] = {1.0, 2.0, 3.0};
  set.SetPoint(3, p);
  EXPECT_EQ(set.GetPoint(3)[1], 2.0);
  // Four points have the indices 0 to 3, so 4 is the first index outside. Writing there raises an
  // error and does not enlarge the set.
  EXPECT_EQ(RZQTestModelerErrorKind([&] { set.SetPoint(4, p); }), "VGTError");
  EXPECT_FALSE(set.IsPeriodic());
  set.SetPeriodic(true);
  EXPECT_TRUE(set.IsPeriodic());
  // Bad sizes are corrected instead of refused: a negative count gives an empty set, and a
  // dimension of 0 becomes 1.
  EXPECT_EQ(VGTMathSetOfPointsND(3, -4).GetNumberOfPoints(), 0);
  EXPECT_EQ(VGTMathSetOfPointsND(0, 2).GetDimension(), 1);
}

TEST(VGTCurveDerivativesTest, SecondDerivativeFromACurvatureVector)
{
  // Filled with 9 so that a component the function leaves unwritten shows up in the comparison.
  VGTMathVector d2(9, 9, 9);
  // The part of k along d1 carries no curvature.
  EXPECT_EQ(ComputeSecondDerivativeFromCurvature(VGTMathVector(2, 0, 0), VGTMathVector(0.5, 0.1, 0), d2,
                                                 VGTGetDefaultTolerance()),
            1);
  // With d1 = (2, 0, 0) the part of k across d1 is (0, 0.1, 0), and it is multiplied by the
  // squared speed 4, which gives (0, 0.4, 0).
  RZQExpectNear(d2, VGTMathVector(0, 0.4, 0), 1e-15);
  EXPECT_EQ(ComputeSecondDerivativeFromCurvature(VGTMathVector(1e-4, 0, 0), VGTMathVector(0, 1, 0), d2,
                                                 VGTGetDefaultTolerance()),
            0);
  // A first derivative of length 1e-4 is too short to give a direction. The answer is 0 and the
  // output is set to exactly zero, so the 0.4 of the call before does not survive.
  RZQExpectNear(d2, VGTMathVector(0, 0, 0), 0.0);
}

TEST(VGTCrvQuinticInterpolationTest, CreationRefusesWhatItCannotInterpolate)
{
  RZQTestConfiguration config;
  const VGTMathSetOfPointsND points = Points({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}});
  // `derivatives` fits the three points, `wrongSize` has one entry too few, and `flat` has the
  // right count but the wrong dimension. Each case of derivatives thus has a single reason to be
  // refused.
  const VGTMathSetOfPointsND derivatives(3, 3), wrongSize(3, 2), flat(2, 3);
  // Only the first entry carries a code, so one bad entry must be enough to refuse the whole
  // request. Code 1 needs first derivatives, 3 needs second ones as well, and 2 is not accepted.
  const int one[3] = {1, 0, 0}, two[3] = {2, 0, 0}, three[3] = {3, 0, 0};
  const struct
  {
    const char* name;
    VGTSoftwareConfiguration* config;
    // Null stands for the set of one point built below, not for a missing argument.
    const VGTMathSetOfPointsND* points;
    const VGTMathSetOfPointsND* first;
    const VGTMathSetOfPointsND* second;
    const int* codes;
  } cases[] = {
    {"no configuration", nullptr, &points, nullptr, nullptr, nullptr},
    {"points of dimension 2", config, &flat, nullptr, nullptr, nullptr},
    {"one point", config, nullptr, nullptr, nullptr, nullptr},
    {"derivatives of another size", config, &points, &wrongSize, nullptr, one},
    {"derivatives of dimension 2", config, &points, &flat, nullptr, one},
    {"a code 2", config, &points, &derivatives, nullptr, two},
    {"a code 1 without first derivatives", config, &points, nullptr, nullptr, one},
    {"a code 3 without second derivatives", config, &points, &derivatives, nullptr, three},
  };
  const VGTMathSetOfPointsND single = Points({{0, 0, 0}});
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The null in third place leaves the parameters to the operator, so they cannot be what is
    // refused.
    EXPECT_EQ(VGTCreateCrvQuinticInterpolation(c.config, c.points ? *c.points : single, nullptr, c.first, c.second,
                                               c.codes),
              nullptr);
  }
}

TEST(VGTCrvQuinticInterpolationTest, APeriodicCurveNeedsEntriesThatClose)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  const struct
  {
    const char* name;
    std::vector<VGTMathPoint> points;
    // What SetPeriodic answers: 1 when the request is taken, 0 when it is refused. "three" closes
    // exactly but has too few entries, while "ends apart" misses closing by 0.01.
    int answer;
  } cases[] = {
    {"eight and the first again", ClosedCircle(), 1},
    {"three", {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, 0},
    {"ends apart", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0.01}}, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The point set is a temporary that ends with this statement, so the operator must hold its
    // own copy by the time Run is called.
    VGTCrvQuinticInterpolation* op =
      VGTCreateCrvQuinticInterpolation(config, Points(c.points), nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(op);
    EXPECT_EQ(op->SetPeriodic(), c.answer);
    // Before the run there is no result, and asking for it early does no harm to the run that
    // follows.
    EXPECT_EQ(op->GetResult(factory), nullptr);
    // A refused periodic request does not spoil the operator: the run still succeeds and gives an
    // open curve, as the check of IsPeriodic below expects for the answer 0.
    op->Run();
    VGTCurve* curve = op->GetResult(factory);
    ASSERT_TRUE(curve);
    EXPECT_EQ(BSplineOf(curve)->IsPeriodic(), c.answer == 1);
    // Asking again returns the same curve and does not make a second one in the factory.
    EXPECT_EQ(op->GetResult(factory), curve);
    // An operator runs once; a second Run raises an error even after a successful first one.
    EXPECT_EQ(RZQTestModelerErrorKind([&] { op->Run(); }), "VGTGeometryError");
    op->Remove();
  }
}

TEST(VGTCrvQuinticInterpolationTest, ASetMarkedPeriodicAsksForAPeriodicCurve)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTMathSetOfPointsND points = Points(ClosedCircle());
  // The mark on the set takes the place of a call of SetPeriodic, so the setup passed below can
  // stay empty.
  points.SetPeriodic(true);
  // A tangent at the last entry stands for the first one's.
  VGTMathSetOfPointsND first(3, 9);
  const double up[3] = {0, 2, 0};
  // Entry 8 repeats the point (10, 0, 0), where the circle runs along +y. Only this entry has a
  // code other than 0, so the other eight derivatives are ignored.
  first.SetPoint(8, up);
  int codes[9] = {0, 0, 0, 0, 0, 0, 0, 0, 1};
  VGTCurve* curve = Interpolate(factory, config, points, nullptr, &first, codes, [](auto&) {});
  ASSERT_TRUE(curve);
  const Handle(Geom_BSplineCurve) bspline = BSplineOf(curve);
  ASSERT_TRUE(bspline->IsPeriodic());
  // The first and last entries are one point of the periodic curve, so the vector given at entry 8
  // must appear at the first parameter, with its length of 2 kept.
  RZQExpectNear(curve->EvalFirstDeriv(VGTCrvParam(bspline->FirstParameter())), VGTMathVector(0, 2, 0), 1e-9);

  // Entries that cannot close make the run fail.
  VGTMathSetOfPointsND open = Points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  // The ends (0, 0, 0) and (0, 1, 0) are 1 apart. Unlike a refused SetPeriodic call, which leaves
  // an open curve to be made, a mark that cannot be honoured gives no curve at all.
  open.SetPeriodic(true);
  EXPECT_EQ(Interpolate(factory, config, open, nullptr, nullptr, nullptr, [](auto&) {}), nullptr);
}

TEST(VGTCrvQuinticInterpolationTest, DerivativesAreScaledAsTheModeSays)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  // Three points on a line, 5 apart, at parameters 0, 1, 2: speed 5.
  const VGTMathSetOfPointsND points = Points({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
  // Given explicitly, so that the speed is known: 5 units of length for each unit of parameter.
  const double parameters[3] = {0.0, 1.0, 2.0};
  VGTMathSetOfPointsND first(3, 3);
  const double along[3] = {1, 0, 0};
  // A unit vector, so that its length after the run tells directly whether it was scaled.
  first.SetPoint(0, along);
  const int codes[3] = {1, 0, 0};
  const struct
  {
    const char* name;
    bool scale;
    double speed;
  } cases[] = {{"as given", false, 1.0}, {"to the speed", true, 5.0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The setup first reads the modes that a new operator starts with (1 for first derivatives, 2
    // for second) and then sets the one under test. `mode` starts at 0, which is neither of them.
    VGTCurve* curve = Interpolate(factory, config, points, parameters, &first, codes, [&](auto& op) {
      int mode = 0;
      op.GetFirstDerivativeScaling(mode);
      EXPECT_EQ(mode, 1);
      op.GetSecondDerivativeScaling(mode);
      EXPECT_EQ(mode, 2);
      // With 1 the unit tangent is stretched to the local speed, 5 / 1 = 5; with 0 it is met as
      // given, with length 1.
      op.SetDerivativeScaling(c.scale ? 1 : 0);
    });
    ASSERT_TRUE(curve);
    RZQExpectNear(curve->EvalFirstDeriv(VGTCrvParam(0.0)), VGTMathVector(c.speed, 0, 0), 1e-9);
    // The end condition must not cost the interpolation: the middle point is still met at its own
    // parameter.
    RZQExpectNear(curve->EvalPoint(VGTCrvParam(1.0)), VGTMathPoint(5, 0, 0), 1e-9);
  }
}

// A helix r (cos t, sin t, c t) with its exact derivatives at every point:
// three conditions a point, open and periodic (one turn of a circle).
TEST(VGTCrvQuinticInterpolationTest, DerivativesAtEveryPointAreAllMet)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  for (bool periodic : {false, true})
  {
    SCOPED_TRACE(periodic);
    const int n = 21;
    // The rise in z for each radian: 0.8 makes the ends about 5.03 apart after one turn, and 0
    // keeps the curve flat so that it can close.
    const double c = periodic ? 0.0 : 0.8;
    VGTMathSetOfPointsND points(3, n), first(3, n), second(3, n);
    std::vector<double> parameters;
    // Code 3 at an entry asks for both its first and its second derivative, beside the point
    // itself.
    std::vector<int> codes(n, 3);
    for (int i = 0; i < n; ++i)
    {
      // The 21 entries leave 20 steps of 18 degrees. Since t is the angle itself, the derivatives
      // below are exact for these parameters and need no scaling.
      const double t = 2 * VGTPI * i / (n - 1);
      parameters.push_back(t);
      const double p[3] = {10 * std::cos(t), 10 * std::sin(t), c * t};
      const double d1[3] = {-10 * std::sin(t), 10 * std::cos(t), c};
      const double d2[3] = {-10 * std::cos(t), -10 * std::sin(t), 0};
      points.SetPoint(i, p);
      first.SetPoint(i, d1);
      second.SetPoint(i, d2);
    }
    // Copies the first point over the last, because the computed sine at a full turn is not
    // exactly 0 and the ends would differ by rounding.
    if (periodic)
      points.SetPoint(n - 1, points.GetPoint(0));
    points.SetPeriodic(periodic);
    // Created directly, because the helper above passes no second derivatives.
    VGTCrvQuinticInterpolation* op =
      VGTCreateCrvQuinticInterpolation(config, points, parameters.data(), &first, &second, codes.data());
    ASSERT_TRUE(op);
    op->Run();
    VGTCurve* curve = op->GetResult(factory);
    op->Remove();
    ASSERT_TRUE(curve);
    // Halfway between entries 7 and 8, at 135 degrees. No condition holds there, so the tolerance
    // is looser (1e-4) than for the second derivative checked at entry 7 itself (1e-6).
    const double t = 2 * VGTPI * 7.5 / (n - 1);
    RZQExpectNear(curve->EvalPoint(VGTCrvParam(t)), VGTMathPoint(10 * std::cos(t), 10 * std::sin(t), c * t), 1e-4);
    RZQExpectNear(curve->EvalSecondDeriv(VGTCrvParam(parameters[7])), VGTMathVector(-10 * std::cos(parameters[7]),
                  -10 * std::sin(parameters[7]), 0), 1e-6);
  }
}

TEST(VGTCrvQuinticInterpolationTest, ParametersMustIncrease)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  const VGTMathSetOfPointsND points = Points({{0, 0, 0}, {5, 0, 0}, {10, 1, 0}});
  // The last value steps back from 2 to 1 while the points themselves are sound, so the parameters
  // alone must make the operator fail.
  const double parameters[3] = {0.0, 2.0, 1.0};
  EXPECT_EQ(Interpolate(factory, config, points, parameters, nullptr, nullptr, [](auto&) {}), nullptr);
  // No parameters are given here, so they are left to the operator; two equal neighbours must then
  // fail in the same way.
  const VGTMathSetOfPointsND twice = Points({{0, 0, 0}, {0, 0, 0}, {10, 1, 0}});
  EXPECT_EQ(Interpolate(factory, config, twice, nullptr, nullptr, nullptr, [](auto&) {}), nullptr);
}

namespace
{
// A cubic Bezier arc given as a B-spline with the knot 0.5 inserted
// `multiplicity` times: the same curve, so that the knot can go again
// without moving it.
VGTCurve* CubicWithKnot(VGTGeoFactory* factory, int multiplicity)
{
  TColgp_Array1OfPnt poles(1, 4);
  poles.SetValue(1, gp_Pnt(0, 0, 0));
  poles.SetValue(2, gp_Pnt(1, 3, 0));
  poles.SetValue(3, gp_Pnt(4, 3, 1));
  poles.SetValue(4, gp_Pnt(5, 0, 0));
  // The conversion gives the knots 0 and 1, each of multiplicity 4, and nothing between them. The
  // inserted knot 0.5 therefore has index 2 and the end knot index 3, which the tests below count
  // on.
  Handle(Geom_BSplineCurve) bspline = GeomConvert::CurveToBSplineCurve(new Geom_BezierCurve(poles));
  bspline->InsertKnot(0.5, multiplicity);
  return VGTMakeCurveFromGeom(factory, bspline);
}
}  // namespace

TEST(VGTYDNNurbsCurveToolsTest, TheDeviationOfAKnotRemoval)
{
  RZQTestFactory factory;
  VGTCurve* curve = CubicWithKnot(factory, 2);
  const struct
  {
    const char* name;
    // Knots are counted from 1, and 0 stands for no request. Only inner knots can go, so 1 and 3
    // are refused here.
    int knot;
    bool removable;
  } cases[] = {{"the inserted knot", 2, true}, {"the first knot", 1, false}, {"the last knot", 3, false},
               {"no such knot", 7, false}, {"nothing asked", 0, false}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTYDNNurbsCurveTools* tools = VGTYDNCreateNurbsCurveTools(factory, nullptr, curve);
    ASSERT_TRUE(tools);
    tools->SetKnotToRemove(c.knot);
    double deviation = -1.0, atKnot = -1.0;
    // The deviation can be asked for before the run; it changes neither the curve nor the request,
    // and Run below still does the removal.
    tools->GetDeviation(deviation, atKnot);
    if (c.removable)
    {
      EXPECT_LT(deviation, 1e-12);
      EXPECT_LT(atKnot, 1e-12);
      ASSERT_EQ(tools->Run(), 0);
      const Handle(Geom_BSplineCurve) reduced = BSplineOf(tools->GetResult());
      // One run lowers the multiplicity by one, from 2 to 1, and does not take the knot out
      // altogether.
      EXPECT_EQ(reduced->Multiplicity(2), 1);
    }
    else
    {
      // 1e100 stands for "cannot be removed", so a caller that compares the deviation with a
      // tolerance refuses the removal without a separate check.
      EXPECT_EQ(deviation, 1e100);
      // Run answers 0 for success, 1 when nothing was asked and 2 when the request cannot be
      // carried out.
      EXPECT_EQ(tools->Run(), c.knot == 0 ? 1 : 2);
      EXPECT_EQ(tools->GetResult(), nullptr);
    }
    tools->Release();
  }

  // A knot that shapes the curve moves it when it goes.
  Handle(Geom_BSplineCurve) bent = BSplineOf(CubicWithKnot(factory, 1));
  // After one insertion at 0.5 the curve has five poles, the third being the middle of (1, 3, 0)
  // and (4, 3, 1), that is (2.5, 3, 0.5). Moving it breaks the relation that let the knot go
  // without a trace.
  bent->SetPole(3, gp_Pnt(2, 6, 0));
  VGTYDNNurbsCurveTools* tools = VGTYDNCreateNurbsCurveTools(factory, nullptr, VGTMakeCurveFromGeom(factory, bent));
  tools->SetKnotToRemove(2);
  double deviation = 0.0, atKnot = 0.0;
  tools->GetDeviation(deviation, atKnot);
  EXPECT_GT(deviation, 0.1);
  // The first value is for the whole curve and the second for the knot alone, so the first cannot
  // be the smaller.
  EXPECT_GE(deviation, atKnot);
  tools->Release();
}

TEST(VGTYDNNurbsCurveToolsTest, RunsAndRefusals)
{
  RZQTestFactory factory;
  VGTCurve* curve = CubicWithKnot(factory, 1);
  VGTLine* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  // A line is refused because the tools take NURBS curves only and do not convert other kinds.
  EXPECT_EQ(VGTYDNCreateNurbsCurveTools(factory, nullptr, line), nullptr);
  EXPECT_EQ(VGTYDNCreateNurbsCurveTools(nullptr, nullptr, curve), nullptr);
  EXPECT_EQ(VGTYDNCreateNurbsCurveTools(factory, nullptr, nullptr), nullptr);

  VGTYDNNurbsCurveTools* tools = VGTYDNCreateNurbsCurveTools(factory, nullptr, curve);
  EXPECT_EQ(tools->Run(), 1);
  // The curve ends at 1, so the upper limit 1.5 lies outside it.
  tools->SetLimits(0.5, 1.5);
  EXPECT_EQ(tools->Run(), 2);
  // The failed run has used up its request, so the same call now answers 1, nothing asked, and not
  // 2 again.
  EXPECT_EQ(tools->Run(), 1);
  tools->Release();

  // Extraction and reversal in one run: the piece from 0.2 to 0.6, backwards.
  tools = VGTYDNCreateNurbsCurveTools(factory, nullptr, curve);
  tools->SetLimits(0.2, 0.6);
  tools->SetReverse();
  ASSERT_EQ(tools->Run(), 0);
  VGTCurve* piece = tools->GetResult();
  // The reversed piece keeps the limits 0.2 and 0.6 and only swaps what lies at them: its start is
  // the source's point at 0.6.
  RZQExpectNear(piece->EvalPoint(VGTCrvParam(0.2)), curve->EvalPoint(VGTCrvParam(0.6)), 1e-12);
  RZQExpectNear(piece->EvalPoint(VGTCrvParam(0.6)), curve->EvalPoint(VGTCrvParam(0.2)), 1e-12);
  tools->Release();

  // Once removed from the factory, the curve is refused as an input, with the same answer as for
  // null.
  factory->Remove(curve, 0);
  EXPECT_EQ(VGTYDNCreateNurbsCurveTools(factory, nullptr, curve), nullptr);
}

// A closed curve that is not periodic: a clamped cubic whose first and last
// poles are one point.
TEST(VGTYDNNurbsCurveToolsTest, APieceAcrossTheEndsOfAClosedClampedCurve)
{
  RZQTestFactory factory;
  VGTMathSetOfPoints poles;
  for (const VGTMathPoint& p : {VGTMathPoint(0, 0, 0), VGTMathPoint(4, -2, 0), VGTMathPoint(6, 3, 0),
                                VGTMathPoint(0, 5, 0), VGTMathPoint(-3, 2, 0), VGTMathPoint(0, 0, 0)})
    poles.AddPoint(p);
  const double knots[3] = {0.0, 0.5, 1.0};
  // The multiplicities add up to 10, which must equal the 6 poles plus the degree 3 plus 1. The
  // full multiplicity 4 at the ends makes the curve start and stop on its end poles.
  const int multiplicities[3] = {4, 2, 4};
  int rational = 0;
  VGTCurve* curve = factory->CreateNurbsCurve(VGTKnotVector(3, false, 3, knots, multiplicities), rational, poles,
                                              nullptr);
  ASSERT_TRUE(curve);
  ASSERT_TRUE(curve->IsClosed());
  VGTYDNNurbsCurveTools* tools = VGTYDNCreateNurbsCurveTools(factory, nullptr, curve);
  // A low limit above the high one asks for the way over the closing point: from 0.7 to the end at
  // 1, then from 0 on to 0.2.
  tools->SetLimits(0.7, 0.2);
  ASSERT_EQ(tools->Run(), 0);
  VGTCurve* piece = tools->GetResult();
  VGTCrvLimits limits;
  // The limits are read from the piece, since it need not keep the parameters of the source; only
  // its end points are compared.
  piece->GetLimits(limits);
  RZQExpectNear(piece->EvalPoint(limits.GetLow()), curve->EvalPoint(VGTCrvParam(0.7)), 1e-9);
  RZQExpectNear(piece->EvalPoint(limits.GetHigh()), curve->EvalPoint(VGTCrvParam(0.2)), 1e-9);
  // It passes the closing point.
  VGTCrvParam closing;
  EXPECT_EQ(piece->GetParam(VGTMathPoint(0, 0, 0), closing), 1);
  tools->Release();
}

TEST(VGTYDNConcatenateNurbsCurvesTest, CurvesThatMeetJoinAtAKnotOfTheDegree)
{
  RZQTestFactory factory;
  VGTCurve* second = CubicWithKnot(factory, 1);
  VGTLine* apart = factory->CreateLine(VGTMathPoint(0, 1, 0), VGTMathPoint(2, 1, 0));
  // The three outputs start at null so that the refusals below can be seen to leave them
  // untouched.
  VGTMathSetOfPoints* points = nullptr;
  double* weights = nullptr;
  VGTKnotVector* knots = nullptr;

  VGTListPtrVGTCurve curves;
  EXPECT_FALSE(VGTYDNConcatenateNurbsCurves(curves, points, weights, knots));
  curves.Append(apart);
  curves.Append(second);
  // The line ends at (2, 1, 0) and the cubic starts at the origin, so the two do not meet and
  // nothing is made.
  EXPECT_FALSE(VGTYDNConcatenateNurbsCurves(curves, points, weights, knots));
  EXPECT_EQ(points, nullptr);
  EXPECT_EQ(weights, nullptr);
  EXPECT_EQ(knots, nullptr);

  // A line that ends where the cubic starts, at the origin.
  VGTLine* back = factory->CreateLine(VGTMathPoint(2, 0, 0), VGTMathPoint(0, 0, 0));
  VGTListPtrVGTCurve meeting;
  meeting.Append(back);
  meeting.Append(second);
  ASSERT_TRUE(VGTYDNConcatenateNurbsCurves(meeting, points, weights, knots));
  // The line is raised to the degree of the cubic, as one knot vector has a single degree for
  // both.
  EXPECT_EQ(knots->GetDegree(), 3);
  // Knot 2 is the joint. Its multiplicity equals the degree, which keeps the curves connected but
  // promises no common tangent.
  EXPECT_EQ(knots->GetKnotMultiplicity(2), 3);
  // The raised line has 4 poles and the cubic with its knot has 5; they share the one at the
  // joint, which makes 8.
  EXPECT_EQ(points->GetNumberOfPoints(), knots->GetNumberOfControlPoints());
  RZQExpectNear(points->GetPoint(0), VGTMathPoint(2, 0, 0), 1e-12);
  // Weights are handed out even though neither curve is rational.
  EXPECT_EQ(weights[0], 1.0);
  // All three outputs belong to the caller after a success, and the weights are an array, so they
  // need delete[].
  delete points;
  delete[] weights;
  delete knots;
}

TEST(VGTHQWCrvFittingToNurbsCrvTest, SettingsAndRefusals)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTCurve* curve = CubicWithKnot(factory, 1);
  const VGTCrvLimits limits(VGTCrvParam(0.0), VGTCrvParam(1.0));
  // A tolerance of 0 is refused at creation, as is a missing curve in the next call.
  EXPECT_EQ(VGTHQWCreateCrvFittingToNurbsCrv(factory, config, curve, limits, 0.0, 1), nullptr);
  EXPECT_EQ(VGTHQWCreateCrvFittingToNurbsCrv(factory, config, nullptr, limits, 0.01, 1), nullptr);

  VGTHQWCrvFittingToNurbsCrv* fitting = VGTHQWCreateCrvFittingToNurbsCrv(factory, config, curve, limits, 0.001, 1);
  ASSERT_TRUE(fitting);
  fitting->SetSamplesPerSpan(1);
  fitting->Run();
  ASSERT_TRUE(fitting->GetResult());
  // The comparison works because GeomAbs_Shape lists its values in rising order of smoothness,
  // with C0 and G1 before C1.
  EXPECT_GE(BSplineOf(fitting->GetResult())->Continuity(), GeomAbs_C1);
  EXPECT_EQ(RZQTestModelerErrorKind([&] { fitting->Run(); }), "VGTGeometryError");
  fitting->Release();

  // Limits of zero length pass the creation and fail only in Run, so a caller has to be ready for
  // errors at both places.
  const VGTCrvLimits nothing(VGTCrvParam(0.5), VGTCrvParam(0.5));
  fitting = VGTHQWCreateCrvFittingToNurbsCrv(factory, config, curve, nothing, 0.001, 1);
  EXPECT_EQ(RZQTestModelerErrorKind([&] { fitting->Run(); }), "VGTGeometryError");
  EXPECT_EQ(fitting->GetResult(), nullptr);
  fitting->Release();
}
