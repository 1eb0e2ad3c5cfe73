#ifndef RZQMoMeasure_H
#define RZQMoMeasure_H

#include "VGTBaseUnknown.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTListPtrVGTFace.h"
#include "VGTListValVGTBaseUnknown_var.h"
#include "VGTMathPoint.h"
#include "VGTMathTransformation.h"

class VGTSoftwareConfiguration;

// Measures of modeler entities: the area of a face, lengths and perimeters,
// and minimum distances between points, bodies and cells, optionally after
// moving either side. Static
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

  // ---- Distances between bodies and between cells, temporary bodies and
  // the perimeter of entity lists. Cells that are not bodies are measured
  // through temporary bodies built around them (the cells themselves, as
  // domains of a new body in their factory), removed again before the call
  // returns. Where a configuration is taken, null means the default one.

  // The minimum distance between the two bodies (the modeler's topological
  // distance, measured in the first body's factory), with the closest point
  // of each and the closest cell of each (a vertex, edge or face of that
  // body), each written when asked for (non-null). The point objects the
  // modeler makes go again. 0x80004005 for a null body, bodies of two
  // factories, or a modeler error.
  static long RZQMoGetDistance(VGTSoftwareConfiguration* configuration, VGTBody* body1, VGTBody* body2,
                               double& distance, VGTMathPoint* point1 = nullptr, VGTMathPoint* point2 = nullptr,
                               VGTCell** cell1 = nullptr, VGTCell** cell2 = nullptr);
  // As above, each body replaced by a copy moved by its transformation;
  // the bodies stay where they are.
  static long RZQMoGetDistance(VGTSoftwareConfiguration* configuration, VGTBody* body1, VGTBody* body2,
                               const VGTMathTransformation& transformation1,
                               const VGTMathTransformation& transformation2, double& distance, VGTMathPoint& point1,
                               VGTMathPoint& point2);
  // The distance between two cells (a vertex, an edge, a face, a volume),
  // each in a temporary body of its own, with the closest points.
  // 0x80004005 when an entity is not a cell, or the cells lie in two
  // factories.
  static long RZQMoGetDistance(const VGTBaseUnknown_var& entity1, const VGTBaseUnknown_var& entity2,
                               double& distance, VGTMathPoint& point1, VGTMathPoint& point2);
  // The distance from the point to the cells of the list (entries that are
  // not cells are passed over) moved by the transformation. 0x80004005 for
  // an empty list or a first entry that is not a cell.
  static long RZQMoGetDistance(VGTSoftwareConfiguration* configuration, VGTMathPoint& point,
                               VGTListValVGTBaseUnknown_var entities, const VGTMathTransformation& transformation,
                               double& distance, VGTMathPoint& closest);
  // The distance between the cells of two lists, each moved by its
  // transformation. 0x80004005 when a list is empty or its first entry is
  // not a cell.
  static long RZQMoGetDistance(VGTListValVGTBaseUnknown_var entities1, VGTListValVGTBaseUnknown_var entities2,
                               const VGTMathTransformation& transformation1,
                               const VGTMathTransformation& transformation2, double& distance, VGTMathPoint& point1,
                               VGTMathPoint& point2);
  // A new body in the factory of the first entry whose domains are the
  // cells of the list (faces that share edges one shell, edges that meet
  // one wire, ...; entries that are not cells are passed over), completed;
  // the caller removes it. 0x80004005, with `body` untouched and nothing
  // left in the factory, for an empty list, a first entry that is not a
  // cell, or when the modeler cannot build it.
  static long RZQMoMakeTempBody(VGTListValVGTBaseUnknown_var entities, VGTBody_var& body);
  // The perimeter of the faces among the entities (as the face-list form).
  // The perimeter is set to 0 first; 0x80004005 when no entry is a face.
  static long RZQMoGetPerimeter(VGTListValVGTBaseUnknown_var entities, double& perimeter);

private:
  RZQMoMeasure() = delete;
};

#endif
