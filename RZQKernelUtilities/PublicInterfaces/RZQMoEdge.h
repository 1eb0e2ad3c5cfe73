#ifndef RZQMoEdge_H
#define RZQMoEdge_H

#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTEdge.h"

class VGTBody;
class VGTEdge;
class VGTSoftwareConfiguration;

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
  // ---- Edge convexity
  // The edge convexity code: how the two faces of the edge meet in the
  // body. The modeler's convexity of the edge between its first and second
  // face (1 convex, -1 concave, 0 smooth, judged under 0.5 degree) times the
  // orientation of the first face in its shell. -2 when the edge has one
  // face in the body (laminar), -3 when it has more than two, -4 when it has
  // none; -5 without an edge, a body or a configuration, for an edge that is
  // not the body's, for a modeler error and when the first face's
  // orientation in its shell is not 1 or -1. `smooth`, when given, starts
  // false and is set true when the modeler reports the edge smooth.
  static int GetConvexity(VGTEdge* edge, VGTBody* body, VGTSoftwareConfiguration* config, bool* smooth = nullptr);
  // The same code, asked of the modeler once per edge: later calls for the
  // edge answer the stored code, whatever body and configuration they name.
  // -5 (no answer) is not stored, so a call with the wrong body does not
  // hide the edge's code from later calls; -2, -3 and -4 describe the edge
  // and are stored. The store is process-wide and holds a reference on each
  // stored edge, so an edge of a later factory never takes the place (and
  // the code) of a stored one. A call with a null configuration, edge or
  // body empties the store and answers -5. One modelling thread only.
  static int GetConvexityWithCache(VGTSoftwareConfiguration* config, VGTEdge* edge, VGTBody* body);
};

#endif
