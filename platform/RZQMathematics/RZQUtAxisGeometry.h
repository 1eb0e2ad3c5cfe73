#ifndef RZQUtAxisGeometry_H
#define RZQUtAxisGeometry_H

#include "RZQUtGeometry.h"
#include "VGTMathDirection.h"
#include "VGTMathPoint.h"

// The part shared by the primitives placed on a frame (cylinder, cone,
// sphere, torus): an origin and two directions. The directions are made
// unit by the unit rule when the primitive is built and are otherwise kept
// as given; the axis direction is first x second, made unit the same way.
class RZQUtAxisGeometry : public RZQUtGeometry
{
public:
  const VGTMathPoint& GetOrigin() const { return m_origin; }
  const VGTMathDirection& GetFirstDirection() const { return m_first; }
  const VGTMathDirection& GetSecondDirection() const { return m_second; }
  VGTMathDirection GetAxisDirection() const { return m_first ^ m_second; }

protected:
  RZQUtAxisGeometry(const VGTMathPoint& origin, const VGTMathDirection& first, const VGTMathDirection& second)
    : m_origin(origin), m_first(first), m_second(second)
  {
  }
  ~RZQUtAxisGeometry() override = default;

private:
  VGTMathPoint m_origin;
  VGTMathDirection m_first;
  VGTMathDirection m_second;
};

#endif
