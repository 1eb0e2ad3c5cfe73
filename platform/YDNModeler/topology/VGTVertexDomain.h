#ifndef VGTVertexDomain_H
#define VGTVertexDomain_H

#include "VGTDomain.h"

// {C95F9494-5C82-4299-9D8A-D32B1F5E1944}
extern const IID IID_VGTVertexDomain;

// A vertex domain: an OCCT vertex that lies in no edge, taken as a domain (VGTDomain).
class VGTVertexDomain : public VGTDomain
{
  VGTDeclareClass(VGTVertexDomain)

  unsigned int GetTypeCode() const override;

  explicit VGTVertexDomain(VGTDomainImpl* impl) : VGTDomain(impl) {}

protected:
  ~VGTVertexDomain() override = default;
};

VGTDeclareHandle(VGTVertexDomain);

#endif
