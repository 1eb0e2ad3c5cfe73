#ifndef VGTMathPointf_H
#define VGTMathPointf_H

#include "VGTMathPoint.h"

// A point of space in single precision: three floats, for display data. It
// converts to and from the double form explicitly (rounding to the nearest
// float on the way in).
class VGTMathPointf
{
public:
  constexpr VGTMathPointf() = default;
  constexpr VGTMathPointf(float x, float y, float z) : m_x(x), m_y(y), m_z(z) {}
  constexpr explicit VGTMathPointf(const VGTMathPoint& p)
    : m_x(static_cast<float>(p.GetX())), m_y(static_cast<float>(p.GetY())), m_z(static_cast<float>(p.GetZ()))
  {
  }

  constexpr float GetX() const { return m_x; }
  constexpr float GetY() const { return m_y; }
  constexpr float GetZ() const { return m_z; }
  void SetCoord(float x, float y, float z)
  {
    m_x = x;
    m_y = y;
    m_z = z;
  }

  constexpr explicit operator VGTMathPoint() const { return VGTMathPoint(m_x, m_y, m_z); }

private:
  float m_x = 0.0f;
  float m_y = 0.0f;
  float m_z = 0.0f;
};

constexpr bool operator==(const VGTMathPointf& a, const VGTMathPointf& b)
{
  return a.GetX() == b.GetX() && a.GetY() == b.GetY() && a.GetZ() == b.GetZ();
}
constexpr bool operator!=(const VGTMathPointf& a, const VGTMathPointf& b)
{
  return !(a == b);
}

#endif
