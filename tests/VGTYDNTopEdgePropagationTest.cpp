// The edge-propagation operator on real solids: the tangent chain of an
// edge as a wire body of the input's own edges, in chain order.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTMathPoint.h"
#include "VGTOCCTBridge.h"
#include "VGTRawCollVGTLONG32.h"
#include "VGTVertex.h"
#include "VGTYDNTopEdgePropagation.h"

namespace
{
// Runs the operator; the result body, or null when the run failed (the
// kind of the error goes to `error`).
VGTBody* RunPropagation(VGTGeoFactory* factory, VGTBody* body, VGTEdge* seed,
                        const std::function<void(VGTYDNTopEdgePropagation&)>& settings, std::string* error = nullptr)
{
  VGTYDNTopEdgePropagation* op = VGTYDNCreateTopEdgePropagation(factory, nullptr, body, seed);
  if (!op)
    return nullptr;
  settings(*op);
  const std::string kind = RZQTestModelerErrorKind([&] { op->Run(); });
  if (error)
    *error = kind;
  VGTBody* result = op->GetResult();
  op->Release();
  return result;
}

// The result's one wire: its edges and their orientations, in order.
struct WireEdges
{
  std::vector<VGTEdge*> edges;
  std::vector<short> orientations;
};

WireEdges WireOf(VGTBody* result)
{
  WireEdges wire;
  EXPECT_EQ(result->GetNbDomains(), 1);
  VGTDomain* domain = result->GetDomain(1);
  VGTListPtrVGTCell cells;
  result->GetAllCells(cells, 1);
  for (VGTCell* cell : cells)
  {
    wire.edges.push_back(static_cast<VGTEdge*>(cell));
    wire.orientations.push_back(domain->GetOrientation(cell));
  }
  return wire;
}

// Whether each edge, run the way its orientation says, ends where the next
// one starts (and the last where the first starts, for a closed chain).
bool RunsEndToEnd(const WireEdges& wire, bool closed)
{
  const auto ends = [&](std::size_t i, VGTVertex*& from, VGTVertex*& to) {
    wire.edges[i]->GetVertices(from, to);
    if (wire.orientations[i] == -1)
      std::swap(from, to);
  };
  for (std::size_t i = 0; i + 1 < wire.edges.size() + (closed ? 1 : 0); ++i)
  {
    VGTVertex *from1, *to1, *from2, *to2;
    ends(i, from1, to1);
    ends((i + 1) % wire.edges.size(), from2, to2);
    if (to1 != from2)
      return false;
  }
  return true;
}

const auto Defaults = [](VGTYDNTopEdgePropagation&) {};
}  // namespace

TEST(VGTYDNTopEdgePropagationTest, TangentChainsOfRealSolids)
{
  RZQTestFactory factory;
  // From the straight top edge on y = 0: on the rounded box the 4 lines
  // and 4 arcs of the top loop, all tangent to each other; on the box the
  // seed alone (its corners are square).
  const struct
  {
    const char* name;
    VGTBody* body;
    bool wholeLoop;
  } cases[] = {
    {"rounded box top", VGTMakeBodyFromShape(factory, RZQTestRoundedBox()), true},
    {"box top", VGTMakeBodyFromShape(factory, RZQTestBox()), false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTEdge* seed = RZQTestEdgeAt(c.body, VGTMathPoint(5.0, 0.0, 30.0));
    ASSERT_NE(seed, nullptr);
    const std::set<VGTEdge*> expected = c.wholeLoop ? RZQTestEdgesAtHeight(c.body, 30.0) : std::set<VGTEdge*>{seed};
    VGTBody* result = RunPropagation(factory, c.body, seed, Defaults);
    ASSERT_NE(result, nullptr);
    const WireEdges wire = WireOf(result);
    // The input's own edges, the seed first along itself, end to end.
    EXPECT_EQ(std::set<VGTEdge*>(wire.edges.begin(), wire.edges.end()), expected);
    EXPECT_EQ(wire.edges.size(), expected.size());
    EXPECT_EQ(wire.edges.front(), seed);
    EXPECT_EQ(wire.orientations.front(), 1);
    EXPECT_TRUE(RunsEndToEnd(wire, c.wholeLoop));
    EXPECT_TRUE(result->IsCompleted());
    EXPECT_EQ(result->GetName(), VGTString("Unknown"));
    EXPECT_TRUE(factory->Remove(result, 0));
    for (VGTEdge* edge : expected)
      EXPECT_FALSE(edge->IsNull());
  }
}

TEST(VGTYDNTopEdgePropagationTest, TheFaceSideTurnsTheChain)
{
  RZQTestFactory factory;
  VGTBody* rounded = VGTMakeBodyFromShape(factory, RZQTestRoundedBox());
  std::set<short> seen;
  for (VGTEdge* seed : RZQTestEdgesAtHeight(rounded, 30.0))
  {
    VGTListPtrVGTFace faces;
    VGTRawCollVGTLONG32 sides;
    rounded->GetEdgeFaces(seed, faces, &sides);
    for (int i = 1; i <= faces.Size(); ++i)
    {
      const short side = static_cast<short>(sides[i]);
      seen.insert(side);
      VGTBody* result = RunPropagation(factory, rounded, seed, [&](VGTYDNTopEdgePropagation& op) {
        op.SetFace(faces[i], side);
      });
      ASSERT_NE(result, nullptr);
      const WireEdges wire = WireOf(result);
      ASSERT_EQ(wire.edges.size(), 8u);
      // The seed runs as it runs on its side of the face: first along
      // itself, or last against itself with the chain reversed.
      const std::size_t at = side == 1 ? 0 : wire.edges.size() - 1;
      EXPECT_EQ(wire.edges[at], seed);
      EXPECT_EQ(wire.orientations[at], side);
      EXPECT_TRUE(RunsEndToEnd(wire, true));
      factory->Remove(result, 0);
    }
  }
  EXPECT_EQ(seen, (std::set<short>{-1, 1}));
}

TEST(VGTYDNTopEdgePropagationTest, BadInputAndSettings)
{
  RZQTestFactory factory;
  RZQTestFactory other;
  VGTBody* rounded = VGTMakeBodyFromShape(factory, RZQTestRoundedBox());
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* elsewhere = VGTMakeBodyFromShape(other, RZQTestBox());
  VGTEdge* seed = RZQTestEdgeAt(rounded, VGTMathPoint(5.0, 0.0, 30.0));
  VGTFace* notAround = static_cast<VGTFace*>(RZQTestCellsOf(box, 2)[0]);

  // No operator for missing or mismatched input.
  EXPECT_EQ(VGTYDNCreateTopEdgePropagation(nullptr, nullptr, rounded, seed), nullptr);
  EXPECT_EQ(VGTYDNCreateTopEdgePropagation(factory, nullptr, nullptr, seed), nullptr);
  EXPECT_EQ(VGTYDNCreateTopEdgePropagation(factory, nullptr, rounded, nullptr), nullptr);
  EXPECT_EQ(VGTYDNCreateTopEdgePropagation(factory, nullptr, box, seed), nullptr);
  EXPECT_EQ(VGTYDNCreateTopEdgePropagation(factory, nullptr, elsewhere, RZQTestEdgesOf(elsewhere)[0]), nullptr);

  const std::string before = RZQTestCensus(factory);
  const std::function<void(VGTYDNTopEdgePropagation&)> failing[] = {
    [](VGTYDNTopEdgePropagation& op) { op.SetPropagationType(2); },
    [](VGTYDNTopEdgePropagation& op) { op.SetContinuity(2, 0.01); },
    [](VGTYDNTopEdgePropagation& op) { op.SetContinuity(1, 0.0); },
    [](VGTYDNTopEdgePropagation& op) { op.SetContinuity(1, 2.0); },
    [&](VGTYDNTopEdgePropagation& op) { op.SetFace(notAround, 1); },
    [&](VGTYDNTopEdgePropagation& op) {
      VGTListPtrVGTFace faces;
      VGTRawCollVGTLONG32 sides;
      rounded->GetEdgeFaces(seed, faces, &sides);
      op.SetFace(faces[1], static_cast<short>(-sides[1]));
    },
  };
  for (const auto& settings : failing)
  {
    std::string error;
    EXPECT_EQ(RunPropagation(factory, rounded, seed, settings, &error), nullptr);
    EXPECT_EQ(error, "VGTOperatorError");
    EXPECT_EQ(RZQTestCensus(factory), before);
  }
}
