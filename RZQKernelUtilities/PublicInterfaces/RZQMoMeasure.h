#ifndef RZQMoMeasure_H
#define RZQMoMeasure_H

#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTListPtrVGTFace.h"
#include "VGTMathPoint.h"
#include "VGTMathTransformation.h"

class VGTSoftwareConfiguration;

// Measures of modeler entities: the area of a face and the minimum distance
// from a point to a body, optionally after moving the body. Static
// functions, no data. Results are 0 for success and 0x80004005 for failure;
// outputs are written only on success. Every temporary body and copy made
// during a call is removed from its factory before the call returns, on
// every path.
class RZQMoMeasure
{
public:
  // The area of the face, measured on a temporary body that holds it.
  // 0x80004005 for a null face, a face in no factory, or when the modeler
  // cannot measure it.
  static long RZQMoGetArea(VGTFace_var face, double& area);
  // The length of the edge; 0x80004005 for a null edge.
  static long RZQMoGetLength(VGTEdge_var edge, double& length);
  // The perimeter of a set of faces: the sum of the lengths of the edges
  // that bound an odd number of its faces (an edge shared by two faces of
  // the set is not counted). The perimeter is set to 0 first; 0x80004005
  // for an empty list or a null face.
  static long RZQMoGetPerimeter(VGTListPtrVGTFace& faces, double& perimeter);
  static long RZQMoGetPerimeter(VGTFace_var face, double& perimeter);

  // The distance from the point to the body and the point of the body
  // nearest to it (a point inside a solid is at the distance of its
  // boundary). The
  // configuration may be null. 0x80004005 for a null body, a body in no
  // factory, or when the modeler finds no distance.
  static long RZQMoGetDistance(VGTSoftwareConfiguration* configuration, VGTMathPoint& point, VGTBody* body,
                               double& distance, VGTMathPoint& closest);
  // As above, measured on a copy of the body moved by the transformation;
  // the body stays where it is and the copy is removed. 0x80004005 also
  // when no copy could be made.
  static long RZQMoGetDistance(VGTSoftwareConfiguration* configuration, VGTMathPoint& point, VGTBody* body,
                               const VGTMathTransformation& transformation, double& distance,
                               VGTMathPoint& closest);

private:
  RZQMoMeasure() = delete;
};

#endif
