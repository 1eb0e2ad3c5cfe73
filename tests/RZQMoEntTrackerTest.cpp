// The entity tracker: a face of a cube followed through a real union and a
// relation reported by hand, then the tracker's rules on hand-made journals
// over real cells (modification, subdivision chains, absorption, creations
// of edges, hand-reported relations, outside parents, copies).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RZQMoBody.h"
#include "RZQMoEntTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestJournal.h"
#include "RZQTestProvenance.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNJournalList.h"

namespace
{
using Objects = std::vector<VGTGeometry*>;
using T = VGTYDNJournal::Type;

Objects Listed(const VGTListPtrVGTGeometry& list)
{
  return Objects(list.begin(), list.end());
}

// Two 10-cubes standing apart: `before` plays the input of an operation,
// `after` its result. Faces in the body's order: x = 0, x = 10, y = 0,
// y = 10, z = 0, z = 10.
class RZQMoEntTrackerTest : public ::testing::Test
{
protected:
  RZQMoEntTrackerTest()
  {
    before = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    after = VGTMakeBodyFromShape(factory, RZQTestCuboid(20, 0, 0, 30, 10, 10));
    for (VGTCell* cell : RZQTestCellsOf(before, 2))
      a.push_back(cell);
    for (VGTCell* cell : RZQTestCellsOf(after, 2))
      b.push_back(cell);
    for (VGTCell* cell : RZQTestCellsOf(before, 1))
      ea.push_back(cell);
    for (VGTCell* cell : RZQTestCellsOf(after, 1))
      eb.push_back(cell);
  }

  Objects Retrieved(const char* name, VGTBody* body) const
  {
    VGTListPtrVGTGeometry list;
    tracker.RetrieveEntities(name, list, body);
    return Listed(list);
  }
  Objects OutsideParents(VGTGeometry* object) const
  {
    VGTListPtrVGTGeometry list;
    tracker.GetOutsideParents(object, list);
    return Listed(list);
  }

  RZQTestFactory factory;
  VGTBody* before;
  VGTBody* after;
  Objects a, b, ea, eb;
  RZQMoEntTracker tracker;
  RZQTestJournal journal;
};
}  // namespace

// The face z = 10 of the 10-cube at the origin through the union with the
// plate [-5, 15] x [4, 6] x [-5, 15]: the plate cuts it into the strips
// y in [0, 4] and [6, 10], each of area 40, lying on the face's plane.
TEST_F(RZQMoEntTrackerTest, FollowsAFaceThroughAUnionAndAHandReportedRelation)
{
  RZQTestJournalledContext run;
  VGTBody* plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(-5, 4, -5, 15, 6, 15));
  VGTGeometry* top = a[5];
  tracker.AddEntity("2", top);
  VGTBody* joined = RZQMoBody::Boolean(&run.context, before, plate, VGTDynUnion);
  ASSERT_NE(joined, nullptr);
  tracker.Update(run.journal, false);

  const Objects pieces = Retrieved("2", joined);
  ASSERT_EQ(pieces.size(), 2u);
  for (VGTGeometry* piece : pieces)
  {
    ASSERT_TRUE(piece->IsATypeOf(VGTFaceType));
    EXPECT_TRUE(RZQTestLiesOn(static_cast<VGTCell*>(piece), static_cast<VGTCell*>(top)));
    EXPECT_NEAR(RZQTestProperties(piece, 2).Mass(), 40.0, 1e-6);
    EXPECT_EQ(OutsideParents(piece), Objects{top});
  }
  EXPECT_EQ(tracker.Count("2", joined), 2);
  EXPECT_EQ(tracker.Count("2"), 3) << "entries are never removed";
  EXPECT_EQ(Retrieved("2", nullptr), (Objects{top, pieces[0], pieces[1]}));
  EXPECT_EQ(tracker.RetrieveEntity("2", joined), pieces[1]);

  // The first strip reported by hand as modified into the top face of the
  // other cube.
  VGTListPtrVGTGeometry olds, news;
  olds.Append(pieces[0]);
  news.Append(b[5]);
  tracker.UpdateExternal(VGTYDNJournal::Modification, olds, news);
  EXPECT_EQ(Retrieved("2", after), Objects{b[5]});
  EXPECT_EQ(tracker.Count("2"), 4);
  EXPECT_EQ(OutsideParents(b[5]), Objects{top});
}

TEST_F(RZQMoEntTrackerTest, ItemsByName)
{
  tracker.AddEntity("2", a[0]);
  tracker.AddEntity("2", a[0]);
  tracker.AddEntity("2", nullptr);
  tracker.AddEntity("1", a[0]);
  tracker.AddEntityList("1", RZQTestGeometryList({a[1], a[0], nullptr, a[1]}));
  EXPECT_EQ(tracker.GetNumberOfItems(), 2);
  EXPECT_EQ(tracker.Count("2"), 1);
  EXPECT_EQ(Retrieved("1", nullptr), (Objects{a[0], a[1]}));
  ASSERT_NE(tracker.GetItem("1"), nullptr);
  EXPECT_EQ(tracker.GetItem("1")->GetName(), VGTString("1"));
  EXPECT_EQ(tracker.GetItem("4"), nullptr);
  EXPECT_EQ(tracker.Count("4"), 0);
  EXPECT_EQ(tracker.Count("4", before), 0);
  EXPECT_EQ(Retrieved("4", before), Objects{});
  EXPECT_EQ(tracker.RetrieveEntity("4", nullptr), nullptr);
}

// Retrieval with a body keeps the body's order and only its cells; the
// entity retrieved is the last of them.
TEST_F(RZQMoEntTrackerTest, RetrievalFollowsTheBodysOrder)
{
  tracker.AddEntityList("2", RZQTestGeometryList({b[4], a[1], b[2], ea[0], eb[3]}));
  EXPECT_EQ(Retrieved("2", after), (Objects{eb[3], b[2], b[4]})) << "edges before faces, each in the body's order";
  EXPECT_EQ(tracker.Count("2", after), 3);
  EXPECT_EQ(tracker.Count("2", before), 2);
  EXPECT_EQ(tracker.RetrieveEntity("2", after), b[4]);
  EXPECT_EQ(tracker.RetrieveEntity("2", nullptr), eb[3]);
}

// One journal, followed item after item: each case lists the journal's
// items and what the list "2", which holds a[0] and a[1] (and the edge
// ea[0]), holds after the update.
TEST_F(RZQMoEntTrackerTest, JournalRelationsFollowedByTheList)
{
  struct Item
  {
    T type;
    Objects firsts, lasts;
  };
  struct Case
  {
    const char* name;
    std::vector<Item> items;
    bool includeCreations;
    Objects expected;  // after a[0], a[1], ea[0]
  };
  const std::vector<Case> cases = {
    {"modification", {{T::Modification, {a[0]}, {b[0]}}}, false, {b[0]}},
    {"modification of an unlisted face", {{T::Modification, {a[2]}, {b[2]}}}, false, {}},
    {"only the first old object counts", {{T::Modification, {a[2], a[0]}, {b[2]}}}, false, {}},
    {"a chain in one journal",
     {{T::Subdivision, {a[0]}, {b[1], b[3]}}, {T::Modification, {b[1]}, {b[5]}}},
     false,
     {b[1], b[3], b[5]}},
    {"absorption of two listed faces", {{T::Absorption, {a[2], a[0], a[1]}, {b[4]}}}, false, {b[4], b[4]}},
    {"an edge made from a listed edge", {{T::Creation, {a[3], ea[0]}, {eb[0]}}}, true, {eb[0]}},
    {"... not without creations", {{T::Creation, {ea[0]}, {eb[0]}}}, false, {}},
    {"... only the first edge counts", {{T::Creation, {ea[1], ea[0]}, {eb[0]}}}, true, {}},
    {"a face made from a listed edge", {{T::Creation, {ea[0]}, {b[0]}}}, true, {}},
    {"two edges made at once", {{T::Creation, {ea[0]}, {eb[0], eb[1]}}}, true, {}},
    {"deletion and keep", {{T::Deletion, {a[0]}, {}}, {T::Keep, {a[1]}, {a[1]}}}, false, {}},
    {"no old objects", {{T::Modification, {}, {b[0]}}, {T::Subdivision, {}, {b[1]}}}, false, {}},
    {"a null new object", {{T::Modification, {a[0]}, {nullptr, b[0]}}}, false, {b[0]}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    RZQMoEntTracker fresh;
    fresh.AddEntityList("2", RZQTestGeometryList({a[0], a[1], ea[0]}));
    RZQTestJournal made;
    for (const Item& item : c.items)
    {
      VGTListPtrVGTGeometry firsts, lasts;
      for (VGTGeometry* object : item.firsts)
        firsts.Append(object);
      for (VGTGeometry* object : item.lasts)
        lasts.Append(object);
      made->Report(item.type, firsts, lasts);
    }
    fresh.Update(made, c.includeCreations);
    VGTListPtrVGTGeometry all;
    fresh.RetrieveEntities("2", all, nullptr);
    Objects expected = {a[0], a[1], ea[0]};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(Listed(all), expected);
  }
}

TEST_F(RZQMoEntTrackerTest, AbsorbedFacesCountTwiceButRetrieveOnce)
{
  tracker.AddEntityList("2", RZQTestGeometryList({a[0], a[1]}));
  journal.Report(T::Absorption, {a[0], a[1]}, {b[0]});
  tracker.Update(journal, false);
  EXPECT_EQ(tracker.Count("2"), 4);
  EXPECT_EQ(tracker.Count("2", after), 1);
  EXPECT_EQ(Retrieved("2", after), Objects{b[0]});
  EXPECT_EQ(OutsideParents(b[0]), (Objects{a[0], a[1]}));
}

// Items in sub-lists are followed where they stand, by the lists and by
// the parents.
TEST_F(RZQMoEntTrackerTest, SubListsAreFollowed)
{
  tracker.AddEntity("2", a[0]);
  RZQTestJournal inner;
  inner.Report(T::Modification, {a[0]}, {b[0]});
  journal->InsertJournal(inner);
  journal.Report(T::Modification, {b[0]}, {b[1]});
  tracker.Update(journal, false);
  EXPECT_EQ(Retrieved("2", after), (Objects{b[0], b[1]}));
  EXPECT_EQ(OutsideParents(b[1]), Objects{a[0]});
  tracker.Update(nullptr, true);
  EXPECT_EQ(tracker.Count("2"), 3);
}

// A relation reported by hand never follows creations, yet records the
// parents whatever its type.
TEST_F(RZQMoEntTrackerTest, HandReportedCreationsOnlyRecordParents)
{
  tracker.AddEntity("2", ea[0]);
  tracker.UpdateExternal(T::Creation, RZQTestGeometryList({ea[0]}), RZQTestGeometryList({eb[0]}));
  tracker.UpdateExternal(T::Deletion, RZQTestGeometryList({ea[1]}), RZQTestGeometryList({eb[1]}));
  EXPECT_EQ(tracker.Count("2"), 1);
  EXPECT_EQ(OutsideParents(eb[0]), Objects{ea[0]});
  EXPECT_EQ(OutsideParents(eb[1]), Objects{ea[1]});
}

TEST_F(RZQMoEntTrackerTest, OutsideParents)
{
  // a[0] -> b[0] -> b[1]; b[2] made from nothing; b[3] from b[0] and b[4],
  // both from a[1] (reached along two paths).
  journal.Report(T::Modification, {a[0]}, {b[0]});
  journal.Report(T::Modification, {b[0]}, {b[1]});
  journal.Report(T::Creation, {}, {b[2]});
  journal.Report(T::Subdivision, {a[1]}, {b[4], b[5]});
  journal.Report(T::Modification, {a[1]}, {b[0]});
  journal.Report(T::Absorption, {b[0], b[4]}, {b[3]});
  journal.Report(T::Deletion, {a[2]}, {});
  journal.Report(T::Keep, {a[3]}, {a[3]});
  tracker.Update(journal, false);
  EXPECT_EQ(OutsideParents(b[1]), (Objects{a[0], a[1]}));
  EXPECT_EQ(OutsideParents(b[2]), Objects{});
  EXPECT_EQ(OutsideParents(b[3]), (Objects{a[0], a[1], a[1]}));
  EXPECT_EQ(OutsideParents(a[0]), Objects{}) << "an input has no entry";
  EXPECT_EQ(OutsideParents(a[3]), Objects{}) << "keeps are not recorded";
  EXPECT_EQ(OutsideParents(nullptr), Objects{});
}

// A journal that makes a face from itself, as the face deletion writes for
// the faces it keeps, ends the walk instead of looping, and so does a
// loop of two.
TEST_F(RZQMoEntTrackerTest, ObjectsMadeFromThemselvesEndTheWalk)
{
  journal.Report(T::Modification, {a[0]}, {a[0]});
  journal.Report(T::Creation, {a[0]}, {ea[0]});
  journal.Report(T::Modification, {b[0]}, {b[1]});
  journal.Report(T::Modification, {b[1]}, {b[0]});
  journal.Report(T::Modification, {b[1]}, {b[2]});
  tracker.Update(journal, false);
  EXPECT_EQ(OutsideParents(ea[0]), Objects{a[0]});
  EXPECT_EQ(OutsideParents(a[0]), Objects{});
  EXPECT_EQ(OutsideParents(b[2]), Objects{b[1]});
  EXPECT_EQ(OutsideParents(b[0]), Objects{});
}

// A copy owns copies of the items: the two follow journals apart and are
// destroyed apart.
TEST_F(RZQMoEntTrackerTest, CopiesOwnTheirItems)
{
  tracker.AddEntity("2", a[0]);
  RZQMoEntTracker copy(tracker);
  RZQMoEntTracker assigned;
  assigned.AddEntity("1", a[5]);
  assigned = tracker;
  assigned = assigned;
  journal.Report(T::Modification, {a[0]}, {b[0]});
  tracker.Update(journal, false);
  EXPECT_EQ(tracker.Count("2"), 2);
  EXPECT_EQ(copy.Count("2"), 1);
  EXPECT_EQ(assigned.Count("2"), 1);
  EXPECT_EQ(assigned.GetItem("1"), nullptr);
  EXPECT_NE(copy.GetItem("2"), tracker.GetItem("2"));
  copy.Update(journal, false);
  EXPECT_EQ(copy.Count("2", after), 1);
}
