#ifndef RZQUtSphere_H
#define RZQUtSphere_H

#include "RZQUtAxisGeometry.h"

// A sphere: its centre, its radius and the two directions of its frame.
class RZQUtSphere final : public RZQUtAxisGeometry
{
public:
  RZQUtSphere(const VGTMathPoint& origin, double radius, const VGTMathDirection& first,
              const VGTMathDirection& second)
    : RZQUtAxisGeometry(origin, first, second), m_radius(radius)
  {
  }

  RZQUtGeometryKind GetKind() const override { return RZQUtGeometryKind::Sphere; }
  double GetRadius() const { return m_radius; }

protected:
  ~RZQUtSphere() override = default;

private:
  double m_radius;
};

#endif
