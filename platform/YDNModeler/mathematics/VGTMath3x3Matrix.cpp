/*
 * Stores the coefficients in a plain array and leaves the algebra to OCCT: transpose, determinant,
 * inverse and product go through gp_Mat, the eigenvectors through math_Jacobi. Both conversions
 * pass the nine coefficients row after row, as both constructors expect. The public accessors
 * count from 1 and check their indices, while code that reads m_coef directly counts from 0.
 */
#include "VGTMath3x3Matrix.h"

#include <Standard_Failure.hxx>
#include <gp_Mat.hxx>
#include <gp_XYZ.hxx>
#include <math_Jacobi.hxx>
#include <math_Matrix.hxx>

#include "VGTError.h"

namespace
{
// Runs before the array is touched, so an index of 0 or 4 raises an error instead of reaching
// outside it.
void CheckIndex(int index)
{
  if (index < 1 || index > 3)
    VGTError::Throw(new VGTError("a 3 x 3 matrix has no row or column " + std::to_string(index), __FILE__, __LINE__));
}

gp_Mat ToOCCT(const VGTMath3x3Matrix& m)
{
  return gp_Mat(m.GetCoef(1, 1), m.GetCoef(1, 2), m.GetCoef(1, 3), m.GetCoef(2, 1), m.GetCoef(2, 2), m.GetCoef(2, 3),
                m.GetCoef(3, 1), m.GetCoef(3, 2), m.GetCoef(3, 3));
}

VGTMath3x3Matrix FromOCCT(const gp_Mat& m)
{
  return VGTMath3x3Matrix(m.Value(1, 1), m.Value(1, 2), m.Value(1, 3), m.Value(2, 1), m.Value(2, 2), m.Value(2, 3),
                          m.Value(3, 1), m.Value(3, 2), m.Value(3, 3));
}
}  // namespace

VGTMath3x3Matrix::VGTMath3x3Matrix(double a11, double a12, double a13, double a21, double a22, double a23,
                                   double a31, double a32, double a33)
  : m_coef{{a11, a12, a13}, {a21, a22, a23}, {a31, a32, a33}}
{
}

// The first components of the three columns form row 1: columns (1, 2, 3), (4, 5, 6), (7, 8, 9)
// give the rows 1 4 7, 2 5 8 and 3 6 9.
VGTMath3x3Matrix::VGTMath3x3Matrix(const VGTMathVector& column1, const VGTMathVector& column2,
                                   const VGTMathVector& column3)
  : VGTMath3x3Matrix(column1.GetX(), column2.GetX(), column3.GetX(), column1.GetY(), column2.GetY(),
                     column3.GetY(), column1.GetZ(), column2.GetZ(), column3.GetZ())
{
}

double VGTMath3x3Matrix::GetCoef(int i, int j) const
{
  CheckIndex(i);
  CheckIndex(j);
  return m_coef[i - 1][j - 1];
}

void VGTMath3x3Matrix::SetCoef(int i, int j, double value)
{
  CheckIndex(i);
  CheckIndex(j);
  m_coef[i - 1][j - 1] = value;
}

VGTMathVector VGTMath3x3Matrix::GetRow(int i) const
{
  return VGTMathVector(GetCoef(i, 1), GetCoef(i, 2), GetCoef(i, 3));
}

VGTMathVector VGTMath3x3Matrix::GetColumn(int j) const
{
  return VGTMathVector(GetCoef(1, j), GetCoef(2, j), GetCoef(3, j));
}

VGTMath3x3Matrix VGTMath3x3Matrix::GetTransposed() const
{
  return FromOCCT(ToOCCT(*this).Transposed());
}

double VGTMath3x3Matrix::GetDeterminant() const
{
  return ToOCCT(*this).Determinant();
}

bool VGTMath3x3Matrix::GetInverse(VGTMath3x3Matrix& inverse) const
{
  // Works on a copy, so `inverse` may be this very matrix.
  const gp_Mat m = ToOCCT(*this);
  // Catches only an exact zero; nearly singular matrices are left to OCCT's test below.
  if (m.Determinant() == 0.0)
    return false;
  try
  {
    inverse = FromOCCT(m.Inverted());
    return true;
  }
  catch (const Standard_Failure&)
  {
    // OCCT finds the matrix singular by its own pivot test.
    return false;
  }
}

void VGTMath3x3Matrix::EigenVectors(double values[3], VGTMathVector vectors[3], int& count, bool& symmetric) const
{
  // Compares exactly, so a rounding difference in one pair already makes this false.
  symmetric = m_coef[0][1] == m_coef[1][0] && m_coef[0][2] == m_coef[2][0] && m_coef[1][2] == m_coef[2][1];
  count = 0;
  // Jacobi's method needs a symmetric matrix, so opposite coefficients are averaged: 2 and 4 both
  // become 3. The OCCT matrix counts from 1, hence the shifted indices.
  math_Matrix a(1, 3, 1, 3);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      a(i, j) = 0.5 * (m_coef[i - 1][j - 1] + m_coef[j - 1][i - 1]);
  const math_Jacobi jacobi(a);
  if (!jacobi.IsDone())
    return;
  math_Vector v(1, 3);
  for (int k = 1; k <= 3; ++k)
  {
    // Value and vector k go to the same index, so values[0] belongs to vectors[0].
    values[k - 1] = jacobi.Value(k);
    jacobi.Vector(k, v);
    vectors[k - 1] = VGTMathVector(v(1), v(2), v(3));
  }
  // Set only once all pairs are written; the early return leaves it at 0.
  count = 3;
}

VGTMath3x3Matrix operator*(const VGTMath3x3Matrix& a, const VGTMath3x3Matrix& b)
{
  // The order matters: applied to a vector, the product acts as b first and then a.
  return FromOCCT(ToOCCT(a).Multiplied(ToOCCT(b)));
}

bool operator==(const VGTMath3x3Matrix& a, const VGTMath3x3Matrix& b)
{
  // A NaN coefficient makes a matrix unequal even to itself.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (a.m_coef[i][j] != b.m_coef[i][j])
        return false;
  return true;
}
