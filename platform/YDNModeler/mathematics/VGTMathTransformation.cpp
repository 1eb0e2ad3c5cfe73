/*
 * Builds rotations with OCCT, then tests, inverts and composes transformations by arithmetic on
 * the matrix and translation alone.
 */
#include "VGTMathTransformation.h"

#include <cmath>

#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include "VGTError.h"

VGTMathTransformation::VGTMathTransformation(double angle, const VGTMathLine& axis)
{
  const VGTMathPoint& o = axis.GetOrigin();
  const VGTMathDirection& d = axis.GetDirection();
  gp_Trsf rotation;
  // An axis off the origin also yields a translation: a half turn about the z direction through
  // (1, 0, 0) gives (2, 0, 0). The line's scale plays no part.
  rotation.SetRotation(gp_Ax1(gp_Pnt(o.GetX(), o.GetY(), o.GetZ()), gp_Dir(d.GetX(), d.GetY(), d.GetZ())), angle);
  // Value() holds the scale factor in the matrix; column 4 is the translation.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      m_matrix.SetCoef(i, j, rotation.Value(i, j));
  m_translation = VGTMathVector(rotation.Value(1, 4), rotation.Value(2, 4), rotation.Value(3, 4));
}

bool VGTMathTransformation::IsIdentity(double tolerance) const
{
  // One tolerance serves both the matrix coefficients and the translation, which is a length.
  const VGTMath3x3Matrix identity;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      if (std::fabs(m_matrix.GetCoef(i, j) - identity.GetCoef(i, j)) > tolerance)
        return false;
  return std::fabs(m_translation.GetX()) <= tolerance && std::fabs(m_translation.GetY()) <= tolerance &&
         std::fabs(m_translation.GetZ()) <= tolerance;
}

VGTMathTransformation VGTMathTransformation::GetInverse() const
{
  VGTMath3x3Matrix inverse;
  if (!m_matrix.GetInverse(inverse))
    VGTError::Throw(
      new VGTError("the transformation cannot be inverted: its matrix is singular", __FILE__, __LINE__));
  // Solving q = M * p + t for p gives inverse * q - inverse * t. Doubling followed by a shift of
  // (4, 0, 0) is undone by halving and a shift of (-2, 0, 0).
  return VGTMathTransformation(inverse, -(inverse * m_translation));
}

VGTMathTransformation operator*(const VGTMathTransformation& first, const VGTMathTransformation& second)
{
  // The second's translation passes through the first's matrix: if first doubles and shifts by (0,
  // 3, 0), a second shift of (1, 0, 0) gives (2, 3, 0).
  return VGTMathTransformation(first.GetMatrix() * second.GetMatrix(),
                               first.GetMatrix() * second.GetVector() + first.GetVector());
}
