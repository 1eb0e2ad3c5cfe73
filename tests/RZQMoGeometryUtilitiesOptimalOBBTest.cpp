// The optimal oriented box of a point set: the least-volume box over the
// frames of three rotation angles, on boxes turned off the world axes,
// densely sampled faces, flat and single-point sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "RZQMoGeometryUtilities.h"
#include "RZQTestMath.h"
#include "VGTMathConstants.h"
#include "VGTMathDirection.h"
#include "VGTMathTransformation.h"

namespace
{
double Volume(const VGTMathOBB& box)
{
  const VGTMathVector& h = box.GetHalfExtents();
  return 8.0 * h.GetX() * h.GetY() * h.GetZ();
}

// Rotation by `angle` (radians) about the unit axis through the origin
// (Rodrigues' formula).
VGTMathVector Rotate(const VGTMathVector& v, const VGTMathDirection& axis, double angle)
{
  // Between vectors `^` is the cross product and `*` the dot product. The parentheses around `axis
  // ^ v` are needed, because in C++ `^` binds more loosely than both `*` and `+`. The formula
  // holds only for an axis of length 1.
  return std::cos(angle) * v + std::sin(angle) * (axis ^ v) + ((1.0 - std::cos(angle)) * (axis * v)) * axis;
}

// The 2 x 3 x 4 box [0, 2] x [0, 3] x [0, 4] turned by 30 degrees about
// (1, 1, 1), and the images of its edges' directions.
struct TurnedBox
{
  // The axis and angle are read afresh by each call of Map and Edge, so a test may replace them
  // first and then build its points from the new orientation.
  VGTMathDirection axis{1.0, 1.0, 1.0};
  double angle = 30.0 * VGTDegreeToRadian;

  VGTMathPoint Map(double x, double y, double z) const
  {
    // The turn is about the origin, so the corner (0, 0, 0) stays where it is. Lengths and angles
    // are kept, hence the volume stays 24 in any orientation.
    return VGTMathO + Rotate(VGTMathVector(x, y, z), axis, angle);
  }
  std::vector<VGTMathPoint> Corners() const
  {
    std::vector<VGTMathPoint> corners;
    // The three bits of i choose the near or far end along x, y and z: i = 5 is binary 101 and
    // gives (2, 0, 4) before the turn.
    for (int i = 0; i < 8; ++i)
      corners.push_back(Map(i & 1 ? 2.0 : 0.0, i & 2 ? 3.0 : 0.0, i & 4 ? 4.0 : 0.0));
    return corners;
  }
  // The corners and `count` points spread at random over the faces.
  std::vector<VGTMathPoint> Sampled(int count) const
  {
    // With the corners in the set, its convex hull is the whole box whatever the count, so the
    // expected volume is 24 and not merely close to it from below.
    std::vector<VGTMathPoint> points = Corners();
    // The fixed seed gives the same points on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double size[3] = {2.0, 3.0, 4.0};
    for (int i = 0; i < count; ++i)
    {
      // Faces are taken in turn: face / 2 is the axis the face is perpendicular to, and face % 2
      // picks its near or far side. For i = 9, face is 3 and normal is 1, so the point lies on y =
      // 3.
      const int face = i % 6, normal = face / 2;
      double c[3];
      for (int k = 0; k < 3; ++k)
        c[k] = unit(random) * size[k];
      // This replaces one of the three random coordinates and puts the point exactly on the face;
      // the other two stay spread over it.
      c[normal] = face % 2 ? size[normal] : 0.0;
      points.push_back(Map(c[0], c[1], c[2]));
    }
    return points;
  }
  VGTMathVector Edge(int k) const
  {
    // The comparisons convert to 1.0 or 0.0, so k = 1 turns (0, 1, 0). The result is a unit
    // direction, not a side with its length.
    return Rotate(VGTMathVector(k == 0, k == 1, k == 2), axis, angle);
  }
};

// Every point lies in the box (within the tolerance).
void ExpectHolds(const VGTMathOBB& box, const std::vector<VGTMathPoint>& points, double tolerance)
{
  for (const VGTMathPoint& p : points)
    for (int k = 0; k < 3; ++k)
    {
      // The dot product with a unit axis is the signed distance from the centre along it, so its
      // absolute value can be compared with the half extent of the same index.
      const double along = (p - box.GetCenter()) * box.GetAxis(k);
      const double half = k == 0 ? box.GetHalfExtents().GetX()
                          : k == 1 ? box.GetHalfExtents().GetY()
                                   : box.GetHalfExtents().GetZ();
      EXPECT_LE(std::fabs(along), half + tolerance);
    }
}

// The axes make a direct orthonormal frame and are the box's own.
void ExpectFrame(const VGTMathOBB& box, const VGTMathVector axes[3])
{
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_NEAR(axes[k].Norm(), 1.0, 1e-12);
    // The tolerance is zero because the axes handed back and those stored in the box must be the
    // same values, not two separate roundings.
    RZQExpectNear(box.GetAxis(k), axes[k], 0.0);
  }
  EXPECT_NEAR(axes[0] * axes[1], 0.0, 1e-12);
  // This one check covers the remaining angles and the handedness: the cross product is
  // perpendicular to both first axes, and a left-handed frame would give the opposite of axes[2].
  RZQExpectNear(axes[0] ^ axes[1], axes[2], 1e-12);
}

// Each of the expected directions is one of the axes, up to sign.
void ExpectAxesAlong(const VGTMathVector axes[3], const VGTMathVector expected[3], double tolerance)
{
  // For unit vectors the absolute dot product is the cosine of the angle between their lines, so
  // order and sign of the axes do not matter. A tolerance of 1e-3 admits about 2.6 degrees.
  for (int e = 0; e < 3; ++e)
  {
    double best = 0.0;
    for (int k = 0; k < 3; ++k)
      best = std::max(best, std::fabs(axes[k] * expected[e]));
    EXPECT_NEAR(best, 1.0, tolerance) << "direction " << e;
  }
}

double AxisAlignedVolume(const std::vector<VGTMathPoint>& points)
{
  // The limits start inverted so that the first point sets both. The set must hold at least one
  // point for the product to mean a volume.
  double low[3] = {1e300, 1e300, 1e300}, high[3] = {-1e300, -1e300, -1e300};
  for (const VGTMathPoint& p : points)
  {
    const double c[3] = {p.GetX(), p.GetY(), p.GetZ()};
    for (int k = 0; k < 3; ++k)
    {
      low[k] = std::min(low[k], c[k]);
      high[k] = std::max(high[k], c[k]);
    }
  }
  return (high[0] - low[0]) * (high[1] - low[1]) * (high[2] - low[2]);
}
}  // namespace

TEST(RZQMoGeometryUtilitiesOptimalOBB, TurnedBoxCornersGiveTheBoxOnItsOwnAxes)
{
  const TurnedBox turned;
  const std::vector<VGTMathPoint> corners = turned.Corners();
  VGTMathVector axes[3];
  const VGTMathOBB box = RZQMoGeometryUtilities::ComputeOptimalOBB(axes, corners.data(), 8);
  // The margin is one percent of 24. The box comes from a search over angles, so its volume is
  // compared more loosely than the containment of the points below.
  EXPECT_NEAR(Volume(box), 24.0, 0.24);
  ExpectFrame(box, axes);
  const VGTMathVector edges[3] = {turned.Edge(0), turned.Edge(1), turned.Edge(2)};
  ExpectAxesAlong(axes, edges, 1e-3);
  // The centre is the image of the middle of the unturned box, half of 2, 3 and 4.
  RZQExpectNear(box.GetCenter(), turned.Map(1.0, 1.5, 2.0), 1e-2);
  ExpectHolds(box, corners, 1e-9);
}

TEST(RZQMoGeometryUtilitiesOptimalOBB, DenselySampledTurnedBoxStaysNearItsVolume)
{
  const TurnedBox turned;
  const std::vector<VGTMathPoint> points = turned.Sampled(1000);
  VGTMathVector axes[3];
  const VGTMathOBB box = RZQMoGeometryUtilities::ComputeOptimalOBB(axes, points.data(), static_cast<int>(points.size()));
  EXPECT_NEAR(Volume(box), 24.0, 0.24);
  // The box along the world axes also holds the points, so a least-volume box must not be larger.
  EXPECT_LE(Volume(box), AxisAlignedVolume(points));
  ExpectFrame(box, axes);
  ExpectHolds(box, points, 1e-9);
}

TEST(RZQMoGeometryUtilitiesOptimalOBB, CubeCornersGiveUnitHalfExtentsAroundTheCentre)
{
  std::vector<VGTMathPoint> corners;
  for (int i = 0; i < 8; ++i)
    corners.emplace_back(i & 1 ? 2.0 : 0.0, i & 2 ? 2.0 : 0.0, i & 4 ? 2.0 : 0.0);
  VGTMathVector axes[3];
  const VGTMathOBB box = RZQMoGeometryUtilities::ComputeOptimalOBB(axes, corners.data(), 8);
  // All three half extents are equal, so they can be compared directly without knowing which axis
  // comes first.
  RZQExpectNear(box.GetHalfExtents(), VGTMathVector(1.0, 1.0, 1.0), 1e-9);
  RZQExpectNear(box.GetCenter(), VGTMathPoint(1.0, 1.0, 1.0), 1e-9);
  // A symmetry of the cube: each axis along a world axis.
  const VGTMathVector world[3] = {VGTMathI, VGTMathJ, VGTMathK};
  ExpectAxesAlong(axes, world, 1e-9);
  ExpectFrame(box, axes);
}

TEST(RZQMoGeometryUtilitiesOptimalOBB, FlatRectangleHasNoExtentAcrossItsPlane)
{
  // A 4 x 1 rectangle in z = 0, turned by 20 degrees about z.
  const VGTMathDirection z(0.0, 0.0, 1.0);
  const double turn = 20.0 * VGTDegreeToRadian;
  std::vector<VGTMathPoint> points;
  // Nine by three points at a spacing of 0.5 cover the rectangle from 0 to 4 and from 0 to 1,
  // edges included.
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 2; ++j)
      points.push_back(VGTMathO + Rotate(VGTMathVector(0.5 * i, 0.5 * j, 0.0), z, turn));
  VGTMathVector axes[3];
  const VGTMathOBB box = RZQMoGeometryUtilities::ComputeOptimalOBB(axes, points.data(), static_cast<int>(points.size()));
  ExpectFrame(box, axes);
  const VGTMathVector expected[3] = {Rotate(VGTMathI, z, turn), Rotate(VGTMathJ, z, turn), VGTMathK};
  ExpectAxesAlong(axes, expected, 1e-3);
  // The half extents, sorted: 0 across the plane, then 0.5 and 2.
  const VGTMathVector& h = box.GetHalfExtents();
  // Which axis carries which extent is left open, so the values are put in order before they are
  // compared.
  double sorted[3] = {h.GetX(), h.GetY(), h.GetZ()};
  std::sort(sorted, sorted + 3);
  EXPECT_NEAR(sorted[0], 0.0, 1e-9);
  EXPECT_NEAR(sorted[1], 0.5, 5e-3);
  EXPECT_NEAR(sorted[2], 2.0, 5e-3);
  ExpectHolds(box, points, 1e-9);
}

TEST(RZQMoGeometryUtilitiesOptimalOBB, SinglePointGivesTheFrameOfZeroAnglesAndNoExtent)
{
  const VGTMathPoint point(3.0, -2.0, 5.0);
  VGTMathVector axes[3];
  const VGTMathOBB box = RZQMoGeometryUtilities::ComputeOptimalOBB(axes, &point, 1);
  // Any frame fits a single point with no volume, so this pins the one returned: K, I, J in that
  // order, which is right-handed since K ^ I = J.
  RZQExpectNear(axes[0], VGTMathK, 0.0);
  RZQExpectNear(axes[1], VGTMathI, 0.0);
  RZQExpectNear(axes[2], VGTMathJ, 0.0);
  RZQExpectNear(box.GetHalfExtents(), VGTMathVector(), 0.0);
  RZQExpectNear(box.GetCenter(), point, 1e-12);
}

TEST(RZQMoGeometryUtilitiesOptimalOBB, NoPointsGiveAnEmptyBoxAtTheOrigin)
{
  VGTMathVector axes[3];
  const VGTMathPoint unused(1.0, 2.0, 3.0);
  // A count of zero and a negative one must act alike. The pointer is valid here, so a centre at
  // the origin, not at (1, 2, 3), shows that the point was not used.
  for (const int n : {0, -3})
  {
    const VGTMathOBB box = RZQMoGeometryUtilities::ComputeOptimalOBB(axes, &unused, n);
    RZQExpectNear(axes[0], VGTMathK, 0.0);
    RZQExpectNear(axes[1], VGTMathI, 0.0);
    RZQExpectNear(box.GetHalfExtents(), VGTMathVector(), 0.0);
    RZQExpectNear(box.GetCenter(), VGTMathO, 0.0);
  }
  // A positive count with null points must also give a box without extent.
  const VGTMathOBB none = RZQMoGeometryUtilities::ComputeOptimalOBB(axes, nullptr, 4);
  RZQExpectNear(none.GetHalfExtents(), VGTMathVector(), 0.0);
  // Without axes nothing can be written: the default box.
  const VGTMathOBB noAxes = RZQMoGeometryUtilities::ComputeOptimalOBB(nullptr, &unused, 1);
  RZQExpectNear(noAxes.GetHalfExtents(), VGTMathVector(), 0.0);
}

TEST(RZQMoGeometryUtilitiesOptimalOBB, PointsAreLeftAsTheyWere)
{
  const TurnedBox turned;
  const std::vector<VGTMathPoint> points = turned.Corners();
  // The copy is taken before the call, so that it holds the values to compare with afterwards.
  const std::vector<VGTMathPoint> before = points;
  VGTMathVector axes[3];
  RZQMoGeometryUtilities::ComputeOptimalOBB(axes, points.data(), 8);
  for (std::size_t i = 0; i < points.size(); ++i)
    EXPECT_EQ(points[i], before[i]);
}

TEST(RZQMoGeometryUtilitiesOptimalOBB, BoxInAnyOrientationGivesItsVolume)
{
  // Boxes with three different sides, a square section, and a cube, whose
  // principal axes are not determined by their corners.
  const double sizes[3][3] = {{2.0, 3.0, 4.0}, {2.0, 2.0, 4.0}, {3.0, 3.0, 3.0}};
  std::mt19937 random(11);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (const auto& size : sizes)
    for (int trial = 0; trial < 40; ++trial)
    {
      TurnedBox turned;
      turned.axis = VGTMathDirection(unit(random), unit(random), unit(random));
      // Angles from -pi to pi about a random axis reach every orientation.
      turned.angle = VGTPI * unit(random);
      std::vector<VGTMathPoint> corners;
      // The corners are built here through Map because Corners() is fixed to the sides 2, 3 and 4.
      for (int i = 0; i < 8; ++i)
        corners.push_back(turned.Map(i & 1 ? size[0] : 0.0, i & 2 ? size[1] : 0.0, i & 4 ? size[2] : 0.0));
      VGTMathVector axes[3];
      const VGTMathOBB box = RZQMoGeometryUtilities::ComputeOptimalOBB(axes, corners.data(), 8);
      const double volume = size[0] * size[1] * size[2];
      // The margin grows with the box: 0.24 for 24, 0.16 for 16 and 0.27 for 27. The message names
      // the size and trial, since 120 boxes pass through this line.
      EXPECT_NEAR(Volume(box), volume, 0.01 * volume) << size[0] << " x " << size[1] << " x " << size[2]
                                                       << ", trial " << trial;
    }
}
