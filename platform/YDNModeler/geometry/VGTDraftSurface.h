#ifndef VGTDraftSurface_H
#define VGTDraftSurface_H

#include "VGTSurface.h"

// {E653FDAE-DEE1-436E-8A06-AD5F92FA123A}
extern const IID IID_VGTDraftSurface;

// The modeler's draft surface. OCCT has no such kind: no surface is ever of
// it, and the conversions to it find none.
class VGTDraftSurface : public VGTSurface
{
  VGTDeclareClass(VGTDraftSurface)

  unsigned int GetTypeCode() const override;

  explicit VGTDraftSurface(VGTSurfaceImpl* impl) : VGTSurface(impl) {}

protected:
  ~VGTDraftSurface() override = default;
};

VGTDeclareHandle(VGTDraftSurface);

#endif
