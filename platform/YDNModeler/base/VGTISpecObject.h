#ifndef VGTISpecObject_H
#define VGTISpecObject_H

#include "VGTBaseUnknown.h"
#include "VGTHandle.h"

// {5A0F7C33-8E21-4B6D-A4C9-2D7E91B04F18}
extern const IID IID_VGTISpecObject;

// A feature of the application's model, as the library asks it: the
// container the feature lies in.
class VGTISpecObject : public VGTBaseUnknown
{
  VGTDeclareInterface(VGTISpecObject)
  // The feature's container with a reference for the caller (who releases
  // it), or null when the feature lies in none.
  virtual VGTBaseUnknown* GetFeatContainer() const = 0;

protected:
  ~VGTISpecObject() override = default;
};

VGTDeclareHandle(VGTISpecObject);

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
