#ifndef VGTYDNIntersectionEnd_H
#define VGTYDNIntersectionEnd_H

#include "VGTCrvParam.h"

class VGTCurve;

// One end of an overlap of two curves: where it lies on each of them.
class VGTYDNIntersectionEnd
{
public:
  VGTYDNIntersectionEnd(const VGTCurve* first, double onFirst, const VGTCurve* second, double onSecond)
    : m_first(first), m_second(second), m_onFirst(onFirst), m_onSecond(onSecond)
  {
  }
  // The end's parameter on one of the two curves; raises a VGTGeometryError
  // for any other curve.
  void GetParam(const VGTCurve* curve, VGTCrvParam& param) const;

private:
  const VGTCurve* m_first;
  const VGTCurve* m_second;
  double m_onFirst;
  double m_onSecond;
};

#endif
