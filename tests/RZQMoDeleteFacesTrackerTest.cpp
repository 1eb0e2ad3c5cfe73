// The delete-faces tracker filled the way the face deletion fills it, after
// the top face of a 10-cube is deleted: its queries, its maps' rules, and
// the self-test with its files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RZQMoDeleteFacesTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestScratchDirectory.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTOCCTBridge.h"
#include "VGTShell.h"
#include "VGTUnicodeString.h"

namespace
{
using Q = RZQMoDeleteFacesTracker::Qualifier_e;
using Cells = std::vector<VGTCell*>;

// The cube [0, 10]^3 (faces in the body's order x = 0, x = 10, y = 0,
// y = 10, z = 0, z = 10) with its top face deleted: the sheet of its other
// five face cells, and the four edges between the top and those faces.
class RZQMoDeleteFacesTrackerTest : public ::testing::Test
{
protected:
  RZQMoDeleteFacesTrackerTest()
  {
    cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    faces = RZQTestCellsOf(cube, 2);
    // The index relies on the face order given above: the sixth face is z = 10. The first five
    // become the kept faces.
    top = static_cast<VGTFace*>(faces[5]);
    kept.assign(faces.begin(), faces.begin() + 5);
    sheet = factory->CreateBody(1, "Unknown");
    VGTShell* shell = sheet->CreateShell(3);
    // The sheet takes the cube's own face cells, not copies. This is why a kept face can be
    // recorded below as its own child, and why the cube's edges can be asked for their faces in
    // the sheet.
    for (VGTCell* face : kept)
      shell->AddCell(face, 1);
    sheet->AddDomain(shell, 3);
    sheet->Complete();
    // Sorts the cube's twelve edges by the faces around them. Four touch the top and go to
    // boundary; the other eight, the verticals and those around the bottom, lie between two kept
    // faces and go to inner.
    for (VGTCell* edge : RZQTestCellsOf(cube, 1))
    {
      VGTListPtrVGTFace around;
      cube->GetEdgeFaces(static_cast<VGTEdge*>(edge), around);
      if (around.Locate(top))
        boundary.push_back(edge);
      else
        inner.push_back(edge);
    }
  }
  // The tracker as the face deletion leaves it.
  void FillAsTheDeletionDoes()
  {
    // Run has to come first, because a run with both bodies empties the deleted list and the maps.
    // For the same reason this method can be called again to get back to a valid state.
    tracker.Run(nullptr, cube, sheet);
    VGTListPtrVGTFace deleted;
    deleted.Append(top);
    tracker.SetDeleted(deleted);
    // Cells that survive the deletion are recorded as modified into themselves. Inner edges are
    // left out, as the deletion does not touch their faces.
    for (VGTCell* face : kept)
      tracker.Insert(RZQMoDeleteFacesTracker::Modified, face, face);
    for (VGTCell* edge : boundary)
      tracker.Insert(RZQMoDeleteFacesTracker::Modified, edge, edge);
  }

  // Declared first so that it exists before the constructor body builds the cube in it, and is
  // destroyed last, after the tracker that refers to its cells.
  RZQTestFactory factory;
  VGTBody* cube = nullptr;
  VGTBody* sheet = nullptr;
  Cells faces, kept, boundary, inner;
  VGTFace* top = nullptr;
  RZQMoDeleteFacesTracker tracker;
};
}  // namespace

TEST_F(RZQMoDeleteFacesTrackerTest, EveryKeptFaceAndBoundaryEdgeIsItsOwnChildAndParent)
{
  // These sizes are asserted before anything else because the checks below index into the vectors.
  ASSERT_EQ(RZQTestCellsOf(sheet, 2).size(), 5u);
  ASSERT_EQ(boundary.size(), 4u);
  FillAsTheDeletionDoes();
  EXPECT_EQ(tracker.GetOriginal(), cube);
  EXPECT_EQ(tracker.GetResult(), sheet);
  ASSERT_EQ(tracker.GetDeleted().Size(), 1);
  // The modeler's lists count from 1, so this is the first and only deleted face.
  EXPECT_EQ(tracker.GetDeleted()[1], top);
  for (const Cells* cells : {&kept, &boundary})
    for (VGTCell* cell : *cells)
    {
      EXPECT_EQ(tracker.GetChild(RZQMoDeleteFacesTracker::Modified, cell), cell);
      EXPECT_EQ(tracker.GetParent(RZQMoDeleteFacesTracker::Modified, cell), cell);
      EXPECT_EQ(tracker.GetChild(RZQMoDeleteFacesTracker::Created, cell), nullptr);
      EXPECT_EQ(tracker.GetParent(RZQMoDeleteFacesTracker::Created, cell), nullptr);
    }
  for (VGTCell* cell : inner)
    EXPECT_EQ(tracker.GetChild(RZQMoDeleteFacesTracker::Modified, cell), nullptr);
  EXPECT_EQ(tracker.GetChild(RZQMoDeleteFacesTracker::Modified, top), nullptr);
  // In the cube each of these edges bounds two faces. With the top gone, one is left in the sheet,
  // and the self-test relies on that for the child of an edge.
  for (VGTCell* edge : boundary)
    EXPECT_EQ(static_cast<VGTEdge*>(edge)->GetFaceCount(sheet), 1);
  EXPECT_TRUE(tracker.AutoTest(VGTUnicodeString()));

  // A copy answers the same and checks out the same.
  RZQMoDeleteFacesTracker copy(tracker);
  EXPECT_EQ(copy.GetChild(RZQMoDeleteFacesTracker::Modified, boundary[0]), boundary[0]);
  EXPECT_EQ(copy.GetDeleted().Size(), 1);
  EXPECT_TRUE(copy.AutoTest(VGTUnicodeString()));
}

TEST_F(RZQMoDeleteFacesTrackerTest, TheSelfTestNamesItsFilesWithoutASeparator)
{
  FillAsTheDeletionDoes();
  const RZQTestScratchDirectory directory;
  // The directory text is taken as it is: "<scratch>/pair_" puts the files
  // in the scratch directory with that prefix.
  EXPECT_TRUE(tracker.AutoTest(VGTUnicodeString((directory.Path() / "pair_").string())));
  // One file per recorded face, numbered by its place among the kept faces from 1. The four
  // boundary edges are recorded as well but give no file.
  EXPECT_EQ(directory.FileNames(),
            (std::vector<std::string>{"pair_Modified1.NYDN", "pair_Modified2.NYDN", "pair_Modified3.NYDN",
                                      "pair_Modified4.NYDN", "pair_Modified5.NYDN"}));

  // A created child gets its own label, written before the modified one.
  tracker.Insert(RZQMoDeleteFacesTracker::Created, kept[2], kept[3]);
  // A separate directory keeps the five files written above out of the count.
  const RZQTestScratchDirectory second;
  // No separator is added, so the slash has to be part of the text. Without it the directory's own
  // name would become a prefix and the files would land next to the directory.
  EXPECT_TRUE(tracker.AutoTest(VGTUnicodeString(second.Path().string() + "/")));
  // The number is 3 because kept[2] is the third kept face, and its child kept[3] does not affect
  // the name.
  EXPECT_EQ(second.FileNames().front(), "Created3.NYDN");
  EXPECT_EQ(second.FileNames().size(), 6u);
}

TEST_F(RZQMoDeleteFacesTrackerTest, TheSelfTestFindsWhatDoesNotHold)
{
  RZQTestFactory other;
  // The same cube in another factory. Its cells match in shape but are different objects, so they
  // show that the self-test goes by the identity of a cell and not by its geometry.
  VGTBody* elsewhere = VGTMakeBodyFromShape(other, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  // Each row is one change to a valid filling. In the first-parent row the key with the higher
  // address is sent to the cell with the lower one, which is already its own child. The search for
  // that child's parent then meets the lower key first, not the face that was asked about.
  const struct
  {
    const char* what;
    Q q;
    VGTCell* key;
    VGTCell* value;
    bool deleteAnother;
  } cases[] = {
    {"a deleted face with a modified child", RZQMoDeleteFacesTracker::Modified, top, kept[0], false},
    {"a deleted face with a created child", RZQMoDeleteFacesTracker::Created, top, kept[0], false},
    {"a face whose child is not a face of the result", RZQMoDeleteFacesTracker::Modified, kept[0], top, false},
    {"a face whose child is an edge", RZQMoDeleteFacesTracker::Created, kept[0], boundary[0], false},
    {"a face whose child's first parent is another face", RZQMoDeleteFacesTracker::Modified,
     kept[0] < kept[1] ? kept[1] : kept[0], kept[0] < kept[1] ? kept[0] : kept[1], false},
    {"an edge whose child bounds two faces of the result", RZQMoDeleteFacesTracker::Modified, inner[0], inner[0],
     false},
    {"an edge whose child is not an edge of the result", RZQMoDeleteFacesTracker::Modified, boundary[0],
     RZQTestCellsOf(elsewhere, 1)[0], false},
    {"a deleted face that is not the original's", RZQMoDeleteFacesTracker::Modified, nullptr, nullptr, true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Starts each row from the full valid state again, so the wrong entry of the row before is
    // gone.
    FillAsTheDeletionDoes();
    // The filling must pass before the change, otherwise the failure expected below would prove
    // nothing about the row.
    ASSERT_TRUE(tracker.AutoTest(VGTUnicodeString()));
    // For the inner edge the entry itself is well formed; it fails because that edge still bounds
    // two kept faces in the sheet and not one.
    tracker.Insert(c.q, c.key, c.value);
    if (c.deleteAnother)
    {
      // In this row the Insert above got two null cells and stored nothing, so the foreign face in
      // the deleted list is what makes the self-test fail.
      VGTListPtrVGTFace deleted;
      deleted.Append(static_cast<VGTFace*>(RZQTestCellsOf(elsewhere, 2)[5]));
      tracker.SetDeleted(deleted);
    }
    EXPECT_FALSE(tracker.AutoTest(VGTUnicodeString()));
  }
  RZQMoDeleteFacesTracker empty;
  EXPECT_FALSE(empty.AutoTest(VGTUnicodeString())) << "no bodies";
}

TEST_F(RZQMoDeleteFacesTrackerTest, InsertTakesTwoCellsUnderAKnownQualifier)
{
  tracker.Run(nullptr, cube, sheet);
  tracker.Insert(static_cast<Q>(2), kept[0], kept[0]);
  tracker.Insert(static_cast<Q>(-1), kept[0], kept[0]);
  tracker.Insert(RZQMoDeleteFacesTracker::Modified, nullptr, kept[0]);
  tracker.Insert(RZQMoDeleteFacesTracker::Modified, kept[0], nullptr);
  // Asks under the two rejected qualifiers and the two values between them. All give null, so the
  // four calls above stored nothing, not even in a neighbouring map, and a query with an unknown
  // qualifier is answered as well.
  for (int q : {-1, 0, 1, 2})
  {
    EXPECT_EQ(tracker.GetChild(static_cast<Q>(q), kept[0]), nullptr);
    EXPECT_EQ(tracker.GetParent(static_cast<Q>(q), kept[0]), nullptr);
  }
  // A key holds one value. After the second insert kept[0] leads to kept[2], and kept[1] has no
  // parent any more because parents are found by searching the current values.
  tracker.Insert(RZQMoDeleteFacesTracker::Modified, kept[0], kept[1]);
  tracker.Insert(RZQMoDeleteFacesTracker::Modified, kept[0], kept[2]);
  EXPECT_EQ(tracker.GetChild(RZQMoDeleteFacesTracker::Modified, kept[0]), kept[2]) << "the second value stands";
  EXPECT_EQ(tracker.GetParent(RZQMoDeleteFacesTracker::Modified, kept[1]), nullptr);
  EXPECT_EQ(tracker.GetChild(RZQMoDeleteFacesTracker::Created, kept[0]), nullptr) << "the maps are apart";

  // Two keys with one value: the parent is the key first in the map's order.
  tracker.Insert(RZQMoDeleteFacesTracker::Modified, kept[3], kept[2]);
  // The keys kept[0] and kept[3] both lead to kept[2]. The map is ordered by address, so which of
  // them comes first can change from run to run; the test takes the lower one instead of a fixed
  // face.
  EXPECT_EQ(tracker.GetParent(RZQMoDeleteFacesTracker::Modified, kept[2]), std::min(kept[0], kept[3]));
  EXPECT_EQ(tracker.GetParent(static_cast<Q>(2), kept[2]), nullptr);
}

TEST_F(RZQMoDeleteFacesTrackerTest, ARunWithoutBothBodiesLeavesTheTrackerAsItWas)
{
  FillAsTheDeletionDoes();
  // Each of these two runs lacks one body. Neither may clear or replace anything, so the result,
  // the deleted list and the entries below are still those of the filling.
  tracker.Run(nullptr, cube, nullptr);
  tracker.Run(nullptr, nullptr, sheet);
  EXPECT_EQ(tracker.GetResult(), sheet);
  EXPECT_EQ(tracker.GetDeleted().Size(), 1);
  EXPECT_EQ(tracker.GetChild(RZQMoDeleteFacesTracker::Modified, kept[0]), kept[0]);

  // A full run starts over, whatever journal it is given.
  tracker.Run(nullptr, sheet, cube);
  EXPECT_EQ(tracker.GetOriginal(), sheet);
  EXPECT_EQ(tracker.GetDeleted().Size(), 0);
  EXPECT_EQ(tracker.GetChild(RZQMoDeleteFacesTracker::Modified, kept[0]), nullptr);
}
