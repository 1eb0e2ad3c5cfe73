#ifndef VGTFilletSurface_H
#define VGTFilletSurface_H

#include "VGTSurface.h"

// {0077D125-FC30-4912-8445-74E289F600AC}
extern const IID IID_VGTFilletSurface;

// The modeler's fillet surface. OCCT has no such kind (its fillets are
// B-spline surfaces): no surface is ever of it, and the conversions to it
// find none.
class VGTFilletSurface : public VGTSurface
{
  VGTDeclareClass(VGTFilletSurface)

  unsigned int GetTypeCode() const override;

  explicit VGTFilletSurface(VGTSurfaceImpl* impl) : VGTSurface(impl) {}

protected:
  ~VGTFilletSurface() override = default;
};

VGTDeclareHandle(VGTFilletSurface);

#endif
