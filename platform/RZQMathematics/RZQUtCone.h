#ifndef RZQUtCone_H
#define RZQUtCone_H

#include "RZQUtAxisGeometry.h"

// A circular cone: its apex (the frame's origin), two directions whose cross
// product runs along the axis from the apex into the cone, and its angle in
// radians.
class RZQUtCone final : public RZQUtAxisGeometry
{
public:
  RZQUtCone(const VGTMathPoint& apex, const VGTMathDirection& first, const VGTMathDirection& second, double angle)
    : RZQUtAxisGeometry(apex, first, second), m_angle(angle)
  {
  }

  RZQUtGeometryKind GetKind() const override { return RZQUtGeometryKind::Cone; }
  const VGTMathPoint& GetApex() const { return GetOrigin(); }
  double GetAngle() const { return m_angle; }

protected:
  ~RZQUtCone() override = default;

private:
  double m_angle;
};

#endif
