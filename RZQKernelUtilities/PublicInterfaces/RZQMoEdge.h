#ifndef RZQMoEdge_H
#define RZQMoEdge_H

#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTEdge.h"

class VGTBody;
class VGTEdge;

// Utilities of the library on the modeler's edges.
class RZQMoEdge
{
public:
  // Writes clones of the edges into a new modeler stream file at the path
  // (RZQMoYDNContainer::Save): 1 when the file was written, 0 otherwise.
  static int Save(VGTListPtrVGTEdge& objects, const char* path);
  static int Save(VGTEdge* object, const char* path);

  // Whether the edge is laminar in the body: 1 when it bounds exactly one
  // face there (a face that it bounds twice, along a seam, counts twice),
  // else 0. The faces are asked inside the modeler's try context; a modeler
  // error there is dropped and gives 0. `faces`, when given, is replaced by
  // the faces of the edge in the body (in the body's order, a seam's face
  // twice), unless the edge or the body is null or the query failed. An
  // edge that is not the body's has no face there.
  static unsigned char IsLaminar(VGTEdge* edge, VGTBody* body, VGTListPtrVGTCell* faces = nullptr);
};

#endif
