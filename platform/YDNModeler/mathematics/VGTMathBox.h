#ifndef VGTMathBox_H
#define VGTMathBox_H

#include "VGTMathPoint.h"

// An axis-aligned box: a low and a high corner. A box is empty when its low
// corner lies above its high corner along any axis; the default box is
// empty (low at +infinite, high at -infinite), so that adding points into it
// gives their bounding box. A box of one point, or a flat box, is not empty.
class VGTMathBox
{
public:
  VGTMathBox() = default;
  // The corners as given: a low corner above the high one along an axis
  // makes an empty box.
  VGTMathBox(const VGTMathPoint& low, const VGTMathPoint& high) : m_low(low), m_high(high) {}

  bool IsEmpty() const
  {
    return m_low.GetX() > m_high.GetX() || m_low.GetY() > m_high.GetY() || m_low.GetZ() > m_high.GetZ();
  }

  const VGTMathPoint& GetLow() const { return m_low; }
  const VGTMathPoint& GetHigh() const { return m_high; }
  void SetLow(const VGTMathPoint& low) { m_low = low; }
  void SetHigh(const VGTMathPoint& high) { m_high = high; }
  // Makes the box empty.
  void SetEmpty() { *this = VGTMathBox(); }

  // Grows the box to hold the point, or the other box (an empty box adds
  // nothing).
  void AddInside(const VGTMathPoint& point);
  void AddInside(const VGTMathBox& other);

  // True when the point, or the whole other box, lies in the box widened by
  // `tolerance` on every side. An empty box contains nothing; an empty other
  // box is contained in none.
  bool IsContaining(const VGTMathPoint& point, double tolerance = 0.0) const;
  bool IsContaining(const VGTMathBox& other, double tolerance = 0.0) const;
  // True when the two boxes, each widened by `tolerance`, share a point.
  bool IsIntersecting(const VGTMathBox& other, double tolerance = 0.0) const;
  // The common part of the two boxes; empty when they share no point.
  VGTMathBox GetIntersection(const VGTMathBox& other) const;

  // The squared distance from the point to the box: 0 inside,
  // VGTMathInfinite for an empty box.
  double SquareDistanceTo(const VGTMathPoint& point) const;
  // The volume: 0 for an empty or flat box.
  double GetVolume() const;
  // The middle of the box; the origin for an empty box.
  VGTMathPoint GetCenter() const;

private:
  VGTMathPoint m_low{VGTMathInfinite, VGTMathInfinite, VGTMathInfinite};
  VGTMathPoint m_high{-VGTMathInfinite, -VGTMathInfinite, -VGTMathInfinite};
};

#endif
