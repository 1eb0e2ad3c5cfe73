// The assemble operator of wires and the disconnect operator on real
// wires: segments of an L and of a square that share vertices or only meet
// where their ends coincide, and an open polyline cut at a point inside an
// edge. Their journals account for every cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <gp_Pnt.hxx>

#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTGeometricType.h"
#include "VGTIYDNDistanceMinBodyBody.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTTopData.h"
#include "VGTWire.h"
#include "VGTYDNJournal.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNTopAssemble.h"
#include "VGTYDNTopDisconnect.h"

namespace
{
// Builds wire bodies from OCCT polylines, runs the assemble and disconnect operators on them, and
// checks the cells, lengths and journals that come out. The fixture holds the factory and
// configuration; the free helpers Assemble and Disconnect each open a journal of their own, wrap
// it in a context, run one operator and read the journal before letting it go. Tests compare edges
// by pointer where an operator must reuse cells, and by count and length where it may make new
// ones. The refusal tests call the create functions directly, with a context that has no journal.
struct AssemblyFixture : ::testing::Test
{
  RZQTestFactory factory;
  RZQTestConfiguration config;

  VGTBody* Body(const TopoDS_Shape& shape) { return VGTMakeBodyFromShape(factory, shape); }
  VGTBody* Polyline(std::initializer_list<gp_Pnt> points)
  {
    BRepBuilderAPI_MakePolygon polygon;
    for (const gp_Pnt& point : points)
      polygon.Add(point);
    return Body(polygon.Shape());
  }
  // A one-edge wire body on an edge of another body.
  VGTBody* OneEdge(VGTEdge* edge)
  {
    // The new body refers to the edge passed in instead of copying it, so two such bodies made
    // from neighbouring sides meet on the very same vertex cell. The wire is filled and added as a
    // domain before Complete is called.
    VGTBody* body = factory->CreateBody(0, VGTString("Unknown"));
    VGTWire* wire = body->CreateWire();
    wire->AddCell(edge, 1);
    body->AddDomain(wire);
    body->Complete();
    return body;
  }
};

int WireCount(VGTBody* body)
{
  int wires = 0;
  // Domains are numbered from 1, so the loop includes GetNbDomains itself. Domains of other types
  // are passed over.
  for (int i = 1; i <= body->GetNbDomains(); ++i)
    wires += body->GetDomain(i)->IsATypeOf(VGTWireType) ? 1 : 0;
  return wires;
}

double Length(VGTBody* body)
{
  double length = 0.0;
  for (VGTEdge* edge : RZQTestEdgesOf(body))
    length += edge->GetLength();
  return length;
}

// Runs the assemble operator with the option under a journalled context.
VGTBody* Assemble(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, std::vector<VGTBody*> bodies,
                  int option, std::string* accounts = nullptr)
{
  // The journal is handed to the context and also kept here, because the accounts are read from it
  // after the operator has been released.
  VGTYDNJournalList* journal = new VGTYDNJournalList(config);
  VGTTopData context(config, journal);
  VGTListPtrVGTBody list;
  for (VGTBody* body : bodies)
    list.Append(body);
  VGTYDNTopAssemble* assemble = VGTYDNCreateTopAssemble(factory, &context, list);
  // An EXPECT is used because the fatal ASSERT macros only work in functions returning void. The
  // test below it therefore has to keep a null operator from being used.
  EXPECT_NE(assemble, nullptr);
  VGTBody* result = nullptr;
  if (assemble)
  {
    // The option has to be set before Run to have a bearing on the result, and the result is
    // fetched before the operator is released.
    assemble->SetOption(option);
    assemble->Run();
    result = assemble->GetResult(1);
    assemble->Release();
  }
  if (accounts)
    *accounts = RZQTestCheckJournalAccounts(journal, bodies, result);
  // Released only after the accounts have been copied into the caller's string, which stays valid
  // on its own.
  journal->Release();
  return result;
}

TEST_F(AssemblyFixture, EdgesThatShareVerticesChainOnTheirOwnCells)
{
  // The square's four sides as four one-edge bodies, listed out of order.
  VGTBody* square = Body(RZQTestSquareWire());
  const std::vector<VGTEdge*> sides = RZQTestEdgesOf(square);
  ASSERT_EQ(sides.size(), 4u);
  std::vector<VGTBody*> pieces;
  // Sides 2 and 0 come first, then 3 and 1, so the chain cannot be had by simply appending the
  // bodies in list order.
  for (int i : {2, 0, 3, 1})
    pieces.push_back(OneEdge(sides[static_cast<std::size_t>(i)]));
  // The sides share vertex cells, so both options must give the same closed wire; coincidence of
  // separate vertices plays no part here.
  for (int option : {0, 1})
  {
    std::string accounts;
    VGTBody* result = Assemble(factory, config, pieces, option, &accounts);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(accounts, "") << option;
    ASSERT_EQ(WireCount(result), 1) << option;
    EXPECT_TRUE(result->GetDomain(1)->IsClosed()) << option;
    EXPECT_NEAR(Length(result), 40.0, 1e-9);
    std::vector<VGTEdge*> edges = RZQTestEdgesOf(result);
    std::vector<VGTEdge*> expected = sides;
    // The order of edges in the result is not fixed by this test, so both lists are sorted by
    // pointer. Equality then means the result holds exactly the four original edge cells, not
    // copies.
    std::sort(edges.begin(), edges.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(edges, expected) << option;
    // The next option runs on the same pieces, so removing the result must leave the sides it
    // shared with them in place.
    factory->Remove(result, 0);
  }
}

TEST_F(AssemblyFixture, EndsThatOnlyCoincideJoinWithTheOptionAlone)
{
  // (0, 0) - (10, 0) and (10, 0) - (10, 5) - (20, 5): two polylines whose
  // ends meet at (10, 0) on vertices of their own; and a segment far away.
  VGTBody* first = Polyline({gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)});
  VGTBody* second = Polyline({gp_Pnt(10, 0, 0), gp_Pnt(10, 5, 0), gp_Pnt(20, 5, 0)});
  VGTBody* far = Polyline({gp_Pnt(0, 50, 0), gp_Pnt(5, 50, 0)});
  struct Case
  {
    int option;
    std::vector<VGTBody*> bodies;
    int wires;
    double length;
  };
  // The lengths are 10 for the first polyline, 5 + 10 = 15 for the second and 5 for the far
  // segment: 25 without it, 30 with it. Option 0 leaves the two wires apart; option 1 joins them
  // at (10, 0), while the far segment stays a wire of its own.
  const Case cases[] = {
    {0, {first, second}, 2, 25.0},
    {1, {first, second}, 1, 25.0},
    {1, {first, second, far}, 2, 30.0},
  };
  for (const Case& c : cases)
  {
    std::string accounts;
    VGTBody* result = Assemble(factory, config, c.bodies, c.option, &accounts);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(accounts, "") << c.option;
    EXPECT_EQ(WireCount(result), c.wires) << c.option;
    EXPECT_NEAR(Length(result), c.length, 1e-9) << c.option;
    factory->Remove(result, 0);
  }
  // The inputs are as they were.
  EXPECT_EQ(RZQTestEdgesOf(second).size(), 2u);
  EXPECT_NEAR(Length(first), 10.0, 1e-9);
}

TEST_F(AssemblyFixture, AssembleRefusesWhatItCannotJoin)
{
  VGTBody* wire = Body(RZQTestOpenWire());
  VGTBody* box = Body(RZQTestBox());
  VGTBody* removed = Body(RZQTestSquareWire());
  factory->Remove(removed, 0);
  VGTTopData context(config);
  VGTListPtrVGTBody none, withNull, withRemoved;
  withNull.Append(wire);
  withNull.Append(nullptr);
  withRemoved.Append(wire);
  withRemoved.Append(removed);
  EXPECT_EQ(VGTYDNCreateTopAssemble(nullptr, &context, withNull), nullptr);
  EXPECT_EQ(VGTYDNCreateTopAssemble(factory, &context, none), nullptr);
  EXPECT_EQ(VGTYDNCreateTopAssemble(factory, &context, withNull), nullptr);
  EXPECT_EQ(VGTYDNCreateTopAssemble(factory, &context, withRemoved), nullptr);

  // A solid's edges all lie in faces: nothing to join.
  const std::string before = RZQTestCensus(factory);
  VGTListPtrVGTBody solids;
  solids.Append(box);
  VGTYDNTopAssemble* assemble = VGTYDNCreateTopAssemble(factory, &context, solids);
  ASSERT_NE(assemble, nullptr);
  // Options 0 and 1 are used by the tests above; 2 is refused at once, before any run.
  EXPECT_EQ(RZQTestModelerErrorKind([&] { assemble->SetOption(2); }), "VGTOperatorError");
  EXPECT_EQ(RZQTestModelerErrorKind([&] { assemble->Run(); }), "VGTOperatorError");
  EXPECT_EQ(assemble->GetResult(1), nullptr);
  assemble->Release();
  EXPECT_EQ(RZQTestCensus(factory), before);
}

// Cuts the wire body at the point with the disconnect operator under a
// journalled context.
VGTBody* Disconnect(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, VGTBody* wire, const VGTMathPoint& at,
                    RZQTestItemCensus* items = nullptr, std::string* accounts = nullptr)
{
  VGTYDNJournalList* journal = new VGTYDNJournalList(config);
  VGTTopData context(config, journal);
  // The cutting position is given to the operator as a vertex body, built here on a temporary
  // point.
  VGTPoint* point = factory->CreatePoint(at);
  VGTBody* vertex = VGTHQWCreateVertex(factory, &context, point);
  VGTYDNTopDisconnect* disconnect = VGTYDNCreateTopDisconnect(factory, &context, wire, vertex, 0);
  EXPECT_NE(disconnect, nullptr);
  VGTBody* result = nullptr;
  if (disconnect)
  {
    disconnect->Run();
    result = disconnect->GetResult(1);
    disconnect->Release();
  }
  if (items)
    *items = RZQTestCountItems(journal);
  if (accounts)
    *accounts = RZQTestCheckJournalAccounts(journal, {wire}, result);
  journal->Release();
  // The vertex body goes before the point it was built on. Both are removed only after the run and
  // the journal checks, and the result must stand without them.
  factory->Remove(vertex, 0);
  factory->Remove(point, 0);
  return result;
}

TEST_F(AssemblyFixture, DisconnectCutsTheEdgeUnderThePointAndKeepsTheRest)
{
  // (0, 0) - (10, 0) - (10, 20): cut at (10, 5).
  VGTBody* wire = Polyline({gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 20, 0)});
  const std::vector<VGTEdge*> before = RZQTestEdgesOf(wire);
  ASSERT_EQ(before.size(), 2u);
  RZQTestItemCensus items;
  std::string accounts;
  VGTBody* cut = Disconnect(factory, config, wire, VGTMathPoint(10, 5, 0), &items, &accounts);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(accounts, "");
  ASSERT_EQ(WireCount(cut), 1);
  const std::vector<VGTEdge*> after = RZQTestEdgesOf(cut);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_NEAR(Length(cut), 30.0, 1e-9);
  // The first edge is the wire's own; the second is subdivided in two, and
  // one vertex is created at the point.
  const VGTEdge* first = before[0]->GetLength() < 15.0 ? before[0] : before[1];
  EXPECT_EQ(std::count(after.begin(), after.end(), first), 1);
  // Item counts are keyed by journal type and cell dimension: one subdivision of an edge, one
  // creation of a vertex. The cut turns lengths 10 and 20 into 10, 5 and 15, which still add up to
  // 30.
  EXPECT_EQ((items[{VGTYDNJournal::Subdivision, 1}]), 1);
  EXPECT_EQ((items[{VGTYDNJournal::Creation, 0}]), 1);
  EXPECT_NE(RZQTestVertexAt(cut, VGTMathPoint(10, 5, 0)), nullptr);
  // The input keeps its three vertices, so the cut was made in the result and the same wire can
  // serve for the next call.
  EXPECT_EQ(RZQTestCellsOf(wire, 0).size(), 3u);

  // A point off the wire cuts nothing.
  VGTBody* uncut = Disconnect(factory, config, wire, VGTMathPoint(5, 5, 0));
  ASSERT_NE(uncut, nullptr);
  // Compared without sorting: the very same edge cells must come back, in the same order.
  EXPECT_EQ(RZQTestEdgesOf(uncut), before);
}

TEST_F(AssemblyFixture, DisconnectRefusesBodiesItCannotReach)
{
  RZQTestFactory other;
  VGTBody* wire = Body(RZQTestOpenWire());
  VGTBody* elsewhere = VGTMakeBodyFromShape(other, RZQTestOpenWire());
  VGTTopData context(config);
  EXPECT_EQ(VGTYDNCreateTopDisconnect(nullptr, &context, wire, wire, 0), nullptr);
  EXPECT_EQ(VGTYDNCreateTopDisconnect(factory, &context, wire, nullptr, 0), nullptr);
  // The wire to cut belongs to another factory than the one the operator is asked to work in.
  EXPECT_EQ(VGTYDNCreateTopDisconnect(factory, &context, elsewhere, wire, 0), nullptr);
}
}  // namespace
