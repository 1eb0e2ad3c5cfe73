/*
 * Reads the topology of a body for the tests: lists its cells by dimension, counts the objects in
 * a factory, and finds vertices, edges and faces by position. The finders go through
 * RZQTestCellsOf, or the edge list built on it, and compare positions within a small tolerance;
 * those that look for a single cell return the first match, or null. The casts to edge, face and
 * vertex are unchecked and rest on the dimension that was asked for.
 */
#include "RZQTestTopology.h"

#include <cmath>

#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTMathBox.h"
#include "VGTGeometricType.h"
#include "VGTGeoFactory.h"
#include "VGTMathPoint.h"
#include "VGTPoint.h"
#include "VGTVertex.h"

std::vector<VGTCell*> RZQTestCellsOf(const VGTBody* body, int dimension)
{
  VGTListPtrVGTCell list;
  body->GetAllCells(list, dimension);
  std::vector<VGTCell*> cells;
  // The library's list is indexed from 1, the vector that is returned from 0.
  for (int i = 1; i <= list.Size(); ++i)
    cells.push_back(list[i]);
  return cells;
}

std::vector<VGTEdge*> RZQTestEdgesOf(const VGTBody* body)
{
  std::vector<VGTEdge*> edges;
  for (VGTCell* cell : RZQTestCellsOf(body, 1))
    edges.push_back(static_cast<VGTEdge*>(cell));
  return edges;
}

int RZQTestCountOf(VGTGeoFactory* factory, unsigned int type)
{
  int n = 0;
  // A null object starts the walk, and each object found is the place from which the next step
  // goes on.
  for (VGTIYDNObject* it = factory->Next(nullptr, type); it; it = factory->Next(it, type))
    ++n;
  return n;
}

std::string RZQTestCensusWithLoops(VGTGeoFactory* factory, const VGTBody* body)
{
  // The lists of edges are dropped: the faces are asked only so that anything this adds to the
  // factory is there before the census counts.
  for (VGTCell* face : RZQTestCellsOf(body, 2))
  {
    VGTListPtrVGTCell edges;
    face->GetAllCells(edges, 1);
  }
  return RZQTestCensus(factory);
}

std::string RZQTestCensus(VGTGeoFactory* factory)
{
  const struct
  {
    const char* name;
    unsigned int type;
  } kinds[] = {{"bodies", VGTBodyType},       {"lumps", VGTLumpType},     {"shells", VGTShellType},
               {"wires", VGTWireType},        {"loops", VGTLoopType},     {"vertex domains", VGTVertexDomainType},
               {"volumes", VGTVolumeType},    {"faces", VGTFaceType},     {"edges", VGTEdgeType},
               {"vertices", VGTVertexType},   {"points", VGTPointType},   {"curves", VGTCurveType},
               {"surfaces", VGTSurfaceType}};
  std::string census;
  int counted = 0;
  for (const auto& kind : kinds)
  {
    const int n = RZQTestCountOf(factory, kind.type);
    counted += n;
    census += std::string(kind.name) + " " + std::to_string(n) + ", ";
  }
  // The rest is the count of all geometry less the kinds above: 30 objects with 28 of them named
  // give "other 2". The figure holds only while no object answers to two of the kinds, since it
  // would then be subtracted twice.
  return census + "other " + std::to_string(RZQTestCountOf(factory, VGTGeometryType) - counted);
}

VGTMathPoint RZQTestPointOf(VGTVertex* vertex)
{
  return vertex->GetPoint()->GetMathPoint();
}

VGTVertex* RZQTestVertexAt(const VGTBody* body, const VGTMathPoint& point)
{
  for (VGTCell* cell : RZQTestCellsOf(body, 0))
    if (RZQTestPointOf(static_cast<VGTVertex*>(cell)).DistanceTo(point) < 1e-9)
      return static_cast<VGTVertex*>(cell);
  return nullptr;
}

// ---- Faces, loops and runs of edges (edge faces and loops)

std::vector<VGTFace*> RZQTestFacesOf(const VGTBody* body)
{
  std::vector<VGTFace*> faces;
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
    faces.push_back(static_cast<VGTFace*>(cell));
  return faces;
}

std::vector<VGTEdge*> RZQTestEdgesOfFace(const VGTFace* face)
{
  VGTListPtrVGTCell cells;
  face->GetAllCells(cells, 1);
  std::vector<VGTEdge*> edges;
  for (int i = 1; i <= cells.Size(); ++i)
    edges.push_back(static_cast<VGTEdge*>(cells[i]));
  return edges;
}

VGTVertex* RZQTestRunStart(VGTEdge* edge, int orientation)
{
  VGTVertex* start = nullptr;
  VGTVertex* end = nullptr;
  edge->GetVertices(start, end);
  // Only 1 means along the edge; any other value gives the end vertex.
  return orientation == 1 ? start : end;
}

VGTVertex* RZQTestRunEnd(VGTEdge* edge, int orientation)
{
  // The end of a run is the start of the opposite run, so the orientation must be 1 or -1. With 0
  // both functions would give the same vertex.
  return RZQTestRunStart(edge, -orientation);
}

VGTMathPoint RZQTestChordMid(VGTEdge* edge)
{
  VGTVertex* start = nullptr;
  VGTVertex* end = nullptr;
  edge->GetVertices(start, end);
  // Both vertices must exist, as they are used unchecked. On a curved edge this point lies off the
  // curve, and on a closed edge with a single vertex it is that vertex's point.
  const VGTMathPoint a = RZQTestPointOf(start), b = RZQTestPointOf(end);
  return VGTMathPoint((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2, (a.GetZ() + b.GetZ()) / 2);
}

// ---- Edges by where they lie

VGTEdge* RZQTestEdgeAt(const VGTBody* body, const VGTMathPoint& middle)
{
  for (VGTEdge* edge : RZQTestEdgesOf(body))
  {
    VGTEdgeCurve* curve = edge->GetCurve();
    if (!curve)
      continue;
    // The middle is taken on the curve between the edge's limits, unlike the overload in
    // RZQTestShapes.cpp, which goes by the centre of mass: for a full circle that is the centre,
    // here it is a point on the circle.
    VGTCrvParam low, high, mid;
    edge->GetLimits(low, high);
    mid.SetParam(0.5, low, high);
    // The distance is squared, so 1e-12 stands for a tolerance of 1e-6.
    if (curve->EvalPoint(mid).SquareDistanceTo(middle) < 1e-12)
      return edge;
  }
  return nullptr;
}

std::set<VGTEdge*> RZQTestEdgesAtHeight(const VGTBody* body, double z)
{
  std::set<VGTEdge*> edges;
  for (VGTEdge* edge : RZQTestEdgesOf(body))
  {
    VGTVertex* start = nullptr;
    VGTVertex* end = nullptr;
    edge->GetVertices(start, end);
    // Only the ends are tested, so an edge that leaves the height between them is taken as well.
    // An edge without vertices is left out.
    if (start && end && std::abs(RZQTestPointOf(start).GetZ() - z) < 1e-6 &&
        std::abs(RZQTestPointOf(end).GetZ() - z) < 1e-6)
      edges.insert(edge);
  }
  return edges;
}

VGTFace* RZQTestFaceAt(const VGTBody* body, const VGTMathPoint& centre)
{
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
  {
    VGTMathBox box;
    static_cast<VGTFace*>(cell)->GetBoundingBox(box);
    // This is the centre of the bounding box, not of the area. For a 10 x 10 square with a 5 x 5
    // corner cut away at the far end, the box gives (5, 5) but the area about (4.17, 4.17).
    if (box.GetCenter().DistanceTo(centre) < 1e-6)
      return static_cast<VGTFace*>(cell);
  }
  return nullptr;
}

VGTEdge* RZQTestEdgeBetween(const VGTBody* body, const VGTMathPoint& a, const VGTMathPoint& b)
{
  for (VGTEdge* edge : RZQTestEdgesOf(body))
  {
    VGTVertex* start = nullptr;
    VGTVertex* end = nullptr;
    edge->GetVertices(start, end);
    if (!start || !end)
      continue;
    const VGTMathPoint p = RZQTestPointOf(start);
    const VGTMathPoint q = RZQTestPointOf(end);
    // The two points may be given in either order. Where several edges join them, such as two half
    // circles, the first in the list is returned.
    if ((p.DistanceTo(a) < 1e-6 && q.DistanceTo(b) < 1e-6) || (p.DistanceTo(b) < 1e-6 && q.DistanceTo(a) < 1e-6))
      return edge;
  }
  return nullptr;
}
