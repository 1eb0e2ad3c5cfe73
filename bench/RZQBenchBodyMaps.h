#ifndef RZQBenchBodyMaps_H
#define RZQBenchBodyMaps_H

// The OCCT maps that a body's completion in the factory stands for: the
// sub-shapes of each kind, the faces of each edge and the edges of each
// vertex. The plain side of the benchmarks of calls that make bodies.
#include <benchmark/benchmark.h>

#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

namespace RZQBench
{
inline void MapsOfBody(const TopoDS_Shape& shape)
{
  TopTools_IndexedMapOfShape solids, shells, faces, edges, vertices;
  TopExp::MapShapes(shape, TopAbs_SOLID, solids);
  TopExp::MapShapes(shape, TopAbs_SHELL, shells);
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  TopExp::MapShapes(shape, TopAbs_EDGE, edges);
  TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces, vertexEdges;
  TopExp::MapShapesAndAncestors(shape, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
  TopExp::MapShapesAndAncestors(shape, TopAbs_VERTEX, TopAbs_EDGE, vertexEdges);
  benchmark::DoNotOptimize(edgeFaces.Extent());
  benchmark::DoNotOptimize(vertexEdges.Extent());
}
}  // namespace RZQBench

#endif
