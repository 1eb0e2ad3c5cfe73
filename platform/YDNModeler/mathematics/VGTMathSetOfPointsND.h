#ifndef VGTMathSetOfPointsND_H
#define VGTMathSetOfPointsND_H

#include <vector>

// A set of points of one dimension (any number of coordinates each),
// indexed from 0: the working sets of the modeler's interpolation and
// fitting operators. Every entry has GetDimension() coordinates, 0 until
// written. A set may be marked periodic: its last entry then stands for its
// first one again (a closed sequence). Reading or writing an entry or a
// coordinate outside the set raises a VGTError and leaves the set as it was.
class VGTMathSetOfPointsND
{
public:
  // An empty set of dimension 0.
  VGTMathSetOfPointsND() = default;
  // `count` entries of `dimension` zero coordinates (negative values count
  // as 0).
  VGTMathSetOfPointsND(int dimension, int count);

  int GetDimension() const { return m_dimension; }
  int GetNumberOfPoints() const { return m_count; }
  // Keeps the first `count` entries, or appends zero ones up to `count`.
  void SetNumberOfPoints(int count);

  // The coordinates of an entry: GetDimension() values, valid until the set
  // changes size.
  const double* GetPoint(int index) const;
  void GetPoint(int index, double* coordinates) const;
  void SetPoint(int index, const double* coordinates);
  double GetCoord(int index, int coordinate) const;
  void SetCoord(int index, int coordinate, double value);
  // Appends an entry of GetDimension() coordinates.
  void AddPoint(const double* coordinates);

  bool IsPeriodic() const { return m_periodic; }
  void SetPeriodic(bool periodic) { m_periodic = periodic; }

private:
  void CheckIndex(int index) const;
  void CheckCoordinate(int coordinate) const;

  int m_dimension = 0;
  int m_count = 0;
  bool m_periodic = false;
  std::vector<double> m_values;
};

#endif
