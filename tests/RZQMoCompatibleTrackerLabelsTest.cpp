// The compatible tracker's enhanced mode over real imprints: the labels of
// the pieces of split target faces (the tool faces whose traces bound a
// piece, with its side against each), their merge across hidden seams, the
// recording with code -1 and the creation reports carrying the labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoCompatibleFaceLabel.h"
#include "RZQMoCell.h"
#include "RZQMoCompatibleTracker.h"
#include "RZQMoStringJournalInfo.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestImprint.h"
#include "RZQTestProvenance.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTHQWTopHiddenSeamCellQuery.h"
#include "VGTInternalCellAttributeServices.h"
#include "VGTOCCTBridge.h"
#include "VGTString.h"
#include "VGTSurface.h"
#include "VGTUuid.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
using Cells = std::vector<VGTCell*>;

int FaceIdOf(VGTCell* face)
{
  VGTUuid uuid;
  VGTInternalCellAttributeServices::GetInternalCellTrackingUuid(face, uuid);
  return ComputeCompatibleFaceId(uuid, FaceIdRange);
}

// The label of a piece with one token per (identifier, letter), written in
// ascending order of identifier.
std::string LabelOf(std::vector<std::pair<int, char>> tokens)
{
  std::sort(tokens.begin(), tokens.end());
  std::string label;
  for (const auto& [id, letter] : tokens)
    label += letter + std::to_string(id);
  return label;
}

// The labels that the journal's creation reports carry for each child.
std::vector<std::pair<VGTGeometry*, std::string>> LabelReports(VGTYDNJournalList* journal)
{
  std::vector<std::pair<VGTGeometry*, std::string>> reports;
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    if (!item || item->GetType() != VGTYDNJournal::Creation || !item->GetAssociatedInfo() ||
        !dynamic_cast<RZQMoStringJournalInfo*>(item->GetAssociatedInfo()))
      continue;
    VGTString name;
    item->GetAssociatedInfo()->GetName(name);
    reports.emplace_back(item->GetLastObjs()[1], name.CastToCharPtr());
  }
  return reports;
}

// The label recorded for the piece, and its pair code.
std::string RecordedLabel(RZQMoCompatibleTracker& tracker, VGTGeometry* piece, int* code = nullptr)
{
  const std::vector<VGTGeometry*>& pieces = tracker.GetLabelledPieces();
  const auto found = std::find(pieces.begin(), pieces.end(), piece);
  if (found == pieces.end())
    return "(none)";
  if (code)
  {
    const int pair = tracker.GetChild().Locate(piece);
    *code = pair ? tracker.GetPairCodes().At(static_cast<std::size_t>(pair - 1)) : 0;
  }
  return tracker.GetLabels()[static_cast<std::size_t>(found - pieces.begin())];
}
}  // namespace

// The 10-cube imprinted by the plate [-5, 15] x [4, 6] x [-5, 15]. At a
// trace the piece's side vector points into the piece: at y = 4 into the
// middle strip is +y, against the tool face's outward normal -y, so "m";
// into the lower strip is -y, so "p"; at y = 6 the same with the normal +y.
// The middle strip of a crossed face carries both identifiers with "m", each
// outer strip the identifier of its trace with "p".
TEST(RZQMoCompatibleTrackerLabelsTest, TheStripsOfTheImprintedCubeAreLabelledByTheToolFacesAroundThem)
{
  RZQTestFactory factory;
  RZQTestJournalledContext run;
  VGTBody* cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  VGTBody* plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(-5, 4, -5, 15, 6, 15));
  VGTBody* imprinted = RZQTestImprint(factory, run.context, cube, plate);
  ASSERT_NE(imprinted, nullptr);
  const Cells plateFaces = RZQTestCellsOf(plate, 2);
  const int low = FaceIdOf(plateFaces[2]);
  const int high = FaceIdOf(plateFaces[3]);
  ASSERT_NE(low, high);

  RZQMoCompatibleTracker tracker(cube, imprinted, true, plate, true);
  tracker.SetEnhancedFaceID(true);
  tracker.Run(run.journal, nullptr, nullptr);
  const auto reports = LabelReports(run.journal);
  int labelled = 0;
  for (VGTCell* face : RZQTestCellsOf(cube, 2))
  {
    if (imprinted->Contains(face))
      continue;
    std::vector<VGTGeometry*> pieces;
    for (int i = 1; i <= tracker.GetParent().Size(); ++i)
      if (tracker.GetParent()[i] == face && imprinted->Contains(static_cast<VGTCell*>(tracker.GetChild()[i])))
        pieces.push_back(tracker.GetChild()[i]);
    ASSERT_EQ(pieces.size(), 3u);
    for (VGTGeometry* piece : pieces)
    {
      const double y = RZQTestProperties(static_cast<VGTCell*>(piece), 2).CentreOfMass().Y();
      const std::string expected = y < 4.0   ? LabelOf({{low, 'p'}})
                                   : y > 6.0 ? LabelOf({{high, 'p'}})
                                             : LabelOf({{low, 'm'}, {high, 'm'}});
      int code = 0;
      EXPECT_EQ(RecordedLabel(tracker, piece, &code), expected) << "the strip at y = " << y;
      EXPECT_EQ(code, -1);
      EXPECT_TRUE(RZQTestLiesOn(static_cast<VGTCell*>(piece), face));
      int reported = 0;
      for (const auto& [child, label] : reports)
        if (child == piece)
        {
          ++reported;
          EXPECT_EQ(label, expected);
        }
      EXPECT_EQ(reported, 1) << "one creation report carrying the label";

      // The label reads back token by token.
      std::vector<std::pair<int, char>> tokens;
      std::size_t position = 0;
      FaceLabelToken token;
      while (ParseFaceLabelToken(expected, position, token))
        tokens.emplace_back(token.id, token.letter);
      EXPECT_EQ(position, expected.size());
      EXPECT_EQ(LabelOf(tokens), expected);
      ++labelled;
    }
  }
  EXPECT_EQ(labelled, 12);
  for (int i = 1; i <= run.journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = run.journal->GetReport(i)->CastToReportItem();
    if (item && item->GetType() == VGTYDNJournal::Subdivision)
    {
      EXPECT_NE(static_cast<VGTCell*>(item->GetFirstObjs()[1])->GetDimension(), 2)
        << "the faces' subdivision items are replaced by the labelled reports";
    }
  }
}

namespace
{
// A cylinder of radius 5 and height 10 brought into a factory whose
// hidden-seam switch is on: its lateral face comes in two halves, y >= 0
// and y <= 0, divided at x = 5 and x = -5 by two marked edges. The plate
// [-10, 0] x [-1, 1] x [-5, 15], 2 thick and parallel to the axis, crosses
// the lateral face across the dividing edge x = -5 (which lies inside it):
// each half falls into a strip S inside the plate, next to that edge, and a
// rest R, which reaches the other dividing edge x = 5. The caps are cut by
// the plate's faces y = -1, y = 1 and x = 0.
class RZQMoCompatibleTrackerSeamTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  RZQMoCompatibleTrackerSeamTest()
  {
    VGTHQWTopHiddenSeamCellQuery::SetActive(factory);
    cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
    plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(-10, -1, -5, 0, 1, 15));
    imprinted = RZQTestImprint(factory, context, cylinder, plate);
    const Cells plateFaces = RZQTestCellsOf(plate, 2);
    below = FaceIdOf(plateFaces[2]);
    above = FaceIdOf(plateFaces[3]);
    side = FaceIdOf(plateFaces[1]);
  }

  // The piece of the lateral face: the strip (small) or the rest, on the
  // side y > 0 or y < 0.
  VGTGeometry* LateralPiece(RZQMoCompatibleTracker& tracker, bool strip, bool upper) const
  {
    for (VGTGeometry* piece : tracker.GetLabelledPieces())
    {
      auto* face = static_cast<VGTFace*>(piece);
      if (face->GetSurface()->IsATypeOf(VGTPlaneType))
        continue;
      const GProp_GProps props = RZQTestProperties(face, 2);
      if ((props.Mass() < 50.0) == strip && (props.CentreOfMass().Y() > 0.0) == upper)
        return piece;
    }
    return nullptr;
  }

  RZQTestFactory factory;
  VGTBody* cylinder = nullptr;
  VGTBody* plate = nullptr;
  VGTBody* imprinted = nullptr;
  int below = 0, above = 0, side = 0;
};
}  // namespace

TEST_F(RZQMoCompatibleTrackerSeamTest, TheCylinderComesInWithItsLateralFaceInTwoHalvesOnMarkedEdges)
{
  int lateral = 0;
  for (VGTCell* face : RZQTestCellsOf(cylinder, 2))
    lateral += static_cast<VGTFace*>(face)->GetSurface()->IsATypeOf(VGTPlaneType) ? 0 : 1;
  EXPECT_EQ(lateral, 2);
  int seams = 0;
  for (VGTCell* edge : RZQTestCellsOf(cylinder, 1))
    if (RZQMoCell::IsSeam(cylinder, edge))
    {
      ++seams;
      EXPECT_NEAR(std::abs(RZQTestProperties(edge, 1).CentreOfMass().X()), 5.0, 1e-6);
      EXPECT_NEAR(RZQTestLength(edge), 10.0, 1e-6);
    }
  EXPECT_EQ(seams, 2);
}

// Labels: S above y = 0 meets the trace y = 1 going -y against the normal
// +y: "m" above; S below "m" below; the rests "p". Across the dividing edge
// x = -5 the strips merge into one label, and across x = 5 the rests do.
// The cap pieces touch no hidden seam and keep theirs: the piece inside the
// plate "m" for all three faces, the rest "p". No trace is a hidden seam.
TEST_F(RZQMoCompatibleTrackerSeamTest, PiecesAcrossAHiddenSeamEndWithOneMergedLabel)
{
  ASSERT_NE(imprinted, nullptr);
  RZQMoCompatibleTracker tracker(cylinder, imprinted, true, plate, true);
  tracker.SetEnhancedFaceID(true);
  tracker.Run(journal, nullptr, nullptr);
  const std::string strips = LabelOf({{below, 'm'}, {above, 'm'}});
  const std::string rests = LabelOf({{below, 'p'}, {above, 'p'}});
  for (bool upper : {true, false})
  {
    EXPECT_EQ(RecordedLabel(tracker, LateralPiece(tracker, true, upper)), strips);
    EXPECT_EQ(RecordedLabel(tracker, LateralPiece(tracker, false, upper)), rests);
  }
  int caps = 0;
  for (VGTGeometry* piece : tracker.GetLabelledPieces())
  {
    auto* face = static_cast<VGTFace*>(piece);
    if (!face->GetSurface()->IsATypeOf(VGTPlaneType))
      continue;
    ++caps;
    const bool inside = RZQTestProperties(face, 2).CentreOfMass().X() < 0.0 &&
                        RZQTestProperties(face, 2).Mass() < 30.0;
    const char letter = inside ? 'm' : 'p';
    EXPECT_EQ(RecordedLabel(tracker, piece), LabelOf({{below, letter}, {above, letter}, {side, letter}}));
  }
  EXPECT_EQ(caps, 4);

  for (VGTCell* edge : RZQTestCellsOf(imprinted, 1))
  {
    VGTUuid uuid;
    if (VGTInternalCellAttributeServices::GetInternalCellTrackingUuid(edge, uuid) == S_OK)
    {
      EXPECT_FALSE(RZQMoCell::IsSeam(imprinted, edge)) << "a trace is never a hidden seam";
    }
  }
}

// Labels set by hand on the real pieces before the merge passes: across the
// dividing edge x = -5 the strips carry one identifier with both letters and
// stay apart; across x = 5 the rests merge. (Outside Run the tracker has no
// configuration, so the labels it makes are all "p"; they are replaced.)
TEST_F(RZQMoCompatibleTrackerSeamTest, IncompatibleLabelsStayApartInTheMergePasses)
{
  ASSERT_NE(imprinted, nullptr);
  RZQMoCompatibleTracker tracker(cylinder, imprinted, true, plate, true);
  tracker.SetEnhancedFaceID(true);
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    if (item && item->GetType() == VGTYDNJournal::Subdivision &&
        static_cast<VGTCell*>(item->GetFirstObjs()[1])->GetDimension() == 2)
    {
      EXPECT_EQ(tracker.OnSubdivisionFaces(item), 1);
    }
  }
  const struct
  {
    bool strip, upper;
    const char* label;
    const char* merged;
  } pieces[] = {
    {true, true, "p7", "p7"},
    {true, false, "m7", "m7"},
    {false, true, "p3", "p3p9"},
    {false, false, "p9", "p3p9"},
  };
  for (const auto& p : pieces)
  {
    VGTGeometry* piece = LateralPiece(tracker, p.strip, p.upper);
    ASSERT_NE(piece, nullptr);
    const std::vector<VGTGeometry*>& labelled = tracker.GetLabelledPieces();
    tracker.GetLabels()[static_cast<std::size_t>(std::find(labelled.begin(), labelled.end(), piece) -
                                                 labelled.begin())] = p.label;
  }
  tracker.ReportSubdivisionJournalItems();
  for (const auto& p : pieces)
    EXPECT_EQ(RecordedLabel(tracker, LateralPiece(tracker, p.strip, p.upper)), p.merged) << p.label;
  EXPECT_EQ(tracker.GetParent().Size(), 0) << "outside Run there is no journal to record into";
}
