// The extrude tracker on the journals of real prisms and revolutions: the
// caps, lateral faces and laminar edges sorted into their roles; the up-to
// lists and the cut-flip faces on creation items written by hand over real
// cells; the top test of a revolution; the queries, copies and reruns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <TopoDS.hxx>
#include <gp.hxx>
#include <gp_Trsf.hxx>

#include "RZQMoExtrudeTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestJournal.h"
#include "RZQTestProvenance.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTHQWTopPrism.h"
#include "VGTHQWTopRevol.h"
#include "VGTMathConstants.h"
#include "VGTMathTransformation.h"
#include "VGTOCCTBridge.h"
#include "VGTVertex.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
using Q = RZQMoExtrudeTracker::Qualifier_e;
using Cells = std::vector<VGTCell*>;

// The cast hands the wire to the MakeFace constructor that finds the plane through it, so the
// result is one flat face bounded by the rectangle. One corner lies at the origin: the revolution
// fixture further down relies on x running from 0 to the width.
TopoDS_Shape RectangleFace(double width, double depth)
{
  return BRepBuilderAPI_MakeFace(TopoDS::Wire(RZQTestRectangleWire(width, depth))).Shape();
}

// The cast is unchecked, so the list must hold cells and nothing else; a null entry stays null.
// The order is kept, which lets the tests compare whole lists and not just sets.
Cells CellsIn(const VGTListPtrVGTGeometry& list)
{
  Cells cells;
  for (VGTGeometry* object : list)
    cells.push_back(static_cast<VGTCell*>(object));
  return cells;
}

// The cell's own dimension goes along, so one helper serves edges and faces alike. The cell must
// not be null.
gp_Pnt CentreOf(VGTCell* cell) { return RZQTestProperties(cell, cell->GetDimension()).CentreOfMass(); }

// A 4 x 3 rectangle in z = 0 extruded along +z by 10, through the prism
// operator on a journalled context.
class RZQMoExtrudeTrackerOnAPrismTest : public ::testing::Test
{
protected:
  // The prism is built from the profile in the same initializer list, and the operator writes its
  // journal into the context that the tests later hand to the tracker.
  RZQMoExtrudeTrackerOnAPrismTest()
    : profile(VGTMakeBodyFromShape(factory, RectangleFace(4, 3))),
      prism(RZQTestRunOperator(
        VGTHQWCreateTopPrism(factory, &journalled.context, profile, VGTMathDirection(0, 0, 1), 0, 10)))
  {
  }
  // The order of these members matters: C++ initializes them as declared, so the factory and the
  // journalled context exist before the two bodies made with them, and the profile before the
  // prism.
  RZQTestFactory factory;
  RZQTestJournalledContext journalled;
  VGTBody* profile;
  VGTBody* prism;
  // It starts without up-to faces, cut-flip body or revolution data; a test that needs them sets
  // them before Run.
  RZQMoExtrudeTracker tracker;
};
}  // namespace

TEST_F(RZQMoExtrudeTrackerOnAPrismTest, TheCapsSidesAndLaminarEdgesOfTheBoxGoToTheirRoles)
{
  ASSERT_NE(prism, nullptr);
  // Run fills the role maps from the journal, so the queries below have to come after it.
  tracker.Run(journalled.journal, profile, prism);
  VGTCell* face = RZQTestCellsOf(profile, 2)[0];
  const Cells edges = RZQTestCellsOf(profile, 1);

  VGTListPtrVGTGeometry tops, bottoms, laterals, topEdges, bottomEdges, lefts, rights, ends;
  EXPECT_EQ(tracker.GetTopFaces(tops), 1);
  EXPECT_EQ(tracker.GetBottomFaces(bottoms), 1);
  EXPECT_EQ(tracker.GetLateralFaces(laterals), 4);
  EXPECT_EQ(tracker.GetTopLaminarEdges(topEdges), 4);
  EXPECT_EQ(tracker.GetBottomLaminarEdges(bottomEdges), 4);
  // How the four vertical edges split into left and right depends on how the profile edges run, so
  // just the sum is checked: four profile vertices give four vertical edges.
  const int leftKeys = tracker.GetLeftLaminarEdges(lefts);
  const int rightKeys = tracker.GetRightLaminarEdges(rights);
  EXPECT_EQ(leftKeys + rightKeys, 4);
  EXPECT_EQ(tracker.GetEndFaces(ends), 2);
  // Both sizes are asserted, not just expected, because the lines below take element 0 of each
  // list.
  ASSERT_EQ(tops.Size(), 1);
  ASSERT_EQ(bottoms.Size(), 1);
  EXPECT_NEAR(CentreOf(CellsIn(tops)[0]).Z(), 10.0, 1e-9);
  EXPECT_NEAR(CentreOf(CellsIn(bottoms)[0]).Z(), 0.0, 1e-9);
  // The two lookups run in opposite directions: GetParent goes from a result cell back to the
  // profile cell, GetChild from the profile cell to the result.
  EXPECT_EQ(tracker.GetParent(Q::TopFaces, CellsIn(tops)[0]), face) << "under the profile face";
  EXPECT_EQ(tracker.GetChild(Q::BottomFaces, face), CellsIn(bottoms)[0]);
  EXPECT_EQ(CellsIn(ends), (Cells{CellsIn(tops)[0], CellsIn(bottoms)[0]})) << "tops, then bottoms";

  for (VGTCell* edge : CellsIn(topEdges))
    EXPECT_NEAR(CentreOf(edge).Z(), 10.0, 1e-9);
  for (VGTCell* edge : CellsIn(bottomEdges))
    EXPECT_NEAR(CentreOf(edge).Z(), 0.0, 1e-9);
  Cells sides = CellsIn(lefts);
  for (VGTCell* edge : CellsIn(rights))
    sides.push_back(edge);
  ASSERT_EQ(sides.size(), 4u);
  for (VGTCell* edge : sides)
  {
    EXPECT_NEAR(RZQTestLength(edge), 10.0, 1e-9) << "the vertical edges";
    EXPECT_TRUE(prism->Contains(edge));
  }
  // The sort comes first because std::unique compares neighbours alone: an edge filed both as left
  // and as right would otherwise go unnoticed unless its two entries were adjacent.
  std::sort(sides.begin(), sides.end());
  EXPECT_EQ(std::unique(sides.begin(), sides.end()), sides.end()) << "each vertical edge once";

  // Each lateral face holds its profile edge, and that edge moved by the
  // extrusion vector; each cap edge is its profile edge moved by 0 or 10.
  const VGTMathTransformation down(VGTMathVector(0, 0, -10));
  const VGTMathTransformation up(VGTMathVector(0, 0, 10));
  const VGTMathTransformation still;
  for (VGTCell* edge : edges)
  {
    VGTCell* lateral = tracker.GetChild(Q::LateralFaces, edge);
    ASSERT_NE(lateral, nullptr);
    EXPECT_TRUE(RZQTestLiesOn(edge, lateral));
    // The edge moved by +10 lies on the face exactly when the unmoved edge lies on the face moved
    // by -10. That is why the downward shift is passed here, while the cap edges below are
    // compared with the upward one.
    EXPECT_TRUE(RZQTestLiesOnMoved(edge, lateral, down)) << "the edge moved by +10 lies on it too";
    EXPECT_EQ(tracker.GetParent(Q::LateralFaces, lateral), edge);
  }
  // Adapts GetChild to the callback of the provenance check, which wants a list: one cell, or an
  // empty list where the map has no entry. The inner lambda copies q because it outlives the call
  // whose parameter q is; a reference would dangle.
  const auto child = [&](Q q) {
    return [&, q](VGTCell* cell) {
      VGTCell* c = tracker.GetChild(q, cell);
      return c ? Cells{c} : Cells{};
    };
  };
  EXPECT_TRUE(RZQTestProvenanceHolds(edges, child(Q::TopLaminarEdges), 4, 0.001, &up));
  EXPECT_TRUE(RZQTestProvenanceHolds(edges, child(Q::BottomLaminarEdges), 4, 0.001, &still));
  // The counter-check: the same top edges compared without a shift must fail, which shows that the
  // check can tell z = 0 from z = 10 and that the two passes above mean something.
  EXPECT_FALSE(RZQTestProvenanceHolds(edges, child(Q::TopLaminarEdges), 4, 0.001, &still)) << "not at the bottom";

  // Left and right: each vertex starts or ends the first profile edge it
  // bounds, and its vertical edge runs from it.
  for (VGTCell* vertex : RZQTestCellsOf(profile, 0))
  {
    VGTCell* left = tracker.GetChild(Q::LeftLaminarEdges, vertex);
    VGTCell* right = tracker.GetChild(Q::RightLaminarEdges, vertex);
    // Exactly one of the two must be set: a vertex missing from both maps fails here, and so does
    // one found in both.
    ASSERT_TRUE((left == nullptr) != (right == nullptr));
    VGTListPtrVGTEdge bounded;
    profile->GetVertexEdges(static_cast<VGTVertex*>(vertex), bounded);
    VGTVertex *start = nullptr, *end = nullptr;
    // This list counts from 1, unlike the vectors in these tests, so index 1 is the first edge.
    bounded[1]->GetVertices(start, end);
    // A vertex that starts the edge must be a left key. One that ends it then has to be a right
    // key, since exactly one of the two maps holds it.
    EXPECT_EQ(left != nullptr, start == vertex);
    EXPECT_TRUE(RZQTestLiesOn(vertex, left ? left : right));
  }
}

TEST_F(RZQMoExtrudeTrackerOnAPrismTest, ASecondRunEmptiesTheMapsAndKeepsTheInputs)
{
  ASSERT_NE(prism, nullptr);
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 10, 4, 3, 20));
  // The cut-flip box spans z = 10 to 20, on top of the prism. It is set before the first run, and
  // the four lateral faces must still be found with it in place.
  tracker.SetCutFlipBody(box);
  tracker.Run(journalled.journal, profile, prism);
  VGTListPtrVGTGeometry cells;
  EXPECT_EQ(tracker.GetLateralFaces(cells), 4);
  // Taken between the two runs, so that the later checks can tell whether the copy has maps of its
  // own or shares those that the second run empties.
  RZQMoExtrudeTracker copy(tracker);
  // A journal that exists but holds no items: Run must clear the old maps and then find nothing to
  // put in them.
  RZQTestJournal empty;
  tracker.Run(empty, profile, prism);
  for (const Q q : {Q::TopFaces, Q::BottomFaces, Q::LateralFaces, Q::TopLaminarEdges, Q::BottomLaminarEdges,
                    Q::RightLaminarEdges, Q::LeftLaminarEdges})
  {
    VGTListPtrVGTGeometry none;
    // Default-constructed and then assigned, so that assignment is exercised apart from the copy
    // constructor above.
    RZQMoExtrudeTracker other;
    other = tracker;
    EXPECT_EQ(tracker.GetChild(q, RZQTestCellsOf(profile, 1)[0]), nullptr);
    EXPECT_EQ(other.GetChild(q, RZQTestCellsOf(profile, 1)[0]), nullptr);
  }
  EXPECT_EQ(tracker.GetLateralFaces(cells), 0) << "the second run found nothing";
  // The getter returns the number of keys it found, not the length of the list. The same list is
  // passed throughout: it holds 4 cells after the first run, still 4 after the empty one, and 8
  // once the copy has added its own.
  EXPECT_EQ(cells.Size(), 4) << "the caller's list is appended to";
  EXPECT_EQ(copy.GetLateralFaces(cells), 4) << "the copy keeps the first run";
  // A run without journal changes nothing.
  copy.Run(nullptr, profile, prism);
  // An empty journal cleared the maps above, but a null one must leave them alone, so the count is
  // still 4.
  EXPECT_EQ(copy.GetLateralFaces(cells), 4);
}

TEST_F(RZQMoExtrudeTrackerOnAPrismTest, UpToFacesDecideTheCapEdgesOfHandWrittenCreations)
{
  ASSERT_NE(prism, nullptr);
  // The up-to body: the box above the prism; its bottom face (z = 10) is the
  // up-to top face, a face of the prism's bottom the up-to bottom one.
  VGTBody* target = VGTMakeBodyFromShape(factory, RZQTestCuboid(-1, -1, 10, 5, 4, 12));
  VGTCell* upToTop = nullptr;
  // The box reaches from z = 10 to z = 12, so its sides have their centres at z = 11 and its upper
  // face at 12; just the lower face passes the test.
  for (VGTCell* f : RZQTestCellsOf(target, 2))
    if (std::fabs(CentreOf(f).Z() - 10.0) < 1e-9)
      upToTop = f;
  ASSERT_NE(upToTop, nullptr);
  // The second up-to face is face 0 of the box, or face 1 if face 0 is already the top one. The
  // unrelated face is 5, or 4 in the same case, so the three are distinct cells.
  VGTCell* upToBottom = RZQTestCellsOf(target, 2)[0] == upToTop ? RZQTestCellsOf(target, 2)[1]
                                                                : RZQTestCellsOf(target, 2)[0];
  VGTCell* other = RZQTestCellsOf(target, 2)[5] == upToTop ? RZQTestCellsOf(target, 2)[4]
                                                           : RZQTestCellsOf(target, 2)[5];
  ASSERT_NE(other, upToBottom);
  tracker.SetUpToEntity(static_cast<VGTFace*>(upToTop), static_cast<VGTFace*>(upToBottom));
  VGTListPtrVGTCell noTops, nullBottoms;
  // The lists are set after the single faces, one of them empty and one with a null entry. The
  // cases below still expect both single faces to count, so neither list may displace them.
  nullBottoms.Append(nullptr);
  tracker.SetUpToEntityList(noTops, nullBottoms);

  const Cells profileEdges = RZQTestCellsOf(profile, 1);
  const Cells prismEdges = RZQTestCellsOf(prism, 1);
  const Cells prismFaces = RZQTestCellsOf(prism, 2);
  RZQTestJournal journal;
  struct Case
  {
    const char* name;
    // The order counts: the scan for an edge and a face goes through the parents as they are
    // listed here.
    std::vector<VGTGeometry*> parents;
    VGTCell* created;
    // Zero stands for an item without any info object: the loop below then passes a null pointer
    // instead of an info with value 0.
    int info;
    // What OnCreation must return. In these cases 1 goes with an item that ends up in a map and 0
    // with one that is passed over.
    unsigned char answer;
  };
  VGTCell* e0 = profileEdges[0];
  VGTCell* e1 = profileEdges[1];
  VGTCell* e2 = profileEdges[2];
  VGTCell* e3 = profileEdges[3];
  // In the third row the scan holds e2 as its latest edge when it meets the unrelated face and
  // stops there, so the up-to top face behind it is not reached and nothing is recorded. In the
  // two face rows the info decides the role: 2 makes a top face, no info a bottom face. The face
  // is filed under its first parent, which here is a face and not the edge e0.
  const std::vector<Case> cases = {
    {"an edge of a profile edge and the up-to top face", {e0, upToTop}, prismEdges[0], 0, 1},
    {"the face first, the bottom face", {upToBottom, e1}, prismEdges[1], 0, 1},
    {"the latest edge before a face", {e3, e2, other, upToTop}, prismEdges[2], 0, 0},
    {"a face not among the up-to faces", {e3, other}, prismEdges[3], 0, 0},
    {"no face", {e3, e2}, prismEdges[4], 0, 0},
    {"a face from two parents, info 2", {upToTop, e0}, prismFaces[0], 2, 1},
    {"a face from two parents, no info", {other, e0}, prismFaces[1], 0, 1},
    {"a volume from two parents", {e0, upToTop}, RZQTestCellsOf(prism, 3)[0], 0, 0},
  };
  for (const Case& c : cases)
  {
    VGTListPtrVGTGeometry parents;
    for (VGTGeometry* p : c.parents)
      parents.Append(p);
    VGTYDNJournalItem* item =
      journal->ReportCreation(parents, c.created, c.info ? new VGTYDNJournalInfo(c.info) : nullptr);
    // The handler is called directly to see its return value, which Run does not pass on.
    EXPECT_EQ(tracker.OnCreation(item), c.answer) << c.name;
  }
  // Run empties the maps before it reads the same items again, so the lookups below show what it
  // found and not what the direct calls left behind.
  tracker.Run(journal, profile, prism);
  EXPECT_EQ(tracker.GetChild(Q::TopLaminarEdges, e0), prismEdges[0]);
  EXPECT_EQ(tracker.GetChild(Q::BottomLaminarEdges, e1), prismEdges[1]);
  EXPECT_EQ(tracker.GetChild(Q::TopLaminarEdges, e2), nullptr) << "the scan stopped at the first face";
  EXPECT_EQ(tracker.GetChild(Q::TopLaminarEdges, e3), nullptr);
  EXPECT_EQ(tracker.GetChild(Q::BottomLaminarEdges, e3), nullptr);
  EXPECT_EQ(tracker.GetChild(Q::TopFaces, upToTop), prismFaces[0]) << "under the first parent";
  EXPECT_EQ(tracker.GetChild(Q::BottomFaces, other), prismFaces[1]);
}

TEST_F(RZQMoExtrudeTrackerOnAPrismTest, ACapFromOneFaceFollowsTheUpToListsUnlessItsInfoDecides)
{
  ASSERT_NE(prism, nullptr);
  VGTBody* target = VGTMakeBodyFromShape(factory, RZQTestCuboid(-1, -1, 10, 5, 4, 12));
  const Cells t = RZQTestCellsOf(target, 2);
  tracker.SetUpToEntity(static_cast<VGTFace*>(t[0]), static_cast<VGTFace*>(t[1]));
  VGTBody* flip = VGTMakeBodyFromShape(factory, RectangleFace(1, 1));
  tracker.SetCutFlipBody(flip);
  // A null body after a real one must not undo it: the creation from the flip face below is still
  // expected to be refused.
  tracker.SetCutFlipBody(nullptr);
  VGTCell* flipFace = RZQTestCellsOf(flip, 2)[0];
  const Cells faces = RZQTestCellsOf(prism, 2);
  struct Case
  {
    const char* name;
    VGTCell* parent;
    int info;
    bool top;
  };
  // Info 1 means bottom and info 2 means top, whatever list the parent is in. Without info an
  // up-to bottom face gives a bottom, while an up-to top face or a face in neither list gives a
  // top.
  const Case cases[] = {
    {"an up-to top face, no info", t[0], 0, true},
    {"an up-to top face, info 1", t[0], 1, false},
    {"an up-to bottom face, no info", t[1], 0, false},
    {"an up-to bottom face, info 2", t[1], 2, true},
    {"another face, no info", t[2], 0, true},
    {"another face, info 1", t[3], 1, false},
  };
  RZQTestJournal journal;
  // The prism has six faces and there are six cases, so each case gets a result face of its own.
  // The checks can then start from that face, although t[0] and t[1] are parents twice.
  for (std::size_t i = 0; i < std::size(cases); ++i)
  {
    VGTListPtrVGTGeometry parents;
    parents.Append(cases[i].parent);
    journal->ReportCreation(parents, faces[i], cases[i].info ? new VGTYDNJournalInfo(cases[i].info) : nullptr);
  }
  VGTListPtrVGTGeometry flipParent;
  flipParent.Append(flipFace);
  // The result is the same face that the first case filed under t[0]. The item stays in the
  // journal, so Run meets it too and must still leave t[0] as that face's parent.
  EXPECT_EQ(tracker.OnCreation(journal->ReportCreation(flipParent, RZQTestCellsOf(prism, 2)[0])), 0);
  // Two last objects, and a face with no first object.
  journal.Report(VGTYDNJournal::Creation, {t[0]}, {faces[0], faces[1]});
  journal.Report(VGTYDNJournal::Creation, {}, {t[5]});
  tracker.Run(journal, profile, prism);
  for (std::size_t i = 0; i < std::size(cases); ++i)
  {
    const Case& c = cases[i];
    EXPECT_EQ(tracker.GetParent(c.top ? Q::TopFaces : Q::BottomFaces, faces[i]), c.parent) << c.name;
    // The opposite role is looked up as well, so a face filed in both maps fails the test.
    EXPECT_EQ(tracker.GetParent(c.top ? Q::BottomFaces : Q::TopFaces, faces[i]), nullptr) << c.name;
  }
  EXPECT_EQ(tracker.GetChild(Q::TopFaces, flipFace), nullptr) << "a cut-flip parent records nothing";
  EXPECT_EQ(tracker.GetChild(Q::BottomFaces, flipFace), nullptr);
  EXPECT_EQ(tracker.GetChild(Q::BottomFaces, nullptr), t[5]) << "no first object: the null key";
  // The parent stored for t[5] is null, which looks just like a face that was not found. That is
  // why the line above asks from the null key instead.
  EXPECT_EQ(tracker.GetParent(Q::BottomFaces, t[5]), nullptr);
  // A value outside the enumeration must give null, not some other role's map.
  EXPECT_EQ(tracker.GetChild(static_cast<Q>(99), t[0]), nullptr);
  VGTListPtrVGTGeometry tops;
  // The keys are t[0], t[1] and t[2], with faces 0, 3 and 4. The list length is checked too: had
  // the item with two last objects been filed under t[0], the key count would still be 3 but the
  // list would be longer.
  EXPECT_EQ(tracker.GetTopFaces(tops), 3);
  EXPECT_EQ(tops.Size(), 3);
}

TEST(RZQMoExtrudeTrackerTest, GettersCountKeysAndHandlersRefuseWhatTheyCannotRead)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  const Cells faces = RZQTestCellsOf(box, 2);
  RZQMoExtrudeTracker tracker;
  RZQTestJournal journal;
  for (int i = 1; i <= 3; ++i)
  {
    VGTListPtrVGTGeometry parents;
    parents.Append(faces[0]);
    // All three creations share one parent, and info 2 makes them tops, so one key gets a list of
    // three faces.
    journal->ReportCreation(parents, faces[i], new VGTYDNJournalInfo(2));
  }
  tracker.Run(journal, box, box);
  VGTListPtrVGTGeometry tops;
  // One key is counted although three faces are delivered; the return value must not be used as
  // the length of the list.
  EXPECT_EQ(tracker.GetTopFaces(tops), 1) << "one key";
  EXPECT_EQ(CellsIn(tops), (Cells{faces[1], faces[2], faces[3]}));
  EXPECT_EQ(tracker.GetChild(Q::TopFaces, faces[0]), faces[3]) << "the last of the list";
  // The middle face is looked up on purpose: GetParent has to search the whole list of a key,
  // whereas GetChild gives just its last entry.
  EXPECT_EQ(tracker.GetParent(Q::TopFaces, faces[2]), faces[0]);
  EXPECT_EQ(tracker.OnCreation(nullptr), 0);
  // No revolution data was set on this tracker, so there is no axis or direction to measure the
  // face against.
  EXPECT_EQ(tracker.IsTopFace(static_cast<VGTFace*>(faces[0])), -1) << "a straight extrusion is undecided";
  EXPECT_FALSE(tracker.IsYDNObjectDeleted(nullptr));
  EXPECT_FALSE(tracker.IsYDNObjectDeleted(box));
}

TEST(RZQMoExtrudeTrackerTest, HasCommonEdgeLooksForAnEdgeSharedWithTheListUpToItsFirstNull)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  const Cells faces = RZQTestCellsOf(box, 2);
  VGTCell* neighbour = nullptr;
  VGTCell* opposite = nullptr;
  VGTListPtrVGTCell ownEdges, otherEdges;
  faces[0]->GetAllCells(ownEdges, 1);
  // Sorts the other five faces of the box by whether they share an edge with face 0. Four of them
  // do and the last of those is kept; the one that does not is the opposite face.
  for (std::size_t i = 1; i < faces.size(); ++i)
  {
    faces[i]->GetAllCells(otherEdges, 1);
    VGTListPtrVGTCell common;
    (ownEdges.Intersection(otherEdges, common) > 0 ? neighbour : opposite) = faces[i];
  }
  ASSERT_NE(neighbour, nullptr);
  ASSERT_NE(opposite, nullptr);
  // The opposite face comes first, so the search has to go on past a face without a common edge.
  EXPECT_TRUE(RZQMoExtrudeTracker::HasCommonEdge(faces[0], RZQTestList<VGTCell>({opposite, neighbour})));
  EXPECT_FALSE(RZQMoExtrudeTracker::HasCommonEdge(faces[0], RZQTestList<VGTCell>({opposite})));
  // The neighbour would match, but the null before it ends the search.
  EXPECT_FALSE(RZQMoExtrudeTracker::HasCommonEdge(faces[0], RZQTestList<VGTCell>({nullptr, neighbour})));
  EXPECT_FALSE(RZQMoExtrudeTracker::HasCommonEdge(nullptr, RZQTestList<VGTCell>({neighbour})));
}

namespace
{
// The rectangle 2 <= x <= 4, 0 <= z <= 3 in the plane y = 0, turned about
// the z axis by a quarter turn either way.
struct Revolution
{
  // A profile point (x, y, 0) is turned to (x, 0, y) and then shifted by 2 along x, as the
  // right-hand factor of the product applies first. The corner (2, 3, 0), for example, ends at (4,
  // 0, 3).
  explicit Revolution(double angle)
  {
    gp_Trsf toXZ;
    toXZ.SetRotation(gp::OX(), VGTPIBY2);
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(2, 0, 0));
    profile = VGTMakeBodyFromShape(factory, RectangleFace(2, 3).Moved(TopLoc_Location(shift * toXZ)));
    result = RZQTestRunOperator(VGTHQWCreateTopRevol(factory, &journalled.context, profile, axis, angle));
  }
  RZQTestFactory factory;
  RZQTestJournalledContext journalled;
  // The axis has its own initializer, so it is ready when the constructor body passes it to the
  // operator. It stays 2 away from the profile, so no profile edge lies on it.
  VGTMathLine axis{VGTMathPoint(0, 0, 0), VGTMathVector(0, 0, 1)};
  VGTBody* profile;
  VGTBody* result;
};
}  // namespace

TEST(RZQMoExtrudeTrackerOnARevolutionTest, EachCapIsTopExactlyWhenRCrossNDotDIsPositive)
{
  // By hand, P the cap's middle, r from the axis to P, N its outward normal,
  // D = (0, 0, 1):
  //  +90 degrees: the solid lies in x, y >= 0. The first cap (y = 0) has
  //  P = (3, 0, 1.5), r = (1, 0, 0), N = (0, -1, 0): r x N = (0, 0, -1),
  //  bottom; the last cap (x = 0) has P = (0, 3, 1.5), r = (0, 1, 0),
  //  N = (-1, 0, 0): r x N = (0, 0, 1), top.
  //  -90 degrees: the solid lies in x >= 0, y <= 0. The first cap has
  //  N = (0, 1, 0): r x N = (0, 0, 1), top; the last cap has P = (0, -3,
  //  1.5), r = (0, -1, 0), N = (-1, 0, 0): r x N = (0, 0, -1), bottom.
  struct Case
  {
    const char* name;
    double angle;
    bool firstCapIsTop;
  };
  const Case cases[] = {{"a quarter turn", VGTPIBY2, false}, {"a quarter turn backwards", -VGTPIBY2, true}};
  for (const Case& c : cases)
  {
    // A new revolution for each angle gives each case its own journal, so nothing carries over
    // from the first turn to the second.
    Revolution revolution(c.angle);
    ASSERT_NE(revolution.result, nullptr) << c.name;
    RZQMoExtrudeTracker tracker;
    VGTMathDirection along(0, 0, 1);
    // This has to come before Run, which sorts the caps into top and bottom while it reads the
    // journal.
    tracker.SetRevolveData(true, &revolution.axis, &along, revolution.journalled.config);
    tracker.Run(revolution.journalled.journal, revolution.profile, revolution.result);
    VGTListPtrVGTGeometry tops, bottoms;
    EXPECT_EQ(tracker.GetTopFaces(tops), 1) << c.name;
    EXPECT_EQ(tracker.GetBottomFaces(bottoms), 1) << c.name;
    ASSERT_EQ(tops.Size(), 1) << c.name;
    ASSERT_EQ(bottoms.Size(), 1) << c.name;
    const gp_Pnt top = CentreOf(CellsIn(tops)[0]);
    const gp_Pnt bottom = CentreOf(CellsIn(bottoms)[0]);
    // The first cap is the one in y = 0.
    EXPECT_NEAR(c.firstCapIsTop ? top.Y() : bottom.Y(), 0.0, 1e-9) << c.name;
    // The other cap must lie in x = 0, which rules out that both lists hold the same face.
    EXPECT_NEAR(c.firstCapIsTop ? bottom.X() : top.X(), 0.0, 1e-9) << c.name;
    // The static test must agree with the maps: 1 for the top cap and 0 for the bottom one. The
    // direction is null here, so the axis form is used.
    for (VGTCell* cap : {CellsIn(tops)[0], CellsIn(bottoms)[0]})
      EXPECT_EQ(RZQMoExtrudeTracker::IsTopFace(revolution.journalled.config, revolution.result,
                                               static_cast<VGTFace*>(cap), nullptr, &revolution.axis),
                cap == CellsIn(tops)[0] ? 1 : 0)
        << c.name;

    // Without the revolution data the cap numbers decide: the first cap is
    // the bottom either way.
    RZQMoExtrudeTracker plain;
    // For the turn by +90 degrees this gives the same answer as the sign test; for -90 degrees the
    // two caps change roles, which shows that the revolution data made the difference above.
    plain.Run(revolution.journalled.journal, revolution.profile, revolution.result);
    VGTListPtrVGTGeometry plainBottoms;
    plain.GetBottomFaces(plainBottoms);
    ASSERT_EQ(plainBottoms.Size(), 1) << c.name;
    EXPECT_NEAR(CentreOf(CellsIn(plainBottoms)[0]).Y(), 0.0, 1e-9) << c.name;
    VGTListPtrVGTGeometry laterals;
    // The four rectangle edges all lie off the axis, so each sweeps out a face: two cylindrical
    // ones and two flat rings.
    EXPECT_EQ(plain.GetLateralFaces(laterals), 4) << c.name;
  }
}

TEST(RZQMoExtrudeTrackerOnARevolutionTest, TheStaticTopTestAnswersUndecidedWithoutItsInputs)
{
  Revolution revolution(VGTPIBY2);
  ASSERT_NE(revolution.result, nullptr);
  // A face that belongs to the result, so each call below is undecided because of the one input it
  // lacks or, in the last, because of the wrong body.
  VGTFace* face = static_cast<VGTFace*>(RZQTestCellsOf(revolution.result, 2)[0]);
  VGTSoftwareConfiguration* config = revolution.journalled.config;
  VGTMathDirection up(0, 0, 1);
  EXPECT_EQ(RZQMoExtrudeTracker::IsTopFace(nullptr, revolution.result, face, &up, nullptr), -1);
  EXPECT_EQ(RZQMoExtrudeTracker::IsTopFace(config, nullptr, face, &up, nullptr), -1);
  EXPECT_EQ(RZQMoExtrudeTracker::IsTopFace(config, revolution.result, nullptr, &up, nullptr), -1);
  // Direction and axis are both missing. One of them is enough, as the prism check below uses the
  // direction alone and the revolution test the axis alone.
  EXPECT_EQ(RZQMoExtrudeTracker::IsTopFace(config, revolution.result, face, nullptr, nullptr), -1);
  EXPECT_EQ(RZQMoExtrudeTracker::IsTopFace(config, revolution.profile, face, &up, nullptr), -1)
    << "a face that is not the body's has no outward normal there";
  // The direction form on the caps of a prism: N . D.
  RZQTestFactory factory;
  RZQTestJournalledContext journalled;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 4, 3, 10));
  for (VGTCell* f : RZQTestCellsOf(box, 2))
  {
    const double z = CentreOf(f).Z();
    // The top has N . D = 1 and answers 1. The bottom has -1 and the four sides 0, with centres at
    // z = 5, and these all answer 0: a face parallel to the direction counts as not top, not as
    // undecided.
    const int expected = z > 10 - 1e-9 ? 1 : 0;
    EXPECT_EQ(RZQMoExtrudeTracker::IsTopFace(config, box, static_cast<VGTFace*>(f), &up, nullptr), expected);
  }
}

TEST(RZQMoExtrudeTrackerOnAWirePrismTest, ASheetHasLateralFacesButItsFreeCapEdgesAreNoLaminarEdges)
{
  // The prism of a square wire is an open tube: its cap edges bound one
  // face each, so their position in the result is the free boundary (0),
  // not the inside of a shell (1) that a laminar edge must have; the
  // vertical edges join two faces and are kept.
  RZQTestFactory factory;
  RZQTestJournalledContext journalled;
  VGTBody* wire = VGTMakeBodyFromShape(factory, RZQTestSquareWire());
  VGTBody* tube =
    RZQTestRunOperator(VGTHQWCreateTopPrism(factory, &journalled.context, wire, VGTMathDirection(0, 0, 1), 0, 5));
  ASSERT_NE(tube, nullptr);
  RZQMoExtrudeTracker tracker;
  tracker.Run(journalled.journal, wire, tube);
  VGTListPtrVGTGeometry laterals, tops, bottoms, topEdges, bottomEdges, lefts, rights;
  EXPECT_EQ(tracker.GetLateralFaces(laterals), 4);
  // The profile is a bare wire without a face, so there is nothing a cap could come from.
  EXPECT_EQ(tracker.GetTopFaces(tops) + tracker.GetBottomFaces(bottoms), 0) << "no caps";
  EXPECT_EQ(tracker.GetTopLaminarEdges(topEdges) + tracker.GetBottomLaminarEdges(bottomEdges), 0);
  // The four corners of the square each sweep out one vertical edge. As on the solid prism, the
  // sum is checked and not the split.
  EXPECT_EQ(tracker.GetLeftLaminarEdges(lefts) + tracker.GetRightLaminarEdges(rights), 4);
}
