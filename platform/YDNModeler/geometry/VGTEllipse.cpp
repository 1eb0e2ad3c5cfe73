/*
 * Answers an ellipse's two radii straight from the OCCT curve in its implementation, keeping no
 * copy.
 */
#include "VGTEllipse.h"

#include <Geom_Ellipse.hxx>

#include "VGTGeometryImpl.hxx"
#include "VGTMetaClass.h"

const IID IID_VGTEllipse = {0x9f51565d, 0x7be7, 0x4d3b, {0x87, 0xb6, 0xea, 0xe3, 0x10, 0xb9, 0xd3, 0x46}};

VGTImplementClass(VGTEllipse, VGTConic, "VGTYDNObject", "YDNModeler", IID_VGTEllipse)

unsigned int VGTEllipse::GetTypeCode() const
{
  return VGTEllipseType;
}

double VGTEllipse::GetFirstRadius() const
{
  // The downcast is unchecked: the implementation must hold a Geom_Ellipse itself, not a trimmed
  // curve around one.
  return Handle(Geom_Ellipse)::DownCast(CurveImpl().curve)->MajorRadius();
}

double VGTEllipse::GetSecondRadius() const
{
  return Handle(Geom_Ellipse)::DownCast(CurveImpl().curve)->MinorRadius();
}
