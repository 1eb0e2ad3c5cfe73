// The boolean tracker after real booleans (RZQMoBody::Boolean with a
// tracker): the cube and the plate through it, counted by hand, the
// provenance of every attributed cell, the completions and the self-test,
// and booleans that leave the tracker as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RZQMoBody.h"
#include "RZQMoBooleanTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestProvenance.h"
#include "RZQTestScratchDirectory.h"
#include "RZQTestTopology.h"
#include "RZQTestTrackerAnswers.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalList.h"

namespace
{
using Q = RZQMoBooleanTracker::Qualifier_e;
using Cells = std::vector<VGTCell*>;

// A 10-cube A at the origin and the plate B = [-5, 15] x [4, 6] x [-5, 15]
// through it; a context with a journal. A's faces in the body's order:
// x = 0, x = 10, y = 0, y = 10, z = 0, z = 10.
class RZQMoBooleanTrackerSolidsTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  RZQMoBooleanTrackerSolidsTest()
  {
    cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(-5, 4, -5, 15, 6, 15));
    // Cached in the body's face order and indexed from 0, so a[i] is the face that traces and
    // self-test files number i + 1.
    a = RZQTestCellsOf(cube, 2);
  }
  // The qualifier is taken as int, which lets callers pass the enumerators and plain loop counters
  // alike.
  Cells Child(int q, VGTCell* cell) { return RZQTestChildrenOf(tracker, Q(q), cell); }
  Cells Parent(int q, VGTCell* cell) { return RZQTestParentsOf(tracker, Q(q), cell); }
  // Every cell of both operands of the dimension.
  Cells InputCells(int dimension) const
  {
    Cells cells = RZQTestCellsOf(cube, dimension);
    for (VGTCell* cell : RZQTestCellsOf(plate, dimension))
      cells.push_back(cell);
    return cells;
  }

  // Declared before the tracker, so it is destroyed after it: the tracker holds pointers to cells
  // that the factory made.
  RZQTestFactory factory;
  VGTBody* cube = nullptr;
  VGTBody* plate = nullptr;
  Cells a;
  RZQMoBooleanTracker tracker;
};
}  // namespace

TEST_F(RZQMoBooleanTrackerSolidsTest, TheUnionOfTheCubeAndThePlateCutsFourFacesOfTheCubeInTwo)
{
  VGTBody* result = RZQMoBody::Boolean(&context, cube, plate, VGTDynUnion, &tracker);
  ASSERT_NE(result, nullptr);
  const Cells faces = RZQTestCellsOf(result, 2);
  // Sixteen is 4 * 2 halves of the cube's cut faces, the cube's 2 kept faces, the plate's 4 sides
  // and its 2 large faces, which get a hole each.
  ASSERT_EQ(faces.size(), 16u);
  EXPECT_EQ(tracker.GetOriginal(), cube);
  EXPECT_EQ(tracker.GetSecondOperand(), plate);
  EXPECT_EQ(tracker.GetResult(), result);

  // The faces x = 0, x = 10, z = 0 and z = 10. The plate takes away the strip 4 < y < 6 of each,
  // which leaves the pieces y in [0, 4] and y in [6, 10].
  for (int i : {0, 1, 4, 5})
  {
    SCOPED_TRACE("face " + std::to_string(i + 1) + " of the cube");
    const Cells pieces = Child(Q::Subdivided, a[i]);
    ASSERT_EQ(pieces.size(), 2u);
    for (VGTCell* piece : pieces)
    {
      EXPECT_NE(std::find(faces.begin(), faces.end(), piece), faces.end());
      // Comparing the whole list also proves that no second parent is named for the piece.
      EXPECT_EQ(Parent(Q::SubdividedReversed, piece), Cells{a[i]});
    }
    EXPECT_FALSE(result->Contains(a[i]));
  }
  // The faces y = 0 and y = 10, which the plate at y in [4, 6] never reaches.
  for (int i : {2, 3})
  {
    SCOPED_TRACE("face " + std::to_string(i + 1) + " of the cube");
    EXPECT_TRUE(result->Contains(a[i])) << "the face is a face of the result itself";
    EXPECT_TRUE(Child(Q::Subdivided, a[i]).empty());
    EXPECT_TRUE(Child(Q::Modified, a[i]).empty()) << "kept, not modified";
  }
  EXPECT_EQ(tracker.AutoTest(VGTUnicodeString()), 1);
  // The static form builds its answer from the journal that the boolean filled through the
  // context, so it must agree with the member form.
  EXPECT_EQ(RZQMoBooleanTracker::AutoTest(journal, cube, plate, result, VGTUnicodeString()), 1);

  // Everything the tracker attributes to an input cell lies on it: pieces,
  // images and absorbers of faces, edges and vertices of both operands.
  const auto attributed = [&](VGTCell* cell) {
    Cells all = Child(Q::Subdivided, cell);
    for (Q q : {Q::Absorbed, Q::Modified})
      for (VGTCell* child : Child(q, cell))
        all.push_back(child);
    return all;
  };
  // The last argument is the least number of claims that must be found, so an empty tracker can't
  // pass: 4 * 2 pieces and 2 modified faces make 10.
  EXPECT_TRUE(RZQTestProvenanceHolds(InputCells(2), attributed, 10))
    << "four faces in two pieces, and the plate's two faces with a hole each";
  EXPECT_TRUE(RZQTestProvenanceHolds(InputCells(1), attributed, 8)) << "the cube's four edges along y";
  // No claim is required of vertices, but one that is made must still hold.
  EXPECT_TRUE(RZQTestProvenanceHolds(InputCells(0), attributed, 0));
}

TEST_F(RZQMoBooleanTrackerSolidsTest, KeptCellsAreAddedAsTheirOwnImagesAndTheSelfTestWritesThem)
{
  VGTBody* result = RZQMoBody::Boolean(&context, cube, plate, VGTDynUnion, &tracker);
  ASSERT_NE(result, nullptr);
  const Cells b = RZQTestCellsOf(plate, 2);
  // Taken before the completion below, to compare with afterwards. The at() throws when an image
  // is lacking, where an index would read past the end.
  const Cells holed = {Child(Q::Modified, b[2]).at(0), Child(Q::Modified, b[3]).at(0)};
  tracker.AddUnchangedToModify();
  EXPECT_EQ(Child(Q::Modified, a[2]), Cells{a[2]});
  EXPECT_EQ(Child(Q::Modified, a[3]), Cells{a[3]});
  EXPECT_TRUE(Child(Q::Modified, a[0]).empty()) << "a face cut in two is not kept";
  EXPECT_EQ(Child(Q::Modified, b[2]), Cells{holed[0]}) << "the plate's faces with a hole keep their images";
  EXPECT_EQ(Child(Q::Modified, b[3]), Cells{holed[1]});
  for (int i : {0, 1, 4, 5})
    EXPECT_EQ(Child(Q::Modified, b[i]), Cells{b[i]}) << "the plate's sides are kept";

  const RZQTestScratchDirectory directory;
  EXPECT_EQ(tracker.AutoTest(directory.Name()), 1);
  // The numbers are 1-based positions among the first operand's faces: a[2] and a[3] give 3 and 4.
  // The plate's faces have images too, yet no file appears for them.
  EXPECT_EQ(directory.FileNames(), (std::vector<std::string>{"BooleanTracker_AutoTest_Modified3.NYDN",
                                                             "BooleanTracker_AutoTest_Modified4.NYDN"}));
}

TEST_F(RZQMoBooleanTrackerSolidsTest, ABooleanWithoutJournalOrWithoutResultLeavesTheTrackerAsItWas)
{
  // The story to be preserved. Each case below runs with the same tracker and must leave these
  // answers standing.
  VGTBody* first = RZQMoBody::Boolean(&context, cube, plate, VGTDynUnion, &tracker);
  ASSERT_NE(first, nullptr);
  const Cells pieces = Child(Q::Subdivided, a[0]);
  ASSERT_EQ(pieces.size(), 2u);

  VGTTopData noJournal(config);
  // Overlaps the cube in [5, 10]^3, so this union can be made. The first case thus shows that a
  // boolean may succeed and still leave the tracker alone.
  VGTBody* other = VGTMakeBodyFromShape(factory, RZQTestCuboid(5, 5, 5, 15, 15, 15));
  VGTBody* invalid = factory->CreateBody(0, "open");
  const struct
  {
    const char* what;
    VGTTopData* context;
    VGTBody* second;
    // Kept as int so that the table can hold 4, and cast to the enumeration only at the call.
    int type;
    bool made;
  } cases[] = {
    {"a context without journal", &noJournal, other, VGTDynUnion, true},
    {"an invalid operand", &context, invalid, VGTDynUnion, false},
    {"a type the modeler does not know", &context, other, 4, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    VGTBody* made = RZQMoBody::Boolean(c.context, cube, c.second, static_cast<VGTDynBooleanType>(c.type), &tracker);
    EXPECT_EQ(made != nullptr, c.made);
    // The very same cells in the same order, not merely two pieces again.
    EXPECT_EQ(Child(Q::Subdivided, a[0]), pieces);
    EXPECT_EQ(tracker.GetResult(), first);
    EXPECT_EQ(tracker.GetSecondOperand(), plate);
  }
}
