// The draft tracker: what each item shape records on journals written by
// hand over the cells of boxes, its queries, refused runs and copies, its
// self-test, and the journal of a real draft of a cube's four sides.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RZQMoDraftTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestJournal.h"
#include "RZQTestProvenance.h"
#include "RZQTestScratchDirectory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "RZQTestTrackerAnswers.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNStream.h"
#include "VGTYDNTopDraft.h"

namespace
{
using Q = RZQMoDraftTracker::Qualifier_e;
using Cells = std::vector<VGTCell*>;

// The input A is the cube [0, 10]^3 and the result R the box [0, 10]^2 x
// [0, 12] of cells of its own: the journals below tell made-up stories about
// them. a and r are their faces in the body's order (x min, x max, y min,
// y max, z min, z max).
class RZQMoDraftTrackerTest : public ::testing::Test
{
protected:
  RZQMoDraftTrackerTest()
  {
    // Both bodies come from separate shapes, so no cell of the input is also a cell of the result.
    // That lets a test tell a wrong body from a wrong face.
    input = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    result = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 12));
    a = RZQTestCellsOf(input, 2);
    r = RZQTestCellsOf(result, 2);
  }
  // Items pile up in the fixture's one journal, so each later Run reads everything reported so far
  // in the test. The returned item lets a test hand it straight to a handler or switch it off.
  VGTYDNJournalItem* Report(VGTYDNJournal::Type type, std::initializer_list<VGTGeometry*> firsts,
                            std::initializer_list<VGTGeometry*> lasts)
  {
    return journal->Report(type, RZQTestGeometryList(firsts), RZQTestGeometryList(lasts));
  }
  void Run() { tracker.Run(journal, input, result); }
  // The qualifier comes in as an int and is cast, so that tests can also ask with values such as
  // -1.
  Cells Child(int q, VGTCell* cell) { return RZQTestChildrenOf(tracker, Q(q), cell); }
  Cells Parent(int q, VGTCell* cell) { return RZQTestParentsOf(tracker, Q(q), cell); }
  // Copies the tracker's list into a vector, so that expectations can compare it with a braced
  // list of cells, order included.
  Cells Deleted()
  {
    VGTListPtrVGTCell out;
    tracker.GetDeleted(out);
    return Cells(out.begin(), out.end());
  }
  // Whether any query of any qualifier about the cells finds something.
  bool Knows(const Cells& cells)
  {
    for (VGTCell* cell : cells)
      for (int q = 0; q <= 4; ++q)
        if (!Child(q, cell).empty() || !Parent(q, cell).empty())
          return true;
    // The deletion list is not matched against the given cells: one deleted cell of any kind makes
    // the answer true.
    return !Deleted().empty();
  }

  // Declared before the other members, the factory exists when the constructor body builds the two
  // bodies with it, and it is destroyed last.
  RZQTestFactory factory;
  VGTBody* input;
  VGTBody* result;
  Cells a, r;
  RZQTestJournal journal;
  RZQMoDraftTracker tracker;
};
}  // namespace

TEST_F(RZQMoDraftTrackerTest, ItemsOfOtherShapesRecordNothing)
{
  VGTGeometry* point = factory->CreatePoint(0, 0, 0);
  const struct
  {
    const char* what;
    VGTYDNJournal::Type type;
    // These lists only view arrays whose lifetime is tied to the table, because the table is
    // initialised as an aggregate. A copy of an entry that outlives the table would dangle.
    std::initializer_list<VGTGeometry*> firsts, lasts;
    unsigned char answer;  // of the handler of the type
  } cases[] = {
    {"a creation from two cells", VGTYDNJournal::Creation, {a[0], a[1]}, {r[0]}, 1},
    {"a creation from nothing", VGTYDNJournal::Creation, {}, {r[0]}, 1},
    {"a creation of two cells", VGTYDNJournal::Creation, {a[0]}, {r[0], r[1]}, 1},
    {"a creation from a point", VGTYDNJournal::Creation, {point}, {r[0]}, 1},
    {"a modification of two cells", VGTYDNJournal::Modification, {a[0], a[1]}, {r[0]}, 1},
    {"a modification into a null entry", VGTYDNJournal::Modification, {a[0]}, {nullptr}, 1},
    {"a modification into a point", VGTYDNJournal::Modification, {a[0]}, {point}, 1},
    {"a subdivision of a point", VGTYDNJournal::Subdivision, {point}, {r[0], r[1]}, 0},
    {"a subdivision of null", VGTYDNJournal::Subdivision, {nullptr}, {r[0]}, 0},
    {"a subdivision of two cells", VGTYDNJournal::Subdivision, {a[0], a[1]}, {r[0]}, 1},
    {"a deletion of a point and null", VGTYDNJournal::Deletion, {point, nullptr}, {}, 1},
    {"an absorption", VGTYDNJournal::Absorption, {a[0], a[1]}, {r[0]}, 1},
    {"a keep", VGTYDNJournal::Keep, {a[0]}, {a[0]}, 1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // The handler is tried on a tracker of its own, so the fixture's tracker is still untouched
    // when the run after the loop reads the same items.
    RZQMoDraftTracker fresh;
    VGTYDNJournalItem* item = Report(c.type, c.firsts, c.lasts);
    // Absorption and Keep have no branch below, so for them the expected 1 is just this starting
    // value. What they record is tested only by the run after the loop.
    unsigned char answer = 1;
    if (c.type == VGTYDNJournal::Creation)
      answer = fresh.OnCreation(item);
    else if (c.type == VGTYDNJournal::Modification)
      answer = fresh.OnModification(item);
    else if (c.type == VGTYDNJournal::Subdivision)
      answer = fresh.OnSubdivision(item);
    else if (c.type == VGTYDNJournal::Deletion)
      answer = fresh.OnDeletion(item);
    EXPECT_EQ(answer, c.answer);
  }
  // A null item gets 0 from all four handlers, unlike most of the odd shapes above, which are
  // answered with 1 although nothing is recorded.
  for (auto handler : {&RZQMoDraftTracker::OnCreation, &RZQMoDraftTracker::OnModification,
                       &RZQMoDraftTracker::OnSubdivision, &RZQMoDraftTracker::OnDeletion})
    EXPECT_EQ((tracker.*handler)(nullptr), 0);
  // The same items in one run.
  Run();
  // A run that records nothing still takes over both bodies.
  EXPECT_EQ(tracker.GetResult(), result);
  EXPECT_EQ(tracker.GetOriginal(), input);
  EXPECT_FALSE(Knows({a[0], a[1], r[0], r[1]}));
}

TEST_F(RZQMoDraftTrackerTest, CreationsAndModificationsMapOneCellToOneAndALaterItemWins)
{
  Report(VGTYDNJournal::Creation, {a[0]}, {r[0]});
  Report(VGTYDNJournal::Modification, {a[1]}, {r[1]});
  // The second item for a[1] replaces the first: the map goes from r[1] to r[5], so asking for the
  // parent of r[1] must find nothing.
  Report(VGTYDNJournal::Modification, {a[1]}, {r[5]});
  Report(VGTYDNJournal::Modification, {a[2]}, {r[2]});
  Run();
  EXPECT_EQ(Child(Q::Created, a[0]), Cells{r[0]});
  EXPECT_EQ(Parent(Q::Created, r[0]), Cells{a[0]});
  EXPECT_TRUE(Child(Q::Modified, a[0]).empty()) << "a creation is no modification";
  EXPECT_EQ(Child(Q::Modified, a[1]), Cells{r[5]});
  EXPECT_TRUE(Parent(Q::Modified, r[1]).empty()) << "the earlier value is gone";
  EXPECT_EQ(Parent(Q::Modified, r[5]), Cells{a[1]});
  // Two inputs modified into one result: the first key in address order.
  Report(VGTYDNJournal::Modification, {a[3]}, {r[2]});
  // The journal now holds five items and is read again from its start, so the four earlier ones
  // count in this run too.
  Run();
  // Which of the two faces has the lower address is not fixed, so the expected parent is worked
  // out here instead of being named.
  EXPECT_EQ(Parent(Q::Modified, r[2]), Cells{std::min(a[2], a[3])});

  // Queries append; unknown qualifiers leave the list.
  VGTListPtrVGTCell out;
  // A cell already in the list shows whether a query clears it. After a[4], the Modified query
  // adds r[5], and the eight queries in the loop must add nothing.
  out.Append(a[4]);
  tracker.GetChild(Q::Modified, a[1], out);
  for (int q : {0, 1, 4, -1})
  {
    tracker.GetChild(Q(q), a[1], out);
    tracker.GetParent(Q(q), r[5], out);
  }
  EXPECT_EQ(Cells(out.begin(), out.end()), (Cells{a[4], r[5]}));
}

TEST_F(RZQMoDraftTrackerTest, SubdivisionsAreReadButNoQueryGivesThemAndDeletionsAreListed)
{
  VGTGeometry* point = factory->CreatePoint(0, 0, 0);
  // The point among the pieces does not make the handler refuse the item: one cell as the first
  // object is enough for the answer 1.
  VGTYDNJournalItem* split = Report(VGTYDNJournal::Subdivision, {a[0]}, {r[0], r[1], point, r[2]});
  EXPECT_EQ(tracker.OnSubdivision(split), 1);
  Report(VGTYDNJournal::Deletion, {a[3], point, a[4]}, {});
  Run();
  for (int q : {Q::Subdivided, Q::Created, Q::Modified})
  {
    EXPECT_TRUE(Child(q, a[0]).empty()) << q;
    EXPECT_TRUE(Parent(q, r[1]).empty()) << q;
  }
  // The point between the two faces is skipped and the order of the item is kept.
  EXPECT_EQ(Deleted(), (Cells{a[3], a[4]}));
  VGTListPtrVGTCell out;
  // Starts with two wrong cells in the list, since GetDeleted overwrites its argument while
  // GetChild and GetParent append to theirs.
  out.Append(r[0]);
  out.Append(r[1]);
  tracker.GetDeleted(out);
  EXPECT_EQ(Cells(out.begin(), out.end()), (Cells{a[3], a[4]})) << "the list is replaced";
}

TEST_F(RZQMoDraftTrackerTest, ARefusedRunKeepsTheStoryAndCopiesGoTheirOwnWay)
{
  Report(VGTYDNJournal::Modification, {a[0]}, {r[0]});
  Report(VGTYDNJournal::Deletion, {a[1]}, {});
  Run();
  RZQTestJournal other;
  other->Report(VGTYDNJournal::Modification, RZQTestGeometryList({a[5]}), RZQTestGeometryList({r[5]}));
  const struct
  {
    const char* what;
    // True means that a real argument is passed, false a null one; each row leaves out exactly
    // one.
    bool journal, original, result;
  } refused[] = {{"no journal", false, true, true}, {"no original", true, false, true}, {"no result", true, true, false}};
  for (const auto& c : refused)
  {
    SCOPED_TRACE(c.what);
    // The bodies are passed in swapped roles and the journal is the other one, so a refused run
    // that stored any of its arguments would show in the checks below.
    tracker.Run(c.journal ? other.list : nullptr, c.original ? result : nullptr, c.result ? input : nullptr);
    EXPECT_EQ(Child(Q::Modified, a[0]), Cells{r[0]});
    EXPECT_TRUE(Child(Q::Modified, a[5]).empty());
    EXPECT_EQ(tracker.GetOriginal(), input);
  }

  // Both ways of copying are tried before the tracker runs again, so the copies must hold the
  // first story by themselves.
  RZQMoDraftTracker copy(tracker);
  RZQMoDraftTracker assigned;
  assigned = tracker;
  // A run of the original on the other journal holds only that story; the
  // copies keep the first.
  tracker.Run(other, input, result);
  // A successful run starts afresh: neither the modification nor the deletion of the first journal
  // is left.
  EXPECT_TRUE(Child(Q::Modified, a[0]).empty());
  EXPECT_TRUE(Deleted().empty());
  EXPECT_EQ(Child(Q::Modified, a[5]), Cells{r[5]});
  for (RZQMoDraftTracker* kept : {&copy, &assigned})
  {
    VGTListPtrVGTCell children, deleted;
    kept->GetChild(Q::Modified, a[0], children);
    kept->GetDeleted(deleted);
    EXPECT_EQ(Cells(children.begin(), children.end()), Cells{r[0]});
    EXPECT_EQ(Cells(deleted.begin(), deleted.end()), Cells{a[1]});
    EXPECT_EQ(kept->GetResult(), result);
  }
}

TEST_F(RZQMoDraftTrackerTest, TheSelfTestChecksEachFirstChildAndWritesItsPair)
{
  EXPECT_FALSE(tracker.AutoTest(VGTUnicodeString())) << "a tracker that never ran";
  Report(VGTYDNJournal::Modification, {a[0]}, {r[0]});
  Report(VGTYDNJournal::Creation, {a[5]}, {r[5]});
  // a[2] is a face of the input and not of the result, so this item would fail the self-test if
  // subdivisions were checked.
  Report(VGTYDNJournal::Subdivision, {a[1]}, {a[2]});
  Report(VGTYDNJournal::Deletion, {a[2]}, {});
  const RZQTestScratchDirectory directory;
  EXPECT_TRUE(RZQMoDraftTracker::AutoTest(journal, input, result, directory.Name()))
    << "subdivisions and deletions are not checked";
  // The number in each name is the place of the input face counted from 1: a[0] gives Modified1
  // and a[5] gives Created6.
  EXPECT_EQ(directory.FileNames(), (std::vector<std::string>{"DraftTracker_AutoTest_Created6.NYDN",
                                                             "DraftTracker_AutoTest_Modified1.NYDN"}));
  VGTGeoFactory* loaded = VGTLoadYDNContainer((directory.Path() / "DraftTracker_AutoTest_Modified1.NYDN").c_str());
  // Stops here when the file did not load, since the count and the close below need a container.
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(RZQTestCountOf(loaded, VGTFaceType), 2) << "the face and its image";
  VGTCloseYDNContainer(loaded);

  const VGTUnicodeString none;
  EXPECT_FALSE(RZQMoDraftTracker::AutoTest(nullptr, input, result, none));
  EXPECT_FALSE(RZQMoDraftTracker::AutoTest(journal, nullptr, result, none));
  EXPECT_FALSE(RZQMoDraftTracker::AutoTest(journal, input, nullptr, none));

  const struct
  {
    const char* what;
    VGTYDNJournal::Type type;
    std::initializer_list<VGTGeometry*> firsts, lasts;
  } wrong[] = {
    {"a face modified into a face outside the result", VGTYDNJournal::Modification, {a[3]}, {a[4]}},
    {"a face created into an edge of the result", VGTYDNJournal::Creation, {a[3]}, {RZQTestCellsOf(result, 1)[0]}},
    {"two faces modified into one", VGTYDNJournal::Modification, {a[4]}, {r[0]}},
  };
  for (const auto& c : wrong)
  {
    SCOPED_TRACE(c.what);
    VGTYDNJournalItem* item = Report(c.type, c.firsts, c.lasts);
    EXPECT_FALSE(RZQMoDraftTracker::AutoTest(journal, input, result, none));
    // All cases share one journal, so the item is switched off before the next case; left active,
    // it could make that case fail for the wrong reason.
    item->SetActiveMode(0);
  }
}

namespace
{
// The 10-cube drafted on its four sides along +z about z = 0 by the real
// draft operator, and the tracker run on its journal.
class RZQMoDraftTrackerOnADraftTest : public ::testing::TestWithParam<double>, protected RZQTestJournalledContext
{
protected:
  // GoogleTest sets the parameter before it builds the fixture, so GetParam can be used here. Its
  // ASSERT macros cannot be used in a constructor, so the test body checks the drafted body.
  RZQMoDraftTrackerOnADraftTest()
  {
    cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    faces = RZQTestCellsOf(cube, 2);
    VGTListPtrVGTFace sides;
    // Indices 0 to 3 are the x and y sides; the bottom (4) and the top (5) are not handed to the
    // operator, yet the test expects them to be modified too.
    for (int i : {0, 1, 2, 3})
      sides.Append(static_cast<VGTFace*>(faces[i]));
    // The operator takes radians: 5 degrees become about 0.0873.
    drafted = RZQTestRunOperator(VGTYDNCreateTopDraft(factory, &context, cube, sides, VGTMathVector(0, 0, 1),
                                                      GetParam() * VGTPI / 180.0,
                                                      VGTMathPlane(VGTMathPoint(0, 0, 0), VGTMathVector(0, 0, 1))));
    // Must come after the operator, which fills the journal. Without a drafted body the run is
    // refused and the tracker stays empty.
    tracker.Run(journal, cube, drafted);
  }
  VGTCell* Modified(VGTCell* face)
  {
    VGTListPtrVGTCell out;
    tracker.GetChild(Q::Modified, face, out);
    // These lists count from 1, so out[1] is the first entry. No image and several images both
    // give null.
    return out.Size() == 1 ? out[1] : nullptr;
  }

  RZQTestFactory factory;
  VGTBody* cube = nullptr;
  VGTBody* drafted = nullptr;
  Cells faces;
  RZQMoDraftTracker tracker;
};
}  // namespace

TEST_P(RZQMoDraftTrackerOnADraftTest, EachFaceIsModifiedAndEachSideTurnsAboutItsBottomEdge)
{
  const double degrees = GetParam();
  ASSERT_NE(drafted, nullptr);
  EXPECT_EQ(RZQTestCellsOf(drafted, 2).size(), 6u);
  // A frustum from 10 x 10 to 10 - 20 tan 5 deg at the top, height 10.
  const double top = 10.0 - 20.0 * std::tan(degrees * VGTPI / 180.0);
  EXPECT_NEAR(RZQTestVolume(drafted), 10.0 / 3.0 * (100.0 + 10.0 * top + top * top), 1e-3);
  // The same volume as plain numbers, so that a slip in the formula above cannot hide: 10/3 * (100
  // + 82.50 + 68.07) is about 835.23.
  EXPECT_NEAR(RZQTestVolume(drafted), degrees > 0 ? 835.23 : 1185.18, 0.01);

  for (VGTCell* face : faces)
  {
    VGTCell* image = Modified(face);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(drafted->Contains(image));
    VGTListPtrVGTCell parents;
    tracker.GetParent(Q::Modified, image, parents);
    // The way back must lead to this face alone, which also shows that no two faces share an
    // image.
    EXPECT_EQ(Cells(parents.begin(), parents.end()), Cells{face});
    VGTListPtrVGTCell created;
    tracker.GetChild(Q::Created, face, created);
    EXPECT_EQ(created.Size(), 0);
  }
  VGTListPtrVGTCell deleted;
  tracker.GetDeleted(deleted);
  EXPECT_EQ(deleted.Size(), 0) << "a draft deletes nothing";

  // Each side turns about its edge on the neutral plane: that edge, and no
  // other of the side, lies on the drafted face, whose outward normal rises
  // by the angle (the body narrows along +z for a positive angle).
  for (int i : {0, 1, 2, 3})
  {
    SCOPED_TRACE("side " + std::to_string(i + 1));
    std::vector<VGTCell*> held;
    EXPECT_TRUE(RZQTestHoldsAnEdgeOf(Modified(faces[i]), faces[i], &held));
    // Guards the access to held[0] and excludes a side that kept more than its bottom edge.
    ASSERT_EQ(held.size(), 1u);
    const GProp_GProps edge = RZQTestProperties(held[0], 1);
    // The cube's vertical edges have their centre at z = 5 and its top edges at z = 10, so a
    // centre at 0 singles out the bottom edge.
    EXPECT_NEAR(edge.CentreOfMass().Z(), 0.0, 1e-9);
    const gp_Vec normal = RZQTestOutwardNormal(drafted, Modified(faces[i]), edge.CentreOfMass());
    // The sign matters: about 0.087 for 5 degrees, where the sides face slightly upwards, and
    // -0.087 for -5 degrees, where they overhang.
    EXPECT_NEAR(normal.Z(), std::sin(degrees * VGTPI / 180.0), 1e-9);
  }
  // The bottom stays in its plane and the top in its own, cut to the
  // frustum's ends.
  EXPECT_TRUE(RZQTestLiesOn(Modified(faces[4]), faces[4]));
  EXPECT_TRUE(RZQTestLiesOn(Modified(faces[5]), faces[5]));
  // With dimension 2 the mass is the area: about 68.07 for the narrowed top and 138.06 for the
  // widened one.
  EXPECT_NEAR(RZQTestProperties(Modified(faces[5]), 2).Mass(), top * top, 1e-6);
  // Wraps the single image in a list, as the provenance check expects; a face without an image
  // gives an empty list.
  const auto modified = [&](VGTCell* cell) {
    VGTCell* image = Modified(cell);
    return image ? std::vector<VGTCell*>{image} : std::vector<VGTCell*>{};
  };
  // Only the bottom and the top are passed, because the four sides have been tilted out of their
  // old planes.
  EXPECT_TRUE(RZQTestProvenanceHolds({faces[4], faces[5]}, modified, 2));

  const RZQTestScratchDirectory directory;
  EXPECT_TRUE(tracker.AutoTest(directory.Name()));
  // Six modifications and no creation make six files.
  EXPECT_EQ(directory.FileNames().size(), 6u) << "one file per modified face";
}

INSTANTIATE_TEST_SUITE_P(Angles, RZQMoDraftTrackerOnADraftTest, ::testing::Values(5.0, -5.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           // The sign alone picks the name, and GoogleTest needs distinct names,
                           // so a second positive or negative angle would need a new naming rule.
                           return info.param > 0 ? std::string("Narrowing") : std::string("Widening");
                         });
