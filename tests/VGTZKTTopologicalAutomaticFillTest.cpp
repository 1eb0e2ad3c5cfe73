// The automatic fill on real wires: a sheet bounded by a 10 x 20 rectangle
// on cells of its own, its journal, the options it records, and what it
// refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_TEdge.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt.hxx>

#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestProvenance.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTOCCTBridge.h"
#include "VGTTopData.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTZKTTopologicalAutomaticFill.h"

namespace
{
using Cells = std::vector<VGTCell*>;

// How many curve representations (3-D curve, p-curves) each edge of the
// shape carries: a face built on the shape's own edges adds p-curves.
std::vector<int> CurveRepresentations(const TopoDS_Shape& shape)
{
  // The explorer visits the edges of an unchanged shape in the same order, so two of these lists
  // can be compared entry by entry. An edge that gained a p-curve shows as a higher count at its
  // place.
  std::vector<int> counts;
  for (TopExp_Explorer it(shape, TopAbs_EDGE); it.More(); it.Next())
    counts.push_back(Handle(BRep_TEdge)::DownCast(it.Current().TShape())->Curves().Extent());
  return counts;
}

// Fixture that pairs a factory with the journalled context inherited from its base, which supplies
// the context and journal used by the tests. The base is built before the factory member and
// destroyed after it, so the context outlasts the factory. Every fill in one test writes to the
// same journal, which is why tests count its items or compare its size before and after.
class AutomaticFillTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  // Runs the fill of the wires; the result, or null when the run raised
  // (the error's kind goes to `error`).
  VGTBody* Fill(const VGTListPtrVGTBody& wires, const VGTListPtrVGTBody& supports = VGTListPtrVGTBody(),
                std::string* error = nullptr)
  {
    VGTZKTTopologicalAutomaticFill* fill =
      VGTZKTCreateTopologicalAutomaticFill(factory, &context, wires, supports, VGTTopologicalFillBoundedByWires);
    // A failed check here does not stop the function, since ASSERT cannot be used where a value is
    // returned.
    EXPECT_NE(fill, nullptr);
    return RZQTestRunOperator(fill, error);
  }

  RZQTestFactory factory;
};
}  // namespace

TEST_F(AutomaticFillTest, TheSheetOfARectangleLiesOnNewEdgesAlongTheWire)
{
  const TopoDS_Shape shape = RZQTestRectangleWire(10, 20);
  VGTBody* wire = VGTMakeBodyFromShape(factory, shape);
  // Recorded before the fill, as the baseline for the check that the wire's edges gained no curve
  // representation.
  const std::vector<int> representations = CurveRepresentations(shape);
  const TopoDS_Shape wireShape = VGTShapeOf(wire);
  VGTBody* sheet = Fill(RZQTestBodyList({wire}));
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(RZQTestCellsOf(sheet, 2).size(), 1u);
  // The area of the single face: 10 x 20 = 200.
  EXPECT_NEAR(RZQTestProperties(RZQTestCellsOf(sheet, 2).front(), 2).Mass(), 200.0, 1e-9);
  EXPECT_EQ(RZQTestCellsOf(sheet, 1).size(), 4u);
  EXPECT_EQ(RZQTestCellsOf(sheet, 0).size(), 4u);

  // The wire is as it was: its own shape, no p-curve added, nothing shared.
  EXPECT_TRUE(VGTShapeOf(wire).IsEqual(wireShape));
  EXPECT_EQ(CurveRepresentations(VGTShapeOf(wire)), representations);
  EXPECT_FALSE(RZQTestShareAnyTShape(VGTShapeOf(wire), VGTShapeOf(sheet)));

  // Each wire edge and vertex is the one first object of the creation of
  // its sheet cell, which lies on it; the face is created from the four
  // edges; the wire's cells, in the sheet no longer, are deletions.
  EXPECT_EQ(RZQTestCountItems(journal),
            (RZQTestItemCensus{{{21, 0}, 4}, {{21, 1}, 4}, {{21, 2}, 1}, {{26, 0}, 4}, {{26, 1}, 4}}));
  std::vector<std::pair<VGTCell*, VGTCell*>> created;
  VGTYDNJournalItem* face = nullptr;
  // Reports are numbered from 1. Those that are not items, or not creations, are skipped; the rest
  // are split into the face and the pairs of source and made cell.
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    auto* item = journal->GetReport(i)->CastToReportItem();
    if (!item || item->GetType() != 21)
      continue;
    auto* made = static_cast<VGTCell*>(item->GetLastObjs()[1]);
    if (made->GetDimension() == 2)
      face = item;
    else
    {
      ASSERT_EQ(item->GetFirstObjs().Size(), 1);
      created.emplace_back(static_cast<VGTCell*>(item->GetFirstObjs()[1]), made);
    }
  }
  // Four edges and four vertices. The count also keeps the loop below from passing on an empty
  // list.
  ASSERT_EQ(created.size(), 8u);
  for (const auto& [source, made] : created)
  {
    EXPECT_TRUE(wire->Contains(source));
    EXPECT_TRUE(sheet->Contains(made));
    EXPECT_EQ(source->GetDimension(), made->GetDimension());
    // Equal dimension alone would let an edge be paired with the wrong side; lying on its source
    // ties each new cell to the right one.
    EXPECT_TRUE(RZQTestLiesOn(made, source));
  }
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->GetFirstObjs().Size(), 4);
}

TEST_F(AutomaticFillTest, AWireInNoPlaneIsFilledByASurfaceThroughIt)
{
  // A square with one corner lifted by 5.
  VGTBody* twisted = VGTMakeBodyFromShape(
    factory, BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 5), gp_Pnt(0, 10, 0),
                                        Standard_True)
               .Shape());
  VGTBody* sheet = Fill(RZQTestBodyList({twisted}));
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(RZQTestCellsOf(sheet, 2).size(), 1u);
  EXPECT_EQ(RZQTestCellsOf(sheet, 1).size(), 4u);
  // The outline projects onto a 10 x 10 square in z = 0. A surface that spans it without being
  // flat in that plane has more area than the 100 of its projection.
  EXPECT_GT(RZQTestProperties(RZQTestCellsOf(sheet, 2).front(), 2).Mass(), 100.0) << "more than its plan";
  EXPECT_FALSE(RZQTestShareAnyTShape(VGTShapeOf(twisted), VGTShapeOf(sheet)));
  EXPECT_EQ(RZQTestCountItems(journal),
            (RZQTestItemCensus{{{21, 0}, 4}, {{21, 1}, 4}, {{21, 2}, 1}, {{26, 0}, 4}, {{26, 1}, 4}}));
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    // The face's creation has four first objects, its edges, so asking for one keeps just the
    // edges and vertices, each checked against its own source.
    if (item->GetType() == 21 && item->GetFirstObjs().Size() == 1)
    {
      EXPECT_TRUE(RZQTestLiesOn(static_cast<VGTCell*>(item->GetLastObjs()[1]),
                                static_cast<VGTCell*>(item->GetFirstObjs()[1])));
    }
  }
}

TEST_F(AutomaticFillTest, TheOptionsAreRecorded)
{
  VGTBody* wire = VGTMakeBodyFromShape(factory, RZQTestSquareWire());
  VGTZKTTopologicalAutomaticFill* fill = VGTZKTCreateTopologicalAutomaticFill(
    factory, &context, RZQTestBodyList({wire}), VGTListPtrVGTBody(), VGTTopologicalFillBoundedByWires);
  ASSERT_NE(fill, nullptr);
  // The defaults are read before any setter is called; a boundary value never set reads as 0.
  EXPECT_EQ(fill->GetBoundaryValue(0), 0);
  EXPECT_FALSE(fill->IsSimpleSurface());
  EXPECT_FALSE(fill->IsSingleFace());
  EXPECT_EQ(fill->GetPlanarFill(), 0);
  fill->SetBoundaryValue(0, 3);
  fill->SetBoundaryValue(0, 4);
  fill->SetBoundaryValue(1, 2);
  fill->SetSimpleSurface();
  fill->SetSingleFace();
  fill->SetPlanarFill(1);
  EXPECT_EQ(fill->GetBoundaryValue(0), 4) << "the later setting replaces the earlier";
  EXPECT_EQ(fill->GetBoundaryValue(1), 2);
  EXPECT_TRUE(fill->IsSimpleSurface());
  EXPECT_TRUE(fill->IsSingleFace());
  EXPECT_EQ(fill->GetPlanarFill(), 1);
  // The run must still give a result with all of these options set together.
  fill->Run();
  EXPECT_NE(fill->GetResult(), nullptr);
  fill->Release();
}

TEST_F(AutomaticFillTest, WiresItCannotFillMakeTheRunFail)
{
  VGTBody* square = VGTMakeBodyFromShape(factory, RZQTestSquareWire());
  VGTBody* open = VGTMakeBodyFromShape(factory, RZQTestOpenWire());
  // Both outlines are closed, so this case fails for the number of wires in one body and not for
  // an open end.
  VGTBody* two = VGTMakeBodyFromShape(
    factory, RZQTestCompound({RZQTestSquareWire(), RZQTestRectangleWire(3, 4)}));
  VGTBody* solid = VGTMakeBodyFromShape(factory, RZQTestBox());
  const struct
  {
    const char* what;
    VGTListPtrVGTBody wires, supports;
  } cases[] = {
    {"an open wire", RZQTestBodyList({open}), {}},
    {"a body of two wires", RZQTestBodyList({two}), {}},
    {"a solid", RZQTestBodyList({solid}), {}},
    {"two wire bodies", RZQTestBodyList({square, square}), {}},
    {"a support sheet", RZQTestBodyList({square}), RZQTestBodyList({solid})},
  };
  // Read once for all the cases. As they share the journal, an item written by any failed run
  // would also show in the cases after it.
  const int before = journal->GetNumberOfReports();
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(Fill(c.wires, c.supports, &error), nullptr);
    EXPECT_EQ(error, "VGTOperatorError");
    EXPECT_EQ(journal->GetNumberOfReports(), before) << "a failed run writes nothing";
  }
}

TEST_F(AutomaticFillTest, TheOperatorIsNotMadeFromWhatItCannotTake)
{
  VGTBody* square = VGTMakeBodyFromShape(factory, RZQTestSquareWire());
  VGTBody* removed = VGTMakeBodyFromShape(factory, RZQTestSquareWire());
  // The pointer is kept and passed on after the removal, so the create function has to recognise a
  // removed body and not just a null one.
  factory->Remove(removed, 0);
  const VGTListPtrVGTBody none;
  // Each call spoils one argument and keeps the others usable, so a null answer points to that
  // argument: factory, empty list, null wire, removed wire, removed support, then fill type.
  EXPECT_EQ(VGTZKTCreateTopologicalAutomaticFill(nullptr, &context, RZQTestBodyList({square}), none,
                                                 VGTTopologicalFillBoundedByWires),
            nullptr);
  EXPECT_EQ(VGTZKTCreateTopologicalAutomaticFill(factory, &context, none, none, VGTTopologicalFillBoundedByWires),
            nullptr);
  EXPECT_EQ(VGTZKTCreateTopologicalAutomaticFill(factory, &context, RZQTestBodyList({nullptr}), none,
                                                 VGTTopologicalFillBoundedByWires),
            nullptr);
  EXPECT_EQ(VGTZKTCreateTopologicalAutomaticFill(factory, &context, RZQTestBodyList({removed}), none,
                                                 VGTTopologicalFillBoundedByWires),
            nullptr);
  EXPECT_EQ(VGTZKTCreateTopologicalAutomaticFill(factory, &context, RZQTestBodyList({square}), RZQTestBodyList({removed}),
                                                 VGTTopologicalFillBoundedByWires),
            nullptr);
  // The cast makes a value for the type argument that differs from the one used by the fills
  // above, and creation must refuse it.
  EXPECT_EQ(VGTZKTCreateTopologicalAutomaticFill(factory, &context, RZQTestBodyList({square}), none,
                                                 static_cast<VGTTopologicalFillType>(5)),
            nullptr);
}
