#ifndef VGTSphere_H
#define VGTSphere_H

#include "VGTElementarySurface.h"

// {F9528E34-3769-44A2-9412-67BA7B7A378D}
extern const IID IID_VGTSphere;

// A sphere centred at its axis system's origin: u is the longitude from
// the first direction, v the latitude towards the third.
class VGTSphere : public VGTElementarySurface
{
  VGTDeclareClass(VGTSphere)

  unsigned int GetTypeCode() const override;

  double GetRadius() const;

  explicit VGTSphere(VGTSurfaceImpl* impl) : VGTElementarySurface(impl) {}

protected:
  ~VGTSphere() override = default;
};

VGTDeclareHandle(VGTSphere);

#endif
