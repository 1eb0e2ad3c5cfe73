// The modeler's lines: parameters of lines made from two points, and the
// line-to-line distance and intersection, which name the OTHER line's
// parameter first.
#include <gtest/gtest.h>

#include "RZQTestMath.h"
#include "VGTMathLine.h"

namespace
{
// Output arguments start with this value, which no case expects as a real result. It shows whether
// a call wrote to them.
constexpr double kUntouched = -777.0;
}  // namespace

TEST(VGTMathLine, ALineFromTwoPointsRunsFromZeroToOne)
{
  // The line keeps a unit direction and the distance of the two points, 4, as its scale. A
  // parameter counts in units of that distance, so 0.25 is one unit of length from the first
  // point, and values outside 0 to 1 run on beyond the points.
  const VGTMathLine line(VGTMathPoint(1, 1, 0), VGTMathPoint(5, 1, 0));
  EXPECT_DOUBLE_EQ(line.GetScale(), 4.0);
  RZQExpectNear(line.Evaluate(0.0), VGTMathPoint(1, 1, 0));
  RZQExpectNear(line.Evaluate(1.0), VGTMathPoint(5, 1, 0));
  RZQExpectNear(line.Evaluate(0.25), VGTMathPoint(2, 1, 0));
  RZQExpectNear(line.Evaluate(-1.0), VGTMathPoint(-3, 1, 0));

  double w = kUntouched;
  // The foot (3, 1, 0) is 2 along a stretch of 4, hence parameter 0.5. The offset left over is (0,
  // 6, 2), whose length is the square root of 36 + 4.
  RZQExpectNear(line.Project(VGTMathPoint(3, 7, 2), &w), VGTMathPoint(3, 1, 0));
  EXPECT_DOUBLE_EQ(w, 0.5);
  EXPECT_DOUBLE_EQ(line.DistanceTo(VGTMathPoint(3, 7, 2)), std::sqrt(40.0));
}

TEST(VGTMathLine, ALineFromAPointAndADirectionRunsByArcLength)
{
  // The vector's length of 3 is dropped and does not become the scale. The foot of (5, 6, 1)
  // therefore has parameter 6, not 6 / 3 = 2.
  const VGTMathLine line(VGTMathPoint(0, 0, 1), VGTMathVector(0, 3, 0));
  EXPECT_EQ(line.GetDirection(), VGTMathVector(0, 1, 0));
  double w = kUntouched;
  line.Project(VGTMathPoint(5, 6, 1), &w);
  EXPECT_DOUBLE_EQ(w, 6.0);
  RZQExpectNear(line.Evaluate(-2.0), VGTMathPoint(0, -2, 1));
}

TEST(VGTMathLine, TwoEqualPointsGiveParameterZeroEverywhere)
{
  // With a scale of zero every parameter gives the same point. Project must give 0 here and may
  // not divide by the scale.
  const VGTMathLine line(VGTMathPoint(1, 2, 3), VGTMathPoint(1, 2, 3));
  EXPECT_EQ(line.GetScale(), 0.0);
  EXPECT_EQ(line.Evaluate(5.0), VGTMathPoint(1, 2, 3));
  double w = kUntouched;
  line.Project(VGTMathPoint(9, 9, 9), &w);
  EXPECT_EQ(w, 0.0);
}

// The diagnostic is 1 for a single closest pair and 2 for parallel lines, where the pair is a
// matter of choice. Parameters are in units of each line's own two points.
struct DistanceCase
{
  const char* name;
  VGTMathPoint thisFirst, thisSecond;
  VGTMathPoint otherFirst, otherSecond;
  double distance;
  int diagnostic;
  double otherParameter;
  double thisParameter;
};

TEST(VGTMathLine, DistanceToALineGivesTheOtherParameterFirst)
{
  // In the second case this line runs 4 in x from -2 and meets x = 0 at 2 / 4 = 0.5, the other
  // runs 4 in y from -1 and meets y = 0 at 1 / 4 = 0.25. For the parallel lines the foot of the
  // origin is at (0 - 5) / 2 = -2.5, and with the opposite sense at (0 - 7) / -2 = 3.5.
  const DistanceCase cases[] = {
    {"skew, both closest at their first points", {0, 0, 0}, {1, 0, 0}, {0, 0, 5}, {0, 1, 5}, 5.0, 1, 0.0, 0.0},
    {"skew, this at 0.5 and the other at 0.25", {-2, 0, 0}, {2, 0, 0}, {0, -1, 5}, {0, 3, 5}, 5.0, 1, 0.25, 0.5},
    {"crossing at (1, 0, 0)", {0, 0, 0}, {2, 0, 0}, {1, -3, 0}, {1, 1, 0}, 0.0, 1, 0.75, 0.5},
    // Parallel: the pair is this line's origin and its foot on the other.
    {"parallel, same sense", {0, 0, 0}, {1, 0, 0}, {5, 2, 0}, {7, 2, 0}, 2.0, 2, -2.5, 0.0},
    {"parallel, opposite sense", {0, 0, 0}, {1, 0, 0}, {7, 0, 3}, {5, 0, 3}, 3.0, 2, 3.5, 0.0},
    {"on each other", {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, 0.0, 2, -3.0, 0.0},
  };
  for (const DistanceCase& c : cases)
  {
    const VGTMathLine line(c.thisFirst, c.thisSecond), other(c.otherFirst, c.otherSecond);
    double a = kUntouched, b = kUntouched;
    // Zero is not a diagnostic any case expects, so a call that forgets to set it fails.
    int diagnostic = 0;
    EXPECT_NEAR(line.DistanceTo(other, a, b, diagnostic), c.distance, 1e-12) << c.name;
    EXPECT_EQ(diagnostic, c.diagnostic) << c.name;
    EXPECT_NEAR(a, c.otherParameter, 1e-12) << c.name;
    EXPECT_NEAR(b, c.thisParameter, 1e-12) << c.name;
    // The two parameters give the closest pair, each on its own line.
    EXPECT_NEAR(line.Evaluate(b).DistanceTo(other.Evaluate(a)), c.distance, 1e-12) << c.name;
  }
}

// The windows limit each line in its own parameter, while the tolerance is a length in space. The
// result is 0 for no intersection, 1 for a point and 2 for a common stretch.
struct IntersectCase
{
  const char* name;
  VGTMathPoint otherFirst, otherSecond;
  double otherLow, otherHigh, thisLow, thisHigh, tolerance;
  int result;
  double otherParameter;
  double thisParameter;
};

TEST(VGTMathLine, IntersectWithinWindowsGivesTheOtherParameterFirst)
{
  // This line: (0, 0, 0) to (10, 0, 0).
  const VGTMathLine line(VGTMathPoint(0, 0, 0), VGTMathPoint(10, 0, 0));
  // The crossing at x = 10.0005 passes the end by 0.0005, less than the tolerance of 0.001, and
  // its parameter 1.00005 is returned without being cut back to 1. The overlapping lines share x
  // from 5 to 10: the stretch starts at 0.5 on this line, and on the other at 0, or at 1 when that
  // one is reversed.
  const IntersectCase cases[] = {
    {"crossing at (4, 0, 0)", {4, -1, 0}, {4, 3, 0}, 0, 1, 0, 1, 1e-3, 1, 0.25, 0.4},
    {"crossing beyond this window", {4, -1, 0}, {4, 3, 0}, 0, 1, 0.5, 1, 1e-3, 0, kUntouched, kUntouched},
    {"crossing beyond the other window", {4, -1, 0}, {4, 3, 0}, 0.5, 1, 0, 1, 1e-3, 0, kUntouched, kUntouched},
    {"crossing past this window by less than the tolerance", {10.0005, -1, 0}, {10.0005, 1, 0}, 0, 1, 0, 1, 1e-3,
     1, 0.5, 1.00005},
    {"skew 5 apart", {4, -1, 5}, {4, 3, 5}, -1e6, 1e6, -1e6, 1e6, 1e-3, 0, kUntouched, kUntouched},
    {"skew 5 apart within a tolerance of 6", {4, -1, 5}, {4, 3, 5}, -1e6, 1e6, -1e6, 1e6, 6.0, 1, 0.25, 0.4},
    {"parallel apart", {0, 1, 0}, {10, 1, 0}, -1e6, 1e6, -1e6, 1e6, 1e-3, 0, kUntouched, kUntouched},
    // On each other: the start of the common stretch, on this line.
    {"overlapping on one line", {5, 0, 0}, {15, 0, 0}, 0, 1, 0, 1, 1e-3, 2, 0.0, 0.5},
    {"overlapping, the other reversed", {15, 0, 0}, {5, 0, 0}, 0, 1, 0, 1, 1e-3, 2, 1.0, 0.5},
    {"on one line, windows apart", {20, 0, 0}, {30, 0, 0}, 0, 1, 0, 1, 1e-3, 0, kUntouched, kUntouched},
  };
  for (const IntersectCase& c : cases)
  {
    const VGTMathLine other(c.otherFirst, c.otherSecond);
    double a = kUntouched, b = kUntouched;
    EXPECT_EQ(line.Intersect(other, c.otherLow, c.otherHigh, c.thisLow, c.thisHigh, c.tolerance, a, b), c.result)
      << c.name;
    // Where no intersection is expected, the expected parameter is the start value, so these two
    // checks also prove that a miss leaves both outputs alone.
    EXPECT_NEAR(a, c.otherParameter, 1e-9) << c.name;
    EXPECT_NEAR(b, c.thisParameter, 1e-9) << c.name;
  }
}

TEST(VGTMathLine, TheSecondParameterOfIntersectLiesOnThisLine)
{
  // Two lines crossing at (1, 2, 0), limited to plus or minus a model size,
  // as the bounded line intersection asks for them.
  const VGTMathLine line1(VGTMathPoint(-1, 0, 0), VGTMathPoint(0, 1, 0));
  const VGTMathLine line2(VGTMathPoint(1, -4, 0), VGTMathPoint(1, 0, 0));
  const double m = 1e6;
  double a = 0.0, b = 0.0;
  // Exchanged parameters cannot go unnoticed: line1 at 2 and line2 at (2 + 4) / 4 = 1.5 give the
  // crossing, while line1 at 1.5 would be (0.5, 1.5, 0).
  ASSERT_EQ(line1.Intersect(line2, -m, m, -m, m, 1e-3, a, b), 1);
  RZQExpectNear(line1.Evaluate(b), VGTMathPoint(1, 2, 0));
  RZQExpectNear(line2.Evaluate(a), VGTMathPoint(1, 2, 0));
  EXPECT_NEAR(b, 2.0, 1e-12);
  EXPECT_NEAR(a, 1.5, 1e-12);
}
