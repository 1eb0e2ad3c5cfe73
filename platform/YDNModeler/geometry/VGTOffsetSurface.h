#ifndef VGTOffsetSurface_H
#define VGTOffsetSurface_H

#include "VGTSurface.h"

// {8AE6BA0B-8B41-40E2-AC12-AA0BD108FA13}
extern const IID IID_VGTOffsetSurface;

// A surface offset from another (GetBaseSurface) by a distance along its
// normal. Its underlying-surface link leads to that base too, so the chain
// of an offset of a cylinder reaches the cylinder; that cylinder has the
// base's radius, not the offset's.
class VGTOffsetSurface : public VGTSurface
{
  VGTDeclareClass(VGTOffsetSurface)

  unsigned int GetTypeCode() const override;

  // The signed distance from the base surface, along its normal du x dv.
  double GetOffset() const;

  explicit VGTOffsetSurface(VGTSurfaceImpl* impl) : VGTSurface(impl) {}

protected:
  ~VGTOffsetSurface() override = default;
};

VGTDeclareHandle(VGTOffsetSurface);

#endif
