#ifndef VGTRevolutionSurface_H
#define VGTRevolutionSurface_H

#include "VGTSurface.h"

// {E1B70AEE-6C0E-4585-A0F4-32DBB3CA2CA2}
extern const IID IID_VGTRevolutionSurface;

// A surface of revolution: a curve turned about an axis.
class VGTRevolutionSurface : public VGTSurface
{
  VGTDeclareClass(VGTRevolutionSurface)

  unsigned int GetTypeCode() const override;

  explicit VGTRevolutionSurface(VGTSurfaceImpl* impl) : VGTSurface(impl) {}

protected:
  ~VGTRevolutionSurface() override = default;
};

VGTDeclareHandle(VGTRevolutionSurface);

#endif
