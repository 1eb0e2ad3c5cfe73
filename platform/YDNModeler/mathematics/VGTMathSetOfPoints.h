#ifndef VGTMathSetOfPoints_H
#define VGTMathSetOfPoints_H

#include "VGTMathIndexedSet.h"
#include "VGTMathPoint.h"

// A set of points indexed from 0 (a curve's interpolation or control
// points). An index outside 0 to GetNumberOfPoints() - 1 raises a VGTError.
class VGTMathSetOfPoints : public VGTMathIndexedSet<VGTMathPoint>
{
public:
  using VGTMathIndexedSet::VGTMathIndexedSet;

  int GetNumberOfPoints() const { return GetNumber(); }
  void SetNumberOfPoints(int n) { SetNumber(n); }
  const VGTMathPoint& GetPoint(int index) const { return Get(index); }
  void SetPoint(int index, const VGTMathPoint& point) { Set(index, point); }
  void AddPoint(const VGTMathPoint& point) { Append(point); }
};

#endif
