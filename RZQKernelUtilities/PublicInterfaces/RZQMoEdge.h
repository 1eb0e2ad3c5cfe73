#ifndef RZQMoEdge_H
#define RZQMoEdge_H

#include "VGTListPtrVGTEdge.h"

class VGTEdge;

// Utilities of the library on the modeler's edges.
class RZQMoEdge
{
public:
  // Writes clones of the edges into a new modeler stream file at the path
  // (RZQMoYDNContainer::Save): 1 when the file was written, 0 otherwise.
  static int Save(VGTListPtrVGTEdge& objects, const char* path);
  static int Save(VGTEdge* object, const char* path);
};

#endif
