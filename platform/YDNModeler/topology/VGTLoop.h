#ifndef VGTLoop_H
#define VGTLoop_H

#include "VGTDomain.h"

// {C860B320-0A3E-4A13-AA4B-822AE2BC3867}
extern const IID IID_VGTLoop;

// A loop: a wire of a face taken as the face's domain (VGTDomain).
class VGTLoop : public VGTDomain
{
  VGTDeclareClass(VGTLoop)

  unsigned int GetTypeCode() const override;

  explicit VGTLoop(VGTDomainImpl* impl) : VGTDomain(impl) {}

protected:
  ~VGTLoop() override = default;
};

VGTDeclareHandle(VGTLoop);

#endif
