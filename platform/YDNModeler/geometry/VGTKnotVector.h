#ifndef VGTKnotVector_H
#define VGTKnotVector_H

#include <vector>

// The knots of a NURBS curve: its degree, whether it is periodic, and the
// distinct knot values with their multiplicities. Knots are counted from 1.
class VGTKnotVector
{
public:
  // No knots, degree 0.
  VGTKnotVector() = default;
  // `knotCount` distinct knots and their multiplicities, read from the two
  // arrays (null arrays give no knots).
  VGTKnotVector(int degree, bool periodic, int knotCount, const double* knots, const int* multiplicities);

  int GetDegree() const { return m_degree; }
  bool IsPeriodic() const { return m_periodic; }
  int GetNumberOfKnots() const { return static_cast<int>(m_knots.size()); }
  // The knot of index i (1 to GetNumberOfKnots()) and its multiplicity; an
  // index out of range raises a VGTGeometryError.
  double GetKnot(int i) const;
  int GetKnotMultiplicity(int i) const;
  // The number of control points a curve on these knots has: the sum of the
  // multiplicities minus (degree + 1), or, periodic, minus the last
  // multiplicity. 0 without knots.
  int GetNumberOfControlPoints() const;

private:
  int m_degree = 0;
  bool m_periodic = false;
  std::vector<double> m_knots;
  std::vector<int> m_multiplicities;
};

#endif
