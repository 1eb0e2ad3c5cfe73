// Curves through points: a quarter and a whole circle of radius 10 with
// imposed tangents, second derivatives and curvature vectors; the closing of
// a closed sequence; and the input errors, which fail, say why, and leave
// the factory as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <Geom_BSplineCurve.hxx>

#include "RZQMoCurve.h"
#include "RZQTestCurves.h"
#include "RZQTestDebugOutput.h"
#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "VGTGeometricType.h"
#include "VGTMathConstants.h"
#include "VGTMathSetOfPoints.h"
#include "VGTMathSetOfVectors.h"
#include "VGTOCCTBridge.h"

namespace
{
// With a radius other than 1 the circle's second derivative by angle (length 10) and its curvature
// vector (length 0.1) differ, so mixing the two up shows in the results.
constexpr double kRadius = 10.0;

// Counterclockwise from the x axis in the plane z = 0: 0 gives (10, 0, 0), 90 gives (0, 10, 0) up
// to rounding. For the same reason 360 gives the point of 0 with a tiny error in y, not bit for
// bit.
VGTMathPoint OnCircle(double degrees)
{
  const double a = degrees * VGTPI / 180.0;
  return VGTMathPoint(kRadius * std::cos(a), kRadius * std::sin(a), 0.0);
}

using RZQTestCurves::CurveAndPointCount;

// What one call of CreateInterpolatingNurbsCurve is given.
struct Request
{
  VGTMathSetOfPoints points;
  // When true, the last entry of points has to repeat the first one, so n distinct points take n +
  // 1 entries.
  bool closed = false;
  // One value per point, increasing. Left empty, it reaches the call as a null pointer and the
  // call chooses the parameters itself.
  std::vector<double> parameters;
  // Runs in step with firstIndices: entry k is the derivative at the point whose zero-based index
  // is firstIndices[k]. AddFirst keeps the two equally long; the cases about mismatched input
  // append to one of them directly.
  VGTMathSetOfVectors first;
  VGTRawCollint firstIndices;
  // False makes the vectors in first directions, whose length is replaced to suit the parameters;
  // true has them met in length as well.
  bool firstFlag = false;
  // True means that second holds curvature vectors and not second derivatives by the parameter.
  bool curvature = false;
  // Paired with secondIndices as first is with firstIndices. An entry is accepted where exactly
  // one first derivative is given at the same point.
  VGTMathSetOfVectors second;
  VGTRawCollint secondIndices;
  bool secondFlag = false;

  void AddFirst(int index, const VGTMathVector& v)
  {
    first.AddVector(v);
    firstIndices.Append(index);
  }
  void AddSecond(int index, const VGTMathVector& v)
  {
    second.AddVector(v);
    secondIndices.Append(index);
  }
};

// The surroundings of one call. Each test, and each case within a looped test, builds its own, so
// curves and points left in one factory cannot affect the counts of another.
struct Fixture
{
  RZQTestFactory factory;
  RZQTestConfiguration config;

  // Returns the call's result code: 0 for success, E_FAIL for the failures tested here. The
  // parameter pointer refers to the storage of r, which must therefore stay unchanged during the
  // call.
  long Interpolate(const Request& r, VGTCurve*& curve)
  {
    return RZQMoCurve::CreateInterpolatingNurbsCurve(config, factory, r.points, r.closed,
                                                     r.parameters.empty() ? nullptr : r.parameters.data(), r.first,
                                                     r.firstIndices, r.firstFlag, r.curvature, r.second,
                                                     r.secondIndices, r.secondFlag, curve);
  }
};

// The five points of a quarter circle, every 22.5 degrees.
Request QuarterCircle()
{
  Request r;
  for (int i = 0; i <= 4; ++i)
    r.points.AddPoint(OnCircle(22.5 * i));
  return r;
}

double LowOf(const VGTCurve* curve)
{
  double low = 0.0, high = 0.0;
  RZQTestCurves::LimitsOf(curve, low, high);
  return low;
}

double HighOf(const VGTCurve* curve)
{
  double low = 0.0, high = 0.0;
  RZQTestCurves::LimitsOf(curve, low, high);
  return high;
}

// The parameters at which the curve passes through each point within the
// factory's resolution; fails the test for a point it misses.
std::vector<double> ParametersOfPoints(const VGTCurve* curve, const VGTMathSetOfPoints& points)
{
  // The result has one entry per point even after a miss, because EXPECT_EQ lets the loop go on;
  // callers can index it by point number.
  std::vector<double> t;
  for (int i = 0; i < points.GetNumberOfPoints(); ++i)
  {
    VGTCrvParam param;
    EXPECT_EQ(curve->GetParam(points.GetPoint(i), param), 1) << "point " << i;
    t.push_back(param.GetParam());
  }
  return t;
}

// The cross product's length over the product of the lengths is the sine of the angle, so vector
// length plays no part. The sine is also 0 for opposite vectors, which the positive dot product
// rules out. A zero vector fails as well, since its dot product is 0.
void ExpectParallel(const VGTMathVector& a, const VGTMathVector& b)
{
  EXPECT_NEAR((a ^ b).Norm() / (a.Norm() * b.Norm()), 0.0, 1e-9);
  EXPECT_GT(a * b, 0.0);
}
}  // namespace

TEST(RZQMoCurveInterpolationTest, AQuarterCircleWithItsEndTangentsStaysOnTheCircle)
{
  Fixture f;
  Request r = QuarterCircle();
  // Neither parameters nor firstFlag are set, so these unit vectors impose directions only, and
  // the checks below compare directions without lengths.
  r.AddFirst(0, VGTMathVector(0, 1, 0));
  r.AddFirst(4, VGTMathVector(-1, 0, 0));
  VGTCurve* curve = nullptr;
  ASSERT_EQ(f.Interpolate(r, curve), 0);
  ASSERT_TRUE(curve);
  EXPECT_TRUE(curve->IsATypeOf(VGTNurbsCurveType));
  EXPECT_EQ(Handle(Geom_BSplineCurve)::DownCast(VGTGeomCurveOf(curve))->Degree(), 5);

  const std::vector<double> t = ParametersOfPoints(curve, r.points);
  ASSERT_EQ(t.size(), 5u);
  // The end points must lie at the very ends of the parameter range, so the curve does not run on
  // past them.
  EXPECT_NEAR(t.front(), LowOf(curve), 1e-9);
  EXPECT_NEAR(t.back(), HighOf(curve), 1e-9);
  ExpectParallel(curve->EvalFirstDeriv(VGTCrvParam(t.front())), VGTMathVector(0, 1, 0));
  ExpectParallel(curve->EvalFirstDeriv(VGTCrvParam(t.back())), VGTMathVector(-1, 0, 0));
  for (std::size_t i = 1; i < t.size(); ++i)
  {
    // Between the points nothing is imposed, so this is where a bad shape would show. Straight
    // chords would fail: the middle of a 22.5 degree chord is 10 cos(11.25) = 9.81 from the
    // centre, 0.19 short, well over the 0.05 allowed.
    const VGTMathPoint mid = curve->EvalPoint(VGTCrvParam(0.5 * (t[i - 1] + t[i])));
    EXPECT_LT(std::fabs(mid.DistanceTo(VGTMathPoint(0, 0, 0)) - kRadius), 0.05) << "between points " << i - 1
                                                                                << " and " << i;
  }
}

TEST(RZQMoCurveInterpolationTest, AClosedSequenceGivesAPeriodicCurve)
{
  Fixture f;
  Request r;
  // Nine entries for eight distinct points: the last, at 360 degrees, is the first again up to
  // rounding.
  for (int i = 0; i <= 8; ++i)
    r.points.AddPoint(OnCircle(45.0 * i));
  r.closed = true;
  VGTCurve* curve = nullptr;
  ASSERT_EQ(f.Interpolate(r, curve), 0);
  ASSERT_TRUE(curve);
  EXPECT_TRUE(curve->IsClosed());
  const Handle(Geom_BSplineCurve) bspline = Handle(Geom_BSplineCurve)::DownCast(VGTGeomCurveOf(curve));
  ASSERT_FALSE(bspline.IsNull());
  // Ends that meet make a curve closed but not yet periodic, so this is asked separately from
  // IsClosed.
  EXPECT_TRUE(bspline->IsPeriodic());
  RZQExpectNear(curve->EvalPoint(VGTCrvParam(LowOf(curve))), OnCircle(0.0), 1e-9);
  // Position, first and second derivative must agree across the seam. Equal ends alone would still
  // allow a corner or a jump in curvature there.
  RZQExpectNear(curve->EvalFirstDeriv(VGTCrvParam(HighOf(curve))), curve->EvalFirstDeriv(VGTCrvParam(LowOf(curve))),
                1e-9);
  RZQExpectNear(curve->EvalSecondDeriv(VGTCrvParam(HighOf(curve))),
                curve->EvalSecondDeriv(VGTCrvParam(LowOf(curve))), 1e-9);
  const std::vector<double> t = ParametersOfPoints(curve, r.points);
  // Stops one span early. The last point lies where the first does, so the parameter found for it
  // may be that of either end, and a middle computed from it could fall on the far side of the
  // circle.
  for (std::size_t i = 1; i + 1 < t.size(); ++i)
  {
    const VGTMathPoint mid = curve->EvalPoint(VGTCrvParam(0.5 * (t[i - 1] + t[i])));
    EXPECT_LT(std::fabs(mid.DistanceTo(VGTMathPoint(0, 0, 0)) - kRadius), 0.05);
  }
}

// The fewest entries a closed curve takes: three points and the first
// again, with and without a tangent.
TEST(RZQMoCurveInterpolationTest, FourEntriesCloseATriangle)
{
  for (bool withTangent : {false, true})
  {
    SCOPED_TRACE(withTangent);
    Fixture f;
    Request r;
    // Here the last entry repeats the first exactly, as both come from the angle 0.
    for (double a : {0.0, 120.0, 240.0, 0.0})
      r.points.AddPoint(OnCircle(a));
    r.closed = true;
    if (withTangent)
      r.AddFirst(0, VGTMathVector(0, 1, 0));
    VGTCurve* curve = nullptr;
    ASSERT_EQ(f.Interpolate(r, curve), 0);
    EXPECT_TRUE(Handle(Geom_BSplineCurve)::DownCast(VGTGeomCurveOf(curve))->IsPeriodic());
    // Called for the checks inside it, that the curve passes through each point; the parameters
    // themselves are not needed.
    ParametersOfPoints(curve, r.points);
    RZQExpectNear(curve->EvalFirstDeriv(VGTCrvParam(HighOf(curve))),
                  curve->EvalFirstDeriv(VGTCrvParam(LowOf(curve))), 1e-9);
  }
}

TEST(RZQMoCurveInterpolationTest, AClosedCurveImposesItsStartTangentAtBothEnds)
{
  Fixture f;
  Request r;
  for (int i = 0; i <= 8; ++i)
    r.points.AddPoint(OnCircle(45.0 * i));
  r.closed = true;
  // Given for index 0 alone. The last entry is the same place on the closed curve, so the tangent
  // must hold at the upper limit without being given for index 8.
  r.AddFirst(0, VGTMathVector(0, 1, 0));
  VGTCurve* curve = nullptr;
  ASSERT_EQ(f.Interpolate(r, curve), 0);
  ExpectParallel(curve->EvalFirstDeriv(VGTCrvParam(LowOf(curve))), VGTMathVector(0, 1, 0));
  ExpectParallel(curve->EvalFirstDeriv(VGTCrvParam(HighOf(curve))), VGTMathVector(0, 1, 0));
}

// At the angles as parameters the circle's derivatives are known exactly:
// d1 = r (-sin, cos), d2 = -r (cos, sin), and the curvature vector is
// -(cos, sin) / r.
TEST(RZQMoCurveInterpolationTest, ASecondDerivativeIsMetAtItsPoint)
{
  const struct
  {
    const char* name;
    bool curvature;
  } cases[] = {{"second derivative", false}, {"curvature vector", true}};
  // Both cases describe the same circle at the same point, so they share their expected values and
  // differ only in how the second vector is handed over.
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    Fixture f;
    Request r = QuarterCircle();
    for (int i = 0; i <= 4; ++i)
      r.parameters.push_back(22.5 * i * VGTPI / 180.0);
    // The middle point, at 45 degrees or about 0.785: d1 is about (-7.07, 7.07, 0) and d2 about
    // (-7.07, -7.07, 0).
    const double a = r.parameters[2];
    const VGTMathVector d1(-kRadius * std::sin(a), kRadius * std::cos(a), 0.0);
    const VGTMathVector d2(-kRadius * std::cos(a), -kRadius * std::sin(a), 0.0);
    r.AddFirst(2, d1);
    // For a curve whose second derivative is perpendicular to its first, curvature is d2 / |d1|^2.
    // Here |d1| is 10, so the vector handed over is d2 / 100, of length 0.1, and the call has to
    // multiply by 100 to arrive at d2 again.
    r.AddSecond(2, c.curvature ? d2 / (kRadius * kRadius) : d2);
    // The vectors are to be met with their lengths, which the comparisons with d1 and d2 below
    // depend on.
    r.firstFlag = r.secondFlag = true;
    r.curvature = c.curvature;
    VGTCurve* curve = nullptr;
    ASSERT_EQ(f.Interpolate(r, curve), 0);
    // The given parameters are kept by the curve, so the point can be evaluated at a directly,
    // without searching for it.
    RZQExpectNear(curve->EvalPoint(VGTCrvParam(a)), OnCircle(45.0), 1e-9);
    RZQExpectNear(curve->EvalFirstDeriv(VGTCrvParam(a)), d1, 1e-7);
    RZQExpectNear(curve->EvalSecondDeriv(VGTCrvParam(a)), d2, 1e-7);
  }
}

// With parameters given and the flag false, a first derivative is a
// direction: it is scaled to the parameters' speed, here the circle's 10 per
// radian, so a unit tangent does not flatten the arc.
TEST(RZQMoCurveInterpolationTest, ADirectionIsScaledToTheParametersSpeed)
{
  Fixture f;
  Request r = QuarterCircle();
  for (int i = 0; i <= 4; ++i)
    r.parameters.push_back(22.5 * i * VGTPI / 180.0);
  r.AddFirst(0, VGTMathVector(0, 1, 0));
  VGTCurve* curve = nullptr;
  ASSERT_EQ(f.Interpolate(r, curve), 0);
  const VGTMathVector d1 = curve->EvalFirstDeriv(VGTCrvParam(0.0));
  ExpectParallel(d1, VGTMathVector(0, 1, 0));
  // The length has to come out near 10 although a vector of length 1 was given. The margin of 0.1
  // leaves room for a speed estimated from the points.
  EXPECT_NEAR(d1.Norm(), kRadius, 0.1);
}

TEST(RZQMoCurveInterpolationTest, TwoPointsGiveTheSegmentBetweenThem)
{
  Fixture f;
  Request r;
  r.points.AddPoint(VGTMathPoint(1, 2, 3));
  r.points.AddPoint(VGTMathPoint(4, 6, 3));
  VGTCurve* curve = nullptr;
  ASSERT_EQ(f.Interpolate(r, curve), 0);
  ASSERT_TRUE(curve);
  RZQExpectNear(curve->EvalPoint(VGTCrvParam(LowOf(curve))), VGTMathPoint(1, 2, 3), 1e-12);
  RZQExpectNear(curve->EvalPoint(VGTCrvParam(HighOf(curve))), VGTMathPoint(4, 6, 3), 1e-12);
  // The points differ by (3, 4, 0), a distance of 5. With no parameters given, the range follows
  // that length from 0 to 5, so 2.5 must be the middle of the segment.
  RZQExpectNear(curve->EvalPoint(VGTCrvParam(2.5)), VGTMathPoint(2.5, 4, 3), 1e-12);
}

// Ends half the resolution apart are taken at their midpoint; the caller's
// points stay as they were.
TEST(RZQMoCurveInterpolationTest, NearlyMeetingEndsCloseAtTheirMidpoint)
{
  Fixture f;
  Request r;
  for (int i = 0; i < 8; ++i)
    r.points.AddPoint(OnCircle(45.0 * i));
  // Taken from the factory, so the gap stays within its resolution whatever that is set to.
  const double half = 0.5 * f.factory->GetResolution();
  r.points.AddPoint(OnCircle(0.0) + VGTMathVector(0, 0, half));
  r.closed = true;
  VGTCurve* curve = nullptr;
  ASSERT_EQ(f.Interpolate(r, curve), 0);
  // The ends are at z = 0 and z = half, so the curve must start at z = half / 2, away from both
  // given points.
  RZQExpectNear(curve->EvalPoint(VGTCrvParam(LowOf(curve))), OnCircle(0.0) + VGTMathVector(0, 0, half / 2), 1e-9);
  // A tolerance of zero asks for the very same coordinates: the midpoint must not be written back
  // into the caller's set.
  RZQExpectNear(r.points.GetPoint(0), OnCircle(0.0), 0.0);
  RZQExpectNear(r.points.GetPoint(8), OnCircle(0.0) + VGTMathVector(0, 0, half), 0.0);
}

TEST(RZQMoCurveInterpolationTest, BadInputFailsAndLeavesTheFactoryAsItWas)
{
  const struct
  {
    const char* name;
    // Starts from an empty Request and fills it in; the cases that need a valid base assign
    // QuarterCircle() first and then spoil one thing.
    std::function<void(Request&)> make;
    // Text that the debug output must contain, or null where the case checks the failure alone.
    const char* message;
  } cases[] = {
    {"one point", [](Request& r) { r.points.AddPoint(VGTMathPoint(1, 1, 1)); }, nullptr},
    {"closed with three points",
     [](Request& r) {
       // Three entries with the first repeated leave two distinct points, one entry below the
       // minimum of four.
       for (double a : {0.0, 120.0, 0.0})
         r.points.AddPoint(OnCircle(a));
       r.closed = true;
     },
     nullptr},
    {"closed with ends ten resolutions apart",
     [](Request& r) {
       for (int i = 0; i < 8; ++i)
         r.points.AddPoint(OnCircle(45.0 * i));
       r.points.AddPoint(OnCircle(0.0) + VGTMathVector(0, 0, 0.01));
       r.closed = true;
     },
     "Start point and end point should be the same"},
    {"first derivative at index n",
     [](Request& r) {
       r = QuarterCircle();
       // The five points have the indices 0 to 4, so 5 is the first one past the end.
       r.AddFirst(5, VGTMathVector(1, 0, 0));
     },
     "First derivative index is wrong"},
    {"first derivative at index -1",
     [](Request& r) {
       r = QuarterCircle();
       r.AddFirst(-1, VGTMathVector(1, 0, 0));
     },
     "First derivative index is wrong"},
    {"first derivatives without their indices",
     [](Request& r) {
       r = QuarterCircle();
       // Goes round AddFirst to leave one vector with no index.
       r.first.AddVector(VGTMathVector(1, 0, 0));
     },
     "First derivatives input is not correct"},
    {"second derivatives with an index too many",
     [](Request& r) {
       r = QuarterCircle();
       // A valid first derivative, so that the failure comes from the second derivatives: one
       // index and no vector.
       r.AddFirst(1, VGTMathVector(1, 0, 0));
       r.secondIndices.Append(1);
     },
     "Second derivatives input is not correct"},
    {"a second derivative and no first one",
     [](Request& r) {
       r = QuarterCircle();
       r.AddSecond(1, VGTMathVector(1, 0, 0));
     },
     nullptr},
    {"a second derivative where no first one is",
     [](Request& r) {
       r = QuarterCircle();
       r.AddFirst(1, VGTMathVector(0, 1, 0));
       r.AddSecond(2, VGTMathVector(-1, 0, 0));
     },
     "First derivative is not specified"},
    {"a second derivative where two first ones are",
     [](Request& r) {
       r = QuarterCircle();
       // Two first derivatives at one point leave it open which of them the second belongs to;
       // this is reported just like having none.
       r.AddFirst(2, VGTMathVector(0, 1, 0));
       r.AddFirst(2, VGTMathVector(0, 1, 0));
       r.AddSecond(2, VGTMathVector(-1, 0, 0));
     },
     "First derivative is not specified"},
    {"a second derivative index out of range",
     [](Request& r) {
       r = QuarterCircle();
       r.AddFirst(2, VGTMathVector(0, 1, 0));
       r.AddSecond(7, VGTMathVector(-1, 0, 0));
     },
     "(jPtIdx >= 0 && jPtIdx < nPoints)"},
    // The interpolation itself cannot be made: a failure, not a success
    // without a curve.
    {"two consecutive points in one place",
     [](Request& r) {
       r = QuarterCircle();
       r.points.SetPoint(2, r.points.GetPoint(1));
     },
     nullptr},
    {"parameters that do not increase",
     [](Request& r) {
       r = QuarterCircle();
       // Five values for five points, so the count is right and the repeated 1.0 is what makes
       // them unusable.
       r.parameters = {0.0, 1.0, 1.0, 2.0, 3.0};
     },
     nullptr},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    Fixture f;
    Request r;
    c.make(r);
    // Counted after the request is built and before the call, so the comparison below covers just
    // what the call leaves behind.
    const int before = CurveAndPointCount(f.factory);
    // Has to exist before the call, since it collects the messages written during it.
    RZQTestDebugOutput output;
    // A pointer that is not null and is never followed. Starting from null, the check below could
    // not tell whether the call resets its output on failure.
    VGTCurve* curve = reinterpret_cast<VGTCurve*>(&r);
    EXPECT_EQ(f.Interpolate(r, curve), E_FAIL);
    EXPECT_EQ(curve, nullptr);
    EXPECT_EQ(CurveAndPointCount(f.factory), before);
    if (c.message)
    {
      EXPECT_NE(output.Text().find(c.message), std::string::npos) << output.Text();
    }
  }
}

TEST(RZQMoCurveInterpolationTest, NoConfigurationOrNoFactoryFails)
{
  Fixture f;
  const Request r = QuarterCircle();
  VGTCurve* curve = nullptr;
  const VGTMathSetOfVectors none;
  const VGTRawCollint noIndices;
  // Each of the two calls lacks one thing and has valid points, so the failure can be put down to
  // the null argument.
  EXPECT_EQ(RZQMoCurve::CreateInterpolatingNurbsCurve(nullptr, f.factory, r.points, false, nullptr, none, noIndices,
                                                      false, false, none, noIndices, false, curve),
            E_FAIL);
  EXPECT_EQ(RZQMoCurve::CreateInterpolatingNurbsCurve(f.config, nullptr, r.points, false, nullptr, none, noIndices,
                                                      false, false, none, noIndices, false, curve),
            E_FAIL);
  EXPECT_EQ(curve, nullptr);
}
