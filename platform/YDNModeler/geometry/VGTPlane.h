#ifndef VGTPlane_H
#define VGTPlane_H

#include "VGTMathPlane.h"
#include "VGTSurface.h"

// {EAA997A0-277D-4585-AF75-5AEB84CAB149}
extern const IID IID_VGTPlane;

// A plane. Its parameters (u, v) are the coordinates along its two
// directions from its origin. A plane is not an elementary surface.
class VGTPlane : public VGTSurface
{
  VGTDeclareClass(VGTPlane)

  unsigned int GetTypeCode() const override;

  // The mathematical plane: origin, first and second direction (the
  // directions of u and v), normal their cross product.
  VGTMathPlane GetMathPlane() const;

  explicit VGTPlane(VGTSurfaceImpl* impl) : VGTSurface(impl) {}

protected:
  ~VGTPlane() override = default;
};

VGTDeclareHandle(VGTPlane);

#endif
