#ifndef VGTMath3x3Matrix_H
#define VGTMath3x3Matrix_H

#include "VGTMathVector.h"

// A 3 x 3 matrix of doubles. Rows and columns are numbered 1 to 3. The
// default matrix is the identity.
class VGTMath3x3Matrix
{
public:
  VGTMath3x3Matrix() = default;
  // From its coefficients, row after row.
  VGTMath3x3Matrix(double a11, double a12, double a13, double a21, double a22, double a23, double a31, double a32,
                   double a33);
  // From its three columns: the matrix maps (1, 0, 0), (0, 1, 0) and
  // (0, 0, 1) onto them, so that it takes coordinates in that frame to
  // coordinates in the world.
  VGTMath3x3Matrix(const VGTMathVector& column1, const VGTMathVector& column2, const VGTMathVector& column3);

  // The coefficient of row i and column j. A row or column outside 1 to 3
  // raises a VGTError.
  double GetCoef(int i, int j) const;
  void SetCoef(int i, int j, double value);
  VGTMathVector GetRow(int i) const;
  VGTMathVector GetColumn(int j) const;

  VGTMath3x3Matrix GetTransposed() const;
  double GetDeterminant() const;
  // The inverse matrix into `inverse`; false, and `inverse` untouched, when
  // the matrix is singular.
  bool GetInverse(VGTMath3x3Matrix& inverse) const;

  // The eigenvalues and unit eigenvectors of the symmetric part
  // (M + Mt) / 2 of the matrix, which is the matrix itself for the inertia
  // tensors and scatter matrices the modeler works on. The three pairs come
  // in OCCT's order (not sorted). `count` receives the number of pairs found
  // (3, or 0 when the computation fails: then nothing else is written);
  // `symmetric` tells whether the matrix was symmetric to begin with.
  void EigenVectors(double values[3], VGTMathVector vectors[3], int& count, bool& symmetric) const;

private:
  friend bool operator==(const VGTMath3x3Matrix& a, const VGTMath3x3Matrix& b);
  // Applied in the caller's code: points and vectors go through it in loops.
  friend VGTMathVector operator*(const VGTMath3x3Matrix& m, const VGTMathVector& v);

  // m_coef[i - 1][j - 1] is the coefficient of row i and column j.
  double m_coef[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
};

VGTMath3x3Matrix operator*(const VGTMath3x3Matrix& a, const VGTMath3x3Matrix& b);
inline VGTMathVector operator*(const VGTMath3x3Matrix& m, const VGTMathVector& v)
{
  return VGTMathVector(m.m_coef[0][0] * v.GetX() + m.m_coef[0][1] * v.GetY() + m.m_coef[0][2] * v.GetZ(),
                       m.m_coef[1][0] * v.GetX() + m.m_coef[1][1] * v.GetY() + m.m_coef[1][2] * v.GetZ(),
                       m.m_coef[2][0] * v.GetX() + m.m_coef[2][1] * v.GetY() + m.m_coef[2][2] * v.GetZ());
}
// Exact comparison of the coefficients.
bool operator==(const VGTMath3x3Matrix& a, const VGTMath3x3Matrix& b);
inline bool operator!=(const VGTMath3x3Matrix& a, const VGTMath3x3Matrix& b)
{
  return !(a == b);
}

#endif
