#ifndef VGTMathIntervalND_H
#define VGTMathIntervalND_H

#include <vector>

#include "VGTMathConstants.h"
#include "VGTMathIndexedSet.h"

// A box of a space of `dimension` variables: for each variable, indexed
// from 0, an interval [low, high]. A new interval leaves every variable
// free ([-VGTMathInfinite, VGTMathInfinite]). A dimension below 1 counts as
// 1. A variable outside 0 to GetDimension() - 1 raises a VGTError.
class VGTMathIntervalND
{
public:
  explicit VGTMathIntervalND(int dimension)
    : m_low(static_cast<std::size_t>(dimension > 0 ? dimension : 1), -VGTMathInfinite),
      m_high(m_low.size(), VGTMathInfinite)
  {
  }

  int GetDimension() const { return static_cast<int>(m_low.size()); }

  // Bounds given the wrong way round are swapped.
  void SetInterval(int variable, double low, double high)
  {
    Check(variable);
    m_low[static_cast<std::size_t>(variable)] = low < high ? low : high;
    m_high[static_cast<std::size_t>(variable)] = low < high ? high : low;
  }
  double GetLow(int variable) const
  {
    Check(variable);
    return m_low[static_cast<std::size_t>(variable)];
  }
  double GetHigh(int variable) const
  {
    Check(variable);
    return m_high[static_cast<std::size_t>(variable)];
  }

private:
  void Check(int variable) const
  {
    if (variable < 0 || variable >= GetDimension())
      VGTMathSetThrowOutOfRange(variable, GetDimension());
  }

  std::vector<double> m_low;
  std::vector<double> m_high;
};

#endif
