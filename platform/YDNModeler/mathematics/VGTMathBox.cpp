/*
 * Computes with boxes aligned to the axes, each held as a low and a high corner. Joining takes the
 * lowest lows and the highest highs, intersecting the reverse, coordinate by coordinate. The
 * queries settle the empty box before using its corners, each with a fixed answer.
 */
#include "VGTMathBox.h"

#include <algorithm>

// Box arithmetic is kept here in plain numbers: OCCT's Bnd_Box carries a
// gap and a void state of its own that would change the low and high
// corners that callers read back.

namespace
{
VGTMathPoint Lowest(const VGTMathPoint& a, const VGTMathPoint& b)
{
  // The result can be neither of the two points: (1, 5, 0) and (3, 2, 4) give (1, 2, 0).
  return VGTMathPoint(std::min(a.GetX(), b.GetX()), std::min(a.GetY(), b.GetY()), std::min(a.GetZ(), b.GetZ()));
}

VGTMathPoint Highest(const VGTMathPoint& a, const VGTMathPoint& b)
{
  return VGTMathPoint(std::max(a.GetX(), b.GetX()), std::max(a.GetY(), b.GetY()), std::max(a.GetZ(), b.GetZ()));
}

// The gap between the value and the interval [low, high] (0 inside).
double Gap(double value, double low, double high)
{
  return value < low ? low - value : (value > high ? value - high : 0.0);
}
}  // namespace

void VGTMathBox::AddInside(const VGTMathPoint& point)
{
  m_low = Lowest(m_low, point);
  m_high = Highest(m_high, point);
}

void VGTMathBox::AddInside(const VGTMathBox& other)
{
  // The corners of an empty box bound nothing and must not enter the union.
  if (other.IsEmpty())
    return;
  m_low = Lowest(m_low, other.m_low);
  m_high = Highest(m_high, other.m_high);
}

bool VGTMathBox::IsContaining(const VGTMathPoint& point, double tolerance) const
{
  if (IsEmpty())
    return false;
  // Faces count as inside, and the tolerance moves each one outwards: for 0 to 10 and a tolerance
  // of 0.5, 10.5 is still contained.
  return point.GetX() >= m_low.GetX() - tolerance && point.GetX() <= m_high.GetX() + tolerance &&
         point.GetY() >= m_low.GetY() - tolerance && point.GetY() <= m_high.GetY() + tolerance &&
         point.GetZ() >= m_low.GetZ() - tolerance && point.GetZ() <= m_high.GetZ() + tolerance;
}

bool VGTMathBox::IsContaining(const VGTMathBox& other, double tolerance) const
{
  // The two extreme corners suffice, because every other point of the box lies between them in
  // each coordinate.
  return !other.IsEmpty() && IsContaining(other.m_low, tolerance) && IsContaining(other.m_high, tolerance);
}

bool VGTMathBox::IsIntersecting(const VGTMathBox& other, double tolerance) const
{
  if (IsEmpty() || other.IsEmpty())
    return false;
  const VGTMathPoint low = Highest(m_low, other.m_low);
  const VGTMathPoint high = Lowest(m_high, other.m_high);
  // Each box grows by the tolerance, so a gap may be twice as wide: 0 to 1 and 1.5 to 3 meet at a
  // tolerance of 0.25.
  const double reach = 2.0 * tolerance;
  return low.GetX() <= high.GetX() + reach && low.GetY() <= high.GetY() + reach && low.GetZ() <= high.GetZ() + reach;
}

VGTMathBox VGTMathBox::GetIntersection(const VGTMathBox& other) const
{
  // Tested first because the corners computed below would come out crossed, low above high, for
  // boxes that lie apart.
  if (!IsIntersecting(other))
    return VGTMathBox();
  return VGTMathBox(Highest(m_low, other.m_low), Lowest(m_high, other.m_high));
}

double VGTMathBox::SquareDistanceTo(const VGTMathPoint& point) const
{
  if (IsEmpty())
    return VGTMathInfinite;
  // A coordinate within the box's range adds nothing: for 0 to 10 on each axis, the point (13, -4,
  // 5) has gaps 3, 4 and 0, which gives 25.
  const double dx = Gap(point.GetX(), m_low.GetX(), m_high.GetX());
  const double dy = Gap(point.GetY(), m_low.GetY(), m_high.GetY());
  const double dz = Gap(point.GetZ(), m_low.GetZ(), m_high.GetZ());
  return dx * dx + dy * dy + dz * dz;
}

double VGTMathBox::GetVolume() const
{
  // A flat box has volume 0 as well, so 0 does not prove a box empty.
  if (IsEmpty())
    return 0.0;
  const VGTMathVector extent = m_high - m_low;
  return extent.GetX() * extent.GetY() * extent.GetZ();
}

VGTMathPoint VGTMathBox::GetCenter() const
{
  // A box centred on this point gives the same answer, so callers who must tell them apart ask
  // IsEmpty.
  if (IsEmpty())
    return VGTMathO;
  return (m_low + m_high) / 2.0;
}
