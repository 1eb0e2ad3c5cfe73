#ifndef VGTSurLimits_H
#define VGTSurLimits_H

#include "VGTSurParam.h"

// The parameter box of a surface: a low and a high parameter (u, v). A
// surface keeps two of them (VGTSurface): its current limits, the part of it
// in use, and its maximal limits, the box on which it is defined.
class VGTSurLimits
{
public:
  // The empty box [0, 0] x [0, 0].
  VGTSurLimits() = default;
  VGTSurLimits(double lowU, double lowV, double highU, double highV) : m_low(lowU, lowV), m_high(highU, highV) {}
  VGTSurLimits(const VGTSurParam& low, const VGTSurParam& high) : m_low(low), m_high(high) {}

  // The four bounds in this order: low u, low v, high u, high v. So the first
  // pairs with the third (the u range) and the second with the fourth (the v
  // range).
  void GetExtremities(double& lowU, double& lowV, double& highU, double& highV) const
  {
    m_low.GetParams(lowU, lowV);
    m_high.GetParams(highU, highV);
  }
  void SetExtremities(double lowU, double lowV, double highU, double highV)
  {
    m_low.SetParams(lowU, lowV);
    m_high.SetParams(highU, highV);
  }
  void GetLow(VGTSurParam& low) const { low = m_low; }
  void GetHigh(VGTSurParam& high) const { high = m_high; }
  void SetLow(const VGTSurParam& low) { m_low = low; }
  void SetHigh(const VGTSurParam& high) { m_high = high; }
  // The middle of the box.
  void GetMiddle(VGTSurParam& middle) const
  {
    middle.SetParams((m_low.GetParamU() + m_high.GetParamU()) * 0.5, (m_low.GetParamV() + m_high.GetParamV()) * 0.5);
  }

private:
  VGTSurParam m_low;
  VGTSurParam m_high;
};

#endif
