#ifndef VGTCrvParam_H
#define VGTCrvParam_H

// A parameter on a curve: the value of the curve's own parameter (for a line
// the arc length from its first point, for a circle the angle in radians).
class VGTCrvParam
{
public:
  VGTCrvParam() = default;
  explicit VGTCrvParam(double param) : m_param(param) {}

  double GetParam() const { return m_param; }
  void SetParam(double param) { m_param = param; }
  // The parameter at the normalized position t between start and end:
  // start + (end - start) x t. The start may be the larger one; t is not
  // clamped, so values outside [0, 1] give parameters beyond the two.
  void SetParam(double t, const VGTCrvParam& start, const VGTCrvParam& end)
  {
    m_param = start.m_param + (end.m_param - start.m_param) * t;
  }

private:
  double m_param = 0.0;
};

#endif
