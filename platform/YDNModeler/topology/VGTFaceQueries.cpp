/*
 * Answers a face's bounding box and a parameter point inside the face from its OCCT shape.
 */
#include <BRepClass3d_SolidExplorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt.hxx>

#include "VGTFace.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"
#include "VGTShapeBoundingBox.hxx"
#include "VGTSurParam.h"

void VGTFace::GetBoundingBox(VGTMathBox& box) const
{
  VGTShapeBoundingBox(VGTShapeOf(const_cast<VGTFace*>(this)), box);
}

bool VGTFace::GetParamInFace(VGTSurParam& param) const
{
  const TopoDS_Shape shape = VGTShapeOf(const_cast<VGTFace*>(this));
  if (shape.IsNull())
    return false;
  TopoDS_Face face = TopoDS::Face(shape);
  // This turns a local copy FORWARD, so the search does not depend on the stored orientation,
  // which stays as it is.
  face.Orientation(TopAbs_FORWARD);
  gp_Pnt point;
  double u = 0.0, v = 0.0;
  if (!BRepClass3d_SolidExplorer::FindAPointInTheFace(face, point, u, v))
    return false;
  param.SetParams(u, v);
  return true;
}
