// The tracker framework: which handler each journal item reaches, what the
// walk answers, what a run does to the tracker and the journal, and the
// self-test files. Both bases (with and without an original body) share the
// walk, so the walk's cases run on both.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>

#include "RZQMoHQWOperatorTracker.h"
#include "RZQMoOperatorTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestJournal.h"
#include "RZQTestScratchDirectory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "RZQTestVirtualSlots.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNStream.h"

namespace
{
// One handler call: the handler's item type and the item's number (its
// info), 0 for a null item.
struct Call
{
  int type;
  int number;
  // Lets whole vectors of calls be compared, order included.
  bool operator==(const Call& other) const { return type == other.type && number == other.number; }
};

// Prints a creation of item 1 as 21:1 in a failed comparison. It must stay in the namespace of
// Call for the test library to find it.
std::ostream& operator<<(std::ostream& out, const Call& call) { return out << call.type << ":" << call.number; }

// A tracker on either base that records the calls of its handlers and
// answers, per handler, what the test sets (1 by default).
template <class Base>
class Recorder : public Base
{
public:
  std::vector<Call> calls;
  // Runs parallel to the calls and keeps the addresses, so a test can check that a handler got the
  // very item it reported. The pointers are not owned and are good while the journal lives.
  std::vector<VGTYDNJournalItem*> items;
  // Not reset by a clear, so it shows how often one happened and that a refused run caused none.
  int clears = 0;
  // Indexed by journal type. The highest handler type is 27, hence 28 entries; the slots below 21
  // and slot 22 have no handler and stay unused.
  unsigned char answers[28] = {};

  Recorder()
  {
    for (unsigned char& answer : answers)
      answer = 1;
  }

  void Clear() override
  {
    // The base has to forget its bodies too, since this override replaces its version. The answers
    // are left alone, so what a test sets holds over several runs.
    Base::Clear();
    ++clears;
    calls.clear();
    items.clear();
  }
  // Each handler passes its own fixed type, not the type read from the item. A recorded call
  // therefore tells which handler was reached, even for a null item.
  unsigned char OnCreation(VGTYDNJournalItem* item) override { return Record(VGTYDNJournal::Creation, item); }
  unsigned char OnModification(VGTYDNJournalItem* item) override { return Record(VGTYDNJournal::Modification, item); }
  unsigned char OnSubdivision(VGTYDNJournalItem* item) override { return Record(VGTYDNJournal::Subdivision, item); }
  unsigned char OnAbsorption(VGTYDNJournalItem* item) override { return Record(VGTYDNJournal::Absorption, item); }
  unsigned char OnDeletion(VGTYDNJournalItem* item) override { return Record(VGTYDNJournal::Deletion, item); }
  unsigned char OnKeep(VGTYDNJournalItem* item) override { return Record(VGTYDNJournal::Keep, item); }

  using Base::AutoTest;
  using Base::Process;

private:
  // Records first and then looks up the answer, so a handler set to answer 0 still leaves its call
  // behind.
  unsigned char Record(int type, VGTYDNJournalItem* item)
  {
    calls.push_back({type, RZQTestItemNumber(item)});
    items.push_back(item);
    return answers[type];
  }
};

class Tracker : public Recorder<RZQMoOperatorTracker>
{
public:
  // Adds nothing to the shared run, so what the tests observe comes from the base and the
  // recording handlers.
  void Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result) override
  {
    RunCommon(journal, original, result);
  }
  using RZQMoOperatorTracker::AutoTestFileName;
  using RZQMoOperatorTracker::SaveAutoTestCells;
};

class HQWTracker : public Recorder<RZQMoHQWOperatorTracker>
{
public:
  void Run(VGTYDNJournalList* journal, VGTBody* result) override { RunCommon(journal, result); }
};

// A tracker that keeps every default handler.
class DefaultTracker : public RZQMoOperatorTracker
{
public:
  // No handler is overridden here, so the answers are those of the base.
  void Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result) override
  {
    RunCommon(journal, original, result);
  }
  using RZQMoOperatorTracker::AutoTest;
  using RZQMoOperatorTracker::Process;
};

class DefaultHQWTracker : public RZQMoHQWOperatorTracker
{
public:
  void Run(VGTYDNJournalList* journal, VGTBody* result) override { RunCommon(journal, result); }
  using RZQMoHQWOperatorTracker::AutoTest;
  using RZQMoHQWOperatorTracker::Process;
};

// Empty on purpose: it carries the tracker type, and each typed test below runs once for either
// base.
template <class T>
class RZQMoTrackerBaseTest : public ::testing::Test
{
};
using Trackers = ::testing::Types<Tracker, HQWTracker>;
// The suite's cases are named after the tracker base they test.
struct TrackerName
{
  // The test library calls this for each type in the list. The index is not needed, as the type
  // alone decides the name.
  template <class T>
  static std::string GetName(int)
  {
    return std::is_same<T, Tracker>::value ? "OperatorTracker" : "HQWOperatorTracker";
  }
};
TYPED_TEST_SUITE(RZQMoTrackerBaseTest, Trackers, TrackerName);

// Runs the tracker of either base on the journal with the bodies (the
// original is ignored by the base that has none).
void RunOn(Tracker& tracker, VGTYDNJournalList* journal, VGTBody* original, VGTBody* result)
{
  tracker.Run(journal, original, result);
}
// Together with the overload above, this lets a typed test use one argument list although the two
// bases have different run signatures.
void RunOn(HQWTracker& tracker, VGTYDNJournalList* journal, VGTBody*, VGTBody* result)
{
  tracker.Run(journal, result);
}

// Makes the box in the given factory, hands the body back through the last parameter and returns
// its faces, which are the cells of dimension 2.
std::vector<VGTCell*> FacesOfBox(VGTGeoFactory* factory, double dx, double dy, double dz, VGTBody** body)
{
  *body = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(dx, dy, dz).Shape());
  return RZQTestCellsOf(*body, 2);
}
}  // namespace

TYPED_TEST(RZQMoTrackerBaseTest, ProcessHandsEachItemToTheHandlerOfItsTypeAndAnswersTheLastValue)
{
  const struct
  {
    const char* what;
    // A number names the item and a slash gives its type, 21 if left out. Brackets make a sub-list
    // and a trailing minus makes the entry inactive. So "1 [2/23]" is creation 1 followed by a
    // list holding modification 2.
    const char* journal;
    // Handler types whose answer is 0 in this case.
    std::vector<int> failing;
    // The expected calls in walk order; items of type 22 or 28 do not appear, as they reach no
    // handler.
    std::vector<Call> calls;
    // The value of the last item alone. With "1/23 2/24 3/25" and 23 failing, the values are 0, 1,
    // 1 and the walk answers 1. With "1/23 2/24" and 24 failing they are 1, 0 and it answers 0.
    int result;
  } cases[] = {
    {"no items: no call, 1", "", {}, {}, 1},
    {"only empty sub-lists", "[] [[]]", {}, {}, 1},
    {"every type to its handler, sub-lists in place",
     "1 [2/23 3/24] 4/25 [5/26] 6/27",
     {},
     {{21, 1}, {23, 2}, {24, 3}, {25, 4}, {26, 5}, {27, 6}},
     1},
    {"a last item of type 22 answers 0", "1 2/22", {}, {{21, 1}}, 0},
    {"a last item of type 28 answers 0", "1 2/28", {}, {{21, 1}}, 0},
    {"a type-22 item first, a creation last: the creation's answer", "1/22 2", {21}, {{21, 2}}, 0},
    {"a false answer does not stop the walk", "1/23 2/24 3/25", {23}, {{23, 1}, {24, 2}, {25, 3}}, 1},
    {"the last answer counts, not any earlier one", "1/23 2/24", {24}, {{23, 1}, {24, 2}}, 0},
    {"inactive items are processed too (only a run compacts)", "1- [2/26]-", {}, {{21, 1}, {26, 2}}, 1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    VGTYDNJournalList* journal = RZQTestBuildJournal(c.journal);
    // Taken before the walk, to be compared with the text afterwards.
    const std::string text = RZQTestJournalText(journal);
    // A fresh tracker for each case starts with no calls and with answers of 1.
    TypeParam tracker;
    for (int type : c.failing)
      tracker.answers[type] = 0;
    EXPECT_EQ(tracker.Process(journal), c.result);
    EXPECT_EQ(tracker.calls, c.calls);
    EXPECT_EQ(RZQTestJournalText(journal), text) << "processing leaves the journal as it was";
    journal->Release();
  }
  TypeParam tracker;
  EXPECT_EQ(tracker.Process(nullptr), 1) << "no journal, no item";
  EXPECT_TRUE(tracker.calls.empty());
}

TYPED_TEST(RZQMoTrackerBaseTest, ARunClearsStoresCompactsAndProcessesAndARefusedRunKeepsEverything)
{
  RZQTestFactory factory;
  VGTBody* original = nullptr;
  VGTBody* result = nullptr;
  const std::vector<VGTCell*> before = FacesOfBox(factory, 10, 10, 10, &original);
  const std::vector<VGTCell*> after = FacesOfBox(factory, 10, 10, 20, &result);
  // The faces are picked by index below, so a wrong count has to end the test here.
  ASSERT_EQ(before.size(), 6u);
  ASSERT_EQ(after.size(), 6u);

  // A modification of the first face, an inactive deletion of the second
  // inside a sub-list, and a keep of the third.
  auto* journal = new VGTYDNJournalList;
  VGTListPtrVGTGeometry first, last;
  first.Append(before[0]);
  last.Append(after[0]);
  VGTYDNJournalItem* modified = journal->Report(VGTYDNJournal::Modification, first, last);
  auto* sub = new VGTYDNJournalList(nullptr, journal);
  // Made inactive so that the compaction of the run has something to drop, and inside a sub-list
  // to show that it reaches nested lists.
  sub->ReportDeletion(before[1])->SetActiveMode(0);
  // Gives up the test's own reference. The parent journal still holds the sub-list, which is why
  // it can be asked for its count further down.
  sub->Release();
  // The list is used again, and without this the keep would also name the first face.
  first.RemoveAll();
  first.Append(before[2]);
  VGTYDNJournalItem* kept = journal->Report(VGTYDNJournal::Keep, first, first);

  TypeParam tracker;
  RunOn(tracker, journal, original, result);
  EXPECT_EQ(tracker.clears, 1);
  EXPECT_EQ(tracker.GetResult(), result);
  ASSERT_EQ(tracker.items.size(), 2u) << "the inactive deletion is compacted away before the walk";
  EXPECT_EQ(tracker.items[0], modified);
  EXPECT_EQ(tracker.items[1], kept);
  // These lists count from 1, the vectors from 0, so entry 1 is matched with face 0.
  EXPECT_EQ(tracker.items[0]->GetFirstObjs()[1], before[0]);
  EXPECT_EQ(tracker.items[0]->GetLastObjs()[1], after[0]);
  // Modification, sub-list and keep make 3 entries before and after the run; what drops is the
  // count inside the sub-list, from 1 to 0.
  EXPECT_EQ(journal->GetNumberOfReports(), 3) << "the caller's journal is compacted; the empty sub-list stays";
  EXPECT_EQ(sub->GetNumberOfReports(), 0);

  // Refused runs keep the bodies and what the handlers recorded.
  const std::vector<Call> recorded = tracker.calls;
  // One call lacks the journal, the next the result. This one passes the original as result, so a
  // tracker that stored its bodies before checking would show the wrong one below.
  RunOn(tracker, nullptr, original, original);
  RunOn(tracker, journal, original, nullptr);
  EXPECT_EQ(tracker.clears, 1);
  EXPECT_EQ(tracker.GetResult(), result);
  EXPECT_EQ(tracker.calls, recorded);

  // A second run holds only the second journal's items.
  auto* second = new VGTYDNJournalList;
  second->ReportDeletion(before[3]);
  // The two bodies change places, so the stored result must change if the run replaces it.
  RunOn(tracker, second, result, original);
  EXPECT_EQ(tracker.clears, 2);
  EXPECT_EQ(tracker.GetResult(), original);
  // The number is 0 because the deletion was reported without one, not because the item is null.
  // The two calls of the first run are gone.
  EXPECT_EQ(tracker.calls, (std::vector<Call>{{26, 0}}));

  // A copy holds the same bodies.
  TypeParam copy(tracker);
  EXPECT_EQ(copy.GetResult(), original);
  second->Release();
  journal->Release();
}

TEST(RZQMoOperatorTrackerTest, TheOriginalBodyIsStoredAndARunWithoutOneIsRefused)
{
  RZQTestFactory factory;
  VGTBody* original = nullptr;
  VGTBody* result = nullptr;
  // Called for the body alone; the returned faces are not needed.
  FacesOfBox(factory, 10, 10, 10, &original);
  FacesOfBox(factory, 20, 10, 10, &result);
  VGTYDNJournalList* journal = RZQTestBuildJournal("1/23");
  Tracker tracker;
  EXPECT_EQ(tracker.GetOriginal(), nullptr);
  tracker.Run(journal, nullptr, result);
  // No clear means that the run was refused before it touched the tracker.
  EXPECT_EQ(tracker.clears, 0);
  EXPECT_EQ(tracker.GetResult(), nullptr);
  tracker.Run(journal, original, result);
  EXPECT_EQ(tracker.GetOriginal(), original);
  EXPECT_EQ(tracker.GetResult(), result);
  // A clear called directly, outside a run, drops both bodies as well.
  tracker.Clear();
  EXPECT_EQ(tracker.GetOriginal(), nullptr);
  EXPECT_EQ(tracker.GetResult(), nullptr);
  journal->Release();
}

TYPED_TEST(RZQMoTrackerBaseTest, TheSelfTestCallsEveryHandlerWithNullInSlotOrder)
{
  TypeParam tracker;
  // With answers of 0, the 1 expected from the self-test cannot come from a handler.
  for (unsigned char& answer : tracker.answers)
    answer = 0;
  EXPECT_EQ(tracker.AutoTest(), 1) << "whatever the handlers answer";
  EXPECT_EQ(tracker.calls, (std::vector<Call>{{21, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0}}));
}

TEST(RZQMoOperatorTrackerTest, DefaultHandlersRecordNothingAndAnswerOne)
{
  // One item for each of the six handlers, so none of the defaults is left out of the walk.
  VGTYDNJournalList* journal = RZQTestBuildJournal("1 2/23 3/24 4/25 5/26 6/27");
  DefaultTracker tracker;
  DefaultHQWTracker hqw;
  EXPECT_EQ(tracker.AutoTest(), 1);
  EXPECT_EQ(hqw.AutoTest(), 1);
  EXPECT_EQ(tracker.Process(journal), 1);
  EXPECT_EQ(hqw.Process(journal), 1);
  journal->Release();
}

// Adding or moving a virtual function in either base shifts the slots after it, and callers built
// against the old order would then reach the wrong function. The test makes such a change visible.
TEST(RZQMoOperatorTrackerTest, VirtualOperationsKeepTheirSlots)
{
  // Two destructor slots (0 and 1), then the run, the clear and the six
  // handlers, in both bases.
  const struct
  {
    const char* what;
    long slot;
    // The run follows the two destructor entries at 2 and the clear is 3. The six handlers fill 4
    // to 9, so the last is 4 + 5 = 9.
    long expected;
  } cases[] = {
    {"Run", RZQTestVirtualSlot(&RZQMoOperatorTracker::Run), 2},
    {"Clear", RZQTestVirtualSlot(&RZQMoOperatorTracker::Clear), 3},
    {"OnCreation", RZQTestVirtualSlot(&RZQMoOperatorTracker::OnCreation), 4},
    {"OnModification", RZQTestVirtualSlot(&RZQMoOperatorTracker::OnModification), 5},
    {"OnSubdivision", RZQTestVirtualSlot(&RZQMoOperatorTracker::OnSubdivision), 6},
    {"OnAbsorption", RZQTestVirtualSlot(&RZQMoOperatorTracker::OnAbsorption), 7},
    {"OnDeletion", RZQTestVirtualSlot(&RZQMoOperatorTracker::OnDeletion), 8},
    {"OnKeep", RZQTestVirtualSlot(&RZQMoOperatorTracker::OnKeep), 9},
    {"HQW Run", RZQTestVirtualSlot(&RZQMoHQWOperatorTracker::Run), 2},
    {"HQW Clear", RZQTestVirtualSlot(&RZQMoHQWOperatorTracker::Clear), 3},
    {"HQW OnCreation", RZQTestVirtualSlot(&RZQMoHQWOperatorTracker::OnCreation), 4},
    {"HQW OnKeep", RZQTestVirtualSlot(&RZQMoHQWOperatorTracker::OnKeep), 9},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.slot, c.expected);
  }
}

TEST(RZQMoOperatorTrackerTest, SelfTestFilesHoldTheParentAndThenItsChildren)
{
  const RZQTestScratchDirectory scratch;
  const std::filesystem::path& directory = scratch.Path();
  const VGTUnicodeString where = scratch.Name();

  EXPECT_EQ(Tracker::AutoTestFileName(where, "BooleanTracker_AutoTest_", "Created", 12).Std(),
            directory.string() + "/BooleanTracker_AutoTest_Created12.NYDN");
  // An empty directory still gives the leading slash, and a negative number keeps its sign.
  EXPECT_EQ(Tracker::AutoTestFileName(VGTUnicodeString(), "P_", "L", -1).Std(), "/P_L-1.NYDN");

  RZQTestFactory factory;
  VGTBody* box = nullptr;
  const std::vector<VGTCell*> faces = FacesOfBox(factory, 10, 10, 10, &box);
  // Faces 1 and 2 are the children and face 0 the parent, so the three saved cells are distinct.
  VGTListPtrVGTCell children;
  children.Append(faces[1]);
  children.Append(faces[2]);
  const VGTString path = Tracker::AutoTestFileName(where, "T_", "Subdivided", 1);
  ASSERT_EQ(Tracker::SaveAutoTestCells(path, faces[0], children), 1);
  // Reads the file into a factory of its own, so the count below is of what was written and not of
  // the box in memory.
  VGTGeoFactory* loaded = VGTLoadYDNContainer(path.CastToCharPtr());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(RZQTestCountOf(loaded, VGTFaceType), 3) << "the parent and its two children";
  // The loaded factory is a plain pointer without the test wrapper, so it has to be closed by
  // hand.
  VGTCloseYDNContainer(loaded);

  const VGTString none = Tracker::AutoTestFileName(where, "T_", "None", 1);
  // Without a parent the save answers 0 although children are given, and no file is left at that
  // path.
  EXPECT_EQ(Tracker::SaveAutoTestCells(none, nullptr, children), 0);
  EXPECT_FALSE(std::filesystem::exists(none.Std()));
}
