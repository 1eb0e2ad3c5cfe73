#ifndef RZQMoVertex_H
#define RZQMoVertex_H

#include "VGTListPtrVGTVertex.h"
#include "VGTMathPoint.h"

class VGTVertex;

// Utilities of the library on the modeler's vertices.
class RZQMoVertex
{
public:
  // Writes clones of the vertices into a new modeler stream file at the path
  // (RZQMoYDNContainer::Save): 1 when the file was written, 0 otherwise.
  static int Save(VGTListPtrVGTVertex& objects, const char* path);
  static int Save(VGTVertex* object, const char* path);

  // ---- Vertex queries.

  // The point of the vertex: true with `point` written; false, point
  // untouched, for a null or removed vertex and one without a point.
  static bool GetPoint(VGTVertex* vertex, VGTMathPoint& point);
};

#endif
