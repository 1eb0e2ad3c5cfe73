// The imprint's operators: the intersection wire of a target with a tool
// (VGTHQWTopIntersect) and the target split along it
// (VGTHQWCompatibleForYDN), with their journals, piece order and tracking
// UUIDs; and the queries the compatible tracker reads beside them (surface
// periodicity, the box of a cell).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>

#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestImprint.h"
#include "RZQTestProvenance.h"
#include "RZQTestShapes.h"
#include "RZQTestSolids.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTHQWCompatibleForYDN.h"
#include "VGTHQWDynMassProperties3D.h"
#include "VGTHQWTopIntersect.h"
#include "VGTInternalCellAttributeServices.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"
#include "VGTSurface.h"
#include "VGTUuid.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
using Cells = std::vector<VGTCell*>;

// Reports are numbered from 1 and the vector from 0, so report n is element n - 1 as long as no
// report is skipped. A report that CastToReportItem answers with null is left out. The split test
// counts on this match when it uses a report count as the index where its own items begin.
std::vector<VGTYDNJournalItem*> ItemsOf(VGTYDNJournalList* journal)
{
  std::vector<VGTYDNJournalItem*> items;
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
    if (VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem())
      items.push_back(item);
  return items;
}

// The status of the call is dropped, so comparing two results says something only when the cells
// have a UUID. The wire test and the check of the pieces ask HasUuid before they compare.
VGTUuid UuidOf(VGTCell* cell)
{
  VGTUuid uuid;
  VGTInternalCellAttributeServices::GetInternalCellTrackingUuid(cell, uuid);
  return uuid;
}

// Only the status answers the question; the UUID that was read is thrown away.
bool HasUuid(VGTCell* cell)
{
  VGTUuid uuid;
  return VGTInternalCellAttributeServices::GetInternalCellTrackingUuid(cell, uuid) == S_OK;
}

// Positions in these lists start at 1. The cast is unchecked, so the object at the position must
// be a cell, and the position must be within the size of the list.
VGTCell* CellAt(const VGTListPtrVGTGeometry& objects, int position)
{
  return static_cast<VGTCell*>(objects[position]);
}

// The y of the centre of a cell's box.
double CentreY(VGTCell* cell)
{
  // One number is enough to place a cell against the plate: a cut edge lies wholly at y = 4 or y =
  // 6, and a piece of the cube from y = 0 to 4 has its centre at 2, one from 4 to 6 at 5, one from
  // 6 to 10 at 8.
  VGTMathBox box;
  cell->GetBoundingBox(box);
  return box.GetCenter().GetY();
}

// The 10-cube at the origin and the plate [-5, 15] x [4, 6] x [-5, 15]
// through it; the plate's faces in the body's order: x = -5, x = 15, y = 4,
// y = 6, z = -5, z = 15. The plate's faces y = 4 and y = 6 cross the
// cube's faces x = 0, x = 10, z = 0 and z = 10.
class VGTHQWImprintOperatorsTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  // The names context and journal that the tests use come from the protected base, so the
  // operators run in one test write to the same journal, one after the other.
  VGTHQWImprintOperatorsTest()
  {
    cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(-5, 4, -5, 15, 6, 15));
    // Taken before any operator runs, so the list serves twice: elements 2 and 3 are the faces y =
    // 4 and y = 6 that the cuts are traced to, and the whole list later shows whether the plate
    // kept its faces.
    plateFaces = RZQTestCellsOf(plate, 2);
  }

  RZQTestFactory factory;
  VGTBody* cube = nullptr;
  VGTBody* plate = nullptr;
  Cells plateFaces;
};
}  // namespace

TEST_F(VGTHQWImprintOperatorsTest, TheIntersectionWireHoldsTheTwoSquaresWhereThePlateCrossesTheCube)
{
  VGTBody* wire = RZQTestRunOperator(VGTHQWCreateTopIntersect(factory, &context, cube, plate));
  ASSERT_NE(wire, nullptr);
  EXPECT_EQ(wire->GetDimension(), 1);
  EXPECT_EQ(wire->GetNbDomains(), 2) << "a closed square at y = 4 and one at y = 6";
  const Cells edges = RZQTestCellsOf(wire, 1);
  ASSERT_EQ(edges.size(), 8u);
  // Each of the two planes cuts the cube in a square of side 10, which has four edges, so there
  // are 2 * 4 = 8 edges with a total length of 8 * 10 = 80.
  EXPECT_NEAR(RZQTestLength(wire), 80.0, 1e-6);

  const std::vector<VGTYDNJournalItem*> items = ItemsOf(journal);
  ASSERT_EQ(items.size(), 8u) << "one creation per edge, nothing about the inputs";
  for (VGTYDNJournalItem* item : items)
  {
    ASSERT_EQ(item->GetType(), VGTYDNJournal::Creation);
    // The order inside an item matters: the first objects are the target's face and then the
    // tool's face that meet in the edge, and the last object is the edge. The sizes are asserted
    // because CellAt does not check its position.
    ASSERT_EQ(item->GetFirstObjs().Size(), 2);
    ASSERT_EQ(item->GetLastObjs().Size(), 1);
    VGTCell* edge = CellAt(item->GetLastObjs(), 1);
    VGTCell* onCube = CellAt(item->GetFirstObjs(), 1);
    VGTCell* onPlate = CellAt(item->GetFirstObjs(), 2);
    SCOPED_TRACE("the edge at y = " + std::to_string(CentreY(edge)));
    EXPECT_TRUE(wire->Contains(edge));
    EXPECT_TRUE(cube->Contains(onCube));
    EXPECT_TRUE(plate->Contains(onPlate));
    EXPECT_TRUE(RZQTestLiesOn(edge, onCube));
    EXPECT_TRUE(RZQTestLiesOn(edge, onPlate));
    // An edge at y = 4 is below the middle of the plate and must name element 2; one at y = 6 must
    // name element 3.
    EXPECT_EQ(onPlate, plateFaces[CentreY(edge) < 5.0 ? 2 : 3]);
    ASSERT_TRUE(HasUuid(edge));
    // The four edges of one square therefore share a UUID: it tells which tool face made the cut,
    // not which edge it is.
    EXPECT_EQ(UuidOf(edge), UuidOf(onPlate)) << "the edge carries the tool face's tracking UUID";
  }
  EXPECT_EQ(RZQTestCellsOf(cube, 2).size(), 6u) << "the inputs stay as they were";
  // Compared by pointer, so a plate whose faces had been replaced by equal ones would fail here.
  EXPECT_EQ(plateFaces, RZQTestCellsOf(plate, 2));
}

TEST_F(VGTHQWImprintOperatorsTest, AToolThatMissesGivesNoWireAndBadInputsNoOperator)
{
  // This cuboid starts at 20 on each axis and the cube ends at 10, so the two do not even touch.
  VGTBody* far = VGTMakeBodyFromShape(factory, RZQTestCuboid(20, 20, 20, 30, 30, 30));
  std::string error;
  // A null result alone could also mean a run that raised; the error string tells the two apart.
  EXPECT_EQ(RZQTestRunOperator(VGTHQWCreateTopIntersect(factory, &context, cube, far), &error), nullptr);
  EXPECT_EQ(error, "") << "a successful run without a result";
  EXPECT_EQ(journal->GetNumberOfReports(), 0);

  VGTBody* removed = VGTMakeBodyFromShape(factory, RZQTestCuboid(1, 1, 1, 2, 2, 2));
  // The pointer is kept after the removal so that it can be handed to the creating functions
  // below.
  factory->Remove(removed, 0);
  const struct
  {
    const char* what;
    VGTGeoFactory* factory;
    VGTBody* target;
    VGTBody* tool;
  } cases[] = {
    {"no factory", nullptr, cube, plate},
    {"no target", factory, nullptr, plate},
    {"no tool", factory, cube, nullptr},
    {"a removed tool", factory, cube, removed},
  };
  // Each row spoils one argument and leaves the others good. The refusal comes from the creating
  // function itself, so there is nothing to run or release.
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(VGTHQWCreateTopIntersect(c.factory, &context, c.target, c.tool), nullptr);
    EXPECT_EQ(VGTHQWCreateCompatibleForYDN(c.factory, &context, c.target, c.tool), nullptr);
  }
}

TEST_F(VGTHQWImprintOperatorsTest, TheSplitCubeHasItsCrossedFacesAndEdgesInThreePiecesOutsideFirst)
{
  VGTBody* wire = RZQTestRunOperator(VGTHQWCreateTopIntersect(factory, &context, cube, plate));
  ASSERT_NE(wire, nullptr);
  // Both operators write to the same journal. This count marks where the items of the wire end,
  // and the loop below starts there.
  const int wireItems = journal->GetNumberOfReports();
  // Driven by hand, because the questions before the run and the walk over the results need the
  // operator itself and not just its body.
  VGTHQWCompatibleForYDN* op = VGTHQWCreateCompatibleForYDN(factory, &context, cube, wire);
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->GetNumberOfResults(), 0) << "before the run";
  op->Run();
  VGTBody* result = op->GetResult();
  ASSERT_NE(result, nullptr);
  // A target that is crossed gives a new body; one that is not crossed comes back itself, as a
  // later test shows.
  ASSERT_NE(result, cube);

  // The walk over the results: one.
  EXPECT_EQ(op->GetNumberOfResults(), 1);
  op->BeginningResult();
  VGTYDNJournalList* told = nullptr;
  EXPECT_EQ(op->GetCurrentResult(&told), result);
  EXPECT_EQ(told, journal);
  // Reaching the end does not lose the place: after NextResult has said no, the current result is
  // still the one body.
  EXPECT_FALSE(op->NextResult());
  EXPECT_EQ(op->GetCurrentResult(), result);
  // The result is examined from here on without the operator, so it has to outlive the release.
  op->Release();

  int volumes = 0, faces = 0, edges = 0, vertices = 0;
  VGTYDNGetCellStatistics(result, volumes, faces, edges, vertices);
  EXPECT_EQ(volumes, 1);
  EXPECT_EQ(faces, 14) << "2 faces whole, 4 in three pieces";
  EXPECT_EQ(edges, 28) << "8 edges whole, 4 in three pieces, 8 traces";
  // The 8 corners, and 2 cuts on each of the 4 edges along y: 8 + 4 * 2 = 16. The counts agree
  // with a closed shell without holes: 16 - 28 + 14 = 2.
  EXPECT_EQ(vertices, 16);

  const Cells wireEdges = RZQTestCellsOf(wire, 1);
  // Indexed by the dimension of the parent, with slots for vertices, edges and faces; the volume
  // is expected to stay in one piece.
  int subdivided[3] = {0, 0, 0};
  int traces = 0, traceVertices = 0;
  const std::vector<VGTYDNJournalItem*> all = ItemsOf(journal);
  for (std::size_t i = static_cast<std::size_t>(wireItems); i < all.size(); ++i)
  {
    VGTYDNJournalItem* item = all[i];
    for (const VGTListPtrVGTGeometry* objects : {&item->GetFirstObjs(), &item->GetLastObjs()})
      for (VGTGeometry* object : *objects)
        EXPECT_EQ(std::find(wireEdges.begin(), wireEdges.end(), object), wireEdges.end())
          << "the wire's edges are not inputs of the split";
    // Unlike the creations of the wire, those of the split name no first objects. What a trace
    // came from is told by its UUID instead.
    if (item->GetType() == VGTYDNJournal::Creation)
    {
      VGTCell* trace = CellAt(item->GetLastObjs(), 1);
      EXPECT_EQ(item->GetFirstObjs().Size(), 0);
      if (trace->GetDimension() == 0)
      {
        ++traceVertices;
        continue;
      }
      ASSERT_EQ(trace->GetDimension(), 1);
      ++traces;
      VGTCell* toolFace = plateFaces[CentreY(trace) < 5.0 ? 2 : 3];
      EXPECT_TRUE(RZQTestLiesOn(trace, toolFace));
      // The plate is not an argument of the split, so this UUID has to arrive by way of the wire,
      // whose edges took it from the plate's faces.
      EXPECT_EQ(UuidOf(trace), UuidOf(toolFace)) << "the trace carries the tool face's UUID";
      continue;
    }
    // Items of other types are passed over here; the account check at the end looks at the journal
    // as a whole.
    if (item->GetType() != VGTYDNJournal::Subdivision)
      continue;
    VGTCell* parent = CellAt(item->GetFirstObjs(), 1);
    ASSERT_EQ(item->GetLastObjs().Size(), 3);
    ++subdivided[parent->GetDimension()];
    const double expectedY[] = {0.0, 5.0, 0.0};
    for (int k = 1; k <= 3; ++k)
    {
      VGTCell* piece = CellAt(item->GetLastObjs(), k);
      SCOPED_TRACE("piece " + std::to_string(k) + " of a cell of dimension " +
                   std::to_string(parent->GetDimension()));
      EXPECT_TRUE(RZQTestLiesOn(piece, parent));
      const double y = CentreY(piece);
      // The second piece must be the middle one, with its centre at y = 5. The first and third are
      // the outer ones at 2 and 8, and either may come first.
      if (k == 2)
      {
        EXPECT_NEAR(y, expectedY[1], 1e-6) << "inside the plate";
      }
      else
        EXPECT_TRUE(std::abs(y - 2.0) < 1e-6 || std::abs(y - 8.0) < 1e-6) << "outside the plate: " << y;
      // Holds in both directions: a parent without a UUID must not have pieces with one.
      EXPECT_EQ(HasUuid(piece), HasUuid(parent));
      if (HasUuid(parent))
      {
        EXPECT_EQ(UuidOf(piece), UuidOf(parent)) << "a piece inherits its parent's UUID";
      }
    }
  }
  EXPECT_EQ(subdivided[2], 4);
  EXPECT_EQ(subdivided[1], 4);
  // Each of the 4 crossed faces is cut by 2 planes, which gives 4 * 2 = 8 traces.
  EXPECT_EQ(traces, 8);
  EXPECT_EQ(traceVertices, 8) << "where the traces cross the edges along y";
  EXPECT_EQ(RZQTestCheckJournalAccounts(journal, {cube}, result), "")
    << "every cell of the cube is accounted for";
}

TEST_F(VGTHQWImprintOperatorsTest, AWireThatCrossesNothingLeavesTheTargetAsItWas)
{
  // The plate reaches to x = 15, so it does cut this block between x = 12 and 14. The wire is
  // real, but it stays 2 away from the cube, which ends at x = 10.
  VGTBody* other = VGTMakeBodyFromShape(factory, RZQTestCuboid(12, 0, 0, 14, 10, 10));
  VGTBody* wire = RZQTestRunOperator(VGTHQWCreateTopIntersect(factory, &context, other, plate));
  ASSERT_NE(wire, nullptr);
  const int before = journal->GetNumberOfReports();
  // The very cube comes back, not a copy of it.
  EXPECT_EQ(RZQTestRunOperator(VGTHQWCreateCompatibleForYDN(factory, &context, cube, wire)), cube);
  // The split may write nothing or keep items here; an item of another type would claim a change
  // that did not happen.
  for (std::size_t i = static_cast<std::size_t>(before); i < ItemsOf(journal).size(); ++i)
    EXPECT_EQ(ItemsOf(journal)[i]->GetType(), VGTYDNJournal::Keep);
}

TEST_F(VGTHQWImprintOperatorsTest, ACylinderSplitByASheetThroughItsAxisHasTwoHalvesOfEachFace)
{
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTBody* result = RZQTestImprint(factory, context, cylinder, VGTMakeBodyFromShape(factory, RZQTestAxialSheet()));
  ASSERT_NE(result, nullptr);
  int volumes = 0, faces = 0, edges = 0, vertices = 0;
  VGTYDNGetCellStatistics(result, volumes, faces, edges, vertices);
  EXPECT_EQ(volumes, 1);
  // The lateral face and the two discs are each halved: 3 * 2 = 6.
  EXPECT_EQ(faces, 6);
  EXPECT_EQ(edges, 8) << "seam, opposite line, two halves of each circle, two diameters";
  // The sheet meets each of the two circles at two points, and one of these is where the seam
  // ends. 4 - 8 + 6 = 2, as for a closed shell without holes.
  EXPECT_EQ(vertices, 4);
}

TEST(VGTSurfacePeriodicityTest, TheFirstOrSecondParameterIsPeriodicAsOCCTSays)
{
  RZQTestFactory factory;
  const struct
  {
    const char* what;
    TopoDS_Shape shape;
    std::size_t face;
    bool u, v;
  } cases[] = {
    {"a plane", RZQTestBox(), 0, false, false},
    {"a cylinder's lateral face", RZQTestCylinder(), 0, true, false},
    {"a sphere", BRepPrimAPI_MakeSphere(5.0).Shape(), 0, true, false},
    {"a torus", BRepPrimAPI_MakeTorus(10.0, 2.0).Shape(), 0, true, true},
  };
  // The second parameter tells the last two rows apart: on a sphere it runs from pole to pole and
  // does not come round, on a torus it goes round the tube.
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const std::vector<VGTSurface*> surfaces = RZQTestFaceSurfaces(factory, c.shape);
    // Asserted, not expected, because the next lines index the list with this number.
    ASSERT_GT(surfaces.size(), c.face);
    EXPECT_EQ(surfaces[c.face]->IsPeriodicInU(), c.u);
    EXPECT_EQ(surfaces[c.face]->IsPeriodicInV(), c.v);
  }
}

TEST(VGTCellBoundingBoxTest, TheBoxOfACellIsTheTightBoxOfItsGeometry)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  const struct
  {
    const char* what;
    int dimension;
    double low[3], high[3];
  } cases[] = {
    {"the face x = 0", 2, {0, 0, 0}, {0, 20, 30}},
    {"the volume", 3, {0, 0, 0}, {10, 20, 30}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    VGTCell* cell = RZQTestCellsOf(box, c.dimension).at(0);
    VGTMathBox found;
    cell->GetBoundingBox(found);
    // The distance between the corners checks three coordinates at once. The bound of 1e-9 leaves
    // no room for a box widened by a modelling tolerance, and the face x = 0 must have a box
    // without thickness.
    EXPECT_NEAR((found.GetLow() - VGTMathPoint(c.low[0], c.low[1], c.low[2])).Norm(), 0.0, 1e-9);
    EXPECT_NEAR((found.GetHigh() - VGTMathPoint(c.high[0], c.high[1], c.high[2])).Norm(), 0.0, 1e-9);
  }
  // Every edge of the box lies along an axis: its box is as long as it.
  for (VGTCell* edge : RZQTestCellsOf(box, 1))
  {
    VGTMathBox found;
    edge->GetBoundingBox(found);
    // The diagonal equals the length only when the box is flat in the other two directions: an
    // edge of 30 along z gives the root of 0 + 0 + 900. A margin around the edge would make it
    // longer.
    const double length = (found.GetHigh() - found.GetLow()).Norm();
    EXPECT_NEAR(length, RZQTestLength(edge), 1e-9);
  }
}
