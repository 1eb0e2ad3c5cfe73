#ifndef VGTPEllipse_H
#define VGTPEllipse_H

#include "VGTPCurve.h"

// {55D7386A-126E-498B-A981-6103E63AF49E}
extern const IID IID_VGTPEllipse;

// A p-curve whose 2-D curve is an ellipse (or an arc of one) in its
// surface's parameter plane. The ellipse's first axis is its major one; its
// rotation angle is the angle of that axis from the u direction towards v.
// Its start and end angles are the eccentric angles of the p-curve's start
// and end points, measured from the first axis towards the second, the
// second axis being the first turned a quarter from u towards v. The end
// lies past the start by the p-curve's sweep, upwards when the ellipse turns
// that way and downwards otherwise.
class VGTPEllipse : public VGTPCurve
{
  VGTDeclareClass(VGTPEllipse)

  unsigned int GetTypeCode() const override;

  // The centre, a parameter of the surface.
  VGTSurParam GetCenter() const;
  // The radius along the first axis (the major one) and along the second.
  double GetFirstRadius() const;
  double GetSecondRadius() const;
  // The angle of the first axis from the u direction, radians in (-pi, pi].
  double GetRotationAngle() const;
  double GetStartAngle() const;
  double GetEndAngle() const;

  explicit VGTPEllipse(VGTPCurveImpl* impl) : VGTPCurve(impl) {}

protected:
  ~VGTPEllipse() override = default;
};

VGTDeclareHandle(VGTPEllipse);

#endif
