/*
 * Converts OCCT's box of a shape into a VGTMathBox, through one helper shared by bodies and cells.
 */
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"
#include "VGTShapeBoundingBox.hxx"

void VGTShapeBoundingBox(const TopoDS_Shape& shape, VGTMathBox& box)
{
  // Emptied first, so both early returns leave an empty box.
  box.SetEmpty();
  if (shape.IsNull())
    return;
  Bnd_Box occtBox;
  // The two flags turn off triangulation and shape tolerances, so the box follows the exact
  // geometry.
  BRepBndLib::AddOptimal(shape, occtBox, Standard_False, Standard_False);
  // Bnd_Box::Get throws on a void box.
  if (occtBox.IsVoid())
    return;
  double xMin = 0.0, yMin = 0.0, zMin = 0.0, xMax = 0.0, yMax = 0.0, zMax = 0.0;
  occtBox.Get(xMin, yMin, zMin, xMax, yMax, zMax);
  box.SetLow(VGTMathPoint(xMin, yMin, zMin));
  box.SetHigh(VGTMathPoint(xMax, yMax, zMax));
}

// The modeler's box query answered by OCCT's tight box (VGTShapeBoundingBox).
void VGTBody::GetBoundingBox(VGTMathBox& box) const
{
  VGTShapeBoundingBox(VGTShapeOf(const_cast<VGTBody*>(this)), box);
}

void VGTCell::GetBoundingBox(VGTMathBox& box) const
{
  VGTShapeBoundingBox(VGTShapeOf(const_cast<VGTCell*>(this)), box);
}
