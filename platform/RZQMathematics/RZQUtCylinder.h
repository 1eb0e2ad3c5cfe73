#ifndef RZQUtCylinder_H
#define RZQUtCylinder_H

#include "RZQUtAxisGeometry.h"

// A circular cylinder: a point of its axis, two directions square to the
// axis (the axis runs along first x second) and its radius.
class RZQUtCylinder final : public RZQUtAxisGeometry
{
public:
  RZQUtCylinder(const VGTMathPoint& origin, const VGTMathDirection& first, const VGTMathDirection& second,
                double radius)
    : RZQUtAxisGeometry(origin, first, second), m_radius(radius)
  {
  }

  RZQUtGeometryKind GetKind() const override { return RZQUtGeometryKind::Cylinder; }
  double GetRadius() const { return m_radius; }

protected:
  ~RZQUtCylinder() override = default;

private:
  double m_radius;
};

#endif
