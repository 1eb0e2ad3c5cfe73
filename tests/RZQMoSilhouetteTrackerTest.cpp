// The silhouette tracker: the outline of a sphere from the journal of the
// reflect-line operator, edges accumulated over runs, and the items and
// pairs it takes or passes over.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include "RZQMoSilhouetteTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestJournal.h"
#include "RZQTestProvenance.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNTopReflectLine.h"

namespace
{
using Objects = std::vector<VGTGeometry*>;

// Copies the tracker's list into a vector in the same order. The copy doesn't change when the
// tracker runs again, so a test can compare the edges from before and after a run.
Objects EdgesOf(RZQMoSilhouetteTracker& tracker)
{
  const VGTListPtrVGTGeometry& edges = tracker.GetSilhouetteEdges();
  return Objects(edges.begin(), edges.end());
}

class RZQMoSilhouetteTrackerTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  // The outline of the body seen along the direction, with its hidden
  // edges, as the library asks for it; its journal goes to `into`.
  VGTBody* Outline(VGTBody* body, const VGTMathVector& direction, VGTTopData* into)
  {
    // At an angle of pi/2 the reflect line runs where the surface normal is perpendicular to the
    // direction, which is the outline. For a sphere seen along z that is the circle in the plane z
    // = 0.
    VGTYDNTopReflectLine* lines = VGTYDNCreateTopReflectLine(factory, body, direction, VGTPIBY2, into);
    // A null operator becomes a null body, which the callers catch with ASSERT_NE before they go
    // on.
    if (!lines)
      return nullptr;
    // Has to be set before the operator runs, since it changes what the run computes.
    lines->SetHiddenOutlines();
    return RZQTestRunOperator(lines);
  }

  RZQTestFactory factory;
};
}  // namespace

TEST_F(RZQMoSilhouetteTrackerTest, TheOutlineOfASphereAlongZIsItsEquator)
{
  VGTBody* sphere = VGTMakeBodyFromShape(factory, RZQTestSphere());
  VGTBody* outline = Outline(sphere, VGTMathVector(0, 0, 1), &context);
  ASSERT_NE(outline, nullptr);
  // The constructor takes the bodies only. The journal arrives with Run, which is why GetJournal
  // is still null just below.
  RZQMoSilhouetteTracker tracker(sphere, outline);
  EXPECT_EQ(tracker.GetFirstBody(), sphere);
  EXPECT_EQ(tracker.GetSecondBody(), outline);
  EXPECT_EQ(tracker.GetJournal(), nullptr);
  tracker.Run(journal, nullptr, nullptr);
  EXPECT_EQ(tracker.GetJournal(), journal);
  EXPECT_EQ(tracker.GetFirstBody(), sphere) << "a null body keeps the one there";

  const Objects edges = EdgesOf(tracker);
  ASSERT_FALSE(edges.empty());
  double length = 0.0;
  VGTCell* face = RZQTestCellsOf(sphere, 2)[0];
  for (VGTGeometry* edge : edges)
  {
    auto* cell = static_cast<VGTCell*>(edge);
    EXPECT_TRUE(outline->Contains(cell));
    length += RZQTestLength(cell);
    // On the sphere, and in z = 0 from end to end.
    EXPECT_TRUE(RZQTestLiesOn(cell, face));
    Bnd_Box box;
    // The two false flags keep the triangulation and the shape tolerances out of the box, so it
    // encloses the curve itself. A box widened by tolerances could miss the 1e-6 margin even for
    // an edge lying exactly in the plane.
    BRepBndLib::AddOptimal(VGTShapeOf(cell), box, Standard_False, Standard_False);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(z0, 0.0, 1e-6);
    EXPECT_NEAR(z1, 0.0, 1e-6);
  }
  // The lengths are summed because the circle may be split into several edges. A total of 10 pi is
  // the circumference 2 * pi * 5 of a circle of radius 5.
  EXPECT_NEAR(length, 10.0 * VGTPI, 1e-2);
  EXPECT_EQ(edges.size(), RZQTestCellsOf(outline, 1).size()) << "every outline edge, once";
}

TEST_F(RZQMoSilhouetteTrackerTest, TheEdgesOfSuccessiveRunsAccumulate)
{
  VGTBody* sphere = VGTMakeBodyFromShape(factory, RZQTestSphere());
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  ASSERT_NE(Outline(sphere, VGTMathVector(0, 0, 1), &context), nullptr);
  RZQMoSilhouetteTracker tracker(sphere, nullptr);
  tracker.Run(journal, nullptr, nullptr);
  // This count is also the index at which the cylinder's edges begin after the second run, because
  // new edges are appended behind those already held.
  const std::size_t ofTheSphere = EdgesOf(tracker).size();
  ASSERT_GT(ofTheSphere, 0u);

  // The cylinder seen from the side: its two straight outline edges of
  // height 10, and the outlines of its caps' circles.
  RZQTestJournalledContext second;
  // The cylinder's outline is reported to a journal of its own, so the second run reads no item of
  // the sphere again and whatever it adds comes from the cylinder.
  VGTBody* side = Outline(cylinder, VGTMathVector(1, 0, 0), &second.context);
  ASSERT_NE(side, nullptr);
  tracker.Run(second.journal, cylinder, side);
  EXPECT_EQ(tracker.GetFirstBody(), cylinder);
  EXPECT_EQ(tracker.GetSecondBody(), side);
  EXPECT_EQ(tracker.GetJournal(), second.journal);
  const Objects edges = EdgesOf(tracker);
  ASSERT_GT(edges.size(), ofTheSphere) << "the sphere's edges stay, the cylinder's are added";
  double straight = 0.0;
  for (std::size_t i = ofTheSphere; i < edges.size(); ++i)
  {
    auto* cell = static_cast<VGTCell*>(edges[i]);
    EXPECT_TRUE(side->Contains(cell));
    // Only edges of length 10 count, so the outlines of the caps don't disturb the sum. Two
    // straight edges give 10 + 10 = 20.
    if (std::abs(RZQTestLength(cell) - 10.0) < 1e-6)
      straight += 10.0;
  }
  EXPECT_NEAR(straight, 20.0, 1e-9) << "two lines along the axis";

  // A run without a journal changes nothing.
  tracker.Run(nullptr, sphere, nullptr);
  // The sphere was passed along with the null journal, yet the cylinder stays the first body: the
  // run stops before it takes over its other arguments.
  EXPECT_EQ(tracker.GetFirstBody(), cylinder);
  EXPECT_EQ(EdgesOf(tracker), edges);
}

TEST_F(RZQMoSilhouetteTrackerTest, ItemsAddTheirEdgeOnlyFromOneObject)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  const std::vector<VGTCell*> faces = RZQTestCellsOf(box, 2);
  // The cases below use indices up to 10, which the 12 edges of a box cover. Different edges are
  // used as expected results so that a wrong one shows up.
  const std::vector<VGTCell*> e = RZQTestCellsOf(box, 1);
  VGTGeometry* point = factory->CreatePoint(0, 0, 0);
  // Keeps the items of all the rows, so that they can be replayed in a single run after the loop.
  RZQTestJournal story;
  // The answer says whether the item was acceptable, not whether an edge was added. A creation
  // needs exactly one first object and adds an edge only when it is the single object made. A
  // modification or subdivision needs objects on both sides; from a single first object it adds
  // the first of the last objects if that is an edge, so the split into e[4], e[5], e[6] adds e[4]
  // alone.
  const struct
  {
    const char* what;
    VGTYDNJournal::Type type;
    std::initializer_list<VGTGeometry*> firsts, lasts;
    unsigned char answer;
    Objects added;
  } cases[] = {
    {"an edge created from a face", VGTYDNJournal::Creation, {faces[0]}, {e[0]}, 1, {e[0]}},
    {"a face created from a face", VGTYDNJournal::Creation, {faces[0]}, {faces[1]}, 1, {}},
    {"two edges created from a face", VGTYDNJournal::Creation, {faces[0]}, {e[1], e[2]}, 1, {}},
    {"an edge created from two faces", VGTYDNJournal::Creation, {faces[0], faces[1]}, {e[1]}, 0, {}},
    {"an edge created from nothing", VGTYDNJournal::Creation, {}, {e[1]}, 0, {}},
    {"nothing created", VGTYDNJournal::Creation, {faces[0]}, {}, 0, {}},
    {"an edge subdivided into three", VGTYDNJournal::Subdivision, {e[3]}, {e[4], e[5], e[6]}, 1, {e[4]}},
    {"an edge modified", VGTYDNJournal::Modification, {e[3]}, {e[7]}, 1, {e[7]}},
    {"a modification into a point first", VGTYDNJournal::Modification, {e[3]}, {point, e[8]}, 1, {}},
    {"a subdivision of two edges", VGTYDNJournal::Subdivision, {e[3], e[4]}, {e[8]}, 1, {}},
    {"a subdivision of nothing", VGTYDNJournal::Subdivision, {}, {e[8]}, 0, {}},
    {"a modification into nothing", VGTYDNJournal::Modification, {e[3]}, {}, 0, {}},
  };
  Objects all;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // A new tracker for each row, since edges accumulate and the list must show what this one item
    // added.
    RZQMoSilhouetteTracker fresh(box, nullptr);
    VGTYDNJournalItem* item = story->Report(c.type, RZQTestGeometryList(c.firsts), RZQTestGeometryList(c.lasts));
    unsigned char answer = c.type == VGTYDNJournal::Creation       ? fresh.OnCreation(item)
                           : c.type == VGTYDNJournal::Modification ? fresh.OnModification(item)
                                                                   : fresh.OnSubdivision(item);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(EdgesOf(fresh), c.added);
    // Collects the expected edges in row order, here e[0], e[4] and e[7], for the single run over
    // the whole journal below.
    all.insert(all.end(), c.added.begin(), c.added.end());
  }
  RZQMoSilhouetteTracker tracker(box, nullptr);
  // The three handlers share one signature, so pointers to them fit in one list. A null item must
  // be answered with 0 by each of them.
  for (auto handler : {&RZQMoSilhouetteTracker::OnCreation, &RZQMoSilhouetteTracker::OnModification,
                       &RZQMoSilhouetteTracker::OnSubdivision})
    EXPECT_EQ((tracker.*handler)(nullptr), 0);
  tracker.Run(story, nullptr, nullptr);
  EXPECT_EQ(EdgesOf(tracker), all) << "the same items in one run, in journal order";

  // A pair adds its second object when it is an edge, whatever the rest.
  RZQMoSilhouetteTracker pairs(nullptr, nullptr);
  // The second object here is a face, so nothing is added although the first and both later
  // objects are edges. In the third pair the second object is e[9], and that is the one edge
  // expected.
  pairs.AddPair(e[0], faces[0], e[1], e[2], 1, 2, true);
  pairs.AddPair(nullptr, nullptr, nullptr, nullptr, 0, 0, false);
  pairs.AddPair(faces[0], e[9], nullptr, point, -1, 7, false);
  EXPECT_EQ(EdgesOf(pairs), Objects{e[9]});
  RZQMoSilhouetteTracker copy(pairs);
  // Added after the copy was made, so e[10] must not appear in the copy's list.
  pairs.AddPair(nullptr, e[10], nullptr, nullptr, 0, 0, false);
  EXPECT_EQ(EdgesOf(copy), Objects{e[9]}) << "a copy goes its own way";
}
