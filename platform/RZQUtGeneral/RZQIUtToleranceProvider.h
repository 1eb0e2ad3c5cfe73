#ifndef RZQIUtToleranceProvider_H
#define RZQIUtToleranceProvider_H

#include "VGTBaseUnknown.h"

class VGTTolerance;

// {7FE151C8-4E0B-4ED8-9A07-06E6643F7D73}
extern const IID IID_RZQIUtToleranceProvider;

// The application's tolerance provider: asked of a modeler object, it gives
// the modeler tolerance object that governs it. The tolerance object belongs
// to the modeler (its container); callers never release it.
class RZQIUtToleranceProvider : public VGTBaseUnknown
{
  VGTDeclareInterface(RZQIUtToleranceProvider)

  // The tolerance object that governs the object, or null.
  virtual const VGTTolerance* GetTolerance() = 0;
  // The search behind GetTolerance: the governing tolerance object, or null.
  virtual const VGTTolerance* FindTolerance() = 0;

protected:
  ~RZQIUtToleranceProvider() override = default;
};

VGTDeclareHandle(RZQIUtToleranceProvider);

#endif
