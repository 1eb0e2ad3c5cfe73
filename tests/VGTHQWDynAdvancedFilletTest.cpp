// The advanced fillet and chamfer operators on real solids: what they
// make, the journals they write (blend faces created from the two faces of
// their edge, corners from their vertex, nothing false about kept cells),
// and their failures, which name the edges OCCT could not blend and leave
// the input, the factory and the journal as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>

#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTDynFilletRibbon.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTHQWDynAdvancedChamfer.h"
#include "VGTHQWDynAdvancedFillet.h"
#include "VGTMathConstants.h"
#include "VGTMathPoint.h"
#include "VGTOCCTBridge.h"
#include "VGTSurface.h"
#include "VGTTopData.h"
#include "VGTVertex.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
// A 10-cube at the origin in a factory, with a context whose journal the
// operators write.
struct Cube
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTBody* body;
  VGTYDNJournalList* journal = new VGTYDNJournalList;
  VGTTopData context;
  Cube() : body(VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10, 10, 10).Shape())), context(config, journal) {}
  ~Cube() { journal->Release(); }

  VGTEdge* EdgeBetween(const VGTMathPoint& a, const VGTMathPoint& b) const { return RZQTestEdgeBetween(body, a, b); }
  VGTListPtrVGTEdge AllEdges() const
  {
    VGTListPtrVGTEdge edges;
    for (VGTEdge* edge : RZQTestEdgesOf(body))
      edges.Append(edge);
    return edges;
  }
};

// Runs the operator and releases it: its result, or null when the run
// raised an error, whose message goes to `message`.
template <class Operator>
VGTBody* RunAndRelease(Operator* op, std::string* message)
{
  VGTBody* result = nullptr;
  try
  {
    op->Run();
    result = op->GetResult();
  }
  catch (VGTError* error)
  {
    if (message)
      *message = error->GetNLSMessage().CastToCharPtr();
    Flush(error);
  }
  op->Release();
  return result;
}

// Fillets the edges at one radius.
VGTBody* Fillet(Cube& cube, const VGTListPtrVGTEdge& edges, double radius, std::string* message = nullptr)
{
  VGTHQWDynAdvancedFillet* op = VGTHQWCreateDynAdvancedFillet(cube.factory, &cube.context, cube.body);
  VGTListPtrVGTDynFilletRadius radii;
  VGTDynFilletRadius point(radius);
  radii.Append(&point);
  const VGTDynEdgeFilletRibbon ribbon(edges, radii, 1, VGTListPtrVGTEdge(), 0);
  op->AddRibbon(&ribbon);
  return RunAndRelease(op, message);
}

VGTBody* Chamfer(Cube& cube, const VGTDynChamferRibbon& ribbon, std::string* message = nullptr)
{
  VGTHQWDynAdvancedChamfer* op = VGTHQWCreateDynAdvancedChamfer(cube.factory, &cube.context, cube.body);
  op->AddRibbon(&ribbon);
  return RunAndRelease(op, message);
}

// The creation items of the journal whose one new object is a face.
std::vector<VGTYDNJournalItem*> FaceCreations(VGTYDNJournalList* journal)
{
  std::vector<VGTYDNJournalItem*> items;
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    if (item && item->GetType() == VGTYDNJournal::Creation && item->GetLastObjs().Size() == 1 &&
        item->GetLastObjs()[1]->IsATypeOf(VGTFaceType))
      items.push_back(item);
  }
  return items;
}

int CountItems(VGTYDNJournalList* journal, VGTYDNJournal::Type type)
{
  int count = 0;
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    count += item && item->GetType() == type ? 1 : 0;
  }
  return count;
}
}  // namespace

// One edge at radius 2: the blend is a quarter cylinder of radius 2 and
// length 10, of area pi x 2 / 2 x 10; the solid loses (4 - pi) x 10.
TEST(VGTHQWDynAdvancedFillet, OneEdgeGivesAQuarterCylinderMadeFromItsTwoFaces)
{
  Cube cube;
  VGTEdge* edge = cube.EdgeBetween({0, 0, 10}, {10, 0, 10});
  VGTListPtrVGTEdge edges;
  edges.Append(edge);
  VGTListPtrVGTFace around;
  cube.body->GetEdgeFaces(edge, around);
  VGTBody* result = Fillet(cube, edges, 2.0);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(RZQTestCellsOf(result, 2).size(), 7u);
  EXPECT_NEAR(RZQTestVolume(result), 1000.0 - (4.0 - VGTPI) * 10.0, 1e-6);

  const std::vector<VGTYDNJournalItem*> created = FaceCreations(cube.journal);
  ASSERT_EQ(created.size(), 1u);
  auto* blend = static_cast<VGTFace*>(created[0]->GetLastObjs()[1]);
  EXPECT_TRUE(blend->GetSurface()->IsATypeOf(VGTCylinderType));
  EXPECT_NEAR(blend->GetArea(), 10.0 * VGTPI, 1e-6);
  const VGTListPtrVGTGeometry& firsts = created[0]->GetFirstObjs();
  ASSERT_EQ(firsts.Size(), 2);
  EXPECT_TRUE(around.Locate(static_cast<VGTFace*>(firsts[1])));
  EXPECT_TRUE(around.Locate(static_cast<VGTFace*>(firsts[2])));
  // The edge's two faces and the two end faces that the round cuts into
  // are trimmed, the bottom and the back kept; the edge and its two
  // vertices go, the four edges at them are trimmed; the other seven edges
  // and six vertices, most of which OCCT reports deleted, are kept.
  EXPECT_EQ(CountItems(cube.journal, VGTYDNJournal::Keep), 2 + 7 + 6);
  EXPECT_EQ(CountItems(cube.journal, VGTYDNJournal::Modification), 4 + 4 + 1);
  EXPECT_EQ(CountItems(cube.journal, VGTYDNJournal::Deletion), 1 + 2);
  EXPECT_TRUE(result->Contains(cube.EdgeBetween({0, 10, 0}, {10, 10, 0})));
  EXPECT_TRUE(cube.body->Contains(edge)) << "the input stays as it was";
}

// The twelve edges of the cube at radius 1: twelve edge blends, each made
// from its two faces, and eight corners, each made from its vertex.
TEST(VGTHQWDynAdvancedFillet, AllEdgesGiveEdgeBlendsAndCornerBlends)
{
  Cube cube;
  VGTBody* result = Fillet(cube, cube.AllEdges(), 1.0);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(RZQTestCellsOf(result, 2).size(), 26u);
  int fromFaces = 0, fromVertices = 0;
  for (VGTYDNJournalItem* item : FaceCreations(cube.journal))
  {
    const VGTListPtrVGTGeometry& firsts = item->GetFirstObjs();
    if (firsts.Size() == 2 && firsts[1]->IsATypeOf(VGTFaceType) && firsts[2]->IsATypeOf(VGTFaceType))
      ++fromFaces;
    else if (firsts.Size() == 1 && firsts[1]->IsATypeOf(VGTVertexType))
      ++fromVertices;
  }
  EXPECT_EQ(fromFaces, 12);
  EXPECT_EQ(fromVertices, 8);
}

// Two distances of 1 take a prism of 1 x 1 / 2 x 10 off the cube.
TEST(VGTHQWDynAdvancedChamfer, TwoDistancesAndDistanceAngle)
{
  struct Case
  {
    const char* name;
    int type;
    double first;
    double second;
    double removed;
  };
  const Case cases[] = {
    {"distances 1 and 1", VGTDynChamferRibbon::TwoDistances, 1.0, 1.0, 5.0},
    {"distances 1 and 2", VGTDynChamferRibbon::TwoDistances, 1.0, 2.0, 10.0},
    // A distance of 2 and 45 degrees: a right isosceles triangle of legs 2.
    {"distance 2, 45 degrees", VGTDynChamferRibbon::DistanceAngle, 2.0, 45.0, 20.0},
  };
  for (const Case& c : cases)
  {
    Cube cube;
    VGTListPtrVGTEdge edges;
    edges.Append(cube.EdgeBetween({0, 0, 10}, {10, 0, 10}));
    const VGTDynChamferRibbon ribbon(edges, VGTListPtrVGTFace(), c.type, c.first, c.second, 1);
    VGTBody* result = Chamfer(cube, ribbon);
    ASSERT_NE(result, nullptr) << c.name;
    EXPECT_EQ(RZQTestCellsOf(result, 2).size(), 7u) << c.name;
    EXPECT_NEAR(RZQTestVolume(result), 1000.0 - c.removed, 1e-6) << c.name;
    const std::vector<VGTYDNJournalItem*> created = FaceCreations(cube.journal);
    ASSERT_EQ(created.size(), 1u) << c.name;
    EXPECT_EQ(created[0]->GetFirstObjs().Size(), 2) << c.name;
  }
}

// The reference face carries the first distance: 1 on the top face and 2
// on the front face leaves the top's edge at y = 1, the front's at z = 8.
TEST(VGTHQWDynAdvancedChamfer, TheReferenceFaceTakesTheFirstDistance)
{
  Cube cube;
  VGTListPtrVGTEdge edges;
  edges.Append(cube.EdgeBetween({0, 0, 10}, {10, 0, 10}));
  VGTListPtrVGTFace faces;
  faces.Append(RZQTestFaceAt(cube.body, {5, 5, 10}));
  const VGTDynChamferRibbon ribbon(edges, faces, VGTDynChamferRibbon::TwoDistances, 1.0, 2.0, 1);
  VGTBody* result = Chamfer(cube, ribbon);
  ASSERT_NE(result, nullptr);
  EXPECT_NE(RZQTestVertexAt(result, {0, 1, 10}), nullptr);
  EXPECT_NE(RZQTestVertexAt(result, {0, 0, 8}), nullptr);
}

// A radius of 11 on an edge of a 10-cube cannot be blended: the error
// names the edge by its tag; the input, the factory and the journal stay
// as they were.
TEST(VGTHQWDynAdvancedFillet, FailureNamesTheEdgeAndLeavesEverythingAsItWas)
{
  Cube cube;
  VGTEdge* edge = cube.EdgeBetween({0, 0, 10}, {10, 0, 10});
  VGTListPtrVGTEdge edges;
  edges.Append(edge);
  const std::string before = RZQTestCensus(cube.factory);
  std::string message;
  EXPECT_EQ(Fillet(cube, edges, 11.0, &message), nullptr);
  EXPECT_NE(message.find("edge " + std::to_string(edge->GetTag()) + " "), std::string::npos) << message;
  EXPECT_EQ(RZQTestCensus(cube.factory), before);
  EXPECT_EQ(cube.journal->GetNumberOfReports(), 0);
  EXPECT_NEAR(RZQTestVolume(cube.body), 1000.0, 1e-9);
  EXPECT_EQ(RZQTestCellsOf(cube.body, 2).size(), 6u);
}

TEST(VGTHQWDynAdvancedFillet, RibbonsOutsideWhatThisModelerBlendsAreRefused)
{
  Cube cube;
  Cube other;
  VGTListPtrVGTEdge mine, foreign, none;
  mine.Append(cube.EdgeBetween({0, 0, 10}, {10, 0, 10}));
  foreign.Append(other.EdgeBetween({0, 0, 10}, {10, 0, 10}));
  const double half = 0.5;
  VGTDynFilletRadius one(1.0), two(2.0), atHalf(1.0, mine[1], &half);
  struct Case
  {
    const char* name;
    const VGTListPtrVGTEdge* edges;
    std::vector<VGTDynFilletRadius*> radii;
    const char* says;
  };
  const Case cases[] = {
    {"no edge", &none, {&one}, "no edge"},
    {"no radius point", &mine, {}, "no radius point"},
    {"radius at a ratio", &mine, {&one, &atHalf}, "variable radius"},
    {"two radii", &mine, {&one, &two}, "variable radius"},
    {"edge of another body", &foreign, {&one}, "not an edge of the body"},
  };
  for (const Case& c : cases)
  {
    VGTListPtrVGTDynFilletRadius radii;
    for (VGTDynFilletRadius* point : c.radii)
      radii.Append(point);
    const VGTDynEdgeFilletRibbon ribbon(*c.edges, radii, 1, none, 0);
    VGTHQWDynAdvancedFillet* op = VGTHQWCreateDynAdvancedFillet(cube.factory, &cube.context, cube.body);
    op->AddRibbon(&ribbon);
    std::string message;
    EXPECT_EQ(RunAndRelease(op, &message), nullptr) << c.name;
    EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
  }
  VGTHQWDynAdvancedFillet* empty = VGTHQWCreateDynAdvancedFillet(cube.factory, &cube.context, cube.body);
  EXPECT_FALSE(RZQTestModelerErrorKind([&] { empty->Run(); }).empty()) << "no ribbon";
  empty->Release();
  EXPECT_EQ(VGTHQWCreateDynAdvancedFillet(cube.factory, nullptr, nullptr), nullptr);
  EXPECT_EQ(VGTHQWCreateDynAdvancedChamfer(nullptr, nullptr, cube.body), nullptr);
}

TEST(VGTHQWDynAdvancedChamfer, BadRibbonsAreRefused)
{
  Cube cube;
  VGTListPtrVGTEdge edges;
  edges.Append(cube.EdgeBetween({0, 0, 10}, {10, 0, 10}));
  VGTListPtrVGTFace wrong;
  wrong.Append(RZQTestFaceAt(cube.body, {5, 5, 0}));
  struct Case
  {
    const char* name;
    VGTListPtrVGTFace faces;
    int type;
    double first;
    double second;
    const char* says;
  };
  const Case cases[] = {
    {"hold-line type", {}, 8, 1.0, 1.0, "not one of the plain chamfers"},
    {"zero distance", {}, VGTDynChamferRibbon::TwoDistances, 0.0, 1.0, "out of range"},
    {"right angle", {}, VGTDynChamferRibbon::DistanceAngle, 1.0, 90.0, "out of range"},
    {"face not at the edge", wrong, VGTDynChamferRibbon::TwoDistances, 1.0, 1.0, "not a face of its edge"},
    {"too far", {}, VGTDynChamferRibbon::TwoDistances, 11.0, 11.0, "cannot chamfer"},
  };
  for (const Case& c : cases)
  {
    const VGTDynChamferRibbon ribbon(edges, c.faces, c.type, c.first, c.second, 1);
    std::string message;
    EXPECT_EQ(Chamfer(cube, ribbon, &message), nullptr) << c.name;
    EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
  }
  EXPECT_EQ(cube.journal->GetNumberOfReports(), 0);
}
