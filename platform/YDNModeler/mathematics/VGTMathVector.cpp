#include "VGTMathVector.h"

#include <gp.hxx>
#include <gp_Vec.hxx>

namespace
{
gp_Vec ToOCCT(const VGTMathVector& v)
{
  return gp_Vec(v.GetX(), v.GetY(), v.GetZ());
}

// OCCT refuses directions of vectors this short or shorter.
bool IsNullForOCCT(const VGTMathVector& v)
{
  return v.Norm() <= gp::Resolution();
}

// Brings an angle of [-2 pi, 2 pi] into [0, 2 pi): rounding must not give
// 2 pi itself.
double IntoFullTurn(double angle)
{
  if (angle < 0.0)
    angle += VGT2PI;
  return angle >= VGT2PI ? 0.0 : angle;
}

double ToDegrees(double radians, double upper)
{
  const double degrees = radians * 180.0 / VGTPI;
  return degrees > upper ? upper : degrees;
}
}  // namespace

bool VGTMathVector::Normalize()
{
  const double length = Norm();
  if (length == 0.0)
    return false;
  *this /= length;
  return true;
}

double VGTMathVector::GetAngleTo(const VGTMathVector& other) const
{
  if (IsNullForOCCT(*this) || IsNullForOCCT(other))
    return 0.0;
  return ToOCCT(*this).Angle(ToOCCT(other));
}

double VGTMathVector::GetAngleTo(const VGTMathVector& other, const VGTMathVector& reference) const
{
  if (IsNullForOCCT(*this) || IsNullForOCCT(other))
    return 0.0;
  if (IsNullForOCCT(reference))
    return GetAngleTo(other);
  // OCCT's signed angle lies in (-pi, pi], its sign that of the reference
  // against the cross product.
  return IntoFullTurn(ToOCCT(*this).AngleWithRef(ToOCCT(other), ToOCCT(reference)));
}

double VGTMathVector::AngleTo(const VGTMathVector& other) const
{
  return ToDegrees(GetAngleTo(other), 180.0);
}

double VGTMathVector::AngleTo(const VGTMathVector& other, const VGTMathVector& reference) const
{
  const double degrees = ToDegrees(GetAngleTo(other, reference), 360.0);
  return degrees >= 360.0 ? 0.0 : degrees;
}

bool VGTMathVector::IsParallel(const VGTMathVector& other, double angularTolerance) const
{
  if (IsNullForOCCT(*this) || IsNullForOCCT(other))
    return false;
  return ToOCCT(*this).IsParallel(ToOCCT(other), angularTolerance);
}

bool VGTMathVector::IsOrthogonal(const VGTMathVector& other, double angularTolerance) const
{
  if (IsNullForOCCT(*this) || IsNullForOCCT(other))
    return false;
  return ToOCCT(*this).IsNormal(ToOCCT(other), angularTolerance);
}
