// The compatible tracker over real imprints (intersection, then split): the
// 10-cube imprinted by a plate through it, with the side classification and
// with the volume-count classification of a solid target; the pieces'
// codes, volumes, shells and provenance, the journal's creation reports;
// the pieces of a cylinder split through its axis (GetHalfFaces); and the
// faces of one side of a split (RZQMoBody::SelectSplitFacesBySide).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepClass3d_SolidExplorer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomLProp_SLProps.hxx>
#include <TopoDS.hxx>

#include "RZQMoBody.h"
#include "RZQMoCompatibleTracker.h"
#include "RZQMoEdge.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestImprint.h"
#include "RZQTestProvenance.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"
#include "VGTShell.h"
#include "VGTSurface.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
using Cells = std::vector<VGTCell*>;

// What the tracker recorded for one parent, in the order of the pairs.
struct Recorded
{
  Cells children;
  std::vector<int> codes;
  Cells volumes;
  std::vector<VGTDomain*> shells;
};

// The pairs of the parent whose child lies in the body. (The tracker reads
// the intersection's creations too, which give each target face the wire
// edges on it with code 0; the wire is not the compatible body.)
Recorded RecordedFor(RZQMoCompatibleTracker& tracker, VGTCell* parent, VGTBody* body)
{
  Recorded found;
  for (int i = 1; i <= tracker.GetParent().Size(); ++i)
    if (tracker.GetParent()[i] == parent && body->Contains(static_cast<VGTCell*>(tracker.GetChild()[i])))
    {
      found.children.push_back(static_cast<VGTCell*>(tracker.GetChild()[i]));
      found.codes.push_back(tracker.GetPairCodes().At(static_cast<std::size_t>(i - 1)));
      found.volumes.push_back(static_cast<VGTCell*>(tracker.GetChildVolume()[i]));
      found.shells.push_back(static_cast<VGTDomain*>(tracker.GetChildShell()[i]));
    }
  return found;
}

// The creation items of the journal: (parent, child) to the numbers of
// their infos, in journal order.
std::map<std::pair<VGTGeometry*, VGTGeometry*>, std::vector<int>> CreationReports(VGTYDNJournalList* journal)
{
  std::map<std::pair<VGTGeometry*, VGTGeometry*>, std::vector<int>> reports;
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    if (!item || item->GetType() != VGTYDNJournal::Creation || item->GetFirstObjs().Size() != 1 ||
        !item->GetAssociatedInfo())
      continue;
    reports[{item->GetFirstObjs()[1], item->GetLastObjs()[1]}].push_back(item->GetAssociatedInfo()->GetNumber());
  }
  return reports;
}

int CountItems(VGTYDNJournalList* journal, VGTYDNJournal::Type type)
{
  int count = 0;
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
    if (VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem(); item && item->GetType() == type)
      ++count;
  return count;
}

// Where a point inside the face lies against the solid.
TopAbs_State StateAgainst(VGTCell* face, const TopoDS_Shape& solid)
{
  gp_Pnt point;
  double u = 0.0, v = 0.0;
  if (!BRepClass3d_SolidExplorer::FindAPointInTheFace(TopoDS::Face(VGTShapeOf(face)), point, u, v))
    return TopAbs_UNKNOWN;
  BRepClass3d_SolidClassifier classifier(solid, point, 1e-6);
  return classifier.State();
}

// An imprint of the plate on the cube of its own, under a journal of its
// own, and a tracker run over it (the cube the target, or with `swapped` the
// tool).
struct TrackedImprint
{
  TrackedImprint(VGTGeoFactory* factory, VGTBody* cube, VGTBody* plate, bool solidTarget, bool removeReports,
                 bool swapped = false)
    : imprinted(RZQTestImprint(factory, run.context, cube, plate)),
      tracker(swapped ? plate : cube, imprinted, solidTarget, swapped ? cube : plate, removeReports)
  {
    if (imprinted)
      tracker.Run(run.journal, nullptr, nullptr);
  }
  RZQTestJournalledContext run;
  VGTBody* imprinted;
  RZQMoCompatibleTracker tracker;
};

// The cylinder of radius 5 imprinted by the sheet y = 0 through its axis and
// its seam, under a journal of its own.
struct SplitCylinder
{
  SplitCylinder()
    : cylinder(VGTMakeBodyFromShape(factory, RZQTestCylinder())),
      sheet(VGTMakeBodyFromShape(factory, RZQTestAxialSheet())),
      imprinted(RZQTestImprint(factory, run.context, cylinder, sheet))
  {
  }
  RZQTestFactory factory;
  RZQTestJournalledContext run;
  VGTBody* cylinder;
  VGTBody* sheet;
  VGTBody* imprinted;
};

// The 10-cube at the origin imprinted by the plate [-5, 15] x [4, 6] x
// [-5, 15]: the cube's faces x = 0, x = 10, z = 0 and z = 10 (positions 0,
// 1, 4 and 5 of the cube's faces) are cut in three by the traces at y = 4
// and y = 6, and so are its four edges along y.
class RZQMoCompatibleTrackerTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  RZQMoCompatibleTrackerTest()
  {
    cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(-5, 4, -5, 15, 6, 15));
    result = RZQTestImprint(factory, context, cube, plate);
    cubeFaces = RZQTestCellsOf(cube, 2);
    for (int i : {0, 1, 4, 5})
      crossedFaces.push_back(cubeFaces[static_cast<std::size_t>(i)]);
    for (VGTCell* edge : RZQTestCellsOf(cube, 1))
      if (!result->Contains(edge))
        crossedEdges.push_back(edge);
  }

  RZQTestFactory factory;
  VGTBody* cube = nullptr;
  VGTBody* plate = nullptr;
  VGTBody* result = nullptr;
  Cells cubeFaces, crossedFaces, crossedEdges;
};
}  // namespace

TEST_F(RZQMoCompatibleTrackerTest, TheImprintedCubeHasFourteenFacesAndTwentyEightEdges)
{
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(RZQTestCellsOf(result, 3).size(), 1u);
  EXPECT_EQ(RZQTestCellsOf(result, 2).size(), 14u);
  EXPECT_EQ(RZQTestCellsOf(result, 1).size(), 28u);
  EXPECT_EQ(crossedEdges.size(), 4u);
}

// The pieces of a crossed face come outside, inside, outside the plate
// (k = 0, 1, 2). Side classification: side +1, -1, +1 with index k, so the
// codes 1 + 0, -1 + 10, 1 + 20; volume lists 0, 1, 0. Volume-count
// classification of the solid target: each piece bounds the one volume, so
// 10 x k, list 0.
TEST_F(RZQMoCompatibleTrackerTest, ThePiecesOfACrossedFaceGetTheCodesOfTheirPositions)
{
  ASSERT_NE(result, nullptr);
  const TopoDS_Shape tool = VGTShapeOf(plate);
  const struct
  {
    const char* what;
    bool solidTarget;
    std::vector<int> codes;
    std::vector<int> lists;
  } cases[] = {
    {"side classification", false, {1, 9, 21}, {0, 1, 0}},
    {"volume-count classification", true, {0, 10, 20}, {0, 0, 0}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    TrackedImprint imprint(factory, cube, plate, c.solidTarget, true);
    ASSERT_NE(imprint.imprinted, nullptr);
    VGTBody* imprinted = imprint.imprinted;
    RZQMoCompatibleTracker& tracker = imprint.tracker;
    VGTYDNJournalList* runJournal = imprint.run.journal;
    VGTCell* imprintedVolume = RZQTestCellsOf(imprinted, 3).at(0);
    const auto reports = CreationReports(runJournal);
    for (VGTCell* face : crossedFaces)
    {
      const Recorded recorded = RecordedFor(tracker, face, imprinted);
      ASSERT_EQ(recorded.children.size(), 3u);
      EXPECT_EQ(recorded.codes, c.codes);
      for (std::size_t k = 0; k < 3; ++k)
      {
        VGTCell* piece = recorded.children[k];
        EXPECT_TRUE(imprinted->Contains(piece));
        EXPECT_EQ(recorded.volumes[k], imprintedVolume);
        EXPECT_EQ(recorded.shells[k], imprintedVolume->GetDomain(1));
        EXPECT_TRUE(tracker.GetVolumes(c.lists[k]).Locate(imprintedVolume));
        EXPECT_EQ(StateAgainst(piece, tool), k == 1 ? TopAbs_IN : TopAbs_OUT) << "piece " << k;
        const auto report = reports.find({face, piece});
        ASSERT_NE(report, reports.end()) << "piece " << k << " has a creation report";
        EXPECT_EQ(report->second, std::vector<int>{c.codes[k]});
      }
    }
    EXPECT_EQ(CountItems(runJournal, VGTYDNJournal::Subdivision), 0) << "the replaced items are gone";
    EXPECT_TRUE(RZQTestProvenanceHolds(
      cubeFaces, [&](VGTCell* face) { return RecordedFor(tracker, face, imprinted).children; }, 12));
    EXPECT_TRUE(RZQTestProvenanceHolds(
      RZQTestCellsOf(cube, 1), [&](VGTCell* edge) { return RecordedFor(tracker, edge, imprinted).children; }, 12));
  }
}

// The crossed edges reach the subdivision handler too. What an edge bounds
// one dimension up is faces: two for every piece. Side classification: one
// pair and one report per piece, codes 1, 9, 21 as for faces. Volume-count
// classification: a piece bounding two faces gets a report per face, +1 +
// 10 x k for the face in which its side is +1 (an edge runs along its curve,
// so it counts as oriented) and -1 + 10 x k for the other; the first piece
// is recorded once, the two later ones twice (the duplicate rule compares
// with the parent's first child only): five pairs, six reports.
TEST_F(RZQMoCompatibleTrackerTest, TheCrossedEdgesGetCodesAndReportsPerFaceTheyBound)
{
  ASSERT_NE(result, nullptr);
  const struct
  {
    const char* what;
    bool solidTarget;
    std::size_t pairs;
    std::vector<int> reportCodes;
  } cases[] = {
    {"side classification", false, 3, {1, 9, 21}},
    {"volume-count classification", true, 5, {-1, 1, 9, 11, 19, 21}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    TrackedImprint imprint(factory, cube, plate, c.solidTarget, true);
    ASSERT_NE(imprint.imprinted, nullptr);
    VGTBody* imprinted = imprint.imprinted;
    RZQMoCompatibleTracker& tracker = imprint.tracker;
    VGTYDNJournalList* runJournal = imprint.run.journal;
    const auto reports = CreationReports(runJournal);
    for (VGTCell* edge : crossedEdges)
    {
      const Recorded recorded = RecordedFor(tracker, edge, imprinted);
      EXPECT_EQ(recorded.children.size(), c.pairs);
      std::vector<int> codes;
      for (const auto& [pair, numbers] : reports)
        if (pair.first == edge)
          codes.insert(codes.end(), numbers.begin(), numbers.end());
      std::sort(codes.begin(), codes.end());
      EXPECT_EQ(codes, c.reportCodes);
      for (VGTCell* volume : recorded.volumes)
        EXPECT_TRUE(volume && volume->IsATypeOf(VGTFaceType)) << "an edge bounds faces";
    }
  }
}

TEST_F(RZQMoCompatibleTrackerTest, WithoutTheRemoveFlagTheModelersItemsStayAndARunWithoutJournalDoesNothing)
{
  ASSERT_NE(result, nullptr);
  RZQMoCompatibleTracker idle(cube, result, false, plate, false);
  idle.Run(nullptr, nullptr, nullptr);
  EXPECT_EQ(idle.GetParent().Size(), 0);
  const int before = CountItems(journal, VGTYDNJournal::Subdivision);
  EXPECT_EQ(before, 8) << "four faces and four edges";

  RZQMoCompatibleTracker tracker(cube, result, false, plate, false);
  tracker.Run(journal, nullptr, nullptr);
  EXPECT_EQ(CountItems(journal, VGTYDNJournal::Subdivision), before);
  EXPECT_EQ(RecordedFor(tracker, crossedFaces[0], result).codes, (std::vector<int>{1, 9, 21}));
  EXPECT_EQ(CreationReports(journal).size(), 24u) << "12 face pieces and 12 edge pieces";
}

// With the cube as the tool and the plate as the target the cube's faces
// are tool parents: side classification gives 10 x k and volume list 2, and
// RemoveToolsVolume then drops every pair whose child lies in a cell of that
// list, consecutive pairs included; RemoveToolsShell the same by shell.
TEST_F(RZQMoCompatibleTrackerTest, PiecesOfToolFacesGoToListTwoAndAreRemovedWithIt)
{
  ASSERT_NE(result, nullptr);
  for (bool byVolume : {true, false})
  {
    SCOPED_TRACE(byVolume ? "by volume" : "by shell");
    TrackedImprint imprint(factory, cube, plate, false, false, true);
    ASSERT_NE(imprint.imprinted, nullptr);
    VGTBody* imprinted = imprint.imprinted;
    RZQMoCompatibleTracker& tracker = imprint.tracker;
    VGTCell* volume = RZQTestCellsOf(imprinted, 3).at(0);
    EXPECT_EQ(RecordedFor(tracker, crossedFaces[0], imprinted).codes, (std::vector<int>{0, 10, 20}));
    EXPECT_TRUE(tracker.GetVolumes(2).Locate(volume));
    EXPECT_EQ(tracker.GetVolumes(0).Size(), 0);
    byVolume ? tracker.RemoveToolsVolume() : tracker.RemoveToolsShell();
    for (int i = 1; i <= tracker.GetParent().Size(); ++i)
      EXPECT_EQ(byVolume ? tracker.GetChildVolume()[i] : tracker.GetChildShell()[i], nullptr)
        << "only the pairs without a volume or shell stay";
    EXPECT_TRUE(RecordedFor(tracker, crossedFaces[0], imprinted).children.empty());
    EXPECT_EQ(tracker.GetParent().Size(), tracker.GetPairCodes().Size());
  }
}

TEST_F(RZQMoCompatibleTrackerTest, AddPairRecordsAPairOnceButListsAndReportsTheChildEveryTime)
{
  ASSERT_NE(result, nullptr);
  RZQMoCompatibleTracker tracker(cube, result, false, plate, false);
  tracker.AddPair(cubeFaces[0], cubeFaces[1], nullptr, nullptr, 1, 2, true);
  EXPECT_EQ(tracker.GetParent().Size(), 0) << "nothing before a run gave a journal";

  RZQTestJournalledContext run;
  RZQMoCompatibleTracker empty(cube, result, false, plate, false);
  empty.Run(run.journal, nullptr, nullptr);
  const int before = run.journal->GetNumberOfReports();
  for (int i = 0; i < 2; ++i)
    empty.AddPair(cubeFaces[0], cubeFaces[1], nullptr, nullptr, 1, 2, true);
  empty.AddPair(nullptr, cubeFaces[2], nullptr, nullptr, 0, 0, true);
  EXPECT_EQ(empty.GetParent().Size(), 1);
  EXPECT_EQ(empty.GetPairCodes().At(0), 21);
  EXPECT_EQ(empty.GetAllChildren().Size(), 2);
  EXPECT_EQ(run.journal->GetNumberOfReports(), before + 2);
  EXPECT_EQ(CreationReports(run.journal)[std::make_pair(cubeFaces[0], cubeFaces[1])], (std::vector<int>{21, 21}));
}

// The cylinder of radius 5 imprinted by the sheet y = 0 through its axis and
// its seam: the lateral face and each cap fall into two halves on one
// surface. One face of each pair, three in all; the pieces of the split
// circles are children too, but only faces are picked.
TEST(RZQMoCompatibleTrackerHalfFacesTest, ACylinderSplitThroughItsAxisGivesOneHalfOfEachFace)
{
  SplitCylinder split;
  ASSERT_NE(split.imprinted, nullptr);
  RZQMoCompatibleTracker tracker(split.cylinder, split.imprinted, true, split.sheet, true);
  tracker.Run(split.run.journal, nullptr, nullptr);
  bool edgeChild = false;
  for (VGTGeometry* child : tracker.GetAllChildren())
    edgeChild = edgeChild || child->IsATypeOf(VGTEdgeType);
  EXPECT_TRUE(edgeChild);

  VGTListPtrVGTFace halves;
  tracker.GetHalfFaces(halves);
  ASSERT_EQ(halves.Size(), 3);
  std::vector<VGTSurface*> surfaces;
  for (VGTFace* half : halves)
  {
    EXPECT_TRUE(split.imprinted->Contains(half));
    surfaces.push_back(half->GetSurface());
  }
  std::vector<VGTSurface*> expected;
  for (VGTCell* face : RZQTestCellsOf(split.cylinder, 2))
    expected.push_back(static_cast<VGTFace*>(face)->GetSurface());
  std::sort(surfaces.begin(), surfaces.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(surfaces, expected) << "one half on the lateral surface and on each cap's plane";
  for (VGTFace* half : halves)
    EXPECT_NEAR(RZQTestProperties(half, 2).Mass(),
                half->GetSurface()->IsATypeOf(VGTPlaneType) ? 12.5 * M_PI : 50.0 * M_PI, 1e-6)
      << "half a cap (pi 5 x 5 / 2) or half the lateral face (pi 10 x 10 / 2)";
}

// The face on the left of an edge, looking down the normal of the faces'
// surface: the face in which the edge runs with the surface's sense (side 1).
VGTFace* LeftOf(VGTEdge* edge, VGTFace* first, VGTFace* second)
{
  const TopoDS_Edge occtEdge = TopoDS::Edge(VGTShapeOf(edge));
  double a = 0.0, b = 0.0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(occtEdge, a, b);
  gp_Pnt middle;
  gp_Vec tangent;
  curve->D1(0.5 * (a + b), middle, tangent);
  const TopoDS_Face face = TopoDS::Face(VGTShapeOf(first));
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
  double u = 0.0, v = 0.0;
  GeomAPI_ProjectPointOnSurf(middle, surface).LowerDistanceParameters(u, v);
  GeomLProp_SLProps props(surface, u, v, 1, 1e-9);
  const gp_Vec left = gp_Vec(props.Normal()).Crossed(tangent).Normalized();
  const gp_Pnt probe = middle.Translated(left * 0.01);
  BRepClass_FaceClassifier inFirst(face, probe, 1e-7);
  return inFirst.State() == TopAbs_IN ? first : second;
}

// On the imprinted cube: the pieces of one face pair up three times, but
// only the pieces next to each other share an edge (the trace at y = 4 or
// y = 6): those eight traces are the common edges, and of each such pair,
// when neither is picked yet, the piece on the left of the trace is. The
// faces y = 0 and y = 10, in no pair, come last in list order.
TEST_F(RZQMoCompatibleTrackerTest, SelectSplitFacesBySidePicksTheFaceOnTheLeftOfEachSharedTrace)
{
  ASSERT_NE(result, nullptr);
  VGTListPtrVGTFace faces;
  for (VGTCell* face : RZQTestCellsOf(result, 2))
    faces.Append(static_cast<VGTFace*>(face));
  const VGTListPtrVGTFace given = faces;
  VGTListPtrVGTFace selected;
  VGTListPtrVGTEdge edges;
  selected.Append(nullptr);
  RZQMoBody::SelectSplitFacesBySide(faces, selected, edges);
  EXPECT_EQ(faces, given);
  ASSERT_GE(selected.Size(), 3);
  EXPECT_EQ(selected[1], nullptr) << "appended to";

  ASSERT_EQ(edges.Size(), 8);
  VGTListPtrVGTFace expected;
  expected.Append(nullptr);
  for (VGTEdge* edge : edges)
  {
    VGTListPtrVGTFace pair;
    result->GetEdgeFaces(edge, pair);
    ASSERT_EQ(pair.Size(), 2);
    EXPECT_EQ(pair[1]->GetSurface(), pair[2]->GetSurface()) << "a trace between pieces of one face";
    if (!expected.Locate(pair[1]) && !expected.Locate(pair[2]))
      expected.Append(LeftOf(edge, pair[1], pair[2]));
  }
  for (VGTFace* face : faces)
    if (result->Contains(face) && cube->Contains(face))
      expected.Append(face);
  EXPECT_EQ(selected, expected);
}

// The children in one volume (or shell) swapped for their images in a deep
// copy of the compatible body: a child listed among the old cells becomes the
// new cell at its position, its volume (shell) the copy's.
TEST_F(RZQMoCompatibleTrackerTest, ReplaceCellWithCopySwapsTheChildrenOfOneVolumeOrShellForTheirCopies)
{
  ASSERT_NE(result, nullptr);
  for (bool byVolume : {true, false})
  {
    SCOPED_TRACE(byVolume ? "by volume" : "by shell");
    TrackedImprint imprint(factory, cube, plate, false, false);
    ASSERT_NE(imprint.imprinted, nullptr);
    VGTBody* imprinted = imprint.imprinted;
    RZQMoCompatibleTracker& tracker = imprint.tracker;
    VGTListPtrVGTCell oldCells, newCells;
    imprinted->GetAllCells(oldCells, 2);
    RZQTestJournalledContext copyRun;
    VGTBody* copy = RZQMoBody::DeepCopy(imprinted, copyRun.journal, 21, &oldCells, &newCells);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(newCells.Size(), oldCells.Size());
    VGTCell* volume = RZQTestCellsOf(imprinted, 3).at(0);
    VGTCell* copiedVolume = RZQTestCellsOf(copy, 3).at(0);
    const Recorded before = RecordedFor(tracker, crossedFaces[0], imprinted);
    ASSERT_EQ(before.children.size(), 3u);
    if (byVolume)
      tracker.ReplaceCellWithCopy(oldCells, newCells, volume, copiedVolume);
    else
      tracker.ReplaceCellWithCopy(oldCells, newCells, volume->GetDomain(1), copiedVolume->GetDomain(1));
    const Recorded after = RecordedFor(tracker, crossedFaces[0], copy);
    ASSERT_EQ(after.children.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
    {
      EXPECT_EQ(after.children[k], newCells[oldCells.Locate(before.children[k])]);
      if (byVolume)
      {
        EXPECT_EQ(after.volumes[k], copiedVolume);
      }
      else
      {
        EXPECT_EQ(after.shells[k], copiedVolume->GetDomain(1));
        EXPECT_EQ(after.volumes[k], volume) << "the volume stays";
      }
    }
    EXPECT_TRUE(RecordedFor(tracker, crossedEdges[0], imprinted).children.size() == 3u)
      << "edge pieces, in faces of the volume, are no cells of the list and stay";
  }
}

// The periodic rule on the cylinder split through its axis: the lateral
// face's two halves share the trace x = -5 (the sheet's, with a UUID) and
// the seam x = 5 (no UUID: it lies along the target's own seam). Both take
// index 0, the trace's place among the UUIDs met, and opposite sides: +1 for
// the face on the trace's left. The caps are planes and keep 1 and 9.
TEST(RZQMoCompatibleTrackerPeriodicTest, TheHalvesOfAPeriodicFaceTakeTheirSidesFromTheSharedTrace)
{
  SplitCylinder split;
  ASSERT_NE(split.imprinted, nullptr);
  RZQMoCompatibleTracker tracker(split.cylinder, split.imprinted, false, split.sheet, true);
  tracker.SetEnhancedPeriodicFaceID(true);
  tracker.Run(split.run.journal, nullptr, nullptr);
  for (VGTCell* face : RZQTestCellsOf(split.cylinder, 2))
  {
    const Recorded recorded = RecordedFor(tracker, face, split.imprinted);
    ASSERT_EQ(recorded.children.size(), 2u);
    const bool lateral = !static_cast<VGTFace*>(face)->GetSurface()->IsATypeOf(VGTPlaneType);
    std::vector<int> codes = recorded.codes;
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, lateral ? (std::vector<int>{-1, 1}) : (std::vector<int>{1, 9}));
    if (!lateral)
      continue;
    const VGTListPtrVGTCell shared = [&] {
      VGTListPtrVGTCell first, second, common;
      recorded.children[0]->GetAllCells(first, 1);
      recorded.children[1]->GetAllCells(second, 1);
      for (VGTCell* edge : first)
        if (second.Locate(edge) && RZQTestProperties(edge, 1).CentreOfMass().X() < 0.0)
          common.Append(edge);
      return common;
    }();
    ASSERT_EQ(shared.Size(), 1) << "the trace x = -5";
    VGTFace* left = RZQMoEdge::GetLeftFace(static_cast<VGTEdge*>(shared[1]), split.imprinted);
    for (std::size_t k = 0; k < 2; ++k)
      EXPECT_EQ(recorded.codes[k], recorded.children[k] == left ? 1 : -1);
  }
}

// A silhouette along z on the half cylinder y <= 0 (its lateral face spans
// u from pi to 2 pi, above the middle pi of the cylinder's u range) cut by
// the plate 4 <= z <= 6: the pieces come in ascending z, and those of the
// lateral face are in the upper half: 501, 509, 521; those of the flat face
// y = 0 keep 1, 9, 21.
TEST(RZQMoCompatibleTrackerSilhouetteTest, PiecesComeAlongTheSilhouetteAndTheUpperCylinderHalfAddsFiveHundred)
{
  RZQTestFactory factory;
  RZQTestJournalledContext run;
  VGTBody* half = VGTMakeBodyFromShape(
    factory, BRepAlgoAPI_Cut(RZQTestCylinder(), RZQTestCuboid(-10, 0, -1, 10, 10, 11)).Shape());
  VGTBody* plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(-10, -10, 4, 10, 10, 6));
  VGTBody* imprinted = RZQTestImprint(factory, run.context, half, plate);
  ASSERT_NE(imprinted, nullptr);
  RZQMoCompatibleTracker tracker(half, imprinted, false, plate, true);
  VGTMathVector up(0.0, 0.0, 1.0);
  tracker.SetSilhouette(up);
  tracker.Run(run.journal, nullptr, nullptr);
  int crossed = 0;
  for (VGTCell* face : RZQTestCellsOf(half, 2))
  {
    const Recorded recorded = RecordedFor(tracker, face, imprinted);
    if (recorded.children.empty())
      continue;
    ++crossed;
    ASSERT_EQ(recorded.children.size(), 3u);
    const bool lateral = !static_cast<VGTFace*>(face)->GetSurface()->IsATypeOf(VGTPlaneType);
    EXPECT_EQ(recorded.codes, lateral ? (std::vector<int>{501, 509, 521}) : (std::vector<int>{1, 9, 21}));
    for (std::size_t k = 1; k < 3; ++k)
      EXPECT_LT(RZQTestProperties(recorded.children[k - 1], 2).CentreOfMass().Z(),
                RZQTestProperties(recorded.children[k], 2).CentreOfMass().Z());
  }
  EXPECT_EQ(crossed, 2);

  VGTListPtrVGTGeometry list;
  for (VGTCell* face : RZQTestCellsOf(imprinted, 2))
    list.Append(face);
  list.Append(nullptr);
  tracker.SortByDistance(list);
  EXPECT_EQ(list[list.Size()], nullptr) << "null entries last";
  const auto centreZ = [&](int i) {
    VGTMathBox box;
    static_cast<VGTCell*>(list[i])->GetBoundingBox(box);
    return box.GetCenter().GetZ();
  };
  for (int i = 2; i < list.Size(); ++i)
    EXPECT_LE(centreZ(i - 1), centreZ(i)) << "ascending centres of the faces' boxes";
  EXPECT_NEAR(centreZ(1), 0.0, 1e-9) << "the bottom face first";
  EXPECT_NEAR(centreZ(list.Size() - 1), 10.0, 1e-9) << "the top face last";
}
