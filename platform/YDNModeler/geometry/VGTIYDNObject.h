#ifndef VGTIYDNObject_H
#define VGTIYDNObject_H

#include "VGTBaseUnknown.h"

class VGTIYDNContainer;

// {400B6223-E902-4614-BEDB-08119F168405}
extern const IID IID_VGTIYDNObject;

// What every modeler object answers (geometry, topology, bodies, and the
// containers themselves). Classes of modeler objects lie in the component
// "VGTYDNObject", so that the extensions registered for that component
// answer for all of them.
class VGTIYDNObject : public VGTBaseUnknown
{
  VGTDeclareInterface(VGTIYDNObject)

  // The container query. `kind` 8 asks for the container that owns the
  // object (its factory); any other kind answers null. With `noReference`
  // 0 the caller gets a reference on the container and releases it; with any
  // other value no reference is added (the container lives at least as long
  // as the object). Null when the object lies in no container.
  virtual VGTIYDNContainer* GetContainer(int noReference, int kind) const = 0;

protected:
  ~VGTIYDNObject() override = default;
};

VGTDeclareHandle(VGTIYDNObject);

#endif
