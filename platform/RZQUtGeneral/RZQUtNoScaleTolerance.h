#ifndef RZQUtNoScaleTolerance_H
#define RZQUtNoScaleTolerance_H

#include <limits>

// The application's tolerances that do not scale with the model.
class RZQUtNoScaleTolerance
{
public:
  RZQUtNoScaleTolerance() = default;

  // The angle, in degrees, under which two directions count as one.
  double ZeroAngle() const { return 0.001; }
  // The largest double: the start of nearest-point searches.
  double DoubleMaxVal() const { return std::numeric_limits<double>::max(); }
};

#endif
