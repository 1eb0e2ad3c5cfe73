#ifndef VGTConic_H
#define VGTConic_H

#include "VGTCurve.h"
#include "VGTMathPlane.h"

// {817BF4B1-B50D-4915-82B1-37EE14228BB9}
extern const IID IID_VGTConic;

// A circle or an ellipse. Its parameter is the angle in radians from the
// first direction of its plane towards the second (for an ellipse, OCCT's
// eccentric angle).
class VGTConic : public VGTCurve
{
  VGTDeclareClass(VGTConic)

  unsigned int GetTypeCode() const override;

  // The centre, and the conic's plane: origin at the centre, first
  // direction towards the angle 0 (an ellipse's major axis), normal along
  // the turning axis of growing angles.
  VGTMathPoint GetCenter() const;
  VGTMathPlane GetPlane() const;
  // The angles at the low and high end of the current limits.
  double GetStartAngle() const;
  double GetEndAngle() const;

  explicit VGTConic(VGTCurveImpl* impl) : VGTCurve(impl) {}

protected:
  ~VGTConic() override = default;
};

VGTDeclareHandle(VGTConic);

#endif
