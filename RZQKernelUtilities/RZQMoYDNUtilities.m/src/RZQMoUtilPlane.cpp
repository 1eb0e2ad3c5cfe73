/*
 * Builds planes and axes for dimensions and sketches, and finds how far from a body a dimension or
 * its text should stand. The distances all come from a bounding box grown a little and measured
 * along a line. The plane makers set the origin first and then derive directions by cross
 * products, with a fixed choice where the product would vanish.
 */
#include "RZQMoUtilPlane.h"

#include <cmath>

#include "RZQMoCurve.h"
#include "VGTBody.h"
#include "VGTMathBox.h"

namespace
{
// The box growth on every axis at both ends, as a fraction of the extent.
constexpr double sBoxGrowth = 0.05;
// The ratio of the box's depth added past its far side.
constexpr double sDefaultRatio = 0.2;

// The sign rule, applied once.
VGTMathDirection ApplySignRule(const VGTMathVector& w)
{
  const VGTMathDirection unit(w);
  // The flip turns the whole vector, so the result may still have a negative part: (0.6, -0.8, 0)
  // becomes (-0.6, 0.8, 0).
  if (unit.GetX() < 0.0 || unit.GetY() < 0.0 || unit.GetZ() > 0.0)
    return -unit;
  return unit;
}

// The body's grown box; false for a body without a box (null, removed, or
// without geometry).
bool GetGrownBox(VGTBody* body, VGTMathBox& grown)
{
  if (!body)
    return false;
  VGTMathBox box;
  body->GetBoundingBox(box);
  if (box.IsEmpty())
    return false;
  // Both ends grow by the extent of the original box: 0 to 100 becomes -5 to 105.
  const VGTMathVector extent = box.GetHigh() - box.GetLow();
  grown.SetLow(box.GetLow() - sBoxGrowth * extent);
  grown.SetHigh(box.GetHigh() + sBoxGrowth * extent);
  return true;
}

double Clearance(const VGTMathPoint& point, const VGTMathDirection& direction, const VGTMathBox& grown, double ratio)
{
  double extent[2];
  RZQMoCurve::GetBoxExtentOnLine(point, direction, grown, extent);
  // Measured along the line from the point: a box spanning 10 to 60 with ratio 0.2 gives 60 + 0.2
  // * 50 = 70.
  return extent[1] + ratio * (extent[1] - extent[0]);
}
}  // namespace

bool RZQMoUtilPlane::CompareAxis(const VGTMathAxis& a, const VGTMathAxis& b, double tolerance)
{
  // Written as a negation so that a NaN tolerance is refused too.
  if (!(tolerance > 0.0))
    return false;
  if (a.GetOrigin().SquareDistanceTo(b.GetOrigin()) > tolerance * tolerance)
    return false;
  return a.GetFirstDirection().IsParallel(b.GetFirstDirection()) &&
         a.GetSecondDirection().IsParallel(b.GetSecondDirection());
}

unsigned char RZQMoUtilPlane::ComputePlacementFromBody(const VGTMathPoint& point, const VGTMathDirection& direction,
                                                       VGTBody* body, double& placement, double* ratio)
{
  // A null, zero or negative ratio falls back to the default.
  const double r = ratio && *ratio > 0.0 ? *ratio : sDefaultRatio;
  // Set before the box is tested, so a failed call leaves 0 here.
  placement = 0.0;
  VGTMathBox grown;
  if (!GetGrownBox(body, grown))
    return 0;
  placement = Clearance(point, direction, grown, r);
  return 1;
}

// Projects the points into the plane, forms the 2 x 2 matrix of their spread about the centroid
// and takes its eigenvectors as axis directions. The origin is the centroid. An empty list returns
// 0 with the axis untouched.
unsigned char RZQMoUtilPlane::GetInertiaAxisInPlane(const VGTMathPlane& plane, VGTListValVGTMathPoint& points,
                                                    double tolerance, VGTMathAxis& axis, bool& isotropic)
{
  isotropic = false;
  VGTMathDirection u, v;
  plane.GetDirections(u, v);
  const VGTMathDirection n = plane.GetNormal();
  const VGTMathPoint& o = plane.GetOrigin();
  const int count = points.Size();
  if (count == 0)
    return 0;
  if (count == 1)
  {
    const VGTMathVector p = points[1] - o;
    axis.SetOrigin(o + (p * u) * u + (p * v) * v);
    axis.SetDirections(u, v, n);
    return 1;
  }

  double cx = 0.0, cy = 0.0;
  for (int i = 1; i <= count; ++i)
  {
    const VGTMathVector p = points[i] - o;
    cx += p * u;
    cy += p * v;
  }
  cx /= count;
  cy /= count;
  double sxx = 0.0, sxy = 0.0, syy = 0.0;
  double fx = 0.0, fy = 0.0;
  bool offCentre = false;
  for (int i = 1; i <= count; ++i)
  {
    const VGTMathVector p = points[i] - o;
    const double x = p * u - cx, y = p * v - cy;
    sxx += x * x;
    sxy += x * y;
    syy += y * y;
    // The first point away from the centroid is remembered as a direction for the isotropic case,
    // where the matrix prefers none.
    if (!offCentre && (x != 0.0 || y != 0.0))
    {
      offCentre = true;
      const double length = std::sqrt(x * x + y * y);
      fx = x / length;
      fy = y / length;
    }
  }
  // The sums are divided by the count squared, which matters for the tolerance tests: points at x
  // = -1 and 1 give a = 2 / 4 = 0.5.
  const double scale = static_cast<double>(count) * static_cast<double>(count);
  const double a = sxx / scale, b = sxy / scale, d = syy / scale;

  axis.SetOrigin(o + cx * u + cy * v);
  // This is the squared difference of the two eigenvalues, hence the comparison with the squared
  // tolerance.
  const double discriminant = (a - d) * (a - d) + 4.0 * b * b;
  const double tolerance2 = tolerance * tolerance;
  if (discriminant <= tolerance2)
  {
    isotropic = true;
    // All points coincide in the plane, so no direction exists; the origin and the isotropic flag
    // are already set.
    if (!offCentre)
      return 0;
    axis.SetDirections(fx * u + fy * v, -fy * u + fx * v, n);
    return 1;
  }
  // Without a mixed term u and v are already principal. Going on with b = 0 would also make one of
  // the vectors below zero and divide by its length.
  if (std::fabs(b) <= tolerance2)
  {
    axis.SetDirections(u, v, n);
    return 1;
  }
  const double root = std::sqrt(discriminant);
  // The first vector belongs to the smaller eigenvalue, the direction of least spread. With a = d
  // = 1 and b = 0.5 it is (-0.5, 0.5), and the second is (-0.5, -0.5).
  double e1x = -b, e1y = (a - d) / 2.0 + root / 2.0;
  double e2x = -b, e2y = (a - d) / 2.0 - root / 2.0;
  // Makes the u part of both directions negative whatever the sign of b.
  const double sign = b < 0.0 ? -1.0 : 1.0;
  const double l1 = std::sqrt(e1x * e1x + e1y * e1y), l2 = std::sqrt(e2x * e2x + e2y * e2y);
  e1x *= sign / l1;
  e1y *= sign / l1;
  e2x *= sign / l2;
  e2y *= sign / l2;
  axis.SetDirections(e1x * u + e1y * v, e2x * u + e2y * v, n);
  return 1;
}

void RZQMoUtilPlane::MakeDefaultLengthTextPosition(const VGTMathPlane& plane, double length,
                                                   const VGTMathPoint& start, VGTBody* body, VGTMathPoint& text)
{
  const VGTMathDirection& u = plane.GetFirstDirection();
  const VGTMathDirection& v = plane.GetSecondDirection();
  const VGTMathPoint middle = start + (0.5 * length) * u;
  double c0 = 0.0, c1 = 0.0;
  VGTMathBox grown;
  if (GetGrownBox(body, grown))
  {
    c0 = Clearance(start, v, grown, sDefaultRatio);
    c1 = Clearance(start, -v, grown, sDefaultRatio);
  }
  // The text goes to the side with the smaller clearance: 70 along v and 30 against it give -30.
  // Without a box both are 0 and the text sits at the middle.
  const double t = c0 > c1 ? -c1 : c0;
  text = middle + t * v;
}

void RZQMoUtilPlane::MakeDefaultPlaneLengthDimension(VGTMathPlane& plane, const VGTMathPoint& point,
                                                     const VGTMathDirection& direction)
{
  plane.SetOrigin(point);
  // The cross product with K would vanish for this direction.
  if (direction.IsParallel(VGTMathK))
  {
    plane.SetDirections(VGTMathI, VGTMathJ);
    return;
  }
  const VGTMathDirection w = ApplySignRule(direction ^ VGTMathK);
  // With w as second direction, this choice makes the plane's normal equal to the given direction.
  const VGTMathDirection first(w ^ direction);
  plane.SetDirections(first, w);
}

void RZQMoUtilPlane::MakePlaneLengthDimension(VGTMathPlane& plane, const VGTMathPoint& point,
                                              const VGTMathDirection& d1, const VGTMathDirection& d2)
{
  plane.SetOrigin(point);
  // Needs d1 and d2 not parallel. For d1 = x and d2 = y the second direction is -z.
  const VGTMathDirection second(d2 ^ d1);
  plane.SetDirections(d2, second);
}

void RZQMoUtilPlane::MakePreferredDimensionPlane(VGTMathPlane& plane, const VGTMathPoint& point,
                                                 const VGTMathDirection& direction)
{
  plane = VGTMathPlane(VGTMathO, VGTMathI, VGTMathJ);
  plane.SetOrigin(point);
  if (direction.IsParallel(VGTMathI))
  {
    plane.SetDirections(VGTMathI, VGTMathJ);
    return;
  }
  const VGTMathDirection w = ApplySignRule(direction ^ VGTMathI);
  // Here the direction lies in the plane, as its first axis, instead of being the normal.
  plane.SetDirections(direction, w);
}

void RZQMoUtilPlane::MakePreferredPlane(VGTMathPlane& plane, const VGTMathPoint& point, const VGTMathDirection& d1,
                                        const VGTMathDirection& d2)
{
  plane = VGTMathPlane(VGTMathO, VGTMathI, VGTMathJ);
  plane.SetOrigin(point);
  plane.SetDirections(d1, d2);
}

void RZQMoUtilPlane::StabilizePlane(const VGTMathPlane& in, VGTMathPlane& out, bool flip)
{
  // The foot of the world origin depends only on the plane, not on where its own origin lies: z =
  // 5 with origin (3, 4, 5) gives (0, 0, 5).
  const VGTMathPoint foot = in.Project(VGTMathO);
  const VGTMathDirection normal = in.GetNormal();
  out = VGTMathPlane(foot, flip ? -normal : normal);
}

void RZQMoUtilPlane::StabilizePlaneForSketch(const VGTMathPlane& in, VGTMathPlane& out, bool flip)
{
  const VGTMathPoint foot = in.Project(VGTMathO);
  VGTMathDirection d1, d2;
  in.GetDirections(d1, d2);
  // Swapping the two directions is what reverses the normal; negating both alone would leave it
  // unchanged.
  if (flip)
    out = VGTMathPlane(foot, -d2, -d1);
  else
    out = VGTMathPlane(foot, d1, d2);
}
