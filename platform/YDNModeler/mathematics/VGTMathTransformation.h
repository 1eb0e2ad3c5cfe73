#ifndef VGTMathTransformation_H
#define VGTMathTransformation_H

#include "VGTListPtr.h"
#include "VGTMath3x3Matrix.h"
#include "VGTMathLine.h"

// An affine transformation of space: a 3 x 3 matrix (its linear part) and a
// translation vector; a point p goes to matrix * p + translation, a vector
// v to matrix * v. The default transformation is the identity.
//
// Composition: T * R is the transformation that applies R first, then T, so
// (T * R) * p == T * (R * p). A rotation followed by a translation is
// therefore translation * rotation.
//
// The destructor is virtual: the modeler's containers destroy
// transformations through it.
class VGTMathTransformation
{
public:
  VGTMathTransformation() = default;
  // The translation by the vector.
  explicit VGTMathTransformation(const VGTMathVector& translation) : m_translation(translation) {}
  // The rotation by `angle` (radians) about the line: counter-clockwise
  // seen from the tip of the line's direction (right-hand rule).
  VGTMathTransformation(double angle, const VGTMathLine& axis);
  // matrix * p + translation.
  VGTMathTransformation(const VGTMath3x3Matrix& matrix, const VGTMathVector& translation)
    : m_matrix(matrix), m_translation(translation)
  {
  }
  VGTMathTransformation(const VGTMathTransformation&) = default;
  VGTMathTransformation& operator=(const VGTMathTransformation&) = default;
  virtual ~VGTMathTransformation() = default;

  const VGTMath3x3Matrix& GetMatrix() const { return m_matrix; }
  const VGTMathVector& GetVector() const { return m_translation; }

  // True when every coefficient of the matrix and of the translation lies
  // within `tolerance` of the identity's (exactly, by default).
  bool IsIdentity(double tolerance = 0.0) const;

  // The transformation that undoes this one. A transformation whose matrix
  // is singular (a projection) has none: that raises a VGTError.
  VGTMathTransformation GetInverse() const;

private:
  VGTMath3x3Matrix m_matrix;
  VGTMathVector m_translation;
};

// Applies `second` first, then `first`.
VGTMathTransformation operator*(const VGTMathTransformation& first, const VGTMathTransformation& second);
inline VGTMathPoint operator*(const VGTMathTransformation& t, const VGTMathPoint& p)
{
  return VGTMathO + (t.GetMatrix() * (p - VGTMathO) + t.GetVector());
}
// A vector is moved by the linear part only; a direction too, and the image
// is made unit by the unit rule.
inline VGTMathVector operator*(const VGTMathTransformation& t, const VGTMathVector& v)
{
  return t.GetMatrix() * v;
}
inline VGTMathDirection operator*(const VGTMathTransformation& t, const VGTMathDirection& d)
{
  return t.GetMatrix() * d;
}

VGTDeclareListPtr(VGTMathTransformation);

#endif
