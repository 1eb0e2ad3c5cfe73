#ifndef VGTPCircle_H
#define VGTPCircle_H

#include "VGTPCurve.h"

// {74E90EAA-1A43-4517-936C-60B4C321A0FB}
extern const IID IID_VGTPCircle;

// A p-curve whose 2-D curve is a circle (or an arc of one) in its surface's
// parameter plane. Its angles are measured in that plane about the centre,
// from the u direction towards v: the start angle is that of the p-curve's
// start point, the end angle that of its end point, and the end lies past
// the start by the p-curve's sweep, upwards when the circle turns from u
// towards v and downwards when it turns the other way (so the end angle is
// then below the start angle).
class VGTPCircle : public VGTPCurve
{
  VGTDeclareClass(VGTPCircle)

  unsigned int GetTypeCode() const override;

  // The centre, a parameter of the surface.
  VGTSurParam GetCenter() const;
  double GetStartAngle() const;
  double GetEndAngle() const;

  explicit VGTPCircle(VGTPCurveImpl* impl) : VGTPCurve(impl) {}

protected:
  ~VGTPCircle() override = default;
};

VGTDeclareHandle(VGTPCircle);

#endif
