#ifndef VGTLaw_H
#define VGTLaw_H

#include "VGTGeometry.h"

struct VGTLawImpl;

// {4B8E2D71-6A3C-4F95-8E0B-2C7D19A5F346}
extern const IID IID_VGTLaw;

// A law of a factory (made by the law utilities, VGTHQWLawUtilities): a
// function of one parameter over its limits, such as the distance of a
// parallel along the wire it is taken of. Removed from its factory like any
// other object (VGTGeoFactory::Remove).
class VGTLaw : public VGTGeometry
{
  VGTDeclareClass(VGTLaw)

  unsigned int GetTypeCode() const override;

  // The law's value at `parameter`; a parameter beyond the limits answers
  // the value at the nearer limit.
  double Evaluate(double parameter) const;
  // The limits of the law's parameter.
  void GetLimits(double& first, double& last) const;

  explicit VGTLaw(VGTLawImpl* impl);

protected:
  ~VGTLaw() override = default;
};

VGTDeclareHandle(VGTLaw);

#endif
