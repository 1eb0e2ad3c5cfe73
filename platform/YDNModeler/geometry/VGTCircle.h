#ifndef VGTCircle_H
#define VGTCircle_H

#include "VGTConic.h"

// {27801F44-CC67-4783-BE66-842D2AE3D55F}
extern const IID IID_VGTCircle;

// A circle, or an arc of one through its current limits.
class VGTCircle : public VGTConic
{
  VGTDeclareClass(VGTCircle)

  unsigned int GetTypeCode() const override;

  double GetRadius() const;

  explicit VGTCircle(VGTCurveImpl* impl) : VGTConic(impl) {}

protected:
  ~VGTCircle() override = default;
};

VGTDeclareHandle(VGTCircle);

#endif
