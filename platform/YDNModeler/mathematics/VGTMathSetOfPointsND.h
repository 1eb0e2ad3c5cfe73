#ifndef VGTMathSetOfPointsND_H
#define VGTMathSetOfPointsND_H

#include <algorithm>
#include <vector>

#include "VGTMathIndexedSet.h"

// A set of points of a space of `dimension` coordinates, indexed from 0:
// the start points of a minimisation and the solutions it hands back, the
// points and derivatives an interpolation is given. A
// dimension below 1 counts as 1. An index outside 0 to
// GetNumberOfPoints() - 1 raises a VGTError and leaves the set as it was.
class VGTMathSetOfPointsND
{
public:
  explicit VGTMathSetOfPointsND(int dimension) : m_dimension(dimension > 0 ? dimension : 1) {}
  // `count` points (none for a count below 1) whose coordinates are all 0.
  VGTMathSetOfPointsND(int dimension, int count) : VGTMathSetOfPointsND(dimension)
  {
    m_coords.resize(count > 0 ? static_cast<std::size_t>(count) * static_cast<std::size_t>(m_dimension) : 0, 0.0);
  }

  int GetDimension() const { return m_dimension; }
  int GetNumberOfPoints() const { return static_cast<int>(m_coords.size()) / m_dimension; }

  // The GetDimension() coordinates of point `index`; valid until the set
  // changes.
  const double* GetPoint(int index) const
  {
    Check(index);
    return m_coords.data() + static_cast<std::size_t>(index) * static_cast<std::size_t>(m_dimension);
  }
  // Appends, or overwrites point `index` with, GetDimension() coordinates.
  void AddPoint(const double* coords) { m_coords.insert(m_coords.end(), coords, coords + m_dimension); }
  void SetPoint(int index, const double* coords)
  {
    Check(index);
    std::copy(coords, coords + m_dimension,
              m_coords.begin() + static_cast<std::ptrdiff_t>(index) * static_cast<std::ptrdiff_t>(m_dimension));
  }
  void RemoveAllPoints() { m_coords.clear(); }

  // A set marked periodic is a closed sequence: its last point stands for
  // its first one again (the interpolation's closed curves). Not marked
  // unless set.
  bool IsPeriodic() const { return m_periodic; }
  void SetPeriodic(bool periodic) { m_periodic = periodic; }

private:
  void Check(int index) const
  {
    if (index < 0 || index >= GetNumberOfPoints())
      VGTMathSetThrowOutOfRange(index, GetNumberOfPoints());
  }

  int m_dimension;
  std::vector<double> m_coords;
  bool m_periodic = false;
};

#endif
