#ifndef VGTLine_H
#define VGTLine_H

#include "VGTCurve.h"
#include "VGTMathDirection.h"

// {4016052A-4ADD-4B36-ABC2-0E09C22CAD5F}
extern const IID IID_VGTLine;

// A straight line. Its parameter is OCCT's: the arc length from its origin
// along its direction (for a line made from two points, from the first).
class VGTLine : public VGTCurve
{
  VGTDeclareClass(VGTLine)

  unsigned int GetTypeCode() const override;

  // The point of parameter 0 and the unit direction of growing parameters.
  VGTMathPoint GetOrigin() const;
  VGTMathDirection GetDirection() const;

  explicit VGTLine(VGTCurveImpl* impl) : VGTCurve(impl) {}

protected:
  ~VGTLine() override = default;
};

VGTDeclareHandle(VGTLine);

#endif
