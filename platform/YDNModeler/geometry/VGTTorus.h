#ifndef VGTTorus_H
#define VGTTorus_H

#include "VGTElementarySurface.h"

// {4F6EAF5C-D166-4E9E-8DCC-A70CF5528DB9}
extern const IID IID_VGTTorus;

// A torus about its axis system's third direction, centred at its origin.
class VGTTorus : public VGTElementarySurface
{
  VGTDeclareClass(VGTTorus)

  unsigned int GetTypeCode() const override;

  // The distance from the axis to the centre of the tube, and the tube's
  // radius.
  double GetMajorRadius() const;
  double GetMinorRadius() const;

  explicit VGTTorus(VGTSurfaceImpl* impl) : VGTElementarySurface(impl) {}

protected:
  ~VGTTorus() override = default;
};

VGTDeclareHandle(VGTTorus);

#endif
