// The offset tracker: what creation and modification items record on
// journals written by hand over the cells of boxes, its queries and copies,
// its self-test, and the journal of a real offset of a cube with arc joins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RZQMoOffsetTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestJournal.h"
#include "RZQTestProvenance.h"
#include "RZQTestScratchDirectory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNTopOffset.h"

namespace
{
using Q = RZQMoOffsetTracker::Qualifier_e;
using Cells = std::vector<VGTCell*>;

// The input A is the cube [0, 10]^3 and the result R the cube [-1, 11]^3 of
// cells of its own, with their faces a, r, edges ae, re and vertices av.
class RZQMoOffsetTrackerTest : public ::testing::Test
{
protected:
  // The result is a separate cube and not the outcome of an operator, so the only links between
  // the cells of the two bodies are the items a test reports. The constructor does not run the
  // tracker: a test fills the journal first and then calls Run.
  RZQMoOffsetTrackerTest()
  {
    input = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    result = VGTMakeBodyFromShape(factory, RZQTestCuboid(-1, -1, -1, 11, 11, 11));
    a = RZQTestCellsOf(input, 2);
    r = RZQTestCellsOf(result, 2);
    ae = RZQTestCellsOf(input, 1);
    re = RZQTestCellsOf(result, 1);
    av = RZQTestCellsOf(input, 0);
  }
  // Adds the item to the fixture's journal for a later Run and also returns it, so that a test can
  // hand it straight to a handler and see the handler's answer.
  VGTYDNJournalItem* Report(VGTYDNJournal::Type type, std::initializer_list<VGTGeometry*> firsts,
                            std::initializer_list<VGTGeometry*> lasts)
  {
    return journal->Report(type, RZQTestGeometryList(firsts), RZQTestGeometryList(lasts));
  }
  // Reads the journal as it stands, so items reported after this call are not in the tracker until
  // the next run.
  void Run() { tracker.Run(journal, input, result); }

  RZQTestFactory factory;
  VGTBody* input;
  VGTBody* result;
  Cells a, r, ae, re, av;
  RZQTestJournal journal;
  RZQMoOffsetTracker tracker;
};
}  // namespace

TEST_F(RZQMoOffsetTrackerTest, ACreationMapsEachFittingFirstObjectToItsOneChild)
{
  Report(VGTYDNJournal::Creation, {av[0], ae[0]}, {re[0]});
  Report(VGTYDNJournal::Creation, {a[0]}, {r[0]});
  // From here on the items must record nothing: the kind of the child does not suit the first
  // object, or, in the last one, there are two children.
  Report(VGTYDNJournal::Creation, {ae[1]}, {r[1]});
  Report(VGTYDNJournal::Creation, {av[1]}, {r[2]});
  Report(VGTYDNJournal::Creation, {a[2]}, {re[2]});
  Report(VGTYDNJournal::Creation, {a[3]}, {r[3], r[4]});
  Run();
  EXPECT_EQ(tracker.GetChild(Q::Created, av[0]), re[0]) << "an edge from a vertex";
  EXPECT_EQ(tracker.GetChild(Q::Created, ae[0]), re[0]) << "and from an edge, in one item";
  // Both av[0] and ae[0] lead to re[0], but the way back gives a single parent, the key with the
  // lower address. Addresses differ from run to run, so the expected cell is worked out here.
  EXPECT_EQ(tracker.GetParent(Q::Created, re[0]), std::min(av[0], ae[0])) << "the first key in address order";
  EXPECT_EQ(tracker.GetChild(Q::Created, a[0]), r[0]) << "a face from a face";
  for (VGTCell* cell : {ae[1], av[1], a[2], a[3]})
    EXPECT_EQ(tracker.GetChild(Q::Created, cell), nullptr)
      << "a face from an edge or a vertex, an edge from a face, two children: nothing";
  EXPECT_EQ(tracker.GetChild(Q::Modified, a[0]), nullptr) << "a creation is no modification";

  // A null first object stops the item after what came before it; a null
  // child records nothing.
  RZQMoOffsetTracker fresh;
  // The handler is called directly because Run would not show its return value. Here ae[4] is
  // recorded before the null entry ends the item, and ae[5] is never reached.
  EXPECT_EQ(fresh.OnCreation(Report(VGTYDNJournal::Creation, {ae[4], nullptr, ae[5]}, {re[4]})), 0);
  EXPECT_EQ(fresh.OnCreation(Report(VGTYDNJournal::Creation, {ae[6]}, {nullptr})), 0);
  // A point is geometry but not a cell. It is passed over, and the item still counts as handled,
  // as does the next one with no first objects at all.
  EXPECT_EQ(fresh.OnCreation(Report(VGTYDNJournal::Creation, {factory->CreatePoint(0, 0, 0)}, {re[7]})), 1);
  EXPECT_EQ(fresh.OnCreation(Report(VGTYDNJournal::Creation, {}, {re[8]})), 1);
  EXPECT_EQ(fresh.OnCreation(nullptr), 0);
  EXPECT_EQ(fresh.GetChild(Q::Created, ae[4]), re[4]);
  EXPECT_EQ(fresh.GetChild(Q::Created, ae[5]), nullptr);
  EXPECT_EQ(fresh.GetChild(Q::Created, ae[6]), nullptr);
}

TEST_F(RZQMoOffsetTrackerTest, AModificationMapsOneCellToOneAndALaterItemWins)
{
  Report(VGTYDNJournal::Modification, {a[0]}, {r[0]});
  // The same face again with another child: the later entry replaces the earlier one, so a[0]
  // leads to r[1] and r[0] is left without a parent.
  Report(VGTYDNJournal::Modification, {a[0]}, {r[1]});
  Report(VGTYDNJournal::Modification, {a[2], a[3]}, {r[2]});
  Report(VGTYDNJournal::Modification, {a[4]}, {r[3], r[4]});
  // Subdivisions and deletions leave no trace in the tracker, so a[5] stays without a child
  // although two items name it.
  Report(VGTYDNJournal::Subdivision, {a[5]}, {r[5]});
  Report(VGTYDNJournal::Deletion, {a[5]}, {});
  Run();
  EXPECT_EQ(tracker.GetChild(Q::Modified, a[0]), r[1]);
  EXPECT_EQ(tracker.GetParent(Q::Modified, r[1]), a[0]);
  EXPECT_EQ(tracker.GetParent(Q::Modified, r[0]), nullptr);
  for (VGTCell* cell : {a[2], a[3], a[4], a[5]})
    EXPECT_EQ(tracker.GetChild(Q::Modified, cell), nullptr);
  EXPECT_EQ(tracker.GetChild(Q::Created, a[0]), nullptr);
  // Values that stand for no qualifier get null in both directions, even for cells that do have an
  // entry under Modified.
  for (int q : {2, -1})
  {
    EXPECT_EQ(tracker.GetChild(Q(q), a[0]), nullptr);
    EXPECT_EQ(tracker.GetParent(Q(q), r[1]), nullptr);
  }
  EXPECT_EQ(tracker.OnModification(nullptr), 0);

  // Copies hold the same story; a refused run leaves it.
  RZQMoOffsetTracker copy(tracker);
  RZQMoOffsetTracker assigned;
  assigned = tracker;
  // Each of these runs lacks one of the three arguments. They must return before clearing
  // anything, or the entries and the two bodies checked below would be lost.
  tracker.Run(nullptr, input, result);
  tracker.Run(journal, nullptr, result);
  tracker.Run(journal, input, nullptr);
  for (RZQMoOffsetTracker* other : {&tracker, &copy, &assigned})
  {
    EXPECT_EQ(other->GetChild(Q::Modified, a[0]), r[1]);
    EXPECT_EQ(other->GetOriginal(), input);
    EXPECT_EQ(other->GetResult(), result);
  }
  RZQTestJournal other;
  // This journal is empty but the arguments are complete, so the run clears the old entries and
  // adds none.
  tracker.Run(other, input, result);
  EXPECT_EQ(tracker.GetChild(Q::Modified, a[0]), nullptr) << "a full run starts afresh";
  // The copy has entries of its own, which the clearing of the tracker it came from does not
  // reach.
  EXPECT_EQ(copy.GetChild(Q::Modified, a[0]), r[1]);
}

TEST_F(RZQMoOffsetTrackerTest, TheSelfTestChecksEachChildsParentAndWritesItsPair)
{
  // Before a run the tracker has no bodies to test, and the answer is false.
  EXPECT_FALSE(tracker.AutoTest(VGTUnicodeString()));
  Report(VGTYDNJournal::Modification, {a[0]}, {r[0]});
  Report(VGTYDNJournal::Creation, {a[1]}, {r[1]});
  // A child outside the result is not looked for there.
  Report(VGTYDNJournal::Modification, {a[2]}, {a[3]});
  const RZQTestScratchDirectory directory;
  EXPECT_TRUE(RZQMoOffsetTracker::AutoTest(journal, input, result, directory.Name()));
  // The number is the face's place in the input, counted from 1: a[0] gives Modified1, a[1] gives
  // Created2 and a[2] gives Modified3. The last is written although its child a[3] belongs to the
  // input.
  EXPECT_EQ(directory.FileNames(),
            (std::vector<std::string>{"OffsetTracker_AutoTest_Created2.NYDN", "OffsetTracker_AutoTest_Modified1.NYDN",
                                      "OffsetTracker_AutoTest_Modified3.NYDN"}));
  const VGTUnicodeString none;
  EXPECT_FALSE(RZQMoOffsetTracker::AutoTest(nullptr, input, result, none));
  EXPECT_FALSE(RZQMoOffsetTracker::AutoTest(journal, nullptr, result, none));
  EXPECT_FALSE(RZQMoOffsetTracker::AutoTest(journal, input, nullptr, none));
  // Two faces modified into one: the second does not get its parent back.
  Report(VGTYDNJournal::Modification, {a[4]}, {r[0]});
  // Now a[0] and a[4] both lead to r[0], which can name only one parent. Whichever it names, the
  // other face fails the check, so the answer does not depend on the order of addresses.
  EXPECT_FALSE(RZQMoOffsetTracker::AutoTest(journal, input, result, none));
}

TEST(RZQMoOffsetTrackerOnAnOffsetTest, EachFaceBecomesItsParallelFaceAndTheJoinsAreRecordedNowhere)
{
  RZQTestFactory factory;
  RZQTestJournalledContext journalled;
  VGTBody* cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  // The operator reports to the journal of this context, so the run below must read that same
  // journal.
  VGTBody* grown = RZQTestRunOperator(VGTYDNCreateTopOffset(factory, &journalled.context, cube, 1.0));
  ASSERT_NE(grown, nullptr);
  RZQMoOffsetTracker tracker;
  tracker.Run(journalled.journal, cube, grown);

  const Cells faces = RZQTestCellsOf(cube, 2);
  // Gives an empty list for a cell without a child, so that no null pointer reaches the check.
  const auto modified = [&](VGTCell* cell) {
    VGTCell* child = tracker.GetChild(Q::Modified, cell);
    return child ? Cells{child} : Cells{};
  };
  for (VGTCell* face : faces)
  {
    VGTCell* child = tracker.GetChild(Q::Modified, face);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(grown->Contains(child));
    // The sign tells the side: +1 is away from the cube and -1 would be within it, so the pair of
    // checks rules out an offset in the wrong direction.
    EXPECT_TRUE(RZQTestLiesAtDistance(child, face, 1.0, cube)) << "the parallel face outside, at 1";
    EXPECT_FALSE(RZQTestLiesAtDistance(child, face, -1.0, cube));
    // The face keeps its 10 x 10 size, because arc joins fill the gaps between the moved faces
    // instead of extending them.
    EXPECT_NEAR(RZQTestProperties(child, 2).Mass(), 100.0, 1e-6);
    EXPECT_EQ(tracker.GetParent(Q::Modified, child), face);
    EXPECT_EQ(tracker.GetChild(Q::Created, face), nullptr);
  }
  EXPECT_TRUE(RZQTestProvenanceHolds(faces, modified, 6, 1.0 + 1e-3)) << "each within 1 of its face";
  // The same check without the widened tolerance has to fail, which shows that the one above does
  // measure the distance.
  EXPECT_FALSE(RZQTestProvenanceHolds(faces, modified, 6)) << "but none on it";

  // The 12 quarter cylinders and the 8 eighths of spheres: no face, edge or
  // vertex of the cube has them as a child, and nothing is their parent.
  int joins = 0;
  for (VGTCell* face : RZQTestCellsOf(grown, 2))
  {
    // Skips the six parallel faces, so that only the joins are counted.
    if (tracker.GetParent(Q::Modified, face))
      continue;
    ++joins;
    EXPECT_EQ(tracker.GetParent(Q::Created, face), nullptr);
  }
  // One join for each of the cube's 12 edges and 8 vertices.
  EXPECT_EQ(joins, 20);
  for (int dimension : {2, 1, 0})
    for (VGTCell* cell : RZQTestCellsOf(cube, dimension))
    {
      // The child may be null or a cell other than a face; both pass, and the null is tested
      // before the type is asked for.
      VGTCell* child = tracker.GetChild(Q::Created, cell);
      EXPECT_FALSE(child && child->IsATypeOf(VGTFaceType)) << "the created map holds no face";
    }
  // Each parallel face has just one parent, so the way back from child to face holds for all six
  // pairs.
  EXPECT_TRUE(tracker.AutoTest(VGTUnicodeString()));
}
