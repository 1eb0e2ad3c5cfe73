// The modeler's points, vectors and directions: angles in the modeler's
// units and senses, the parallel tests, the unit rule, and the 0-based sets.
#include <gtest/gtest.h>

#include <cmath>

#include "RZQTestMath.h"
#include "VGTMathDirection.h"
#include "VGTMathPoint.h"
#include "VGTMathSetOfPoints.h"
#include "VGTMathSetOfVectors.h"
#include "YDNTkCompatCtx.h"

struct AngleCase
{
  VGTMathVector from;
  VGTMathVector to;
  VGTMathVector reference;
  double unsignedDegrees;
  double aboutReferenceDegrees;
};

TEST(VGTMathVector, AnglesAreDegreesUnsignedOrTurningAboutTheReference)
{
  const AngleCase cases[] = {
    // A quarter turn behind about +z reads 270, ahead reads 90.
    {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}, 90.0, 270.0},
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 90.0, 90.0},
    {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}, 90.0, 90.0},
    {{1, 1, 0}, {-1, 1, 0}, {0, 0, -1}, 90.0, 270.0},
    // Lengths do not matter; about +y, x turns a quarter onto -z.
    {{2, 0, 0}, {0, 0, -3}, {0, 1, 0}, 90.0, 90.0},
    {{1, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.0, 0.0},
    {{1, 0, 0}, {-4, 0, 0}, {0, 0, 1}, 180.0, 180.0},
    {{1, 0, 0}, {1, -1, 0}, {0, 0, 1}, 45.0, 315.0},
    // A null vector has no direction.
    {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.0, 0.0},
    {{1, 0, 0}, {0, 0, 0}, {0, 0, 1}, 0.0, 0.0},
    // A null reference gives the unsigned angle.
    {{1, 0, 0}, {0, -1, 0}, {0, 0, 0}, 90.0, 90.0},
  };
  for (const AngleCase& c : cases)
  {
    EXPECT_NEAR(c.from.AngleTo(c.to), c.unsignedDegrees, 1e-12) << c.to.GetX() << " " << c.to.GetY();
    EXPECT_NEAR(c.from.AngleTo(c.to, c.reference), c.aboutReferenceDegrees, 1e-12);
    EXPECT_NEAR(c.from.GetAngleTo(c.to), c.unsignedDegrees * VGTDegreeToRadian, 1e-15);
    EXPECT_NEAR(c.from.GetAngleTo(c.to, c.reference), c.aboutReferenceDegrees * VGTDegreeToRadian, 1e-15);
  }
}

TEST(VGTMathVector, TheQuarterTurnReadsExactly)
{
  const VGTMathVector x(1, 0, 0), minusY(0, -1, 0);
  EXPECT_DOUBLE_EQ(x.AngleTo(minusY), 90.0);
  EXPECT_DOUBLE_EQ(x.AngleTo(minusY, VGTMathK), 270.0);
  EXPECT_DOUBLE_EQ(x.GetAngleTo(minusY), VGTPI / 2.0);
  EXPECT_DOUBLE_EQ(x.GetAngleTo(minusY, VGTMathK), 3.0 * VGTPI / 2.0);
}

TEST(VGTMathVector, AFullTurnIsNeverReached)
{
  // A hair short of a full turn, and a hair past none: both stay in [0, 360).
  const VGTMathVector x(1, 0, 0);
  for (const VGTMathVector& other : {VGTMathVector(1, -1e-17, 0), VGTMathVector(1, -1e-9, 0), VGTMathVector(1, 1e-17, 0)})
  {
    const double degrees = x.AngleTo(other, VGTMathK);
    EXPECT_GE(degrees, 0.0);
    EXPECT_LT(degrees, 360.0);
    const double radians = x.GetAngleTo(other, VGTMathK);
    EXPECT_GE(radians, 0.0);
    EXPECT_LT(radians, VGT2PI);
  }
}

struct ParallelCase
{
  VGTMathVector a;
  VGTMathVector b;
  bool parallel;
  bool orthogonal;
};

TEST(VGTMathVector, ParallelCountsOppositeDirectionsAndNullIsNeither)
{
  const ParallelCase cases[] = {
    {{1, 2, 3}, {2, 4, 6}, true, false},
    {{1, 2, 3}, {-0.5, -1, -1.5}, true, false},
    {{1, 0, 0}, {1, 1e-12, 0}, true, false},
    {{1, 0, 0}, {1, 1e-6, 0}, false, false},
    {{1, 0, 0}, {0, 0, 7}, false, true},
    {{1, 0, 0}, {1e-12, 1, 0}, false, true},
    {{1, 1, 0}, {1, -1, 0}, false, true},
    {{0, 0, 0}, {1, 0, 0}, false, false},
    {{1, 0, 0}, {0, 0, 0}, false, false},
  };
  for (const ParallelCase& c : cases)
  {
    EXPECT_EQ(c.a.IsParallel(c.b), c.parallel) << c.b.GetX() << " " << c.b.GetY() << " " << c.b.GetZ();
    EXPECT_EQ(c.b.IsParallel(c.a), c.parallel);
    EXPECT_EQ(c.a.IsOrthogonal(c.b), c.orthogonal) << c.b.GetX() << " " << c.b.GetY() << " " << c.b.GetZ();
  }
  // A looser tolerance takes in the second case.
  EXPECT_TRUE(VGTMathVector(1, 0, 0).IsParallel(VGTMathVector(1, 1e-6, 0), 1e-5));
}

TEST(VGTMathVector, NormalizeLeavesANullVectorNull)
{
  VGTMathVector v(0, 3, 4);
  EXPECT_TRUE(v.Normalize());
  RZQExpectNear(v, VGTMathVector(0, 0.6, 0.8));
  VGTMathVector null;
  EXPECT_FALSE(null.Normalize());
  EXPECT_EQ(null, VGTMathVector());
}

struct UnitRuleCase
{
  VGTMathVector vector;
  VGTMathVector direction;
};

TEST(VGTMathDirection, TheUnitRuleKeepsReplacesOrDivides)
{
  const UnitRuleCase cases[] = {
    // Squared length exactly 1: kept as it is.
    {{0, -1, 0}, {0, -1, 0}},
    // Squared length exactly 0: (1, 0, 0).
    {{0, 0, 0}, {1, 0, 0}},
    {{-0.0, 0, -0.0}, {1, 0, 0}},
    // Anything else: divided by its length.
    {{3, 4, 0}, {0.6, 0.8, 0}},
    {{0, 0, -2}, {0, 0, -1}},
    {{1e-3, 0, 0}, {1, 0, 0}},
    // Lengths whose squares underflow or overflow still point the right way.
    {{0, 1e-170, 0}, {0, 1, 0}},
    {{1e200, 1e200, 0}, {std::sqrt(0.5), std::sqrt(0.5), 0}},
  };
  for (const UnitRuleCase& c : cases)
  {
    const VGTMathDirection d(c.vector);
    RZQExpectNear(d, c.direction, 1e-15);
    EXPECT_NEAR(d.SquareNorm(), 1.0, 1e-15);
    // Every way of making a direction applies the same rule.
    RZQExpectNear(VGTMathDirection(c.vector.GetX(), c.vector.GetY(), c.vector.GetZ()), c.direction, 1e-15);
    VGTMathDirection set;
    set.SetCoord(c.vector.GetX(), c.vector.GetY(), c.vector.GetZ());
    RZQExpectNear(set, c.direction, 1e-15);
    VGTMathDirection assigned;
    assigned = c.vector;
    RZQExpectNear(assigned, c.direction, 1e-15);
  }
}

TEST(VGTMathDirection, TheWorldFrameAndTheDefaultAreUnit)
{
  EXPECT_EQ(VGTMathDirection(), VGTMathVector(1, 0, 0));
  EXPECT_EQ(VGTMathI ^ VGTMathJ, VGTMathK);
  EXPECT_EQ(VGTMathO, VGTMathPoint(0, 0, 0));
  EXPECT_EQ(-VGTMathK, VGTMathVector(0, 0, -1));
}

TEST(VGTMathPoint, PointsAndVectorsCombine)
{
  const VGTMathPoint p(1, 2, 3), q(4, 6, 3);
  EXPECT_EQ(q - p, VGTMathVector(3, 4, 0));
  EXPECT_EQ(p + (q - p), q);
  EXPECT_EQ((p + q) / 2.0, VGTMathPoint(2.5, 4, 3));
  EXPECT_DOUBLE_EQ(p.DistanceTo(q), 5.0);
  EXPECT_DOUBLE_EQ(p.SquareDistanceTo(q), 25.0);
  EXPECT_TRUE(p.IsEqual(VGTMathPoint(1, 2, 3.001), 0.001));
  EXPECT_FALSE(p.IsEqual(VGTMathPoint(1, 2, 3.0011), 0.001));
}

TEST(VGTMathSet, IndicesRunFromZeroAndOthersRaise)
{
  VGTMathSetOfPoints points(3);
  points.SetPoint(2, VGTMathPoint(1, 2, 3));
  EXPECT_EQ(points.GetNumberOfPoints(), 3);
  EXPECT_EQ(points.GetPoint(0), VGTMathO);
  EXPECT_EQ(points.GetPoint(2), VGTMathPoint(1, 2, 3));
  for (int bad : {-1, 3})
  {
    EXPECT_FALSE(YDNTkCompatCtx::Run([&] { (void)points.GetPoint(bad); })) << bad;
    EXPECT_FALSE(YDNTkCompatCtx::Run([&] { points.SetPoint(bad, VGTMathO); })) << bad;
  }
  EXPECT_EQ(points.GetNumberOfPoints(), 3);

  points.SetNumberOfPoints(4);
  EXPECT_EQ(points.GetPoint(2), VGTMathPoint(1, 2, 3));
  EXPECT_EQ(points.GetPoint(3), VGTMathO);

  VGTMathSetOfVectors vectors;
  EXPECT_EQ(vectors.GetNumberOfVectors(), 0);
  EXPECT_FALSE(YDNTkCompatCtx::Run([&] { (void)vectors.GetVector(0); }));
  vectors.AddVector(VGTMathVector(0, 0, 1));
  EXPECT_EQ(vectors.GetVector(0), VGTMathVector(0, 0, 1));
}
