#ifndef VGTMathVectorf_H
#define VGTMathVectorf_H

#include "VGTMathVector.h"

// A vector of space in single precision: three floats, for display data. It
// converts to and from the double form explicitly (rounding to the nearest
// float on the way in).
class VGTMathVectorf
{
public:
  constexpr VGTMathVectorf() = default;
  constexpr VGTMathVectorf(float x, float y, float z) : m_x(x), m_y(y), m_z(z) {}
  constexpr explicit VGTMathVectorf(const VGTMathVector& p)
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

  constexpr explicit operator VGTMathVector() const { return VGTMathVector(m_x, m_y, m_z); }

private:
  float m_x = 0.0f;
  float m_y = 0.0f;
  float m_z = 0.0f;
};

constexpr bool operator==(const VGTMathVectorf& a, const VGTMathVectorf& b)
{
  return a.GetX() == b.GetX() && a.GetY() == b.GetY() && a.GetZ() == b.GetZ();
}
constexpr bool operator!=(const VGTMathVectorf& a, const VGTMathVectorf& b)
{
  return !(a == b);
}

#endif
