#ifndef VGTWire_H
#define VGTWire_H

#include "VGTDomain.h"

// {176F1CC1-27C8-4163-A52C-F0694955B77D}
extern const IID IID_VGTWire;

// A wire: an OCCT wire, or an edge that lies in no wire, taken as a domain (VGTDomain).
class VGTWire : public VGTDomain
{
  VGTDeclareClass(VGTWire)

  unsigned int GetTypeCode() const override;

  explicit VGTWire(VGTDomainImpl* impl) : VGTDomain(impl) {}

protected:
  ~VGTWire() override = default;
};

VGTDeclareHandle(VGTWire);

#endif
