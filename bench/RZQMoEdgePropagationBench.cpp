// The tangent chain of one edge of a plate whose side is a chain of n
// tangent arcs (a disc of radius 50 and height 10 whose circle is cut into
// n equal arcs): RZQMoEdge::Propagate from one top arc, which finds the n
// top arcs, side by side with OCCT's own tangent propagation of a fillet
// contour (BRepFilletAPI_MakeFillet::Add on the same edge, which builds the
// spine of the n arcs). Times are per edge of the chain, for n = 8 and 32:
// they stay flat while the chain grows with the body.
#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Circle.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>

#include "RZQBenchPaired.h"
#include "RZQMoEdge.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTGeoFactory.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"

namespace
{
constexpr double Radius = 50.0;
constexpr double Height = 10.0;

TopoDS_Shape DiscOfArcs(int n)
{
  const Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp_Pnt(0.0, 0.0, 0.0), gp::DZ()), Radius);
  std::vector<TopoDS_Vertex> vertices;
  for (int i = 0; i < n; ++i)
    vertices.push_back(BRepBuilderAPI_MakeVertex(circle->Value(2.0 * M_PI * i / n)).Vertex());
  BRep_Builder builder;
  TopoDS_Wire wire;
  builder.MakeWire(wire);
  for (int i = 0; i < n; ++i)
    builder.Add(wire, BRepBuilderAPI_MakeEdge(circle, vertices[i], vertices[(i + 1) % n], 2.0 * M_PI * i / n,
                                              2.0 * M_PI * (i + 1) / n)
                        .Edge());
  wire.Closed(Standard_True);
  return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(wire, Standard_True).Face(), gp_Vec(0.0, 0.0, Height))
    .Shape();
}

struct Plate
{
  explicit Plate(int n) : count(n), shape(DiscOfArcs(n))
  {
    factory = VGTCreateYDNContainer(0.001);
    body = VGTMakeBodyFromShape(factory, shape);
    config = VGTCreateSoftwareConfiguration();
    // A top arc: an edge whose mid point lies at the top, on the circle.
    VGTListPtrVGTCell edges;
    body->GetAllCells(edges, 1);
    for (VGTCell* cell : edges)
    {
      VGTEdge* edge = static_cast<VGTEdge*>(cell);
      VGTCrvParam low, high, mid;
      edge->GetLimits(low, high);
      mid.SetParam(0.5, low, high);
      const VGTMathPoint point = edge->GetCurve()->EvalPoint(mid);
      if (std::abs(point.GetZ() - Height) < 1e-9 && std::abs(std::hypot(point.GetX(), point.GetY()) - Radius) < 1e-9)
        seed = edge;
    }
    if (!seed || Ours() != count || Plain() != count)
      throw std::runtime_error("the chain is not the n top arcs");
  }
  ~Plate()
  {
    config->Release();
    VGTCloseYDNContainer(factory);
  }
  Plate(const Plate&) = delete;
  Plate& operator=(const Plate&) = delete;

  int Ours() const
  {
    VGTListPtrVGTEdge chain;
    RZQMoEdge::Propagate(config, seed, body, chain, nullptr, 0);
    return chain.Size();
  }
  int Plain() const
  {
    BRepFilletAPI_MakeFillet fillet(shape);
    fillet.Add(1.0, TopoDS::Edge(VGTShapeOf(seed)));
    return fillet.NbEdges(1);
  }

  int count;
  TopoDS_Shape shape;
  VGTGeoFactory* factory = nullptr;
  VGTBody* body = nullptr;
  VGTSoftwareConfiguration* config = nullptr;
  VGTEdge* seed = nullptr;
};
}  // namespace

static void BM_EdgePropagation_vs_FilletContour(benchmark::State& state)
{
  const Plate& plate = RZQBench::OncePerSize<Plate>(static_cast<int>(state.range(0)));
  RZQBench::RunPaired(
      state, [&] { benchmark::DoNotOptimize(plate.Ours()); }, [&] { benchmark::DoNotOptimize(plate.Plain()); },
      static_cast<double>(plate.count));
}
BENCHMARK(BM_EdgePropagation_vs_FilletContour)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);
