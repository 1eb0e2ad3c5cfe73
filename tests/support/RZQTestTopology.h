#ifndef RZQTestTopology_H
#define RZQTestTopology_H

// Reading the modeler's topology in tests.

#include <set>
#include <string>
#include <vector>

class VGTBody;
class VGTCell;
class VGTEdge;
class VGTFace;
class VGTGeoFactory;
class VGTMathPoint;
class VGTVertex;

// The body's cells of the dimension, in the body's order.
std::vector<VGTCell*> RZQTestCellsOf(const VGTBody* body, int dimension);
// The body's edges, in the body's order.
std::vector<VGTEdge*> RZQTestEdgesOf(const VGTBody* body);
// How many live objects of the kind the factory walks.
int RZQTestCountOf(VGTGeoFactory* factory, unsigned int type);
// How many live objects of every kind the factory holds, as one line
// ("bodies 1, lumps 1, ... surfaces 0, other 0"): bodies, each kind of
// domain, cells of each dimension, points, curves, surfaces, and objects of
// any other kind.
std::string RZQTestCensus(VGTGeoFactory* factory);
// The census after the loops of the body's faces are read: a face makes its
// loops when its cells are first read, and they stay with it, so a census
// taken before that would not count them.
std::string RZQTestCensusWithLoops(VGTGeoFactory* factory, const VGTBody* body);

// The point of a vertex that has one.
VGTMathPoint RZQTestPointOf(VGTVertex* vertex);
// The body's vertex at the point (within 1e-9), or null.
VGTVertex* RZQTestVertexAt(const VGTBody* body, const VGTMathPoint& point);

// ---- Faces, loops and runs of edges (edge faces and loops)
class VGTFace;
// The body's faces, in the body's order.
std::vector<VGTFace*> RZQTestFacesOf(const VGTBody* body);
// The face's edges, loop by loop, each once.
std::vector<VGTEdge*> RZQTestEdgesOfFace(const VGTFace* face);
// The vertex at which a run of the edge starts and ends: orientation 1 runs
// it from its start vertex to its end vertex, -1 the other way.
VGTVertex* RZQTestRunStart(VGTEdge* edge, int orientation);
VGTVertex* RZQTestRunEnd(VGTEdge* edge, int orientation);
// The mid point of the segment between the edge's two vertices.
VGTMathPoint RZQTestChordMid(VGTEdge* edge);

// ---- Edges by where they lie
// The body's first edge whose curve point at its mid parameter is the
// point (within 1e-6), or null.
VGTEdge* RZQTestEdgeAt(const VGTBody* body, const VGTMathPoint& middle);
// The body's edges both of whose vertices lie at the height (within 1e-6).
std::set<VGTEdge*> RZQTestEdgesAtHeight(const VGTBody* body, double z);

// Face shape tests: the body's face whose bounding box has its centre at
// the point (within 1e-6), or null.
VGTFace* RZQTestFaceAt(const VGTBody* body, const VGTMathPoint& centre);

// Blends: the body's edge whose two vertices lie at the two points (within
// 1e-6, in either order), or null.
VGTEdge* RZQTestEdgeBetween(const VGTBody* body, const VGTMathPoint& a, const VGTMathPoint& b);

#endif
