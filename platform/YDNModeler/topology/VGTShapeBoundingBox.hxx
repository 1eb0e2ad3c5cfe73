#ifndef VGTShapeBoundingBox_HXX
#define VGTShapeBoundingBox_HXX

// Platform-internal: the modeler's box query answered by OCCT's tight box.

#include <TopoDS_Shape.hxx>

class VGTMathBox;

// AddOptimal walks the exact geometry (not a triangulation) and leaves the
// shapes' tolerances out, so that a box of side 1 answers a box of side 1.
// Empty for a null shape.
void VGTShapeBoundingBox(const TopoDS_Shape& shape, VGTMathBox& box);

#endif
