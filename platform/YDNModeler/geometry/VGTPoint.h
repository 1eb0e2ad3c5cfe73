#ifndef VGTPoint_H
#define VGTPoint_H

#include "VGTGeometry.h"
#include "VGTMathPoint.h"

struct VGTPointImpl;

// {9A87C22C-C57B-4D3A-B264-F3A7EFF9716E}
extern const IID IID_VGTPoint;

// A point object of a factory (VGTGeoFactory::CreatePoint): a position in
// space that operators take as input.
class VGTPoint : public VGTGeometry
{
  VGTDeclareClass(VGTPoint)

  unsigned int GetTypeCode() const override;

  void GetCoord(double& x, double& y, double& z) const;
  VGTMathPoint GetMathPoint() const;

  explicit VGTPoint(VGTPointImpl* impl);

protected:
  ~VGTPoint() override = default;
};

VGTDeclareHandle(VGTPoint);

#endif
