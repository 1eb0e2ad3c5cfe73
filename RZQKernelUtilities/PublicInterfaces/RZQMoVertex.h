#ifndef RZQMoVertex_H
#define RZQMoVertex_H

#include "VGTListPtrVGTVertex.h"

class VGTVertex;

// Utilities of the library on the modeler's vertices.
class RZQMoVertex
{
public:
  // Writes clones of the vertices into a new modeler stream file at the path
  // (RZQMoYDNContainer::Save): 1 when the file was written, 0 otherwise.
  static int Save(VGTListPtrVGTVertex& objects, const char* path);
  static int Save(VGTVertex* object, const char* path);
};

#endif
