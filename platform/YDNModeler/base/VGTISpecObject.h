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

#endif
