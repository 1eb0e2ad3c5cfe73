#ifndef VGTOCCTTransform_HXX
#define VGTOCCTTransform_HXX

// Platform-internal: moving OCCT shapes by the modeler's transformations.

#include <memory>
#include <string>

#include <BRepBuilderAPI_ModifyShape.hxx>
#include <TopoDS_Shape.hxx>

#include "VGTMathTransformation.h"

// The done OCCT modification that moves the shape by the transformation
// onto copied geometry (no TShape of the image is one of the shape's):
// BRepBuilderAPI_Transform for a rigid motion or a similarity,
// BRepBuilderAPI_GTransform when the matrix scales unequally or shears.
// Its ModifiedShape answers the image of every sub-shape. Null, with the
// reason in `failure`, for a singular transformation or when OCCT could not
// move the shape; OCCT's exceptions pass.
std::unique_ptr<BRepBuilderAPI_ModifyShape> VGTMoveShape(const TopoDS_Shape& shape,
                                                         const VGTMathTransformation& transformation,
                                                         std::string& failure);

#endif
