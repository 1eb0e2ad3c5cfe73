/*
 * Reads a line's origin and direction from its OCCT curve, which already has the location applied,
 * so both come out as placed in space.
 */
#include "VGTLine.h"

#include <Geom_Line.hxx>
#include <gp_Lin.hxx>

#include "VGTGeometryImpl.hxx"
#include "VGTMetaClass.h"
#include "VGTOCCTConvert.hxx"

const IID IID_VGTLine = {0x4016052a, 0x4add, 0x4b36, {0xab, 0xc2, 0x0e, 0x09, 0xc2, 0x2c, 0xad, 0x5f}};

VGTImplementClass(VGTLine, VGTCurve, "VGTYDNObject", "YDNModeler", IID_VGTLine)

namespace
{
gp_Lin LineOf(const VGTCurveImpl& impl)
{
  // The curve must be a Geom_Line: DownCast gives a null handle for other types.
  return Handle(Geom_Line)::DownCast(impl.curve)->Lin();
}
}  // namespace

unsigned int VGTLine::GetTypeCode() const
{
  return VGTLineType;
}

VGTMathPoint VGTLine::GetOrigin() const
{
  return VGTFromOCCT(LineOf(CurveImpl()).Location());
}

VGTMathDirection VGTLine::GetDirection() const
{
  return VGTFromOCCT(LineOf(CurveImpl()).Direction());
}
