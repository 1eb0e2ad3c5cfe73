// The extrusion operators (prism, revolution) and the position query of a
// cell in a body: the solids they make, the journal they write (what each
// cell of the result was created from, and the cap numbers), their
// diagnostics and their refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <TopoDS.hxx>
#include <gp.hxx>
#include <gp_Trsf.hxx>

#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTHQWTopCellPositionQuery.h"
#include "VGTHQWTopPrism.h"
#include "VGTHQWTopRevol.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
using Cells = std::vector<VGTCell*>;

// The helper's shape has to be a wire, as the cast to one requires. The tests sweep this face from
// z = 0 along its normal.
TopoDS_Shape RectangleFace(double width, double depth)
{
  return BRepBuilderAPI_MakeFace(TopoDS::Wire(RZQTestRectangleWire(width, depth))).Shape();
}

// The creation items of the journal's top level, each as its one created
// cell, its first objects and its info number (0 without info).
struct Creation
{
  VGTGeometry* cell;
  std::vector<VGTGeometry*> parents;
  int info;
};
// Reports that are not items, and items of another type, are passed over, so an index here is not
// a report number.
std::vector<Creation> CreationsOf(VGTYDNJournalList* journal)
{
  std::vector<Creation> creations;
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    if (!item || item->GetType() != VGTYDNJournal::Creation)
      continue;
    Creation creation{item->GetConstructedObject(), {}, 0};
    for (VGTGeometry* parent : item->GetFirstObjs())
      creation.parents.push_back(parent);
    // Info is optional. The tests read the 0 that remains without it as "not part of a cap",
    // against 1 and 2 for the two caps.
    if (item->GetAssociatedInfo())
      creation.info = item->GetAssociatedInfo()->GetNumber();
    creations.push_back(creation);
  }
  return creations;
}

// A face is measured by area and everything else by length, so this is meant for faces and edges;
// a vertex has no length to take a centre from.
double ZOf(VGTGeometry* cell) { return RZQTestProperties(cell, cell->IsATypeOf(VGTFaceType) ? 2 : 1).CentreOfMass().Z(); }

class VGTHQWTopExtrudeTest : public ::testing::Test
{
protected:
  // The profile is built in the initialiser list with the factory, so the factory must stay
  // declared before it: members are initialised in the order of their declaration.
  VGTHQWTopExtrudeTest() : profile(VGTMakeBodyFromShape(factory, RectangleFace(4, 3))) {}
  RZQTestFactory factory;
  RZQTestJournalledContext journalled;
  VGTBody* profile;
};
}  // namespace

TEST_F(VGTHQWTopExtrudeTest, APrismOfARectangleIsTheBoxAndItsJournalNamesWhereEachCellCameFrom)
{
  const std::string before = RZQTestCensus(factory);
  VGTBody* prism =
    RZQTestRunOperator(VGTHQWCreateTopPrism(factory, &journalled.context, profile, VGTMathDirection(0, 0, 1), 0, 10));
  ASSERT_NE(prism, nullptr);
  EXPECT_NEAR(RZQTestVolume(prism), 120.0, 1e-6);
  EXPECT_EQ(RZQTestCellsOf(prism, 2).size(), 6u);
  for (int dimension : {0, 1, 2})
    for (VGTCell* cell : RZQTestCellsOf(profile, dimension))
      EXPECT_FALSE(prism->Contains(cell)) << "the prism is built on a copy";
  EXPECT_EQ(RZQTestCellsOf(profile, 2).size(), 1u) << "the profile is left as it was";

  VGTCell* face = RZQTestCellsOf(profile, 2)[0];
  const Cells edges = RZQTestCellsOf(profile, 1);
  const Cells vertices = RZQTestCellsOf(profile, 0);
  // Indexed by the info number. Slot 0 collects cap cells that came without a number and must end
  // up empty.
  int caps[3] = {0, 0, 0}, laterals = 0, capEdges[3] = {0, 0, 0}, sideEdges = 0, capVertices = 0, volumes = 0;
  for (const Creation& c : CreationsOf(journalled.journal))
  {
    ASSERT_TRUE(prism->Contains(static_cast<VGTCell*>(c.cell)));
    const int dimension = static_cast<VGTCell*>(c.cell)->GetDimension();
    // Handled first, because the volume has no parent and the assertion below asks for exactly
    // one.
    if (dimension == 3)
    {
      ++volumes;
      EXPECT_TRUE(c.parents.empty());
      continue;
    }
    ASSERT_EQ(c.parents.size(), 1u) << "one parent for every face, edge and vertex";
    VGTCell* parent = static_cast<VGTCell*>(c.parents[0]);
    // The dimension of the parent tells the roles apart: a face made from the profile's face is a
    // cap, and a face made from an edge is a side.
    if (dimension == 2 && parent == face)
    {
      ++caps[c.info];
      EXPECT_NEAR(ZOf(c.cell), c.info == 1 ? 0.0 : 10.0, 1e-9) << "info 1 the start cap, 2 the end cap";
    }
    else if (dimension == 2)
    {
      ++laterals;
      EXPECT_NE(std::find(edges.begin(), edges.end(), parent), edges.end());
      EXPECT_EQ(c.info, 0);
    }
    else if (dimension == 1 && parent->GetDimension() == 1)
    {
      ++capEdges[c.info];
      EXPECT_NEAR(ZOf(c.cell), c.info == 1 ? 0.0 : 10.0, 1e-9);
      EXPECT_NEAR(RZQTestLength(c.cell), RZQTestLength(parent), 1e-9);
    }
    else if (dimension == 1)
    {
      ++sideEdges;
      EXPECT_NEAR(RZQTestLength(c.cell), 10.0, 1e-9) << "swept from a vertex";
      EXPECT_EQ(c.info, 0);
    }
    else
    {
      ++capVertices;
      // A swept vertex has both its ends in the caps, so no vertex may be without a cap number.
      // The 4 corners of the profile give 4 * 2 = 8.
      EXPECT_NE(c.info, 0);
    }
  }
  EXPECT_EQ(caps[1], 1);
  EXPECT_EQ(caps[2], 1);
  EXPECT_EQ(caps[0], 0);
  // The sums make up the box: 2 caps + 4 sides = 6 faces, 4 + 4 + 4 = 12 edges, 8 vertices and 1
  // volume.
  EXPECT_EQ(laterals, 4);
  EXPECT_EQ(capEdges[1], 4);
  EXPECT_EQ(capEdges[2], 4);
  EXPECT_EQ(capEdges[0], 0);
  EXPECT_EQ(sideEdges, 4);
  EXPECT_EQ(capVertices, 8);
  EXPECT_EQ(volumes, 1);
  // The new prism shows in the census. That it reacts to such a change is what gives the equal
  // census in the test of bad input its meaning.
  EXPECT_NE(before, RZQTestCensus(factory));
}

TEST_F(VGTHQWTopExtrudeTest, APrismFromAStartAboveZeroAndBackwardsStillPutsTheFirstCapAtTheStart)
{
  // The limits run from 7 down to 2, so the sweep goes against the given direction.
  VGTHQWTopPrism* op = VGTHQWCreateTopPrism(factory, &journalled.context, profile, VGTMathDirection(0, 0, 1), 7, 2);
  ASSERT_NE(op, nullptr);
  VGTError** errors = nullptr;
  // The start value of -1 is no valid count, so a call that left it untouched would fail the next
  // check.
  int count = -1;
  op->GetDiagnostics(errors, count);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(static_cast<VGTHQWTopExtrudeDiagnostic*>(errors[0])->GetCode(), 7011u);
  // The array belongs to the caller once it is handed out and is given back through this function,
  // with the count that came with it.
  VGTIHQWTopExtrude::FreeDiagnostics(errors, count);
  VGTBody* prism = RZQTestRunOperator(op);
  ASSERT_NE(prism, nullptr);
  // The order of the limits does not matter for the size: 4 * 3 * |2 - 7| = 60.
  EXPECT_NEAR(RZQTestVolume(prism), 60.0, 1e-6);
  for (const Creation& c : CreationsOf(journalled.journal))
  {
    if (c.info != 0 && static_cast<VGTCell*>(c.cell)->GetDimension() == 2)
    {
      // Cap 1 belongs to the first limit given and not to the lower one, so it lies at z = 7 and
      // cap 2 at z = 2.
      EXPECT_NEAR(ZOf(c.cell), c.info == 1 ? 7.0 : 2.0, 1e-9);
    }
  }
}

TEST_F(VGTHQWTopExtrudeTest, DiagnosticsTellAnObliquePrismAndNothingForAStraightOne)
{
  struct Case
  {
    const char* name;
    VGTMathDirection direction;
    std::vector<unsigned int> codes;
  };
  const Case cases[] = {
    {"along the normal", VGTMathDirection(0, 0, 1), {}},
    {"against the normal", VGTMathDirection(0, 0, -1), {}},
    {"oblique", VGTMathDirection(1, 0, 1), {27}},
  };
  for (const Case& c : cases)
  {
    // No context is given, so the prism must also work without a journal.
    VGTHQWTopPrism* op = VGTHQWCreateTopPrism(factory, nullptr, profile, c.direction, 0, 5);
    ASSERT_NE(op, nullptr) << c.name;
    VGTError** errors = nullptr;
    int count = -1;
    op->GetDiagnostics(errors, count);
    ASSERT_EQ(count, static_cast<int>(c.codes.size())) << c.name;
    // The array is null exactly when there is nothing to tell.
    EXPECT_EQ(errors == nullptr, count == 0) << c.name;
    for (int i = 0; i < count; ++i)
      EXPECT_EQ(static_cast<VGTHQWTopExtrudeDiagnostic*>(errors[i])->GetCode(), c.codes[i]) << c.name;
    VGTIHQWTopExtrude::FreeDiagnostics(errors, count);
    VGTBody* prism = RZQTestRunOperator(op);
    ASSERT_NE(prism, nullptr) << c.name;
    // The limits are measured along the direction, so a slanted prism is lower. For (1, 0, 1) at
    // unit length z is 0.7071, and the volume is 12 * 5 * 0.7071 = 42.43. The absolute value
    // covers the sweep against the normal.
    EXPECT_NEAR(RZQTestVolume(prism), 60.0 * std::fabs(c.direction.GetZ()), 1e-6) << c.name;
  }
  // A null array must be accepted even when the count beside it is not zero.
  VGTIHQWTopExtrude::FreeDiagnostics(nullptr, 3);
}

TEST_F(VGTHQWTopExtrudeTest, BadInputGivesNoOperatorOrAFailedRunThatLeavesTheFactoryAsItWas)
{
  // Comparisons with NaN are false, so a test for equal limits or for an angle out of range can
  // let it through; it is tried on both operators.
  const double nan = std::nan("");
  EXPECT_EQ(VGTHQWCreateTopPrism(nullptr, nullptr, profile, VGTMathDirection(0, 0, 1), 0, 1), nullptr);
  EXPECT_EQ(VGTHQWCreateTopPrism(factory, nullptr, nullptr, VGTMathDirection(0, 0, 1), 0, 1), nullptr);
  // Equal limits would give a prism without height.
  EXPECT_EQ(VGTHQWCreateTopPrism(factory, nullptr, profile, VGTMathDirection(0, 0, 1), 1, 1), nullptr);
  EXPECT_EQ(VGTHQWCreateTopPrism(factory, nullptr, profile, VGTMathDirection(0, 0, 1), 0, nan), nullptr);
  const VGTMathLine zAxis(VGTMathPoint(0, 0, 0), VGTMathVector(0, 0, 1));
  EXPECT_EQ(VGTHQWCreateTopRevol(factory, nullptr, nullptr, zAxis, 1.0), nullptr);
  EXPECT_EQ(VGTHQWCreateTopRevol(factory, nullptr, profile, zAxis, 0.0), nullptr);
  // 7.0 is more than a full turn of about 6.283.
  EXPECT_EQ(VGTHQWCreateTopRevol(factory, nullptr, profile, zAxis, 7.0), nullptr);
  EXPECT_EQ(VGTHQWCreateTopRevol(factory, nullptr, profile, zAxis, nan), nullptr);

  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  // Taken after the box is made, since the box is part of the state that the two failed runs must
  // leave alone.
  const std::string before = RZQTestCensus(factory);
  std::string error;
  // From here on the operator is created and the run is what fails: whether the shape and the
  // direction fit together is found out there.
  EXPECT_EQ(RZQTestRunOperator(VGTHQWCreateTopPrism(factory, &journalled.context, box, VGTMathDirection(0, 0, 1), 0, 1),
                               &error),
            nullptr)
    << "a solid is no profile";
  EXPECT_EQ(error, "VGTOperatorError");
  // The profile lies flat in z, so a sweep along x would stay in its own plane and enclose
  // nothing.
  EXPECT_EQ(RZQTestRunOperator(VGTHQWCreateTopPrism(factory, &journalled.context, profile, VGTMathDirection(1, 0, 0), 0,
                                                    1),
                               &error),
            nullptr)
    << "a direction in the profile's plane";
  EXPECT_EQ(error, "VGTOperatorError");
  // One census serves both runs, and the journal they shared must be empty: a failed run writes no
  // items for what it did not finish.
  EXPECT_EQ(RZQTestCensus(factory), before);
  EXPECT_EQ(journalled.journal->GetNumberOfReports(), 0);
}

TEST_F(VGTHQWTopExtrudeTest, ARevolutionByAQuarterTurnIsAQuarterOfARingWithItsCapsNumbered)
{
  // The rectangle 2 <= x <= 4, 0 <= z <= 3 in the plane y = 0, about z.
  gp_Trsf toXZ;
  // A quarter turn about x carries a point (x, y, 0) to (x, 0, y), so the depth of 3 becomes the
  // height. The shift by 2 then moves the width of 2 to x = 2 to 4, clear of the axis.
  toXZ.SetRotation(gp::OX(), VGTPIBY2);
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(2, 0, 0));
  VGTBody* rectangle = VGTMakeBodyFromShape(factory, RectangleFace(2, 3).Moved(TopLoc_Location(shift * toXZ)));
  const VGTMathLine zAxis(VGTMathPoint(0, 0, 0), VGTMathVector(0, 0, 1));
  VGTBody* quarter = RZQTestRunOperator(VGTHQWCreateTopRevol(factory, &journalled.context, rectangle, zAxis, VGTPIBY2));
  ASSERT_NE(quarter, nullptr);
  // The full ring has the base area pi * (4 * 4 - 2 * 2) and height 3, which is 36 pi; a quarter
  // of it is 9 pi, about 28.27.
  EXPECT_NEAR(RZQTestVolume(quarter), VGTPI * (16.0 - 4.0) * 3.0 / 4.0, 1e-6);
  int caps = 0;
  for (const Creation& c : CreationsOf(journalled.journal))
  {
    if (c.info == 0 || static_cast<VGTCell*>(c.cell)->GetDimension() != 2)
      continue;
    ++caps;
    // The centre of the profile is (3, 0, 1.5). The quarter turn about z carries it to (0, 3,
    // 1.5), so y is zero at the start and x at the end.
    const gp_Pnt centre = RZQTestProperties(c.cell, 2).CentreOfMass();
    if (c.info == 1)
      EXPECT_NEAR(centre.Y(), 0.0, 1e-9) << "the first cap is the profile where it stands";
    else
      EXPECT_NEAR(centre.X(), 0.0, 1e-9) << "the last cap is turned by 90 degrees into x = 0";
  }
  EXPECT_EQ(caps, 2);
}

TEST_F(VGTHQWTopExtrudeTest, ThePositionOfACellTellsTheFreeBoundaryTheInsideOfAShellAndTheFacesOfAVolume)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* wire = VGTMakeBodyFromShape(factory, RZQTestOpenWire());
  struct Case
  {
    const char* name;
    VGTBody* body;
    VGTCell* cell;
    int position;
  };
  // The answer depends on the body and not just on the dimension of the cell: an edge is 0 in a
  // sheet, where it bounds a single face, and 1 in a box, where two faces meet in it. Likewise a
  // face is 1 in a sheet and 2 when it bounds a volume. A cell that the body does not hold, and a
  // null argument, give -1.
  const Case cases[] = {
    {"an edge of a sheet", profile, RZQTestCellsOf(profile, 1)[0], 0},
    {"a vertex of a sheet", profile, RZQTestCellsOf(profile, 0)[0], 0},
    {"a face of a sheet", profile, RZQTestCellsOf(profile, 2)[0], 1},
    {"an edge of a wire", wire, RZQTestCellsOf(wire, 1)[0], 0},
    {"an edge of a box", box, RZQTestCellsOf(box, 1)[0], 1},
    {"a vertex of a box", box, RZQTestCellsOf(box, 0)[0], 1},
    {"a face of a box", box, RZQTestCellsOf(box, 2)[0], 2},
    {"the volume of a box", box, RZQTestCellsOf(box, 3)[0], 3},
    {"a cell of another body", box, RZQTestCellsOf(profile, 1)[0], -1},
    {"no cell", box, nullptr, -1},
    {"no body", nullptr, RZQTestCellsOf(box, 1)[0], -1},
  };
  // The query is a static call that returns its answer at once, so nothing is created, run or
  // released.
  for (const Case& c : cases)
    EXPECT_EQ(VGTHQWTopCellPositionQuery::GetCellPosition(c.body, c.cell), c.position) << c.name;
}
