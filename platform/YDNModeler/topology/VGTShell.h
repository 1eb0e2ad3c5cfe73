#ifndef VGTShell_H
#define VGTShell_H

#include "VGTDomain.h"

// {1B462D51-27A5-4D8C-B4BA-27FC3240BB62}
extern const IID IID_VGTShell;

// A shell: an OCCT shell, or a face that lies in no shell, taken as a domain (VGTDomain).
class VGTShell : public VGTDomain
{
  VGTDeclareClass(VGTShell)

  unsigned int GetTypeCode() const override;

  explicit VGTShell(VGTDomainImpl* impl) : VGTDomain(impl) {}

protected:
  ~VGTShell() override = default;
};

VGTDeclareHandle(VGTShell);

#endif
