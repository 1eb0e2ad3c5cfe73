#ifndef VGTEllipse_H
#define VGTEllipse_H

#include "VGTConic.h"

// {9F51565D-7BE7-4D3B-87B6-EAE310B9D346}
extern const IID IID_VGTEllipse;

// An ellipse, or an arc of one through its current limits.
class VGTEllipse : public VGTConic
{
  VGTDeclareClass(VGTEllipse)

  unsigned int GetTypeCode() const override;

  // The radius along the plane's first direction (the major one) and along
  // its second.
  double GetFirstRadius() const;
  double GetSecondRadius() const;

  explicit VGTEllipse(VGTCurveImpl* impl) : VGTConic(impl) {}

protected:
  ~VGTEllipse() override = default;
};

VGTDeclareHandle(VGTEllipse);

#endif
