#ifndef VGTElementarySurface_H
#define VGTElementarySurface_H

#include "VGTMathAxis.h"
#include "VGTSurface.h"

// {5B625D3B-28AB-417E-8B84-853A1ED706CC}
extern const IID IID_VGTElementarySurface;

// A cylinder, cone, sphere or torus.
class VGTElementarySurface : public VGTSurface
{
  VGTDeclareClass(VGTElementarySurface)

  unsigned int GetTypeCode() const override;

  // The axis system: origin on the axis (a sphere's or torus's centre),
  // first and second direction in the plane square to the axis (u = 0
  // along the first), third direction along the axis.
  virtual VGTMathAxis GetAxis() const;

  explicit VGTElementarySurface(VGTSurfaceImpl* impl) : VGTSurface(impl) {}

protected:
  ~VGTElementarySurface() override = default;
};

VGTDeclareHandle(VGTElementarySurface);

#endif
