// Edge propagation on real solids: tangent chains of edges, their cut into
// chains of one convexity, and internal edges reported in journals.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <gp_Pnt.hxx>

#include "../RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoGeometryUtilitiesInternals.h"
#include "RZQMoBody.h"
#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQMoGeometryUtilities.h"
#include "RZQTestContainers.h"
#include "RZQTestFactory.h"
#include "RZQTestJournal.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTListPtrVGTGeometry.h"
#include "VGTMathPoint.h"
#include "VGTOCCTBridge.h"
#include "VGTRawCollVGTLONG32.h"
#include "VGTVertex.h"
#include "VGTYDNJournalItem.h"

namespace
{
// The union of [0, 20] x [0, 10] x [0, 10] and [10, 20] x [-10, 0] x [0, 20]:
// its edges on y = 0, z = 10 are convex for x in [0, 10] (the first box's
// top meets its front) and concave for x in [10, 20] (the top meets the
// second box's back), in line at (10, 0, 10).
TopoDS_Shape StepUnion()
{
  return BRepAlgoAPI_Fuse(BRepPrimAPI_MakeBox(gp_Pnt(0.0, 0.0, 0.0), 20.0, 10.0, 10.0).Shape(),
                          BRepPrimAPI_MakeBox(gp_Pnt(10.0, -10.0, 0.0), 10.0, 10.0, 20.0).Shape())
    .Shape();
}
const VGTMathPoint ConvexMiddle(5.0, 0.0, 10.0);
const VGTMathPoint ConcaveMiddle(15.0, 0.0, 10.0);
// The top line of RZQTestRoundedBox on y = 0, and that on x = 0.
const VGTMathPoint TopFront(5.0, 0.0, 30.0);
const VGTMathPoint TopLeft(0.0, 10.0, 30.0);
// The centre of the box of its flat side x = 0.
const VGTMathPoint SideLeft(0.0, 10.0, 15.0);

// Every test starts and ends with an empty convexity store.
class RZQMoEdgePropagationTest : public ::testing::Test
{
protected:
  void SetUp() override { RZQMoEdge::GetConvexityWithCache(nullptr, nullptr, nullptr); }
  void TearDown() override { RZQMoEdge::GetConvexityWithCache(nullptr, nullptr, nullptr); }
  RZQTestConfiguration config;
  RZQTestFactory factory;
  VGTBody* Make(const TopoDS_Shape& shape) { return VGTMakeBodyFromShape(factory, shape); }
};
}  // namespace

TEST_F(RZQMoEdgePropagationTest, TangentChainOfOneEdge)
{
  VGTBody* rounded = Make(RZQTestRoundedBox());
  VGTBody* box = Make(RZQTestBox());
  VGTEdge* roundedTop = RZQTestEdgeAt(rounded, TopFront);
  VGTEdge* boxTop = RZQTestEdgeAt(box, TopFront);
  ASSERT_TRUE(roundedTop && boxTop);
  const struct
  {
    const char* name;
    VGTBody* body;
    VGTEdge* seed;
    std::set<VGTEdge*> expected;
  } cases[] = {
    // The 4 lines and 4 arcs round the top, the body's own edges.
    {"rounded box", rounded, roundedTop, RZQTestEdgesAtHeight(rounded, 30.0)},
    // Its neighbours meet it at square corners.
    {"box", box, boxTop, {boxTop}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string before = RZQTestCensus(factory);
    VGTListPtrVGTEdge chain;
    RZQMoEdge::Propagate(config, c.seed, c.body, chain, nullptr, 0);
    EXPECT_EQ(RZQTestSetOf(chain), c.expected);
    EXPECT_EQ(chain.Size(), static_cast<int>(c.expected.size()));
    // The helper body is gone, and the input's cells all answer.
    EXPECT_EQ(RZQTestCensus(factory), before);
    EXPECT_TRUE(RZQMoBody::IsValidObject(c.body));
    for (int dimension = 0; dimension <= 3; ++dimension)
      for (VGTCell* cell : RZQTestCellsOf(c.body, dimension))
        EXPECT_FALSE(cell->IsNull());

    // No stop vertex: the same-convexity form keeps the whole chain, the
    // seed first.
    VGTListPtrVGTEdge same = RZQTestListOf<VGTListPtrVGTEdge>({c.seed});
    RZQMoGeometryUtilities::PropagateSameConvexityEdges(config, same, c.body);
    EXPECT_EQ(same[1], c.seed);
    EXPECT_EQ(RZQTestSetOf(same), c.expected);
    EXPECT_EQ(same.Size(), static_cast<int>(c.expected.size()));
  }
}

TEST_F(RZQMoEdgePropagationTest, TheResultBodyGoesToTheCaller)
{
  VGTBody* rounded = Make(RZQTestRoundedBox());
  VGTEdge* seed = RZQTestEdgeAt(rounded, TopFront);
  const std::string before = RZQTestCensus(factory);
  VGTBody* result = rounded;  // overwritten
  VGTListPtrVGTEdge chain;
  RZQMoEdge::Propagate(config, seed, rounded, chain, &result, 0);
  ASSERT_NE(result, nullptr);
  // A wire of the chain's edges, in the order handed back.
  VGTListPtrVGTCell held;
  result->GetAllCells(held, 1);
  EXPECT_EQ(held.Size(), 8);
  for (int i = 1; i <= held.Size() && i <= chain.Size(); ++i)
    EXPECT_EQ(held[i], chain[i]);
  EXPECT_NE(RZQTestCensus(factory), before);
  EXPECT_TRUE(factory->Remove(result, 0));
  EXPECT_EQ(RZQTestCensus(factory), before);
  for (VGTEdge* edge : chain)
    EXPECT_FALSE(edge->IsNull());

  // Bad input: nothing at all without a configuration, else the seed alone.
  VGTBody* box = Make(RZQTestBox());
  const struct
  {
    const char* name;
    VGTSoftwareConfiguration* config;
    VGTEdge* seed;
    VGTBody* body;
    std::vector<VGTEdge*> expected;
  } cases[] = {
    {"no configuration", nullptr, seed, rounded, {}},
    {"no body", config, seed, nullptr, {seed}},
    {"edge of another body", config, seed, box, {seed}},
    {"no edge", config, nullptr, rounded, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTListPtrVGTEdge edges;
    VGTBody* out = rounded;
    RZQMoEdge::Propagate(c.config, c.seed, c.body, edges, &out, 0);
    EXPECT_EQ(RZQTestVectorOf(edges), c.expected);
    EXPECT_EQ(out, c.config ? nullptr : rounded);
  }
}

TEST_F(RZQMoEdgePropagationTest, ALaminarEdgeIsTakenOnTheSideItHas)
{
  // The sheet of the rounded box's side x = 0: its edges are laminar, each
  // with the face on one side only.
  VGTBody* rounded = Make(RZQTestRoundedBox());
  VGTBody* sheet = RZQMoFace::MakeSheet(RZQTestFaceAt(rounded, SideLeft));
  ASSERT_NE(sheet, nullptr);
  std::set<short> seen;
  for (VGTEdge* edge : RZQTestEdgesOf(sheet))
  {
    VGTListPtrVGTFace faces;
    VGTRawCollVGTLONG32 sides;
    sheet->GetEdgeFaces(edge, faces, &sides);
    ASSERT_EQ(faces.Size(), 1);
    const short onSide = static_cast<short>(sides[1]);
    seen.insert(onSide);
    // The face on side 1 is always taken; on side -1 only without
    // side1Only, and the chain then runs the way the edge runs on it.
    for (unsigned char side1Only : {0, 1})
    {
      SCOPED_TRACE(std::to_string(onSide) + (side1Only ? " side 1 only" : ""));
      VGTBody* result = nullptr;
      VGTListPtrVGTEdge chain;
      RZQMoEdge::Propagate(config, edge, sheet, chain, &result, side1Only);
      ASSERT_NE(result, nullptr);
      const short expected = onSide == -1 && side1Only ? 1 : onSide;
      EXPECT_EQ(result->GetDomain(1)->GetOrientation(edge), expected);
      factory->Remove(result, 0);
    }
  }
  EXPECT_EQ(seen, (std::set<short>{-1, 1}));
  factory->Remove(sheet, 0);
}

TEST_F(RZQMoEdgePropagationTest, ListFormsKeepTheCallersEdges)
{
  VGTBody* rounded = Make(RZQTestRoundedBox());
  VGTEdge* top = RZQTestEdgeAt(rounded, TopFront);
  // A tangent line where a flat side meets a round: square to the top and
  // bottom edges at its ends, so its chain is itself.
  VGTEdge* vertical = RZQTestEdgeAt(rounded, VGTMathPoint(2.0, 0.0, 15.0));
  ASSERT_TRUE(top && vertical);
  const std::set<VGTEdge*> loop = RZQTestEdgesAtHeight(rounded, 30.0);

  std::set<VGTEdge*> reached = loop;
  reached.insert(vertical);
  const struct
  {
    bool sameConvexity;
    std::vector<VGTEdge*> first;  // the list's first entries afterwards
    int size;
  } cases[] = {
    // The caller's four entries first, as given, then the 7 edges found.
    {false, {vertical, top, nullptr, top}, 11},
    // The smooth line (code 0) meets the convex loop at a stop vertex: the
    // list becomes the chains of its seeds, the line's and the loop's,
    // without the null entry and the second listing.
    {true, {vertical, top}, 9},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.sameConvexity);
    VGTListPtrVGTEdge edges = RZQTestListOf<VGTListPtrVGTEdge>({vertical, top, nullptr, top});
    RZQMoEdge::Propagate(config, edges, rounded, c.sameConvexity);
    ASSERT_EQ(edges.Size(), c.size);
    EXPECT_EQ(std::vector<VGTEdge*>(edges.begin(), edges.begin() + static_cast<long>(c.first.size())), c.first);
    std::set<VGTEdge*> expected = reached;
    if (!c.sameConvexity)
      expected.insert(nullptr);
    EXPECT_EQ(RZQTestSetOf(edges), expected);
  }
}

TEST_F(RZQMoEdgePropagationTest, SeveralBodies)
{
  // The sheet of the side x = 0 shares the rounded box's edges; in it, the
  // top line on x = 0 meets only the sheet's square corners.
  VGTBody* rounded = Make(RZQTestRoundedBox());
  VGTBody* box = Make(RZQTestBox());
  VGTEdge* top = RZQTestEdgeAt(rounded, TopLeft);
  VGTEdge* stranger = RZQTestEdgeAt(box, TopFront);
  ASSERT_TRUE(top && stranger);
  VGTBody* sheet = RZQMoFace::MakeSheet(RZQTestFaceAt(rounded, SideLeft));
  ASSERT_TRUE(sheet && sheet->Contains(top));
  std::set<VGTEdge*> loop = RZQTestEdgesAtHeight(rounded, 30.0);
  loop.insert(stranger);

  const struct
  {
    const char* name;
    VGTListPtrVGTBody bodies;
    std::set<VGTEdge*> expected;
  } cases[] = {
    // Handled for the first body that holds it.
    {"sheet first", RZQTestListOf<VGTListPtrVGTBody>({sheet, rounded}), {stranger, top}},
    {"solid first", RZQTestListOf<VGTListPtrVGTBody>({nullptr, rounded, sheet}), loop},
    {"no bodies", VGTListPtrVGTBody(), {stranger, top}},
  };
  for (const auto& c : cases)
    for (bool sameConvexity : {false, true})
    {
      SCOPED_TRACE(std::string(c.name) + (sameConvexity ? ", same convexity" : ""));
      VGTListPtrVGTBody bodies = c.bodies;
      VGTListPtrVGTEdge edges = RZQTestListOf<VGTListPtrVGTEdge>({stranger, top});
      RZQMoEdge::Propagate(config, edges, bodies, sameConvexity);
      ASSERT_GE(edges.Size(), 2);
      EXPECT_EQ(edges[1], stranger);  // of no listed body: kept, not grown
      EXPECT_EQ(edges[2], top);
      EXPECT_EQ(RZQTestSetOf(edges), c.expected);
      EXPECT_EQ(edges.Size(), static_cast<int>(c.expected.size()));
    }
  factory->Remove(sheet, 0);
}

TEST_F(RZQMoEdgePropagationTest, ChainsStopWhereTheConvexityChanges)
{
  VGTBody* body = Make(StepUnion());
  VGTEdge* convex = RZQTestEdgeAt(body, ConvexMiddle);
  VGTEdge* concave = RZQTestEdgeAt(body, ConcaveMiddle);
  ASSERT_TRUE(convex && concave);
  ASSERT_EQ(RZQMoEdge::GetConvexity(convex, body, config), 1);
  ASSERT_EQ(RZQMoEdge::GetConvexity(concave, body, config), -1);

  // The tangent chain holds both.
  VGTListPtrVGTEdge grown = RZQTestListOf<VGTListPtrVGTEdge>({convex});
  RZQMoEdge::Propagate(config, grown, body);
  EXPECT_EQ(RZQTestVectorOf(grown), (std::vector<VGTEdge*>{convex, concave}));

  const struct
  {
    const char* name;
    std::vector<VGTEdge*> seeds;
    std::vector<VGTEdge*> expected;
  } cases[] = {
    // The chain of the convex edge ends at the stop vertex; the concave
    // edge, which no seed reaches, is dropped.
    {"convex seed", {convex}, {convex}},
    {"concave seed", {concave}, {concave}},
    // Two one-edge chains, in the order of their seeds.
    {"both seeds", {concave, convex}, {concave, convex}},
    // A null seed starts nothing; a seed twice gives its chain once.
    {"null and twice", {nullptr, convex, convex}, {convex}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTListPtrVGTEdge edges;
    for (VGTEdge* edge : c.seeds)
      edges.Append(edge);
    RZQMoEdge::Propagate(config, edges, body, true);
    EXPECT_EQ(RZQTestVectorOf(edges), c.expected);
  }

  // Over a list of bodies the chains are appended after the caller's edges
  // and the list made unique.
  VGTListPtrVGTBody bodies = RZQTestListOf<VGTListPtrVGTBody>({body});
  VGTListPtrVGTEdge edges = RZQTestListOf<VGTListPtrVGTEdge>({convex});
  RZQMoGeometryUtilities::PropagateSameConvexityEdges(config, edges, bodies);
  EXPECT_EQ(RZQTestVectorOf(edges), (std::vector<VGTEdge*>{convex}));

  // Without a configuration nothing grows: the list stays as it is.
  VGTListPtrVGTEdge kept = RZQTestListOf<VGTListPtrVGTEdge>({concave, convex});
  RZQMoGeometryUtilities::PropagateSameConvexityEdges(nullptr, kept, body);
  EXPECT_EQ(RZQTestVectorOf(kept), (std::vector<VGTEdge*>{concave, convex}));
}

TEST_F(RZQMoEdgePropagationTest, MixedConvexityAtAVertex)
{
  VGTBody* body = Make(StepUnion());
  VGTBody* box = Make(RZQTestBox());
  // At (10, 0, 10) of the union meet two convex edges (the convex edge on
  // y = 0, the second box's upright edge above) and two concave ones.
  VGTVertex* step = RZQTestVertexAt(body, VGTMathPoint(10.0, 0.0, 10.0));
  VGTVertex* corner = RZQTestVertexAt(box, VGTMathPoint(0.0, 0.0, 0.0));
  ASSERT_TRUE(step && corner);
  VGTListPtrVGTEdge convex, concave;
  {
    VGTListPtrVGTEdge around;
    body->GetVertexEdges(step, around);
    for (VGTEdge* edge : around)
    {
      const int code = RZQMoEdge::GetConvexity(edge, body, config);
      (code == 1 ? convex : concave).Append(edge);
    }
  }
  ASSERT_EQ(convex.Size(), 2);
  ASSERT_EQ(concave.Size(), 2);
  VGTListPtrVGTEdge cornerEdges;
  box->GetVertexEdges(corner, cornerEdges);
  ASSERT_EQ(cornerEdges.Size(), 3);

  const struct
  {
    const char* name;
    VGTVertex* vertex;
    VGTBody* body;
    std::vector<VGTEdge*> listed;
    bool mixed;
  } cases[] = {
    {"1, 1, -1", step, body, {convex[1], convex[2], concave[1]}, true},
    {"-1, 1, 1", step, body, {concave[1], convex[1], convex[2]}, true},
    {"1, -1, 1", step, body, {convex[2], concave[1], convex[1]}, true},
    {"1, 1", step, body, {convex[1], convex[2]}, false},
    {"-1, -1", step, body, {concave[1], concave[2]}, false},
    {"1, 1, 1", corner, box, {cornerEdges[1], cornerEdges[2], cornerEdges[3]}, false},
    // Only the listed edges at the vertex count.
    {"one at the vertex", step, body, {convex[1], RZQTestEdgeAt(body, VGTMathPoint(0.0, 5.0, 10.0))}, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTListPtrVGTEdge listed;
    for (VGTEdge* edge : c.listed)
      listed.Append(edge);
    EXPECT_EQ(RZQMoGeometryUtilitiesInternals::HasMixedConvexityAtVertex(config, c.vertex, listed, c.body), c.mixed);
  }
}

TEST_F(RZQMoEdgePropagationTest, OneConnectedChain)
{
  // The four top edges of a box, a closed square: 1 (y = 0), 2 (x = 10),
  // 3 (y = 20), 4 (x = 0), found by their mid points.
  VGTBody* box = Make(RZQTestBox());
  VGTEdge* e1 = RZQTestEdgeAt(box, VGTMathPoint(5.0, 0.0, 30.0));
  VGTEdge* e2 = RZQTestEdgeAt(box, VGTMathPoint(10.0, 10.0, 30.0));
  VGTEdge* e3 = RZQTestEdgeAt(box, VGTMathPoint(5.0, 20.0, 30.0));
  VGTEdge* e4 = RZQTestEdgeAt(box, VGTMathPoint(0.0, 10.0, 30.0));
  VGTVertex* v10 = RZQTestVertexAt(box, VGTMathPoint(10.0, 0.0, 30.0));   // e1, e2
  VGTVertex* v1020 = RZQTestVertexAt(box, VGTMathPoint(10.0, 20.0, 30.0));  // e2, e3
  VGTVertex* v00 = RZQTestVertexAt(box, VGTMathPoint(0.0, 0.0, 30.0));    // e4, e1
  ASSERT_TRUE(e1 && e2 && e3 && e4 && v10 && v1020 && v00);

  const struct
  {
    const char* name;
    std::vector<VGTEdge*> edges;
    std::vector<VGTVertex*> stops;
    std::vector<VGTEdge*> chain;  // on entry
    bool answer;
    std::vector<VGTEdge*> chainAfter;
    std::vector<VGTEdge*> edgesAfter;
  } cases[] = {
    // No stop vertex: the chain grows by connection, the list stays.
    {"no stops, empty chain", {e1, e2}, {}, {}, false, {}, {e1, e2}},
    {"no stops", {e2, e3}, {}, {e1}, false, {e1, e2, e3}, {e2, e3}},
    // A single candidate moves into the chain, whatever its ends.
    {"single candidate", {e1}, {v10, v00}, {}, false, {e1}, {}},
    // From e1 the end at (10, 0) is a stop: the chain goes the other way,
    // through e4 and e3, and stops at (10, 20); e2 stays.
    {"stops both ways", {e1, e2, e3, e4}, {v10, v1020}, {}, true, {e1, e4, e3}, {e2}},
    // A null seed: false, nothing changed.
    {"null seed", {nullptr, e1}, {v10}, {}, false, {}, {nullptr, e1}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTListPtrVGTEdge edges, chain;
    VGTListPtrVGTVertex stops;
    for (VGTEdge* edge : c.edges)
      edges.Append(edge);
    for (VGTVertex* vertex : c.stops)
      stops.Append(vertex);
    for (VGTEdge* edge : c.chain)
      chain.Append(edge);
    EXPECT_EQ(RZQMoGeometryUtilitiesInternals::GetOneConnected(edges, stops, chain), c.answer);
    EXPECT_EQ(RZQTestVectorOf(chain), c.chainAfter);
    EXPECT_EQ(RZQTestVectorOf(edges), c.edgesAfter);
  }
}

TEST_F(RZQMoEdgePropagationTest, InternalEdgesInAJournal)
{
  VGTBody* box = Make(RZQTestBox());
  VGTListPtrVGTCell cells = RZQTestListOf<VGTListPtrVGTCell>({nullptr, RZQTestCellsOf(box, 2)[0]});
  for (VGTEdge* edge : RZQTestEdgesOf(box))
    cells.Append(edge);
  RZQTestJournal journal;
  EXPECT_EQ(RZQMoEdge::ReportInternalEdges(*journal.list, box, cells), 1);
  // One modification per edge: its two faces, then the edge.
  ASSERT_EQ(journal->GetNumberOfReports(), 12);
  for (int i = 1; i <= 12; ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    ASSERT_NE(item, nullptr);
    VGTEdge* edge = RZQTestEdgesOf(box)[static_cast<std::size_t>(i - 1)];
    VGTListPtrVGTFace faces;
    box->GetEdgeFaces(edge, faces);
    EXPECT_EQ(item->GetType(), VGTYDNJournal::Modification);
    EXPECT_EQ(item->GetFirstObjs(), RZQTestListOf<VGTListPtrVGTGeometry>({faces[1], faces[2]}));
    EXPECT_EQ(item->GetLastObjs(), RZQTestListOf<VGTListPtrVGTGeometry>({edge}));
    EXPECT_EQ(item->GetAssociatedInfo(), nullptr);
  }

  // A laminar edge and a face: nothing reported, true.
  VGTBody* sheet = RZQMoFace::MakeSheet(static_cast<VGTFace*>(RZQTestCellsOf(box, 2)[0]));
  RZQTestJournal quiet;
  const VGTListPtrVGTCell laminar = RZQTestListOf<VGTListPtrVGTCell>({RZQTestEdgesOf(sheet)[0], RZQTestCellsOf(sheet, 2)[0]});
  EXPECT_EQ(RZQMoEdge::ReportInternalEdges(*quiet.list, sheet, laminar), 1);
  EXPECT_EQ(quiet->GetNumberOfReports(), 0);

  // No body, or a body without edges: false.
  VGTBody* empty = factory->CreateBody(0, VGTString("empty"));
  empty->Complete();
  EXPECT_EQ(RZQMoEdge::ReportInternalEdges(*quiet.list, nullptr, cells), 0);
  EXPECT_EQ(RZQMoEdge::ReportInternalEdges(*quiet.list, empty, cells), 0);
  EXPECT_EQ(quiet->GetNumberOfReports(), 0);
  factory->Remove(sheet, 0);
}
