// The boolean tracker on journals written by hand over the real cells of
// boxes: what each item shape records, how the six maps answer, the
// completions of the modified maps, copies, and the self-test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pnt.hxx>

#include "RZQMoBooleanTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestProvenance.h"
#include "RZQTestScratchDirectory.h"
#include "RZQTestTopology.h"
#include "RZQTestTrackerAnswers.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNStream.h"

namespace
{
using Q = RZQMoBooleanTracker::Qualifier_e;
using Cells = std::vector<VGTCell*>;

// Copies to a vector, which compares with == and prints its elements when an expectation fails.
Cells ToVector(const VGTListPtrVGTCell& list) { return Cells(list.begin(), list.end()); }

// Takes geometry rather than cells, so that points and null entries can be put in an item as well.
VGTListPtrVGTGeometry ToList(std::initializer_list<VGTGeometry*> objects)
{
  VGTListPtrVGTGeometry list;
  for (VGTGeometry* object : objects)
    list.Append(object);
  return list;
}

// The first operand A is the cube [0, 10]^3, the second B the box
// [20, 30] x [0, 10] x [0, 10], and the result R a box [0, 20] x [0, 10] x
// [0, 10] of cells of its own: the journals below tell made-up stories about
// them. a, b and r are their faces in the body's order (x min, x max, y min,
// y max, z min, z max).
class RZQMoBooleanTrackerTest : public ::testing::Test
{
protected:
  RZQMoBooleanTrackerTest()
  {
    first = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10, 10, 10).Shape());
    second = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(gp_Pnt(20, 0, 0), gp_Pnt(30, 10, 10)).Shape());
    result = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(20, 10, 10).Shape());
    // These caches are 0-based, while the lists of the modeler used further down count from 1.
    a = RZQTestCellsOf(first, 2);
    b = RZQTestCellsOf(second, 2);
    r = RZQTestCellsOf(result, 2);
    rEdges = RZQTestCellsOf(result, 1);
  }
  // Gives up the reference that the fixture got with new. The body runs before the members are
  // destroyed, so the tracker outlives this call but isn't asked anything after it.
  ~RZQMoBooleanTrackerTest() override { journal->Release(); }

  VGTYDNJournalItem* Report(VGTYDNJournal::Type type, std::initializer_list<VGTGeometry*> firsts,
                            std::initializer_list<VGTGeometry*> lasts)
  {
    return journal->Report(type, ToList(firsts), ToList(lasts));
  }
  // Replays the whole journal from empty maps. Tests append items and call this again: the answers
  // then come from all active items so far, not from the new ones added to the former answers.
  void Run() { tracker.Run(journal, first, second, result); }
  Cells Child(int q, VGTCell* cell) { return RZQTestChildrenOf(tracker, Q(q), cell); }
  Cells Parent(int q, VGTCell* cell) { return RZQTestParentsOf(tracker, Q(q), cell); }
  // Whether any query of any qualifier about the cells finds something.
  bool Knows(const Cells& cells)
  {
    for (VGTCell* cell : cells)
      for (int q = 0; q <= 5; ++q)
      {
        // New lists for each query, because some queries replace the caller's list, some append
        // and some leave it as it was. A shared list would carry an old answer over.
        VGTListPtrVGTCell children, parents;
        tracker.GetChild(Q(q), cell, children);
        tracker.GetParent(Q(q), cell, parents);
        if (children.Size() > 0 || parents.Size() > 0)
          return true;
      }
    return false;
  }

  RZQTestFactory factory;
  VGTBody* first;
  VGTBody* second;
  VGTBody* result;
  Cells a, b, r, rEdges;
  VGTYDNJournalList* journal = new VGTYDNJournalList;
  RZQMoBooleanTracker tracker;
};

// The pieces of a face sorted, for comparisons where the order is not the
// contract (address order).
Cells Sorted(Cells cells)
{
  std::sort(cells.begin(), cells.end());
  return cells;
}
}  // namespace

TEST_F(RZQMoBooleanTrackerTest, ItemsOfOtherShapesRecordNothing)
{
  VGTGeometry* point = factory->CreatePoint(0, 0, 0);
  const struct
  {
    const char* what;
    VGTYDNJournal::Type type;
    // The arrays behind these lists live as long as the table, because it is initialised as an
    // aggregate with braces. Filling a case by assignment or through a constructor would leave the
    // lists dangling.
    std::initializer_list<VGTGeometry*> firsts, lasts;
    // An item that records nothing isn't always refused. A subdivision whose subject is no cell
    // and an absorption into something that is no cell give 0, while a modification of a point
    // gives 1, as do items with the wrong number of cells.
    unsigned char answer;  // of the handler of the type
  } cases[] = {
    {"a modification of two cells", VGTYDNJournal::Modification, {a[0], a[1]}, {r[0]}, 1},
    {"a modification without result", VGTYDNJournal::Modification, {a[0]}, {}, 1},
    {"a modification into two cells", VGTYDNJournal::Modification, {a[0]}, {r[0], r[1]}, 1},
    {"a modification of a point", VGTYDNJournal::Modification, {point}, {r[0]}, 1},
    {"a modification into a null entry", VGTYDNJournal::Modification, {a[0]}, {nullptr}, 1},
    {"a subdivision of two cells", VGTYDNJournal::Subdivision, {a[0], a[1]}, {r[0]}, 1},
    {"a subdivision of a point", VGTYDNJournal::Subdivision, {point}, {r[0], r[1]}, 0},
    {"a subdivision of null", VGTYDNJournal::Subdivision, {nullptr}, {r[0]}, 0},
    {"a subdivision into no cell", VGTYDNJournal::Subdivision, {a[0]}, {point, nullptr}, 1},
    {"an absorption into two cells", VGTYDNJournal::Absorption, {a[0], a[1]}, {r[0], r[1]}, 1},
    {"an absorption into a point", VGTYDNJournal::Absorption, {a[0], a[1]}, {point}, 0},
    {"an absorption of no cell", VGTYDNJournal::Absorption, {point}, {r[0]}, 1},
    {"a creation", VGTYDNJournal::Creation, {a[0]}, {r[0]}, 1},
    {"a deletion", VGTYDNJournal::Deletion, {a[0]}, {}, 1},
    {"a keep", VGTYDNJournal::Keep, {a[0]}, {a[0]}, 1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Starts each case from empty maps, so that whatever is found after the call comes from this
    // item alone.
    tracker.Clear();
    VGTYDNJournalItem* item = Report(c.type, c.firsts, c.lasts);
    // Creations, deletions and keeps call no handler here, so the 1 stands for them. They are put
    // to the test in the common run at the end.
    unsigned char answer = 1;
    if (c.type == VGTYDNJournal::Modification)
      answer = tracker.OnModification(item);
    else if (c.type == VGTYDNJournal::Subdivision)
      answer = tracker.OnSubdivision(item);
    else if (c.type == VGTYDNJournal::Absorption)
      answer = tracker.OnAbsorption(item);
    EXPECT_EQ(answer, c.answer);
    EXPECT_FALSE(Knows({a[0], a[1], r[0], r[1]}));
    item->SetActiveMode(0);
  }
  // A null item is the one input for which OnModification gives 0 in this test.
  EXPECT_EQ(tracker.OnModification(nullptr), 0);
  EXPECT_EQ(tracker.OnSubdivision(nullptr), 0);
  EXPECT_EQ(tracker.OnAbsorption(nullptr), 0);
  // The same items in one run.
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
    journal->GetReport(i)->SetActiveMode(1);
  Run();
  // Shows that the run was carried out: a refused run would leave the maps just as empty.
  EXPECT_EQ(tracker.GetResult(), result);
  EXPECT_FALSE(Knows({a[0], a[1], r[0], r[1]}));
}

TEST_F(RZQMoBooleanTrackerTest, ASubdivisionGivesThePiecesInItemOrderAndEachPieceItsFace)
{
  VGTGeometry* point = factory->CreatePoint(0, 0, 0);
  // The pieces stand neither in face order nor in address order, and two entries are no cells, so
  // the expected answer can come only from the order in the item.
  Report(VGTYDNJournal::Subdivision, {a[0]}, {r[3], r[1], point, nullptr, r[2]});
  Run();
  EXPECT_EQ(Child(Q::Subdivided, a[0]), (Cells{r[3], r[1], r[2]})) << "what is not a cell is passed over";
  // One relation by three routes: the piece's own entry in the reversed map, asked as parent and
  // as child, and a search of the forward map for the face whose list holds the piece.
  for (VGTCell* piece : {r[3], r[1], r[2]})
  {
    EXPECT_EQ(Parent(Q::SubdividedReversed, piece), Cells{a[0]});
    EXPECT_EQ(Child(Q::SubdividedReversed, piece), Cells{a[0]});
    EXPECT_EQ(Parent(Q::Subdivided, piece), Cells{a[0]});
  }
  // a[0] is no key of the reversed map, so the question turns into a search by value: which pieces
  // lead to a[0]? All three do, and one is named.
  EXPECT_EQ(Parent(Q::SubdividedReversed, a[0]), Cells{std::min({r[1], r[2], r[3]})})
    << "the first piece in address order";
  EXPECT_TRUE(Child(Q::Subdivided, r[0]).empty());
  EXPECT_TRUE(Child(Q::Modified, a[0]).empty()) << "a subdivision is no modification";

  // The list of pieces replaces what the caller's list held; a cell without
  // pieces leaves it as it was; a single-cell query appends.
  VGTListPtrVGTCell out;
  out.Append(b[0]);
  tracker.GetChild(Q::Subdivided, r[0], out);
  EXPECT_EQ(ToVector(out), Cells{b[0]});
  tracker.GetChild(Q::Subdivided, a[0], out);
  EXPECT_EQ(ToVector(out), (Cells{r[3], r[1], r[2]}));
  // The reversed map holds a single cell per piece. That cell goes behind the three pieces already
  // in the list, which makes four entries.
  tracker.GetChild(Q::SubdividedReversed, r[1], out);
  EXPECT_EQ(ToVector(out), (Cells{r[3], r[1], r[2], a[0]}));

  // A second subdivision of the same face appends, duplicates included.
  Report(VGTYDNJournal::Subdivision, {a[0]}, {r[3]});
  Run();
  EXPECT_EQ(Child(Q::Subdivided, a[0]), (Cells{r[3], r[1], r[2], r[3]}));
}

// A piece of two faces and a cell absorbed twice by one cell: the queries by
// value name each key once, in address order, and an overwritten entry no
// longer answers for its former value.
TEST_F(RZQMoBooleanTrackerTest, QueriesByValueNameEachKeyOnceAndForgetOverwrittenEntries)
{
  // After these three subdivisions a[0] holds r[1], r[2], r[2] and a[1] holds r[2]. The reversed
  // entry of r[2] was written three times: a[0], a[1], a[0].
  Report(VGTYDNJournal::Subdivision, {a[0]}, {r[1], r[2]});
  Report(VGTYDNJournal::Subdivision, {a[1]}, {r[2]});
  Report(VGTYDNJournal::Subdivision, {a[0]}, {r[2]});
  Report(VGTYDNJournal::Absorption, {b[0], b[0]}, {r[3]});
  Run();
  // a[0] holds r[2] twice but is named once, because the search goes over keys. Both parents
  // appear, although the reversed entry can keep only one.
  EXPECT_EQ(Parent(Q::Subdivided, r[2]), Sorted({a[0], a[1]}));
  EXPECT_EQ(Parent(Q::SubdividedReversed, r[2]), Cells{a[0]}) << "the piece's last entry";
  EXPECT_EQ(Parent(Q::SubdividedReversed, a[0]), Cells{std::min(r[1], r[2])});
  EXPECT_TRUE(Parent(Q::SubdividedReversed, a[1]).empty()) << "r[2] was given to a[0] again";
  EXPECT_EQ(Child(Q::Absorbed, b[0]), Cells{r[3]});
  // The absorber's list is handed out as it was recorded, with the repetition, while the opposite
  // question above names r[3] once.
  EXPECT_EQ(Parent(Q::Absorbed, r[3]), (Cells{b[0], b[0]}));

  // Identity entries over a modification: the former images stop answering.
  Report(VGTYDNJournal::Modification, {a[4]}, {r[4]});
  Run();
  // Overwrites the forward entry a[4] -> r[4] with a[4] -> a[4]. The two maps then disagree about
  // r[4] on purpose, and the expectations below pin down which of them answers what.
  tracker.AddDummyModifyEntriesForBody(first);
  EXPECT_EQ(Parent(Q::Modified, a[4]), Cells{a[4]});
  EXPECT_TRUE(Parent(Q::Modified, r[4]).empty());
  EXPECT_EQ(Parent(Q::ModifiedReversed, r[4]), Cells{a[4]}) << "the reversed map keeps r[4]";
}

TEST_F(RZQMoBooleanTrackerTest, AnAbsorptionListsTheAbsorbedCellsAndTheirAbsorbers)
{
  // Absorptions are stored by absorber: r[1] holds a[1], b[0] and r[5] holds b[0]. Asking for the
  // absorber of a cell therefore means searching the lists, and b[0] is found in two of them.
  Report(VGTYDNJournal::Absorption, {a[1], b[0]}, {r[1]});
  Report(VGTYDNJournal::Absorption, {b[0]}, {r[5]});
  Run();
  EXPECT_EQ(Parent(Q::Absorbed, r[1]), (Cells{a[1], b[0]}));
  EXPECT_EQ(Child(Q::Absorbed, a[1]), Cells{r[1]});
  EXPECT_EQ(Child(Q::Absorbed, b[0]), Sorted({r[1], r[5]})) << "absorbers in address order";

  // The roles are swapped against subdivisions: there GetChild hands out the stored list and
  // replaces the caller's, here GetParent does.
  VGTListPtrVGTCell out;
  out.Append(b[3]);
  tracker.GetParent(Q::Absorbed, r[0], out);
  EXPECT_EQ(ToVector(out), Cells{b[3]}) << "a cell that absorbed nothing leaves the list";
  tracker.GetParent(Q::Absorbed, r[5], out);
  EXPECT_EQ(ToVector(out), Cells{b[0]}) << "the absorbed cells replace the list";
  // b[0] stays in front from the query before, and the absorber found by the search is put behind
  // it.
  tracker.GetChild(Q::Absorbed, a[1], out);
  EXPECT_EQ(ToVector(out), (Cells{b[0], r[1]})) << "absorbers are appended";
}

TEST_F(RZQMoBooleanTrackerTest, ModificationsAreRecordedBothWaysAndALaterOneWins)
{
  // The forward map has one image per cell, so r[4] takes the place of r[0]. The reversed map is
  // keyed by the result cell, so r[0] and r[4] each keep an entry that leads to a[0].
  Report(VGTYDNJournal::Modification, {a[0]}, {r[0]});
  Report(VGTYDNJournal::Modification, {a[0]}, {r[4]});
  Report(VGTYDNJournal::Modification, {b[1]}, {r[1]});
  Run();
  EXPECT_EQ(Child(Q::Modified, a[0]), Cells{r[4]});
  EXPECT_EQ(Child(Q::ModifiedReversed, r[0]), Cells{a[0]}) << "the reversed map keeps both result cells";
  EXPECT_EQ(Child(Q::ModifiedReversed, r[4]), Cells{a[0]});
  EXPECT_EQ(Parent(Q::Modified, r[4]), Cells{a[0]});
  // The forward map is searched by value here, and no entry holds r[0] any more.
  EXPECT_TRUE(Parent(Q::Modified, r[0]).empty());
  EXPECT_EQ(Parent(Q::ModifiedReversed, r[0]), Cells{a[0]}) << "a result cell's own entry";
  // a[0] is no key of the reversed map, so the keys that lead to it are searched, and the lower
  // address of r[0] and r[4] is named.
  EXPECT_EQ(Parent(Q::ModifiedReversed, a[0]), Cells{std::min(r[0], r[4])}) << "else the first key in address order";
  EXPECT_EQ(Child(Q::Modified, b[1]), Cells{r[1]});

  for (VGTCell* cell : {a[0], r[0], r[4], b[1]})
    EXPECT_TRUE(Child(Q::Created, cell).empty()) << "nothing fills the created map";

  VGTListPtrVGTCell out;
  out.Append(b[0]);
  tracker.GetChild(Q::Modified, a[0], out);
  EXPECT_EQ(ToVector(out), (Cells{b[0], r[4]}));
  // Values beside the six qualifiers on both sides. Since the list must stay at two entries, such
  // a query neither clears nor appends.
  for (int q : {6, -1, 100})
  {
    tracker.GetChild(Q(q), a[0], out);
    tracker.GetParent(Q(q), r[4], out);
  }
  EXPECT_EQ(ToVector(out), (Cells{b[0], r[4]})) << "unknown qualifiers leave the list";
}

TEST_F(RZQMoBooleanTrackerTest, ARefusedRunKeepsTheMapsAndARunReadsOnlyActiveItems)
{
  Report(VGTYDNJournal::Modification, {a[0]}, {r[0]});
  // A sub-list hung under the journal. Run is given only the outer journal and must find these
  // items through it.
  auto* nested = new VGTYDNJournalList(nullptr, journal);
  nested->Report(VGTYDNJournal::Subdivision, ToList({b[0]}), ToList({r[1], r[2]}));
  nested->Report(VGTYDNJournal::Modification, ToList({a[2]}), ToList({r[2]}))->SetActiveMode(0);
  // Gives up the test's own reference. The list is read again after the run, which relies on the
  // parent journal keeping it alive.
  nested->Release();
  Run();
  EXPECT_EQ(Child(Q::Modified, a[0]), Cells{r[0]});
  EXPECT_EQ(Child(Q::Subdivided, b[0]), (Cells{r[1], r[2]})) << "items of a sub-list count";
  EXPECT_TRUE(Child(Q::Modified, a[2]).empty()) << "an inactive item is compacted away";
  // One of its two items is left: a run changes the journal it reads by dropping the inactive
  // items for good.
  EXPECT_EQ(nested->GetNumberOfReports(), 1);
  EXPECT_EQ(tracker.GetOriginal(), first);
  EXPECT_EQ(tracker.GetSecondOperand(), second);

  const struct
  {
    const char* what;
    bool journal, first, second, result;
  } refused[] = {
    {"no journal", false, true, true, true},
    {"no first operand", true, false, true, true},
    {"no second operand", true, true, false, true},
    {"no result", true, true, true, false},
  };
  VGTYDNJournalList* other = new VGTYDNJournalList;
  // A story about other cells. Had a refused run read this journal, a[5] would get an image.
  other->Report(VGTYDNJournal::Modification, ToList({a[5]}), ToList({r[5]}));
  for (const auto& c : refused)
  {
    SCOPED_TRACE(c.what);
    // Every argument that isn't null differs from what the tracker holds: the operands are swapped
    // and the result is the first body. A run that stored its arguments before checking them all
    // would be caught by the getters below.
    tracker.Run(c.journal ? other : nullptr, c.first ? second : nullptr, c.second ? first : nullptr,
                c.result ? first : nullptr);
    EXPECT_EQ(Child(Q::Modified, a[0]), Cells{r[0]});
    EXPECT_TRUE(Child(Q::Modified, a[5]).empty());
    EXPECT_EQ(tracker.GetOriginal(), first);
    EXPECT_EQ(tracker.GetSecondOperand(), second);
    EXPECT_EQ(tracker.GetResult(), result);
  }

  // A run that is not refused holds only its own journal's story.
  tracker.Run(other, first, second, result);
  EXPECT_TRUE(Child(Q::Modified, a[0]).empty());
  EXPECT_TRUE(Child(Q::Subdivided, b[0]).empty());
  EXPECT_EQ(Child(Q::Modified, a[5]), Cells{r[5]});
  other->Release();

  // Clearing forgets the three bodies as well as the maps, which brings back the state of a
  // tracker that never ran.
  tracker.Clear();
  EXPECT_FALSE(Knows({a[5], r[5]}));
  EXPECT_EQ(tracker.GetOriginal(), nullptr);
  EXPECT_EQ(tracker.GetSecondOperand(), nullptr);
  EXPECT_EQ(tracker.GetResult(), nullptr);
}

TEST_F(RZQMoBooleanTrackerTest, CopiesHoldTheSameStoryAndGoTheirOwnWay)
{
  // One item of each recorded kind, so that a map left out of the copying would show in the
  // comparison.
  Report(VGTYDNJournal::Modification, {a[0]}, {r[0]});
  Report(VGTYDNJournal::Subdivision, {a[1]}, {r[1], r[2]});
  Report(VGTYDNJournal::Absorption, {a[2], b[0]}, {r[3]});
  Run();
  RZQMoBooleanTracker copy(tracker);
  // Built empty and then assigned, to go through the assignment operator. An initialisation with =
  // would call the copy constructor again.
  RZQMoBooleanTracker assigned;
  assigned = tracker;
  for (RZQMoBooleanTracker* other : {&copy, &assigned})
  {
    EXPECT_EQ(other->GetOriginal(), first);
    EXPECT_EQ(other->GetSecondOperand(), second);
    EXPECT_EQ(other->GetResult(), result);
    // All six qualifiers and both directions for seven cells. The empty answers are compared as
    // well, so an entry that only the copy has would also show.
    for (int q = 0; q <= 5; ++q)
      for (VGTCell* cell : {a[0], a[1], a[2], b[0], r[0], r[1], r[3]})
      {
        VGTListPtrVGTCell mine, theirs, myParents, theirParents;
        tracker.GetChild(Q(q), cell, mine);
        other->GetChild(Q(q), cell, theirs);
        EXPECT_EQ(mine, theirs);
        tracker.GetParent(Q(q), cell, myParents);
        other->GetParent(Q(q), cell, theirParents);
        EXPECT_EQ(myParents, theirParents);
      }
  }
  // If the copy shared its maps with the source, clearing it would empty the source too.
  copy.Clear();
  EXPECT_EQ(Child(Q::Modified, a[0]), Cells{r[0]}) << "clearing a copy leaves the source";
  EXPECT_EQ(Parent(Q::Subdivided, r[2]), Cells{a[1]});
  EXPECT_EQ(Child(Q::Absorbed, b[0]), Cells{r[3]});
  // The reference leads to the same object, so the operator gets itself as source. An assignment
  // that clears its own maps before copying would end up empty here.
  RZQMoBooleanTracker& self = assigned;
  assigned = self;
  VGTListPtrVGTCell pieces;
  assigned.GetChild(Q::Subdivided, a[1], pieces);
  EXPECT_EQ(ToVector(pieces), (Cells{r[1], r[2]})) << "assignment to itself keeps the maps";
}

TEST_F(RZQMoBooleanTrackerTest, TheSelfTestChecksEveryFirstChildAgainstTheResultFaces)
{
  // Without bodies there is nothing to check against, and that counts as failed, not as passed.
  EXPECT_EQ(tracker.AutoTest(VGTUnicodeString()), 0) << "a tracker that never ran";

  const struct
  {
    const char* what;
    VGTYDNJournal::Type type;
    std::initializer_list<VGTGeometry*> firsts, lasts;
  } wrong[] = {
    {"a face modified into a face outside the result", VGTYDNJournal::Modification, {a[3]}, {b[0]}},
    {"a face modified into an edge of the result", VGTYDNJournal::Modification, {a[3]}, {rEdges[0]}},
    {"a face subdivided into a face outside the result", VGTYDNJournal::Subdivision, {a[3]}, {b[1], r[1]}},
    {"a face absorbed by a face outside the result", VGTYDNJournal::Absorption, {a[3], a[4]}, {b[2]}},
  };
  // A consistent story first: it passes alone and with each wrong item.
  Report(VGTYDNJournal::Modification, {a[0]}, {r[0]});
  Report(VGTYDNJournal::Subdivision, {a[1]}, {r[1], r[2]});
  Report(VGTYDNJournal::Absorption, {a[2], b[0]}, {r[3]});
  Report(VGTYDNJournal::Modification, {b[1]}, {r[4]});
  Run();
  EXPECT_EQ(tracker.AutoTest(VGTUnicodeString()), 1);
  for (const auto& c : wrong)
  {
    SCOPED_TRACE(c.what);
    // Each wrong item joins the consistent story, is tested and then set inactive, so the next run
    // drops it. Only one wrong item is active at a time, and a failure can be laid to it.
    VGTYDNJournalItem* item = Report(c.type, c.firsts, c.lasts);
    Run();
    EXPECT_EQ(tracker.AutoTest(VGTUnicodeString()), 0);
    item->SetActiveMode(0);
  }
  // Two faces modified into one: the reversed lookup names only one of them.
  Report(VGTYDNJournal::Modification, {a[5]}, {r[0]});
  Run();
  EXPECT_EQ(tracker.AutoTest(VGTUnicodeString()), 0);
}

TEST_F(RZQMoBooleanTrackerTest, TheSelfTestWritesOneFilePerModifiedFace)
{
  const RZQTestScratchDirectory directory;
  // The file numbers are the face's index plus 1: a[0] gives 1 and a[4] gives 5. The subdivided
  // a[1] passes the test but has no image under Modified, so it gets no file.
  Report(VGTYDNJournal::Modification, {a[0]}, {r[0]});
  Report(VGTYDNJournal::Modification, {a[4]}, {r[4]});
  Report(VGTYDNJournal::Subdivision, {a[1]}, {r[1], r[2]});
  // The static form works without the fixture's tracker, which never runs in this test.
  EXPECT_EQ(RZQMoBooleanTracker::AutoTest(journal, first, second, result, directory.Name()), 1);
  EXPECT_EQ(directory.FileNames(), (std::vector<std::string>{"BooleanTracker_AutoTest_Modified1.NYDN",
                                                             "BooleanTracker_AutoTest_Modified5.NYDN"}));
  // The file holds the input face and its image: two faces of area 100.
  VGTGeoFactory* loaded = VGTLoadYDNContainer((directory.Path() / "BooleanTracker_AutoTest_Modified5.NYDN").c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(RZQTestCountOf(loaded, VGTFaceType), 2);
  VGTCloseYDNContainer(loaded);

  const VGTUnicodeString none;
  // Each call leaves out one argument. As with a tracker that never ran, the answer is 0.
  EXPECT_EQ(RZQMoBooleanTracker::AutoTest(nullptr, first, second, result, none), 0);
  EXPECT_EQ(RZQMoBooleanTracker::AutoTest(journal, nullptr, second, result, none), 0);
  EXPECT_EQ(RZQMoBooleanTracker::AutoTest(journal, first, nullptr, result, none), 0);
  EXPECT_EQ(RZQMoBooleanTracker::AutoTest(journal, first, second, nullptr, none), 0);
}

TEST_F(RZQMoBooleanTrackerTest, KeptCellsEnterAsTheirOwnImagesWithoutReplacingModifications)
{
  // The result holds five faces of A itself (all but x = 0) and the whole of
  // B, beside R: so A's face x = 0 is gone, its edges stay with its
  // neighbours, and B is kept.
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  // Starts at 1 to leave out the face x = 0. The shapes are those of the existing cells, not
  // copies, which is what lets the new body hold the very same cells.
  for (std::size_t i = 1; i < a.size(); ++i)
    builder.Add(compound, VGTShapeOf(a[i]));
  builder.Add(compound, VGTShapeOf(second));
  builder.Add(compound, VGTShapeOf(result));
  VGTBody* shared = VGTMakeBodyFromShape(factory, compound);
  // The rest of the test rests on cells being shared by identity. Were the body made of new cells,
  // nothing would count as kept and the expectations below would fail for the wrong reason.
  ASSERT_TRUE(shared->Contains(a[1]));
  ASSERT_FALSE(shared->Contains(a[0]));
  ASSERT_TRUE(shared->Contains(b[0]));

  Report(VGTYDNJournal::Modification, {b[0]}, {r[0]});
  // Calls Run on the tracker itself, because the fixture's Run passes the separate box as the
  // result.
  tracker.Run(journal, first, second, shared);
  tracker.AddUnchangedToModify();
  // b[0] is a face of the shared body too, so it would qualify as kept, but the entry it already
  // has goes first.
  EXPECT_EQ(Child(Q::Modified, b[0]), Cells{r[0]}) << "a modification stays";
  EXPECT_TRUE(Child(Q::Modified, a[0]).empty()) << "a face that the result does not hold is no kept face";
  for (VGTCell* cell : {a[1], a[5], b[1], b[5]})
  {
    EXPECT_EQ(Child(Q::Modified, cell), Cells{cell});
    // A kept cell is entered in both maps, so it can be looked up from either side.
    EXPECT_EQ(Child(Q::ModifiedReversed, cell), Cells{cell});
  }
  for (int dimension : {1, 0})
    for (VGTCell* cell : RZQTestCellsOf(second, dimension))
      EXPECT_EQ(Child(Q::Modified, cell), Cells{cell}) << "edges and vertices too";
  // r[1] is a cell of the result body, but neither operand holds it.
  EXPECT_TRUE(Child(Q::Modified, r[1]).empty()) << "only the operands' cells";

  // The dummy entries make every cell of the body its own image, whatever
  // the maps held.
  tracker.AddDummyModifyEntriesForBody(second);
  EXPECT_EQ(Child(Q::Modified, b[0]), Cells{b[0]});
  EXPECT_EQ(Child(Q::ModifiedReversed, r[0]), Cells{b[0]}) << "the reversed entry of the old image stays";
  // A null body must be accepted. No expectation follows, as coming back from the call is what is
  // tested.
  tracker.AddDummyModifyEntriesForBody(nullptr);

  RZQMoBooleanTracker fresh;
  fresh.AddUnchangedToModify();
  VGTListPtrVGTCell out;
  fresh.GetChild(Q::Modified, a[1], out);
  EXPECT_EQ(out.Size(), 0) << "nothing without operands";
}

TEST_F(RZQMoBooleanTrackerTest, TheProvenanceCheckCatchesAWrongParent)
{
  // A's face x = 0 and R's face x = 0 lie in one plane; A's face x = 10 and
  // R's face x = 20 do not.
  Report(VGTYDNJournal::Modification, {a[0]}, {r[0]});
  Run();
  // Asks the tracker at each call, so after the second run the same lambda gives the new answers.
  const auto images = [&](VGTCell* cell) { return Child(Q::Modified, cell); };
  // Faces without an image make no claim and don't fail: five of the six are in that position
  // here.
  EXPECT_TRUE(RZQTestProvenanceHolds(a, images));
  EXPECT_FALSE(RZQTestProvenanceHolds(a, images, 2)) << "one claim is fewer than two";

  // A false claim beside a true one. a[1] lies in x = 10 and r[1] in x = 20, so the message must
  // give a distance of 10.
  Report(VGTYDNJournal::Modification, {a[1]}, {r[1]});
  Run();
  const ::testing::AssertionResult wrong = RZQTestProvenanceHolds(a, images);
  EXPECT_FALSE(wrong);
  EXPECT_NE(std::string(wrong.message()).find("is 10 away"), std::string::npos) << wrong.message();

  // Edges and vertices against faces, edges and vertices.
  const Cells edgesOfR0 = [&] {
    VGTListPtrVGTCell edges;
    r[0]->GetAllCells(edges, 1);
    return ToVector(edges);
  }();
  const Cells edgesOfA0 = [&] {
    VGTListPtrVGTCell edges;
    a[0]->GetAllCells(edges, 1);
    return ToVector(edges);
  }();
  // Both faces are the square [0, 10] x [0, 10] in x = 0, so each edge of one lies on the other.
  for (VGTCell* edge : edgesOfR0)
    EXPECT_TRUE(RZQTestLiesOn(edge, a[0]));
  // The edge lies in x = 0 and the face in x = 10: without this counterpart, a check that accepts
  // everything would pass.
  EXPECT_FALSE(RZQTestLiesOn(edgesOfR0[0], a[1]));
  int onAnEdge = 0;
  // The opposite side is parallel at a distance of 10, and the two neighbours share only an end
  // with the first side. One common point must not be enough.
  for (VGTCell* edge : edgesOfA0)
    onAnEdge += RZQTestLiesOn(edge, edgesOfA0[0]) ? 1 : 0;
  EXPECT_EQ(onAnEdge, 1) << "of a square's four sides, only the side itself lies on its line";
  VGTListPtrVGTCell vertices;
  a[0]->GetAllCells(vertices, 0);
  // The list counts from 1, so these are the first two vertices: different corners of the square,
  // at least 10 apart.
  EXPECT_TRUE(RZQTestLiesOn(vertices[1], vertices[1]));
  EXPECT_FALSE(RZQTestLiesOn(vertices[1], vertices[2]));
  EXPECT_TRUE(RZQTestLiesOn(vertices[1], a[0]));
  EXPECT_FALSE(RZQTestLiesOn(vertices[1], a[1]));
}
