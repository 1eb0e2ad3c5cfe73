#ifndef VGTSurParam_H
#define VGTSurParam_H

class VGTSurLimits;

// A parameter on a surface: the values (u, v) of the surface's own
// parameters.
class VGTSurParam
{
public:
  VGTSurParam() = default;
  VGTSurParam(double u, double v) : m_u(u), m_v(v) {}

  void GetParams(double& u, double& v) const
  {
    u = m_u;
    v = m_v;
  }
  double GetParamU() const { return m_u; }
  double GetParamV() const { return m_v; }
  void SetParams(double u, double v)
  {
    m_u = u;
    m_v = v;
  }
  // The parameter at the fractions (fu, fv) of the limits: u = low u +
  // (high u - low u) x fu, and v likewise. The fractions are not clamped, so
  // values outside [0, 1] give parameters outside the limits.
  void SetParam(double fu, double fv, const VGTSurLimits& limits);

private:
  double m_u = 0.0;
  double m_v = 0.0;
};

#endif
