// Wire building on real edges: the top edges of the 10 x 20 x 30 box (at
// z = 30: 10 along x at y = 0, 20 along y at x = 10, 10 along x at y = 20,
// 20 along y at x = 0), segments of two separate polylines, lines made in
// the factory, and the loops of a plate's top face with a hole. Every
// failure leaves the factory as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt.hxx>

#include "RZQMoBody.h"
#include "RZQMoWire.h"
#include "RZQTestDebugOutput.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCurve.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTLine.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTResourceError.h"
#include "VGTTopData.h"
#include "VGTVertex.h"
#include "VGTWire.h"

namespace
{
const double kPi = std::acos(-1.0);

struct WireFixture : ::testing::Test
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTTopData context{config};
  VGTBody* box = nullptr;
  // The top edges of the box: front (y = 0), right (x = 10), back (y = 20),
  // left (x = 0).
  VGTEdge *front = nullptr, *right = nullptr, *back = nullptr, *left = nullptr;

  void SetUp() override
  {
    box = VGTMakeBodyFromShape(factory, RZQTestBox());
    ASSERT_NE(box, nullptr);
    for (VGTEdge* edge : RZQTestEdgesOf(box))
    {
      VGTVertex *a = nullptr, *b = nullptr;
      edge->GetVertices(a, b);
      const VGTMathPoint p = RZQTestPointOf(a), q = RZQTestPointOf(b);
      if (p.GetZ() < 29.0 || q.GetZ() < 29.0)
        continue;
      const double x = 0.5 * (p.GetX() + q.GetX()), y = 0.5 * (p.GetY() + q.GetY());
      (y < 1.0 ? front : x > 9.0 ? right : y > 19.0 ? back : left) = edge;
    }
    ASSERT_TRUE(front && right && back && left);
  }

  VGTListPtrVGTEdge List(std::initializer_list<VGTEdge*> edges)
  {
    VGTListPtrVGTEdge list;
    for (VGTEdge* edge : edges)
      list.Append(edge);
    return list;
  }
  VGTBody* Body(const TopoDS_Shape& shape) { return VGTMakeBodyFromShape(factory, shape); }
  int Bodies() { return RZQTestCountOf(factory, VGTBodyType); }
};

// The wire domains of the body.
std::vector<VGTWire*> WiresOf(VGTBody* body)
{
  std::vector<VGTWire*> wires;
  for (int i = 1; body && i <= body->GetNbDomains(); ++i)
    if (body->GetDomain(i)->IsATypeOf(VGTWireType))
      wires.push_back(static_cast<VGTWire*>(body->GetDomain(i)));
  return wires;
}

// The edges of the one-wire body run end to end, from its start.
std::vector<VGTEdge*> EdgesInOrder(VGTBody* body)
{
  VGTListPtrVGTEdge edges;
  VGTRawCollint orientations;
  EXPECT_TRUE(RZQMoBody::GetWireOrderedEdgesWithOrientation(body, edges, orientations));
  return {edges.begin(), edges.end()};
}

bool Near(const VGTMathPoint& a, const VGTMathPoint& b)
{
  return a.DistanceTo(b) < 1e-9;
}

// ---- MakeWireFromEdges, MakeWire from edges, MakeWireFromEdge

TEST_F(WireFixture, FourTopEdgesMakeOneClosedWireOfLengthSixty)
{
  struct Case
  {
    const char* name;
    std::function<VGTBody_var(VGTListPtrVGTEdge&)> make;
    VGTListPtrVGTEdge edges;
  };
  // Out of chain order; MakeWire takes the left edge listed twice once.
  const Case cases[] = {
    {"MakeWireFromEdges", [](VGTListPtrVGTEdge& edges) { return RZQMoWire::MakeWireFromEdges(edges); },
     List({back, front, left, right})},
    {"MakeWire", [&](VGTListPtrVGTEdge& edges) { return RZQMoWire::MakeWire(edges, &context); },
     List({back, front, left, right, left})},
  };
  for (const Case& c : cases)
  {
    const int bodies = Bodies();
    VGTListPtrVGTEdge edges = c.edges;
    VGTBody_var wire = c.make(edges);
    ASSERT_TRUE(wire) << c.name;
    EXPECT_EQ(Bodies(), bodies + 1) << c.name;
    unsigned char closed = 0;
    EXPECT_TRUE(RZQMoBody::IsWire(wire, &closed)) << c.name;
    EXPECT_EQ(closed, 1) << c.name;
    EXPECT_NEAR(RZQMoWire::GetWireLength(wire), 60.0, 1e-9) << c.name;
    EXPECT_EQ(VGTString(wire->GetName()), VGTString("Unknown")) << c.name;
    // The box's own edges, each once, end to end.
    const std::vector<VGTEdge*> run = EdgesInOrder(wire);
    ASSERT_EQ(run.size(), 4u) << c.name;
    for (VGTEdge* edge : {front, right, back, left})
      EXPECT_EQ(std::count(run.begin(), run.end(), edge), 1) << c.name;
    factory->Remove(wire, 0);
  }
}

TEST_F(WireFixture, EdgeListsAreCleanedOfDuplicatesOrRefused)
{
  // MakeWire takes the duplicate out of the caller's list.
  VGTListPtrVGTEdge edges = List({front, right, front});
  VGTBody_var wire = RZQMoWire::MakeWire(edges, &context);
  ASSERT_TRUE(wire);
  EXPECT_EQ(edges.Size(), 2);
  EXPECT_NEAR(RZQMoWire::GetWireLength(wire), 30.0, 1e-9);
  // Two chains apart: MakeWire gives a wire for each, MakeWireFromEdges
  // nothing.
  VGTListPtrVGTEdge apart = List({front, back});
  VGTBody_var two = RZQMoWire::MakeWire(apart, &context);
  ASSERT_TRUE(two);
  EXPECT_EQ(WiresOf(two).size(), 2u);
  factory->Remove(wire, 0);
  factory->Remove(two, 0);

  const std::string before = RZQTestCensus(factory);
  VGTListPtrVGTEdge empty;
  VGTListPtrVGTEdge nullFirst = List({nullptr, front});
  VGTListPtrVGTEdge nullLater = List({front, nullptr, right});
  VGTListPtrVGTEdge chains = List({front, back});
  VGTListPtrVGTEdge twice = List({front, right, front});
  EXPECT_FALSE(RZQMoWire::MakeWireFromEdges(chains));
  EXPECT_EQ(chains.Size(), 2);
  EXPECT_FALSE(RZQMoWire::MakeWireFromEdges(twice));
  EXPECT_EQ(twice.Size(), 3);
  EXPECT_FALSE(RZQMoWire::MakeWireFromEdges(empty));
  EXPECT_FALSE(RZQMoWire::MakeWireFromEdges(nullFirst));
  EXPECT_FALSE(RZQMoWire::MakeWire(empty, &context));
  EXPECT_FALSE(RZQMoWire::MakeWire(nullFirst, &context));
  EXPECT_FALSE(RZQMoWire::MakeWire(nullLater, &context));
  EXPECT_FALSE(RZQMoWire::MakeWire(edges, nullptr));
  EXPECT_FALSE(RZQMoWire::MakeWireFromEdge(nullptr));
  EXPECT_EQ(RZQTestCensus(factory), before);
}

TEST_F(WireFixture, OneEdgeWireHoldsTheEdgeAlongIt)
{
  VGTBody_var wire = RZQMoWire::MakeWireFromEdge(right);
  ASSERT_TRUE(wire);
  ASSERT_EQ(WiresOf(wire).size(), 1u);
  short orientation = 0;
  EXPECT_EQ(WiresOf(wire)[0]->GetCell(1, &orientation), right);
  EXPECT_EQ(orientation, 1);
  EXPECT_NEAR(RZQMoWire::GetWireLength(wire), 20.0, 1e-9);
}

// ---- MakeWire from bodies and from a wire domain

TEST_F(WireFixture, BodiesAssembleAndAWireDomainIsHeldAsItIs)
{
  VGTBody_var first = RZQMoWire::MakeWireFromEdge(front);
  VGTBody_var second = RZQMoWire::MakeWireFromEdge(right);
  VGTListPtrVGTBody bodies;
  bodies.Append(first);
  bodies.Append(second);
  VGTBody_var assembled = RZQMoWire::MakeWire(factory, bodies, &context);
  ASSERT_TRUE(assembled);
  ASSERT_EQ(WiresOf(assembled).size(), 1u);
  EXPECT_NEAR(RZQMoWire::GetWireLength(assembled), 30.0, 1e-9);
  const std::vector<VGTEdge*> run = EdgesInOrder(assembled);
  EXPECT_EQ(std::count(run.begin(), run.end(), front) + std::count(run.begin(), run.end(), right), 2);

  VGTBody_var held = RZQMoWire::MakeWire(WiresOf(assembled)[0]);
  ASSERT_TRUE(held);
  EXPECT_EQ(WiresOf(held), WiresOf(assembled));

  const std::string before = RZQTestCensus(factory);
  VGTListPtrVGTBody none;
  EXPECT_FALSE(RZQMoWire::MakeWire(factory, none, &context));
  EXPECT_FALSE(RZQMoWire::MakeWire(static_cast<VGTWire*>(nullptr)));
  EXPECT_EQ(RZQTestCensus(factory), before);
}

// ---- MakeWireFromCurves

TEST_F(WireFixture, CurvesMakeAWireAlongOrAgainstEach)
{
  // A right triangle (0, 0) - (3, 0) - (3, 4): sides 3, 4 and 5; the
  // hypotenuse made from (0, 0) to (3, 4), so run against it.
  VGTCurve* a = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(3, 0, 0));
  VGTCurve* b = factory->CreateLine(VGTMathPoint(3, 0, 0), VGTMathPoint(3, 4, 0));
  VGTCurve* c = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(3, 4, 0));
  VGTListPtrVGTCurve curves;
  curves.Append(a);
  curves.Append(b);
  curves.Append(c);
  VGTRawCollint orientations;
  orientations.Append(1);
  orientations.Append(1);
  orientations.Append(-1);
  for (bool closedOnly : {false, true})
  {
    VGTBody_var wire = RZQMoWire::MakeWireFromCurves(factory, curves, orientations, &context, closedOnly);
    ASSERT_TRUE(wire) << closedOnly;
    unsigned char closed = 0;
    EXPECT_TRUE(RZQMoBody::IsWire(wire, &closed));
    EXPECT_EQ(closed, 1);
    EXPECT_NEAR(RZQMoWire::GetWireLength(wire), 12.0, 1e-9);
    factory->Remove(wire, 0);
  }

  VGTListPtrVGTCurve open;
  open.Append(a);
  open.Append(b);
  VGTRawCollint two;
  two.Append(1);
  two.Append(1);
  // Open, yet the closed wire is asked for.
  EXPECT_FALSE(RZQMoWire::MakeWireFromCurves(factory, open, two, &context, true));
  EXPECT_TRUE(RZQMoWire::MakeWireFromCurves(factory, open, two, &context, false));
  VGTListPtrVGTCurve withNull;
  withNull.Append(a);
  withNull.Append(nullptr);
  VGTListPtrVGTCurve none;
  VGTRawCollint noOrientations;
  struct Case
  {
    const char* name;
    VGTGeoFactory* factory;
    const VGTListPtrVGTCurve* curves;
    const VGTRawCollint* orientations;
    VGTTopData* context;
  };
  const Case cases[] = {
    {"no factory", nullptr, &curves, &orientations, &context},
    {"no context", factory, &curves, &orientations, nullptr},
    {"no curves", factory, &none, &noOrientations, &context},
    {"a null curve", factory, &withNull, &two, &context},
    {"fewer orientations than curves", factory, &curves, &two, &context},
  };
  const std::string afterOpen = RZQTestCensus(factory);
  for (const Case& k : cases)
  {
    EXPECT_FALSE(RZQMoWire::MakeWireFromCurves(k.factory, *k.curves, *k.orientations, k.context, false)) << k.name;
    EXPECT_EQ(RZQTestCensus(factory), afterOpen) << k.name;
  }
}

// ---- MakeWireRaw

TEST_F(WireFixture, RawWiresOfAFaceFollowItsLoops)
{
  VGTBody* plate = Body(RZQTestPlateWithHole());
  ASSERT_NE(plate, nullptr);
  VGTFace* top = nullptr;
  for (VGTCell* cell : RZQTestCellsOf(plate, 2))
  {
    bool atTop = true;
    for (TopExp_Explorer v(VGTShapeOf(cell), TopAbs_VERTEX); v.More(); v.Next())
      atTop = atTop && BRep_Tool::Pnt(TopoDS::Vertex(v.Current())).Z() > 9.0;
    if (atTop && cell->GetNbDomains() == 2)
      top = static_cast<VGTFace*>(cell);
  }
  ASSERT_NE(top, nullptr);
  VGTBody_var raw = RZQMoWire::MakeWireRaw(top, nullptr);
  ASSERT_TRUE(raw);
  const std::vector<VGTWire*> wires = WiresOf(raw);
  ASSERT_EQ(wires.size(), 2u);
  // Each wire holds its loop's edges, in order, with their orientations.
  for (int l = 1; l <= 2; ++l)
  {
    VGTDomain* loop = top->GetDomain(l);
    ASSERT_EQ(wires[static_cast<std::size_t>(l - 1)]->GetNbCells(), loop->GetNbCells());
    for (int i = 1; i <= loop->GetNbCells(); ++i)
    {
      short inLoop = 0, inWire = 0;
      EXPECT_EQ(wires[static_cast<std::size_t>(l - 1)]->GetCell(i, &inWire), loop->GetCell(i, &inLoop));
      EXPECT_EQ(inWire, inLoop);
    }
  }
  // The square rim, 4 x 100, and the hole's circle of radius 10.
  double length = 0.0;
  for (VGTEdge* edge : RZQTestEdgesOf(raw))
    length += edge->GetLength();
  EXPECT_NEAR(length, 400.0 + 20.0 * kPi, 1e-6);

  EXPECT_FALSE(RZQMoWire::MakeWireRaw(nullptr, nullptr));
}

// ---- MergeWires

TEST_F(WireFixture, WiresMeetingEndToEndMergeIntoOne)
{
  // Sharing the box's vertex at (10, 0, 30); and two segments of separate
  // polylines whose ends meet at (10, 0, 0) on vertices of their own.
  VGTBody_var first = RZQMoWire::MakeWireFromEdge(front);
  VGTBody_var second = RZQMoWire::MakeWireFromEdge(right);
  VGTBody* apartFirst = Body(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Shape());
  VGTBody* apartSecond = Body(BRepBuilderAPI_MakePolygon(gp_Pnt(10, 0, 0), gp_Pnt(10, 5, 0)).Shape());
  struct Case
  {
    const char* name;
    VGTBody* a;
    VGTBody* b;
    double length;
    VGTMathPoint ends[2];
  };
  const Case cases[] = {
    {"on a shared vertex", first, second, 30.0, {VGTMathPoint(0, 0, 30), VGTMathPoint(10, 20, 30)}},
    {"on vertices that coincide", apartFirst, apartSecond, 15.0, {VGTMathPoint(0, 0, 0), VGTMathPoint(10, 5, 0)}},
  };
  for (const Case& c : cases)
  {
    VGTListPtrVGTBody bodies;
    bodies.Append(c.a);
    bodies.Append(c.b);
    VGTVertex* ends[2] = {nullptr, nullptr};
    VGTBody* merged = RZQMoWire::MergeWires(&context, bodies, ends);
    ASSERT_NE(merged, nullptr) << c.name;
    EXPECT_TRUE(RZQMoBody::IsWire(merged)) << c.name;
    EXPECT_NEAR(RZQMoWire::GetWireLength(merged), c.length, 1e-9) << c.name;
    ASSERT_TRUE(ends[0] && ends[1]) << c.name;
    // The two extremities, in the wire's direction.
    const VGTMathPoint p = RZQTestPointOf(ends[0]), q = RZQTestPointOf(ends[1]);
    EXPECT_TRUE((Near(p, c.ends[0]) && Near(q, c.ends[1])) || (Near(p, c.ends[1]) && Near(q, c.ends[0]))) << c.name;
    factory->Remove(merged, 0);
  }

  VGTListPtrVGTBody bodies;
  VGTVertex* ends[2] = {nullptr, nullptr};
  EXPECT_EQ(RZQMoWire::MergeWires(&context, bodies, ends), nullptr);
  bodies.Append(nullptr);
  EXPECT_EQ(RZQMoWire::MergeWires(&context, bodies, ends), nullptr);
  VGTTopData noConfiguration;
  bodies.RemoveAll();
  bodies.Append(first);
  EXPECT_EQ(RZQMoWire::MergeWires(nullptr, bodies, ends), nullptr);
  EXPECT_EQ(RZQMoWire::MergeWires(&noConfiguration, bodies, ends), nullptr);
  // An operator that cannot be made (a removed body in the list) raises the
  // resource error 0x20001 to the caller.
  VGTBody* removed = RZQMoWire::MakeWireFromEdge(back);
  factory->Remove(removed, 0);
  const std::string withoutRemoved = RZQTestCensus(factory);
  bodies.Append(removed);
  unsigned int code = 0;
  std::string where;
  EXPECT_EQ(RZQTestModelerErrorKind([&] {
              try
              {
                RZQMoWire::MergeWires(&context, bodies, ends);
              }
              catch (VGTError* error)
              {
                if (auto* resource = dynamic_cast<VGTResourceError*>(error))
                  code = resource->GetCode();
                where = std::string(error->GetFile()) + ":" + std::to_string(error->GetLine());
                throw;
              }
            }),
            "VGTResourceError");
  EXPECT_EQ(code, 0x20001u);
  EXPECT_EQ(where, "RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoWire:1800");
  EXPECT_EQ(RZQTestCensus(factory), withoutRemoved);
}

// ---- InsertVertex

TEST_F(WireFixture, InsertedVertexCutsAnEdgeAndKeepsTheLength)
{
  VGTListPtrVGTEdge edges = List({front, right, back, left});
  VGTBody_var loop = RZQMoWire::MakeWireFromEdges(edges);
  ASSERT_TRUE(loop);
  VGTMathPoint point(4, 0, 30);
  VGTVertex* vertex = nullptr;
  const std::string census = RZQTestCensus(factory);
  VGTBody_var cut = RZQMoWire::InsertVertex(&context, loop, point, &vertex, false);
  ASSERT_TRUE(cut);
  EXPECT_NE(static_cast<VGTBody*>(cut), static_cast<VGTBody*>(loop));
  EXPECT_EQ(RZQTestCellsOf(cut, 0).size(), RZQTestCellsOf(loop, 0).size() + 1);
  EXPECT_EQ(RZQTestEdgesOf(cut).size(), 5u);
  EXPECT_NEAR(RZQMoWire::GetWireLength(cut), 60.0, 1e-9);
  ASSERT_NE(vertex, nullptr);
  EXPECT_TRUE(Near(RZQTestPointOf(vertex), point));
  // The uncut edges are the box's own; the front one is gone into two.
  const std::vector<VGTEdge*> after = RZQTestEdgesOf(cut);
  for (VGTEdge* edge : {right, back, left})
    EXPECT_EQ(std::count(after.begin(), after.end(), edge), 1);
  EXPECT_EQ(std::count(after.begin(), after.end(), front), 0);
  // The point and the vertex body made for the cut are gone again: without
  // the result, the factory holds what it held.
  VGTBody_var kept = cut;
  cut = VGTBody_var();
  ASSERT_TRUE(factory->Remove(kept, 1));
  EXPECT_EQ(RZQTestCensus(factory), census);

  // At an existing vertex, with the check: the body itself and that vertex.
  VGTMathPoint corner(10, 0, 30.0005);
  VGTVertex* found = nullptr;
  VGTBody_var same = RZQMoWire::InsertVertex(&context, loop, corner, &found, true);
  EXPECT_EQ(static_cast<VGTBody*>(same), static_cast<VGTBody*>(loop));
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(Near(RZQTestPointOf(found), VGTMathPoint(10, 0, 30)));

  // With the check, an edge cut five resolutions from its end is reported
  // as degenerated, and the result stands.
  RZQTestDebugOutput output;
  VGTMathPoint nearEnd(10, 0.005, 30);
  VGTBody_var shortCut = RZQMoWire::InsertVertex(&context, loop, nearEnd, nullptr, true);
  ASSERT_TRUE(shortCut);
  EXPECT_EQ(RZQTestEdgesOf(shortCut).size(), 5u);
  EXPECT_NE(output.Text().find("length>tolerance"), std::string::npos) << output.Text();
  EXPECT_EQ(output.Text().find("verts.Size()==2"), std::string::npos) << output.Text();

  const std::string before = RZQTestCensus(factory);
  EXPECT_FALSE(RZQMoWire::InsertVertex(nullptr, loop, point, nullptr, false));
  EXPECT_FALSE(RZQMoWire::InsertVertex(&context, nullptr, point, nullptr, false));
  EXPECT_EQ(RZQTestCensus(factory), before);
}

// ---- SplitWire

TEST_F(WireFixture, OpenWireSplitsIntoSidesThatAddUpToItsLength)
{
  // front, right, back: 10 + 20 + 10 from (0, 0) round to (0, 20).
  VGTListPtrVGTEdge edges = List({back, front, right});
  VGTBody_var wire = RZQMoWire::MakeWireFromEdges(edges);
  ASSERT_TRUE(wire);
  VGTVertex *start = nullptr, *end = nullptr;
  ASSERT_TRUE(RZQMoWire::GetWireBodyEndVertices(wire, start, end));
  const bool fromFront = Near(RZQTestPointOf(start), VGTMathPoint(0, 0, 30));
  const int bodies = Bodies();

  // (10, 5, 30) lies 5 into the right edge from the front: 15 before it
  // and 25 after it, walking from the front.
  VGTMathPoint point(10, 5, 30);
  double lengths[2] = {0.0, 0.0};
  for (int side : {0, 1})
  {
    int ends[2] = {7, 7};
    VGTBody_var part = RZQMoWire::SplitWire(context, wire, point, side, ends);
    ASSERT_TRUE(part) << side;
    EXPECT_EQ(ends[0], 0);
    EXPECT_EQ(ends[1], 0);
    lengths[side] = RZQMoWire::GetWireLength(part);
    // Only the side is left in the factory: the body of the cut is gone.
    EXPECT_EQ(Bodies(), bodies + 1) << side;
    VGTVertex *a = nullptr, *b = nullptr;
    ASSERT_TRUE(RZQMoWire::GetWireBodyEndVertices(part, a, b));
    const VGTVertex* kept = side == 0 ? a : b;
    EXPECT_EQ(kept, side == 0 ? start : end) << side;
    EXPECT_TRUE(Near(RZQTestPointOf(side == 0 ? b : a), point)) << side;
    factory->Remove(part, 0);
  }
  EXPECT_NEAR(lengths[0] + lengths[1], 40.0, 1e-9);
  EXPECT_NEAR(lengths[0], fromFront ? 15.0 : 25.0, 1e-9);
  EXPECT_NEAR(lengths[1], fromFront ? 25.0 : 15.0, 1e-9);
  // The wire and the box are as they were.
  EXPECT_EQ(RZQTestEdgesOf(wire).size(), 3u);
  EXPECT_NEAR(RZQMoWire::GetWireLength(wire), 40.0, 1e-9);
}

TEST_F(WireFixture, SplitAnswersNothingWhereThereIsNothingToSplit)
{
  VGTListPtrVGTEdge openEdges = List({front, right, back});
  VGTListPtrVGTEdge loopEdges = List({front, right, back, left});
  VGTBody_var open = RZQMoWire::MakeWireFromEdges(openEdges);
  VGTBody_var loop = RZQMoWire::MakeWireFromEdges(loopEdges);
  ASSERT_TRUE(open && loop);
  VGTVertex *start = nullptr, *end = nullptr;
  ASSERT_TRUE(RZQMoWire::GetWireBodyEndVertices(open, start, end));
  const VGTMathPoint s = RZQTestPointOf(start), e = RZQTestPointOf(end);
  // Within twice the resolution (0.002) of an end.
  VGTMathPoint nearStart(s.GetX(), s.GetY(), s.GetZ() + 0.0015);
  VGTMathPoint atEnd = e;
  VGTMathPoint inside(10, 5, 30), away(5, 5, 30);

  struct Case
  {
    const char* name;
    VGTBody* body;
    VGTMathPoint* point;
    int side;
    int ends[2];
  };
  Case cases[] = {
    {"a closed wire", loop, &inside, 0, {0, 0}},
    {"near the start", open, &nearStart, 1, {1, 0}},
    {"at the end", open, &atEnd, 0, {0, 1}},
    {"a point off the wire", open, &away, 0, {0, 0}},
    {"side 2", open, &inside, 2, {0, 0}},
    {"no body", nullptr, &inside, 0, {0, 0}},
    {"a solid", box, &inside, 0, {0, 0}},
  };
  const std::string before = RZQTestCensus(factory);
  for (Case& c : cases)
  {
    int ends[2] = {7, 7};
    EXPECT_FALSE(RZQMoWire::SplitWire(context, c.body, *c.point, c.side, ends)) << c.name;
    EXPECT_EQ(ends[0], c.ends[0]) << c.name;
    EXPECT_EQ(ends[1], c.ends[1]) << c.name;
    EXPECT_EQ(RZQTestCensus(factory), before) << c.name;
  }
}
}  // namespace
