// The shape queries of a face.

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>

#include "VGTFace.h"
#include "VGTOCCTBridge.h"

double VGTFace::GetArea() const
{
  const TopoDS_Shape shape = VGTShapeOf(const_cast<VGTFace*>(this));
  if (shape.IsNull())
    return 0.0;
  GProp_GProps properties;
  BRepGProp::SurfaceProperties(shape, properties);
  // Surface properties are taken with unit density, so the mass is the area.
  return properties.Mass();
}
