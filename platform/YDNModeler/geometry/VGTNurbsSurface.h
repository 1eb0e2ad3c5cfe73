#ifndef VGTNurbsSurface_H
#define VGTNurbsSurface_H

#include "VGTSurface.h"

// {435FFBDE-D630-41DF-A5B6-8DBFA969F828}
extern const IID IID_VGTNurbsSurface;

// A NURBS surface (an OCCT B-spline or Bezier surface).
class VGTNurbsSurface : public VGTSurface
{
  VGTDeclareClass(VGTNurbsSurface)

  unsigned int GetTypeCode() const override;

  explicit VGTNurbsSurface(VGTSurfaceImpl* impl) : VGTSurface(impl) {}

protected:
  ~VGTNurbsSurface() override = default;
};

VGTDeclareHandle(VGTNurbsSurface);

#endif
