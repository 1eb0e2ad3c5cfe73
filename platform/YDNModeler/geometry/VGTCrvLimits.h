#ifndef VGTCrvLimits_H
#define VGTCrvLimits_H

#include "VGTCrvParam.h"

// The parameter range of a curve: a low and a high parameter. A curve keeps
// two of them (VGTCurve): its current limits, the part of it in use, and its
// maximal limits, the range on which it is defined.
class VGTCrvLimits
{
public:
  // The empty range [0, 0].
  VGTCrvLimits() = default;
  // The range between the two parameters. With a non-zero verification mode
  // the two are put in order, so that low is never above high; with 0 they
  // are kept as given.
  VGTCrvLimits(const VGTCrvParam& low, const VGTCrvParam& high, int verification = 1) : m_low(low), m_high(high)
  {
    if (verification != 0 && m_high.GetParam() < m_low.GetParam())
    {
      m_low = high;
      m_high = low;
    }
  }

  const VGTCrvParam& GetLow() const { return m_low; }
  const VGTCrvParam& GetHigh() const { return m_high; }
  void GetLow(VGTCrvParam& low) const { low = m_low; }
  void GetHigh(VGTCrvParam& high) const { high = m_high; }
  void GetExtremities(VGTCrvParam& low, VGTCrvParam& high) const
  {
    low = m_low;
    high = m_high;
  }
  void SetLow(const VGTCrvParam& low) { m_low = low; }
  // Whether the parameter lies in the range, its two ends included
  // (low <= w <= high; a range kept unordered contains nothing but its ends
  // when they are equal).
  bool IsContaining(const VGTCrvParam& param) const
  {
    return m_low.GetParam() <= param.GetParam() && param.GetParam() <= m_high.GetParam();
  }
  void SetHigh(const VGTCrvParam& high) { m_high = high; }

private:
  VGTCrvParam m_low;
  VGTCrvParam m_high;
};

#endif
