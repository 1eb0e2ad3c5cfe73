#ifndef VGTMathTriple_H
#define VGTMathTriple_H

// The three coordinates (x, y, z) that points and vectors of space are made
// of, with their reading and writing. It is only a base: a triple is never
// made on its own, so that a point and a vector do not turn into each other.
template <class Number>
class VGTMathTriple
{
public:
  constexpr Number GetX() const { return m_x; }
  constexpr Number GetY() const { return m_y; }
  constexpr Number GetZ() const { return m_z; }
  void GetCoord(Number& x, Number& y, Number& z) const
  {
    x = m_x;
    y = m_y;
    z = m_z;
  }
  void GetCoord(Number coords[3]) const
  {
    coords[0] = m_x;
    coords[1] = m_y;
    coords[2] = m_z;
  }

  void SetX(Number x) { m_x = x; }
  void SetY(Number y) { m_y = y; }
  void SetZ(Number z) { m_z = z; }
  constexpr void SetCoord(Number x, Number y, Number z)
  {
    m_x = x;
    m_y = y;
    m_z = z;
  }

protected:
  constexpr VGTMathTriple() = default;
  constexpr VGTMathTriple(Number x, Number y, Number z) : m_x(x), m_y(y), m_z(z) {}
  // From the three coordinates coords[0..2].
  explicit VGTMathTriple(const Number coords[3]) : m_x(coords[0]), m_y(coords[1]), m_z(coords[2]) {}

  // Exact comparison of the coordinates.
  constexpr bool HasSameCoord(const VGTMathTriple& other) const
  {
    return m_x == other.m_x && m_y == other.m_y && m_z == other.m_z;
  }

private:
  Number m_x = 0;
  Number m_y = 0;
  Number m_z = 0;
};

#endif
