// The centre estimate of a cell.

#include "VGTCell.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"
#include "VGTShapeBoundingBox.hxx"

VGTMathPoint VGTCell::EstimateCenter() const
{
  VGTMathBox box;
  VGTShapeBoundingBox(VGTShapeOf(const_cast<VGTCell*>(this)), box);
  return box.GetCenter();
}
