#include <algorithm>
#include <cmath>
#include <memory>

#include "RZQMoGeometryUtilities.h"
#include "RZQUtAssertFailure.h"
#include "VGTMath3x3Matrix.h"
#include "VGTMathAttrList.h"
#include "VGTMathConstants.h"
#include "VGTMathDirection.h"
#include "VGTMathFunctionRN.h"
#include "VGTMathIntervalND.h"
#include "VGTMathSetOfPointsND.h"

namespace
{
// The least extent that a box's volume counts along an axis while the
// frame is searched, so that flat and linear sets still compare.
constexpr double sLeastExtent = 0.001;

// The volume of the points' box in the frame of three rotation angles. The
// points belong to the caller: the object, its duplicates and every
// evaluation share them; an evaluation allocates nothing.
class RZQVolume : public VGTMathFunctionRN
{
public:
  RZQVolume(const VGTMathPoint* points, int count) : VGTMathFunctionRN(3), m_points(points), m_count(count) {}
  ~RZQVolume() override { m_points = nullptr; }

  const char* IsA() const override { return "RZQVolume"; }
  VGTMathFunctionRN* Duplicate() const override { return new RZQVolume(m_points, m_count); }

  double Eval(const double* x) const override
  {
    VGTMathVector frame[3];
    GetAxes(x, frame);
    double low[3], high[3];
    GetExtents(frame, low, high);
    return std::max(sLeastExtent, high[0] - low[0]) * std::max(sLeastExtent, high[1] - low[1]) *
           std::max(sLeastExtent, high[2] - low[2]);
  }

  // The frame of the angles a = x[0], b = x[1], c = x[2]: axis0 points
  // along the direction of spherical angles (b, c), axis1 turns by a about
  // it, axis2 = axis0 x axis1.
  static void GetAxes(const double* x, VGTMathVector axes[3])
  {
    const double sa = std::sin(x[0]), ca = std::cos(x[0]);
    const double sb = std::sin(x[1]), cb = std::cos(x[1]);
    const double sc = std::sin(x[2]), cc = std::cos(x[2]);
    axes[0] = sb * VGTMathI + (sc * cb) * VGTMathJ + (cc * cb) * VGTMathK;
    axes[1] = (cb * ca) * VGTMathI + (-ca * sb * sc - cc * sa) * VGTMathJ + (sc * sa - sb * ca * cc) * VGTMathK;
    axes[2] = axes[0] ^ axes[1];
  }

  // The angles whose frame (GetAxes) has first axis axis0 and second axis
  // the part of axis1 square to axis0.
  static void GetAngles(const VGTMathVector& axis0, const VGTMathVector& axis1, double x[3])
  {
    const VGTMathDirection first(axis0);
    const double b = std::asin(std::clamp(first.GetX(), -1.0, 1.0));
    const double c = std::atan2(first.GetY(), first.GetZ());
    const VGTMathVector atZero(std::cos(b), -std::sin(b) * std::sin(c), -std::sin(b) * std::cos(c));
    const VGTMathVector atQuarter(0.0, -std::cos(c), std::sin(c));
    x[0] = std::atan2(axis1 * atQuarter, axis1 * atZero);
    x[1] = b;
    x[2] = c;
  }

  // For each axis k the least and greatest of p . axes[k] over the points
  // (coordinates from the origin). Without points low stays (0, 0, 0) and
  // high (-1, -1, -1), the marks of an empty axis.
  void GetExtents(const VGTMathVector axes[3], double low[3], double high[3]) const
  {
    for (int k = 0; k < 3; ++k)
    {
      low[k] = 0.0;
      high[k] = -1.0;
    }
    for (int i = 0; i < m_count; ++i)
    {
      const VGTMathVector p = m_points[i] - VGTMathO;
      for (int k = 0; k < 3; ++k)
      {
        const double along = p * axes[k];
        if (i == 0)
          low[k] = high[k] = along;
        else
        {
          low[k] = std::min(low[k], along);
          high[k] = std::max(high[k], along);
        }
      }
    }
  }

private:
  const VGTMathPoint* m_points;
  int m_count;
};

// The frame of the points' principal axes (the eigenvectors of their
// scatter about the centroid), or false when it cannot be computed.
bool GetPrincipalFrame(const VGTMathPoint* points, int n, VGTMathVector frame[3])
{
  VGTMathVector centroid;
  for (int i = 0; i < n; ++i)
    centroid += points[i] - VGTMathO;
  centroid /= static_cast<double>(n);
  double s[3][3] = {};
  for (int i = 0; i < n; ++i)
  {
    const VGTMathVector d = (points[i] - VGTMathO) - centroid;
    const double c[3] = {d.GetX(), d.GetY(), d.GetZ()};
    for (int r = 0; r < 3; ++r)
      for (int q = 0; q < 3; ++q)
        s[r][q] += c[r] * c[q];
  }
  const VGTMath3x3Matrix scatter(s[0][0], s[0][1], s[0][2], s[1][0], s[1][1], s[1][2], s[2][0], s[2][1], s[2][2]);
  double values[3];
  int count = 0;
  bool symmetric = false;
  scatter.EigenVectors(values, frame, count, symmetric);
  return count == 3;
}

// The start angles of the search: (0, 0, 0) first, then the angles of the
// points' principal frame. One local search from (0, 0, 0) alone can stop
// in a local minimum (the volume is only piecewise smooth in the angles);
// a second one from the principal frame starts near the best frame of most
// sets.
void AddStartAngles(const VGTMathPoint* points, int n, VGTMathSetOfPointsND& starts)
{
  const double zero[3] = {0.0, 0.0, 0.0};
  starts.AddPoint(zero);
  VGTMathVector frame[3];
  if (n < 2 || !GetPrincipalFrame(points, n, frame))
    return;
  double x[3];
  RZQVolume::GetAngles(frame[0], frame[1], x);
  starts.AddPoint(x);
}
}  // namespace

VGTMathOBB RZQMoGeometryUtilities::ComputeOptimalOBB(VGTMathVector* axes, const VGTMathPoint* points, int n)
{
  if (!axes)
    return VGTMathOBB();
  if (!points || n < 1)
  {
    // No points: the frame of the angles (0, 0, 0) and a box of no extent
    // at the origin, in place of the negative extents of an empty set.
    const double zero[3] = {0.0, 0.0, 0.0};
    RZQVolume::GetAxes(zero, axes);
    return VGTMathOBB(axes, VGTMathVector(), VGTMathO);
  }

  const std::unique_ptr<RZQVolume> volume(new RZQVolume(points, n));

  VGTMathIntervalND domain(3);
  for (int i = 0; i < 3; ++i)
    domain.SetInterval(i, -VGT2PI, VGT2PI);

  VGTMathAttrList attributes;
  attributes.AddAttribute(VGTMathAttrString("MinimizeWithInits", 1));
  attributes.AddAttribute(VGTMathAttrString("KeepBestSol", 1));
  attributes.AddAttribute(VGTMathAttrString("BFGS", 1));

  VGTMathSetOfPointsND result(3);
  AddStartAngles(points, n, result);

  const VGTMathDiagnostic d = volume->Minimize(domain, result, &attributes, nullptr);
  RZQUtAssertFailure(d == VGTMathOK || d == VGTMathConstantFunction || d == VGTMathMaxIteration,
                     "d == VGTMathOK || d == VGTMathConstantFunction ||d == VGTMathMaxIteration",
                     "the minimiser failed", __FILE__, __LINE__);
  RZQUtAssertFailure(result.GetNumberOfPoints() != 0, "result.GetNumberOfPoints() != 0",
                     "the minimiser gave no solution", __FILE__, __LINE__);

  // A failed search still hands back the best angles it read, whose box is
  // as sound as any; with none, the frame of the angles (0, 0, 0).
  const double zero[3] = {0.0, 0.0, 0.0};
  const double* angles = result.GetNumberOfPoints() != 0 ? result.GetPoint(0) : zero;
  RZQVolume::GetAxes(angles, axes);

  double low[3], high[3];
  volume->GetExtents(axes, low, high);
  const VGTMathVector localCentre((low[0] + high[0]) / 2.0, (low[1] + high[1]) / 2.0, (low[2] + high[2]) / 2.0);
  const VGTMathVector halfExtents((high[0] - low[0]) / 2.0, (high[1] - low[1]) / 2.0, (high[2] - low[2]) / 2.0);
  const VGTMathVector centre = VGTMath3x3Matrix(axes[0], axes[1], axes[2]) * localCentre;
  return VGTMathOBB(VGTMathOBBBase(axes, halfExtents, VGTMathO + centre));
}
