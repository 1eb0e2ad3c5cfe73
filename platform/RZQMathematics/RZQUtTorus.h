#ifndef RZQUtTorus_H
#define RZQUtTorus_H

#include "RZQUtAxisGeometry.h"

// A torus: its centre, its major radius (centre to the middle of the tube),
// its minor radius (the tube's) and two directions of its mid plane (the
// axis runs along first x second).
class RZQUtTorus final : public RZQUtAxisGeometry
{
public:
  RZQUtTorus(const VGTMathPoint& origin, double majorRadius, double minorRadius, const VGTMathDirection& first,
             const VGTMathDirection& second)
    : RZQUtAxisGeometry(origin, first, second), m_major(majorRadius), m_minor(minorRadius)
  {
  }

  RZQUtGeometryKind GetKind() const override { return RZQUtGeometryKind::Torus; }
  double GetMajorRadius() const { return m_major; }
  double GetMinorRadius() const { return m_minor; }

protected:
  ~RZQUtTorus() override = default;

private:
  double m_major;
  double m_minor;
};

#endif
