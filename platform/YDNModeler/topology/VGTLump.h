#ifndef VGTLump_H
#define VGTLump_H

#include "VGTDomain.h"

// {7C3215B7-F674-491F-86BD-2CB05483F195}
extern const IID IID_VGTLump;

// A lump: an OCCT solid or compsolid taken as a domain (VGTDomain).
class VGTLump : public VGTDomain
{
  VGTDeclareClass(VGTLump)

  unsigned int GetTypeCode() const override;

  explicit VGTLump(VGTDomainImpl* impl) : VGTDomain(impl) {}

protected:
  ~VGTLump() override = default;
};

VGTDeclareHandle(VGTLump);

#endif
