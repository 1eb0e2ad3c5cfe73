#ifndef RZQMoVertex_H
#define RZQMoVertex_H

#include "VGTListPtrVGTBody.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTFace.h"
#include "VGTListPtrVGTVertex.h"
#include "VGTMathPoint.h"

class VGTBody;
class VGTGeoFactory;
class VGTPoint;
class VGTSoftwareConfiguration;
class VGTTopData;
class VGTVertex;

// Utilities of the library on the modeler's vertices.
class RZQMoVertex
{
public:
  // Writes clones of the vertices into a new modeler stream file at the path
  // (RZQMoYDNContainer::Save): 1 when the file was written, 0 otherwise.
  static int Save(VGTListPtrVGTVertex& objects, const char* path);
  static int Save(VGTVertex* object, const char* path);

  // ---- Vertex queries: edges, faces, type and location
  // The edges at the vertex in the body. `edges` is emptied; with `ordered`
  // the edges come so that each edge and the next lie on a common face,
  // from the body's first edge at the vertex on; where the walk around the
  // vertex does not reach every edge (a free or non-manifold edge stops it)
  // they stay in the body's order. Nothing without a vertex or a body.
  static void GetEdges(VGTVertex* vertex, VGTBody* body, VGTListPtrVGTEdge& edges, bool ordered);
  // The faces of the edges at the vertex, appended to `faces`, which is
  // then made unique (what it held before included).
  static void GetFaces(VGTVertex* vertex, VGTBody* body, VGTListPtrVGTFace& faces);
  // The vertex type code, from the edge convexity codes of the edges at the
  // vertex (RZQMoEdge::GetConvexity): -2 without a configuration, a vertex
  // or a body, or for a cell that is not a vertex (`count` then untouched);
  // 2 with no edge; 4 when an edge has no face, 5 when one is laminar, 3
  // when one has more than two faces or the codes differ (mixed); else the
  // common code of all the edges. `count` gets the number of edges.
  static int GetType(VGTSoftwareConfiguration* config, VGTVertex* vertex, VGTBody* body, int& count);
  // Whether the two vertices lie closer than the model resolution; a
  // vertex without a point counts as lying at the origin. False for null.
  static bool IsSameLocation(VGTVertex* first, VGTVertex* second);
  // The vertices where exactly two of the listed edges meet and go on
  // smoothly: `vertices` is emptied, then gets, in the order the edges meet
  // them, each vertex that ends two listed edges, whose first body of
  // `bodies` holding it has exactly two listed edges at it, and where the
  // vertex's continuity of those two (0.5 degree) answers 2. Null entries
  // are passed over.
  static void GetSmoothVertices(VGTListPtrVGTEdge& edges, VGTListPtrVGTBody& bodies, VGTListPtrVGTVertex& vertices);
  // A new body holding one vertex at the point, in the factory (the
  // modeler's vertex body); the caller owns it. Null for a null or closed
  // factory or a point that is null or not alive in it.
  static VGTBody* MakePointBody(VGTGeoFactory* factory, VGTTopData* topData, VGTPoint* point);

  // ---- Vertex queries.

  // The point of the vertex: true with `point` written; false, point
  // untouched, for a null or removed vertex and one without a point.
  static bool GetPoint(VGTVertex* vertex, VGTMathPoint& point);
};

#endif
