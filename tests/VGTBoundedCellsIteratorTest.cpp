// The shell search and the walk over what a cell bounds in a body, on a
// 10 x 20 x 30 box made by OCCT (three faces FORWARD, three REVERSED).
#include <gtest/gtest.h>

#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTBoundedCellsIterator.h"
#include "VGTCell.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTHQWTopTools.h"
#include "VGTOCCTBridge.h"
#include "VGTShell.h"

namespace
{
// Drains an iterator into a list, in the order Next gives the items. A refused iterator gives an
// empty list, so callers assert the size before they index.
std::vector<VGTTopology*> Walk(const VGTBody* body, const VGTCell* cell)
{
  std::vector<VGTTopology*> items;
  VGTBoundedCellsIterator* iterator = VGTCreateBoundedCellsIterator(body, cell);
  if (!iterator)
    return items;
  while (VGTTopology* item = iterator->Next())
    items.push_back(item);
  // The end has to hold: Next is asked again after it gave null and must give null once more.
  EXPECT_EQ(iterator->Next(), nullptr);
  VGTRemove(iterator);
  return items;
}

// The orientation of the face's OCCT occurrence in the box's shape.
short OcctOrientation(const TopoDS_Shape& shape, VGTCell* face)
{
  // IsSame ignores orientation, so the search matches the face whichever way it occurs; the sign
  // then comes from the occurrence in the solid, not from the face's own shape.
  const TopoDS_Shape own = VGTShapeOf(face);
  for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next())
    if (it.Current().IsSame(own))
      return it.Current().Orientation() == TopAbs_FORWARD ? 1 : -1;
  // Zero marks a face that does not occur in the shape, apart from the 1 and -1 of a match.
  return 0;
}
}  // namespace

TEST(VGTBoundedCellsIterator, FaceYieldsItsVolumeThenItsShell)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  const std::vector<VGTCell*> faces = RZQTestCellsOf(box, 2);
  ASSERT_EQ(faces.size(), 6u);
  VGTShell* shell = nullptr;
  for (VGTCell* face : faces)
  {
    const std::vector<VGTTopology*> items = Walk(box, face);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0]->IsATypeOf(VGTVolumeType));
    EXPECT_TRUE(items[1]->IsATypeOf(VGTShellType));
    // The first face sets the shell to compare with, so the check below starts to tell from the
    // second face on.
    shell = shell ? shell : static_cast<VGTShell*>(items[1]);
    EXPECT_EQ(items[1], shell) << "one shell holds every face of the box";
  }
}

TEST(VGTBoundedCellsIterator, EdgeYieldsItsTwoFacesVertexItsThreeEdges)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  for (VGTCell* edge : RZQTestCellsOf(box, 1))
  {
    const std::vector<VGTTopology*> items = Walk(box, edge);
    // Exactly two: a face given twice, or a volume or shell mixed in, would change the count or
    // fail the type check.
    ASSERT_EQ(items.size(), 2u);
    for (VGTTopology* item : items)
      EXPECT_TRUE(item->IsATypeOf(VGTFaceType));
  }
  for (VGTCell* vertex : RZQTestCellsOf(box, 0))
  {
    const std::vector<VGTTopology*> items = Walk(box, vertex);
    ASSERT_EQ(items.size(), 3u);
    for (VGTTopology* item : items)
      EXPECT_TRUE(item->IsATypeOf(VGTEdgeType));
  }
}

TEST(VGTBoundedCellsIterator, CellOutsideTheBodyGivesNoIterator)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* other = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape());
  VGTCell* foreign = RZQTestCellsOf(other, 2).front();
  // The foreign face is a valid cell of another body, so only its absence from the box can refuse
  // it.
  EXPECT_EQ(VGTCreateBoundedCellsIterator(box, foreign), nullptr);
  EXPECT_EQ(VGTCreateBoundedCellsIterator(nullptr, foreign), nullptr);
  EXPECT_EQ(VGTCreateBoundedCellsIterator(box, nullptr), nullptr);
  // Null is accepted, so a refused iterator can be released without a test.
  VGTRemove(nullptr);
}

TEST(VGTHQWTopToolsGetShell, OrientationIsTheFaceOccurrenceInTheSolid)
{
  RZQTestFactory factory;
  const TopoDS_Shape shape = RZQTestBox();
  VGTBody* box = VGTMakeBodyFromShape(factory, shape);
  int forward = 0;
  for (VGTCell* face : RZQTestCellsOf(box, 2))
  {
    // The start value 2 is no orientation, so the comparison below passes only if GetShell wrote
    // its answer.
    short orientation = 2;
    VGTShell* shell = VGTHQWTopTools::GetShell(box, face, orientation);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(orientation, OcctOrientation(shape, face));
    forward += orientation == 1 ? 1 : 0;
  }
  // With three faces each way, an orientation that was the same for all six could not pass.
  EXPECT_EQ(forward, 3);
}

TEST(VGTHQWTopToolsGetShell, BadInputGivesNullAndOrientationZero)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* other = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape());
  short orientation = 2;
  EXPECT_EQ(VGTHQWTopTools::GetShell(box, RZQTestCellsOf(other, 2).front(), orientation), nullptr);
  EXPECT_EQ(orientation, 0);
  // Set back to 2, or the 0 left by the call before would pass for an answer of this one.
  orientation = 2;
  // An edge of the right body: here the dimension is wrong, not the owner.
  EXPECT_EQ(VGTHQWTopTools::GetShell(box, RZQTestCellsOf(box, 1).front(), orientation), nullptr);
  EXPECT_EQ(orientation, 0);
  EXPECT_EQ(VGTHQWTopTools::GetShell(nullptr, RZQTestCellsOf(box, 2).front(), orientation), nullptr);
}
