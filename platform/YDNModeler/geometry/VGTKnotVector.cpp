/*
 * Copies the knots and multiplicities into two vectors of equal length, which lets one 1-based
 * index check serve both.
 */
#include "VGTKnotVector.h"

#include "VGTGeometryError.h"

VGTKnotVector::VGTKnotVector(int degree, bool periodic, int knotCount, const double* knots,
                             const int* multiplicities)
  : m_degree(degree), m_periodic(periodic)
{
  // Degree and periodicity are kept even when no knots are.
  if (knotCount <= 0 || !knots || !multiplicities)
    return;
  m_knots.assign(knots, knots + knotCount);
  m_multiplicities.assign(multiplicities, multiplicities + knotCount);
}

double VGTKnotVector::GetKnot(int i) const
{
  if (i < 1 || i > GetNumberOfKnots())
    VGTGeometryError::Raise("knot index out of range", __FILE__, __LINE__);
  return m_knots[static_cast<std::size_t>(i - 1)];
}

int VGTKnotVector::GetKnotMultiplicity(int i) const
{
  if (i < 1 || i > GetNumberOfKnots())
    VGTGeometryError::Raise("knot index out of range", __FILE__, __LINE__);
  return m_multiplicities[static_cast<std::size_t>(i - 1)];
}

int VGTKnotVector::GetNumberOfControlPoints() const
{
  if (m_knots.empty())
    return 0;
  int sum = 0;
  for (int m : m_multiplicities)
    sum += m;
  // Degree 3 with multiplicities 4, 1, 4 gives 9 - 3 - 1 = 5; periodic with 1, 1, 1, 1 gives 4 - 1
  // = 3.
  return m_periodic ? sum - m_multiplicities.back() : sum - m_degree - 1;
}
