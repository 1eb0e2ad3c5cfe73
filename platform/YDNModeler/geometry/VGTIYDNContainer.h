#ifndef VGTIYDNContainer_H
#define VGTIYDNContainer_H

#include "VGTIYDNObject.h"

class VGTTolerance;

// {92BCB333-4EFA-4923-9275-67314C64510A}
extern const IID IID_VGTIYDNContainer;

// A modeler container (a factory): it owns the objects made in it and the
// tolerance object that governs them. A container is a modeler object
// itself and lies in no container.
class VGTIYDNContainer : public VGTIYDNObject
{
  VGTDeclareInterface(VGTIYDNContainer)

  // The container's tolerance object; it belongs to the container. Never
  // null for a live container.
  virtual const VGTTolerance* GetToleranceObject() const = 0;

  // The walk of the container's objects by type: the next object of kind
  // `type` after `previous` (null: the first), in the order they were made;
  // null after the last. The container keeps the object: no reference is
  // added.
  virtual VGTIYDNObject* Next(const VGTIYDNObject* previous, unsigned int type) const = 0;

protected:
  ~VGTIYDNContainer() override = default;
};

VGTDeclareHandle(VGTIYDNContainer);

#endif
