// The shell operator and the thick-surface operator on real solids: the
// wall they make, the journal they write (each input face's two sides
// numbered inner 1 and outer 2, the opened face's rim, the pipes from their
// edges, the walls of a thickened sheet from theirs), that their inputs stay
// as they were, and the inputs they refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>

#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestProvenance.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTHQWThickSurface.h"
#include "VGTMathBox.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTZKTShellOperatorPlus.h"

namespace
{
using Cells = std::vector<VGTCell*>;

VGTFace* TopFaceOf(VGTBody* body)
{
  VGTFace* top = nullptr;
  double highest = -1e9;
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
  {
    VGTMathBox box;
    static_cast<VGTFace*>(cell)->GetBoundingBox(box);
    if (box.GetCenter().GetZ() > highest && std::fabs(box.GetLow().GetZ() - box.GetHigh().GetZ()) < 1e-9)
    {
      highest = box.GetCenter().GetZ();
      top = static_cast<VGTFace*>(cell);
    }
  }
  return top;
}

// The creation items of faces made from an input cell of the dimension, with
// the number of their info (0 without one): created face -> (parent, number).
std::map<VGTCell*, std::pair<VGTCell*, int>> CreatedFrom(VGTYDNJournalList* journal, int dimension)
{
  std::map<VGTCell*, std::pair<VGTCell*, int>> made;
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    if (!item || item->GetType() != VGTYDNJournal::Creation || item->GetFirstObjs().Size() == 0)
      continue;
    auto* face = static_cast<VGTCell*>(item->GetLastObjs()[1]);
    auto* parent = static_cast<VGTCell*>(item->GetFirstObjs()[1]);
    if (!face->IsATypeOf(VGTFaceType) || parent->GetDimension() != dimension)
      continue;
    made[face] = {parent, item->GetAssociatedInfo() ? item->GetAssociatedInfo()->GetNumber() : 0};
  }
  return made;
}

struct Hollowing
{
  RZQTestFactory factory;
  RZQTestJournalledContext journalled;
  VGTBody* input;
  VGTBody* result = nullptr;
  Hollowing(const TopoDS_Shape& shape, double first, double second)
    : input(VGTMakeBodyFromShape(factory, shape))
  {
    VGTZKTShellOperatorPlus* op = VGTZKTCreateShellOperatorPlus(factory, &journalled.context, input, first, second);
    VGTListPtrVGTFace open;
    open.Append(TopFaceOf(input));
    op->SetFacesToOpen(open);
    result = RZQTestRunOperator(op);
  }
};
}  // namespace

// Hollowed inwards by 1 with the top open: the wall of the 10-cube less the
// 8 x 8 x 9 hollow, 1000 - 576 = 424; hollowed outwards by 1 with arc joins:
// five slabs of 100 round the hollow cube, the quarter pipes along the 4 bottom and the
// 4 vertical edges (length 10, radius 1) and the eighths of spheres at the 4
// bottom corners, cut flush with the top.
TEST(VGTZKTShellOperatorPlus, HollowsInwardsAndOutwardsAndJournalsBothSides)
{
  struct Case
  {
    const char* name;
    double first, second;
    std::size_t faces;
    double volume;
    int pipes;
  };
  const std::vector<Case> cases = {
    {"inwards", -1.0, 0.0, 11, 424.0, 0},
    {"outwards", 0.0, 1.0, 23, 500.0 + 8 * 10 * VGTPI / 4 + 4 * VGTPI / 6, 8},
  };
  for (const Case& c : cases)
  {
    Hollowing shell(RZQTestCuboid(0, 0, 0, 10, 10, 10), c.first, c.second);
    ASSERT_NE(shell.result, nullptr) << c.name;
    EXPECT_EQ(RZQTestCellsOf(shell.result, 2).size(), c.faces) << c.name;
    EXPECT_NEAR(RZQTestVolume(shell.result), c.volume, 1e-3) << c.name;
    EXPECT_NEAR(RZQTestVolume(shell.input), 1000.0, 1e-6) << c.name << ": the input stays";
    EXPECT_EQ(RZQTestCheckJournalAccounts(shell.journalled.journal, {shell.input}, shell.result), "") << c.name;

    const double offset = c.first + c.second;
    const bool inwards = offset < 0;
    VGTFace* top = TopFaceOf(shell.input);
    int inner = 0, outer = 0;
    for (const auto& [face, from] : CreatedFrom(shell.journalled.journal, 2))
    {
      EXPECT_NE(from.first, top) << c.name;
      EXPECT_TRUE(shell.result->Contains(face)) << c.name;
      EXPECT_FALSE(shell.input->Contains(face)) << c.name << ": a new cell";
      // The side on the input's own plane and the side at the offset.
      const bool onOwnPlane = RZQTestLiesOn(face, from.first);
      EXPECT_TRUE(onOwnPlane || RZQTestLiesAtDistance(face, from.first, offset, shell.input)) << c.name;
      EXPECT_EQ(from.second, onOwnPlane == inwards ? 2 : 1) << c.name << ": the offset face is inner inwards";
      (from.second == 1 ? inner : outer) += 1;
    }
    EXPECT_EQ(inner, 5) << c.name;
    EXPECT_EQ(outer, 5) << c.name;
    int pipes = 0;
    for (const auto& [face, from] : CreatedFrom(shell.journalled.journal, 1))
    {
      EXPECT_TRUE(face->IsATypeOf(VGTFaceType));
      EXPECT_NEAR(RZQTestProperties(face, 2).Mass(), 10 * VGTPI / 2, 1e-3) << c.name << ": a quarter pipe";
      ++pipes;
    }
    EXPECT_EQ(pipes, c.pipes) << c.name;
  }
}

TEST(VGTZKTShellOperatorPlus, RefusesWhatItCannotShell)
{
  RZQTestFactory factory;
  RZQTestJournalledContext journalled;
  VGTBody* cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  struct Case
  {
    const char* name;
    VGTGeoFactory* factory;
    VGTBody* body;
    double first, second;
  };
  const std::vector<Case> cases = {
    {"no factory", nullptr, cube, -1, 0},  {"no body", factory, nullptr, -1, 0},
    {"both zero", factory, cube, 0, 0},    {"neither zero", factory, cube, -1, 1},
    {"not finite", factory, cube, NAN, 0}, {"below the resolution", factory, cube, -1e-4, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VGTZKTCreateShellOperatorPlus(c.factory, &journalled.context, c.body, c.first, c.second), nullptr)
      << c.name;
  // A face of another body is no face to open.
  VGTBody* other = VGTMakeBodyFromShape(factory, RZQTestCuboid(20, 0, 0, 30, 10, 10));
  VGTZKTShellOperatorPlus* op = VGTZKTCreateShellOperatorPlus(factory, &journalled.context, cube, -1, 0);
  VGTListPtrVGTFace foreign;
  foreign.Append(TopFaceOf(other));
  op->SetFacesToOpen(foreign);
  std::string error;
  EXPECT_EQ(RZQTestRunOperator(op, &error), nullptr);
  EXPECT_EQ(error, "VGTOperatorError");
}

// A 10 x 10 square sheet in z = 0 thickened between two offsets along +z:
// a slab of 100 x the difference, its two sides created from the sheet face
// (1 at the smaller offset), each of its four walls from the sheet edge it
// stands on.
TEST(VGTHQWThickSurface, ThickensASheetBetweenTwoOffsets)
{
  struct Case
  {
    const char* name;
    double first, second;
    double low, high;  // where the slab lies along z
  };
  const std::vector<Case> cases = {
    {"0 to 1", 0.0, 1.0, 0.0, 1.0},
    {"-0.5 to 0.5", -0.5, 0.5, -0.5, 0.5},
    {"2 to 1, the other way", 2.0, 1.0, 1.0, 2.0},
  };
  for (const Case& c : cases)
  {
    RZQTestFactory factory;
    RZQTestJournalledContext journalled;
    VGTBody* sheet = VGTMakeBodyFromShape(factory, BRepBuilderAPI_MakeFace(gp_Pln(), 0, 10, 0, 10).Face());
    VGTBody* slab = RZQTestRunOperator(VGTHQWCreateThickSurface(&journalled.context, sheet, c.first, c.second, 1));
    ASSERT_NE(slab, nullptr) << c.name;
    EXPECT_EQ(RZQTestCellsOf(slab, 2).size(), 6u) << c.name;
    EXPECT_NEAR(RZQTestVolume(slab), 100.0 * (c.high - c.low), 1e-6) << c.name << ": oriented, not inside out";
    VGTMathBox box;
    slab->GetBoundingBox(box);
    EXPECT_NEAR(box.GetLow().GetZ(), c.low, 1e-6) << c.name;
    EXPECT_NEAR(box.GetHigh().GetZ(), c.high, 1e-6) << c.name;
    EXPECT_EQ(RZQTestCellsOf(sheet, 2).size(), 1u) << c.name << ": the sheet stays";
    EXPECT_EQ(RZQTestCheckJournalAccounts(journalled.journal, {sheet}, slab), "") << c.name;

    VGTCell* sheetFace = RZQTestCellsOf(sheet, 2).front();
    std::map<int, double> sideAt;
    for (const auto& [face, from] : CreatedFrom(journalled.journal, 2))
    {
      EXPECT_EQ(from.first, sheetFace) << c.name;
      static_cast<VGTFace*>(face)->GetBoundingBox(box);
      sideAt[from.second] = box.GetCenter().GetZ();
    }
    ASSERT_EQ(sideAt.size(), 2u) << c.name;
    EXPECT_NEAR(sideAt[1], std::min(c.first, c.second), 1e-6) << c.name;
    EXPECT_NEAR(sideAt[2], std::max(c.first, c.second), 1e-6) << c.name;
    const auto walls = CreatedFrom(journalled.journal, 1);
    EXPECT_EQ(walls.size(), 4u) << c.name;
    for (const auto& [wall, from] : walls)
    {
      EXPECT_NEAR(RZQTestProperties(wall, 2).Mass(), 10.0 * (c.high - c.low), 1e-6) << c.name;
      if (c.first == 0.0)
      {
        EXPECT_TRUE(RZQTestLiesOn(from.first, wall)) << c.name << ": the wall holds its edge";
      }
    }
  }
}

TEST(VGTHQWThickSurface, RefusesWhatItCannotThicken)
{
  RZQTestFactory factory;
  VGTBody* sheet = VGTMakeBodyFromShape(factory, BRepBuilderAPI_MakeFace(gp_Pln(), 0, 10, 0, 10).Face());
  EXPECT_EQ(VGTHQWCreateThickSurface(nullptr, nullptr, 0, 1, 1), nullptr);
  EXPECT_EQ(VGTHQWCreateThickSurface(nullptr, sheet, 1, 1, 1), nullptr);
  EXPECT_EQ(VGTHQWCreateThickSurface(nullptr, sheet, 0, INFINITY, 1), nullptr);
  VGTBody* slab = RZQTestRunOperator(VGTHQWCreateThickSurface(nullptr, sheet, 0, 1, 1));
  EXPECT_NE(slab, nullptr) << "no context: no journal, a result all the same";
}
