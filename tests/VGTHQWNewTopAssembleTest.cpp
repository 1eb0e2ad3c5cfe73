// The assemble (knit) operator on real shells: an open box and its lid sewn
// into a closed shell, its journal by the writer's rule, its options, and
// what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestProvenance.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTEdge.h"
#include "VGTHQWNewTopAssemble.h"
#include "VGTOCCTBridge.h"
#include "VGTTopData.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
using Cells = std::vector<VGTCell*>;

// The tolerances of the shape's vertices and edges, in OCCT's order: sewing
// must not widen those of its inputs.
std::vector<double> TolerancesOf(const TopoDS_Shape& shape)
{
  std::vector<double> tolerances;
  for (TopExp_Explorer it(shape, TopAbs_VERTEX); it.More(); it.Next())
    tolerances.push_back(BRep_Tool::Tolerance(TopoDS::Vertex(it.Current())));
  for (TopExp_Explorer it(shape, TopAbs_EDGE); it.More(); it.Next())
    tolerances.push_back(BRep_Tool::Tolerance(TopoDS::Edge(it.Current())));
  return tolerances;
}

// The open box (five faces of the 10-cube) and the lid in one factory; a
// context with a journal.
class NewTopAssembleTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  NewTopAssembleTest()
  {
    box = VGTMakeBodyFromShape(factory, RZQTestOpenBox());
    lid = VGTMakeBodyFromShape(factory, RZQTestLid());
  }
  // Runs the assemble of the bodies; the result, or null when the run
  // raised (the error's kind goes to `error`).
  VGTBody* Knit(const VGTListPtrVGTBody& bodies, std::string* error = nullptr)
  {
    VGTHQWNewTopAssemble* assemble = VGTHQWCreateNewTopAssemble(factory, &context, bodies);
    EXPECT_NE(assemble, nullptr);
    return RZQTestRunOperator(assemble, error);
  }
  // The items of the journal of the type that name the cell among their
  // first objects.
  std::vector<VGTYDNJournalItem*> ItemsAbout(VGTCell* cell, int type) const
  {
    std::vector<VGTYDNJournalItem*> items;
    for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
      if (VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem())
        if (item->GetType() == type && item->GetFirstObjs().Locate(cell))
          items.push_back(item);
    return items;
  }

  RZQTestFactory factory;
  VGTBody* box = nullptr;
  VGTBody* lid = nullptr;
};
}  // namespace

TEST_F(NewTopAssembleTest, TheOpenBoxAndItsLidBecomeOneClosedShell)
{
  const TopoDS_Shape boxBefore = VGTShapeOf(box);
  const std::vector<double> tolerances[] = {TolerancesOf(VGTShapeOf(box)), TolerancesOf(VGTShapeOf(lid))};
  VGTBody* result = Knit(RZQTestBodyList({box, lid}));
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->GetNbDomains(), 1);
  EXPECT_EQ(RZQTestCellsOf(result, 2).size(), 6u);
  EXPECT_EQ(RZQTestCellsOf(result, 1).size(), 12u);
  EXPECT_EQ(RZQTestCellsOf(result, 0).size(), 8u);
  for (VGTCell* edge : RZQTestCellsOf(result, 1))
    EXPECT_EQ(static_cast<VGTEdge*>(edge)->GetFaceCount(result), 2) << "the shell is closed";
  EXPECT_TRUE(VGTShapeOf(box).IsEqual(boxBefore));
  EXPECT_EQ(TolerancesOf(VGTShapeOf(box)), tolerances[0]);
  EXPECT_EQ(TolerancesOf(VGTShapeOf(lid)), tolerances[1]);
  EXPECT_EQ(RZQTestCheckJournalAccounts(journal, {box, lid}, result), "");

  // The bottom (z = 0), none of whose edges was sewn, is the result's own
  // face; the sides and the lid, each of which had a free edge, are each
  // one face of the result, on their own surface.
  const Cells faces = RZQTestCellsOf(box, 2);
  int kept = 0;
  for (VGTCell* face : faces)
  {
    const bool bottom = RZQTestProperties(face, 2).CentreOfMass().Z() < 0.001;
    SCOPED_TRACE(bottom ? "the bottom" : "a side");
    EXPECT_EQ(result->Contains(face), bottom);
    kept += result->Contains(face);
  }
  EXPECT_EQ(kept, 1);
  for (VGTCell* face : RZQTestCellsOf(box, 2))
    for (VGTYDNJournalItem* item : ItemsAbout(face, 23))
      EXPECT_TRUE(RZQTestLiesOn(static_cast<VGTCell*>(item->GetLastObjs()[1]), face));

  // Each of the twelve edges of the result came from the input: the four
  // top edges each absorbed the lid's edge and the side's edge beneath it.
  int absorbed = 0;
  for (VGTCell* edge : RZQTestCellsOf(lid, 1))
  {
    const std::vector<VGTYDNJournalItem*> items = ItemsAbout(edge, 25);
    ASSERT_EQ(items.size(), 1u);
    const VGTListPtrVGTGeometry& parents = items.front()->GetFirstObjs();
    ASSERT_EQ(parents.Size(), 2);
    auto* sewn = static_cast<VGTCell*>(items.front()->GetLastObjs()[1]);
    for (VGTGeometry* parent : parents)
      EXPECT_TRUE(RZQTestLiesOn(sewn, static_cast<VGTCell*>(parent)));
    ++absorbed;
  }
  EXPECT_EQ(absorbed, 4);
}

TEST_F(NewTopAssembleTest, TheOptionsAreRecordedAndABadToleranceRefused)
{
  VGTHQWNewTopAssemble* assemble = VGTHQWCreateNewTopAssemble(factory, &context, RZQTestBodyList({box, lid}));
  ASSERT_NE(assemble, nullptr);
  EXPECT_DOUBLE_EQ(assemble->GetTolerance(), factory->GetResolution());
  EXPECT_FALSE(assemble->IsNonManifold());
  EXPECT_EQ(assemble->GetCheckLevel(), 0);
  EXPECT_EQ(assemble->GetCells().Size(), 0);
  VGTListPtrVGTCell cells;
  cells.Append(RZQTestCellsOf(lid, 2).front());
  assemble->SetTolerance(0.01);
  assemble->SetNonManifold(true);
  assemble->SetCheckLevel(2);
  assemble->SetCells(cells);
  EXPECT_EQ(RZQTestModelerErrorKind([&] { assemble->SetTolerance(0.0); }), "VGTOperatorError");
  EXPECT_EQ(RZQTestModelerErrorKind([&] { assemble->SetTolerance(-1.0); }), "VGTOperatorError");
  EXPECT_DOUBLE_EQ(assemble->GetTolerance(), 0.01);
  EXPECT_TRUE(assemble->IsNonManifold());
  EXPECT_EQ(assemble->GetCheckLevel(), 2);
  EXPECT_EQ(assemble->GetCells().Size(), 1);
  assemble->Run();
  ASSERT_NE(assemble->GetResult(), nullptr);
  EXPECT_EQ(RZQTestCellsOf(assemble->GetResult(), 2).size(), 6u);
  assemble->Release();
}

TEST_F(NewTopAssembleTest, ALidTooFarAwayStaysApart)
{
  // The lid 0.1 above the box is not sewn within the default tolerance; the
  // result holds the two pieces as they were.
  VGTBody* high = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0.1, 10, 10, 10.1));
  const Cells highFaces = RZQTestCellsOf(high, 2);
  VGTBody* top = nullptr;
  for (VGTCell* face : highFaces)
    if (RZQTestProperties(face, 2).CentreOfMass().Z() > 10.09)
      top = VGTMakeBodyFromShape(factory, VGTShapeOf(face));
  ASSERT_NE(top, nullptr);
  VGTBody* result = Knit(RZQTestBodyList({box, top}));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(RZQTestCellsOf(result, 2).size(), 6u);
  EXPECT_EQ(RZQTestCellsOf(result, 1).size(), 16u) << "no edge was sewn";
  for (VGTCell* face : RZQTestCellsOf(box, 2))
    EXPECT_TRUE(result->Contains(face));
}

TEST_F(NewTopAssembleTest, WhatItCannotTake)
{
  VGTBody* removed = VGTMakeBodyFromShape(factory, RZQTestLid());
  factory->Remove(removed, 0);
  EXPECT_EQ(VGTHQWCreateNewTopAssemble(nullptr, &context, RZQTestBodyList({box, lid})), nullptr);
  EXPECT_EQ(VGTHQWCreateNewTopAssemble(factory, &context, VGTListPtrVGTBody()), nullptr);
  EXPECT_EQ(VGTHQWCreateNewTopAssemble(factory, &context, RZQTestBodyList({box, nullptr})), nullptr);
  EXPECT_EQ(VGTHQWCreateNewTopAssemble(factory, &context, RZQTestBodyList({box, removed})), nullptr);

  RZQTestFactory other;
  VGTBody* elsewhere = VGTMakeBodyFromShape(other, RZQTestLid());
  std::string error;
  const int before = journal->GetNumberOfReports();
  EXPECT_EQ(Knit(RZQTestBodyList({box, elsewhere}), &error), nullptr);
  EXPECT_EQ(error, "VGTOperatorError");
  EXPECT_EQ(journal->GetNumberOfReports(), before);
}
