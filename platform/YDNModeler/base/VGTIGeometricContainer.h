#ifndef VGTIGeometricContainer_H
#define VGTIGeometricContainer_H

#include "VGTBaseUnknown.h"
#include "VGTHandle.h"

// {1B28E959-DF51-464E-9025-9980D1AA3974}
extern const IID IID_VGTIGeometricContainer;

// What a feature container answers about the containers behind it: three
// objects, of which the second is the modeler's geometric factory.
class VGTIGeometricContainer : public VGTBaseUnknown
{
  VGTDeclareInterface(VGTIGeometricContainer)
  // Each object comes with a reference for the caller (who releases it), or
  // null when there is none.
  virtual void GetContainers(VGTBaseUnknown*& first, VGTBaseUnknown*& factory, VGTBaseUnknown*& third) const = 0;

protected:
  ~VGTIGeometricContainer() override = default;
};

VGTDeclareHandle(VGTIGeometricContainer);

#endif
