#ifndef VGTEdgeCurveIterator_H
#define VGTEdgeCurveIterator_H

class VGTCurve;
class VGTEdgeCurve;

// A walk over the components of an edge curve: its p-curves, in order.
class VGTEdgeCurveIterator
{
public:
  explicit VGTEdgeCurveIterator(const VGTEdgeCurve* curve) : m_curve(curve) {}

  // The next component; null after the last (and for no curve).
  VGTCurve* Next();

private:
  const VGTEdgeCurve* m_curve;
  int m_next = 1;
};

#endif
