#ifndef VGTVolume_H
#define VGTVolume_H

#include "VGTCell.h"

// {C85E2E7B-903F-40AD-B0AD-A1100F827113}
extern const IID IID_VGTVolume;

// A volume: an OCCT solid without its orientation. Its domains are its
// shells (VGTCell::GetDomain), the outer shell first.
class VGTVolume : public VGTCell
{
  VGTDeclareClass(VGTVolume)

  unsigned int GetTypeCode() const override;

  explicit VGTVolume(VGTCellImpl* impl) : VGTCell(impl) {}

protected:
  ~VGTVolume() override = default;
};

VGTDeclareHandle(VGTVolume);

#endif
