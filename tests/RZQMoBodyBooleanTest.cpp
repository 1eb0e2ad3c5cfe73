// The library's boolean of two bodies and its shallow body copy, on real
// solids: volumes, the copy in place of an input handed back, the journal
// of a union counted by hand, bad input and caught modeler errors.

#include <gtest/gtest.h>

#include <vector>

#include "RZQMoBody.h"
#include "RZQMoBooleanTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTDomain.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
std::vector<VGTDomain*> DomainsOf(VGTBody* body)
{
  std::vector<VGTDomain*> domains;
  for (int i = 1; i <= body->GetNbDomains(); ++i)
    domains.push_back(body->GetDomain(i));
  return domains;
}

// A 10-cube A at the origin, a 10-cube moved by (5, 5, 5), one that meets
// neither, and the plate B = [-5, 15] x [4, 6] x [-5, 15] through A; a
// context with a journal.
class RZQMoBodyBooleanTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  RZQMoBodyBooleanTest()
  {
    cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    moved = VGTMakeBodyFromShape(factory, RZQTestCuboid(5, 5, 5, 15, 15, 15));
    apart = VGTMakeBodyFromShape(factory, RZQTestCuboid(20, 0, 0, 30, 10, 10));
    plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(-5, 4, -5, 15, 6, 15));
  }
  int Bodies() const { return RZQTestCountOf(factory, VGTBodyType); }

  RZQTestFactory factory;
  VGTBody* cube = nullptr;
  VGTBody* moved = nullptr;
  VGTBody* apart = nullptr;
  VGTBody* plate = nullptr;
};
}  // namespace

TEST_F(RZQMoBodyBooleanTest, UnionIntersectionAndRemovalOfOverlappingCubes)
{
  const struct
  {
    VGTDynBooleanType type;
    double volume;
  } cases[] = {{VGTDynUnion, 1875.0}, {VGTDynIntersection, 125.0}, {VGTDynRemoval, 875.0}};
  for (const auto& c : cases)
  {
    const int bodies = Bodies();
    VGTBody* result = RZQMoBody::Boolean(&context, cube, moved, c.type);
    ASSERT_NE(nullptr, result) << c.type;
    EXPECT_NEAR(c.volume, RZQTestVolume(result), 1.0e-6) << c.type;
    EXPECT_TRUE(RZQMoBody::IsSolid(result));
    EXPECT_EQ(bodies + 1, Bodies());
    EXPECT_NEAR(1000.0, RZQTestVolume(cube), 1.0e-6);
    EXPECT_NEAR(1000.0, RZQTestVolume(moved), 1.0e-6);
  }
}

TEST_F(RZQMoBodyBooleanTest, AnInputHandedBackByTheModelerIsReplacedByANewCopy)
{
  // The modeler hands back the cube cut by a box it does not meet (the
  // first input), and a box inside the cube intersected with it (the
  // second input).
  VGTBody* inner = VGTMakeBodyFromShape(factory, RZQTestCuboid(2, 2, 2, 4, 4, 4));
  const struct
  {
    const char* name;
    VGTBody* first;
    VGTBody* second;
    VGTDynBooleanType type;
    VGTBody* handedBack;
    double volume;
  } cases[] = {{"removal of a box apart", cube, apart, VGTDynRemoval, cube, 1000.0},
               {"intersection with a box inside", cube, inner, VGTDynIntersection, inner, 8.0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const int bodies = Bodies();
    VGTBody* result = RZQMoBody::Boolean(&context, c.first, c.second, c.type);
    ASSERT_NE(nullptr, result);
    EXPECT_NE(c.first, result);
    EXPECT_NE(c.second, result);
    EXPECT_EQ(bodies + 1, Bodies());
    EXPECT_TRUE(RZQMoBody::IsValidObject(result));
    // A copy: the same domains, hence the same cells, as the input.
    EXPECT_EQ(DomainsOf(c.handedBack), DomainsOf(result));
    EXPECT_EQ(RZQTestCellsOf(c.handedBack, 2), RZQTestCellsOf(result, 2));
    EXPECT_NEAR(c.volume, RZQTestVolume(result), 1.0e-6);
    // The caller removes it and keeps its input.
    ASSERT_TRUE(factory->Remove(result, 0));
    EXPECT_TRUE(RZQMoBody::IsValidObject(c.handedBack));
    EXPECT_NEAR(c.volume, RZQTestVolume(c.handedBack), 1.0e-6);
    EXPECT_EQ(6, static_cast<int>(RZQTestCellsOf(c.handedBack, 2).size()));
  }
}

TEST_F(RZQMoBodyBooleanTest, TheJournalOfTheUnionOfTheCubeAndThePlate)
{
  VGTBody* result = RZQMoBody::Boolean(&context, cube, plate, VGTDynUnion);
  ASSERT_NE(nullptr, result);
  EXPECT_NEAR(1600.0, RZQTestVolume(result), 1.0e-6);
  ASSERT_EQ(16, static_cast<int>(RZQTestCellsOf(result, 2).size()));
  // Faces: the cube's x = 0, x = 10, z = 0 and z = 10 are cut in two by
  // the plate, its y = 0 and y = 10 stay; the plate's y = 4 and y = 6 get
  // a hole each, its four sides stay. Edges: the cube's four edges along y
  // are cut in two, the other 20 edges stay, the two squares where the
  // cube meets the plate's faces are new; vertices: all 16 stay, the 8
  // corners of those squares are new. Volumes: OCCT's fuse has no history
  // for solids.
  const RZQTestItemCensus expected = {
    {{VGTYDNJournal::Keep, 2}, 6},         {{VGTYDNJournal::Subdivision, 2}, 4},
    {{VGTYDNJournal::Modification, 2}, 2}, {{VGTYDNJournal::Keep, 1}, 20},
    {{VGTYDNJournal::Subdivision, 1}, 4},  {{VGTYDNJournal::Creation, 1}, 8},
    {{VGTYDNJournal::Keep, 0}, 16},        {{VGTYDNJournal::Creation, 0}, 8},
    {{VGTYDNJournal::Deletion, 3}, 2},     {{VGTYDNJournal::Creation, 3}, 1}};
  EXPECT_EQ(expected, RZQTestCountItems(journal));
  EXPECT_EQ("", RZQTestCheckJournalAccounts(journal, {cube, plate}, result));
  // Each piece of a cut face of the cube lies on that face.
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    if (item->GetType() != VGTYDNJournal::Subdivision)
      continue;
    auto* parent = static_cast<VGTCell*>(item->GetFirstObjs()[1]);
    EXPECT_TRUE(cube->Contains(parent));
    ASSERT_EQ(2, item->GetLastObjs().Size());
    for (int j = 1; j <= 2 && parent->GetDimension() == 2; ++j)
      EXPECT_TRUE(RZQTestFaceLiesOn(static_cast<VGTCell*>(item->GetLastObjs()[j]), parent));
  }
}

TEST_F(RZQMoBodyBooleanTest, TheTrackerIsFilledByAResultAndKeptByAnEmptyOne)
{
  RZQMoBooleanTracker tracker;
  VGTBody* result = RZQMoBody::Boolean(&context, cube, plate, VGTDynUnion, &tracker);
  ASSERT_NE(nullptr, result);
  EXPECT_EQ(result, tracker.GetResult());
  EXPECT_EQ(cube, tracker.GetOriginal());
  EXPECT_EQ(plate, tracker.GetSecondOperand());
  // Without a tracker the same union comes out.
  VGTBody* untracked = RZQMoBody::Boolean(&context, cube, plate, VGTDynUnion);
  ASSERT_NE(nullptr, untracked);
  EXPECT_EQ(16, static_cast<int>(RZQTestCellsOf(untracked, 2).size()));
  EXPECT_NEAR(RZQTestVolume(result), RZQTestVolume(untracked), 1.0e-6);

  // The cube and a box it does not meet have no intersection: the modeler
  // runs and writes its journal, the result is null, and the tracker keeps
  // the union's story.
  const int reports = journal->GetNumberOfReports();
  EXPECT_EQ(nullptr, RZQMoBody::Boolean(&context, cube, apart, VGTDynIntersection, &tracker));
  EXPECT_GT(journal->GetNumberOfReports(), reports);
  EXPECT_EQ(result, tracker.GetResult());
  EXPECT_EQ(plate, tracker.GetSecondOperand());
  VGTListPtrVGTCell pieces;
  int cutFaces = 0;
  for (VGTCell* face : RZQTestCellsOf(cube, 2))
  {
    tracker.GetChild(RZQMoBooleanTracker::Subdivided, face, pieces);
    cutFaces += pieces.Size() == 2 ? 1 : 0;
    pieces.RemoveAll();
  }
  EXPECT_EQ(4, cutFaces);
}

TEST_F(RZQMoBodyBooleanTest, BadInputGivesNullAndLeavesTheFactoryAsItWas)
{
  VGTBody* open = factory->CreateBody(0, "open");  // never completed: not valid
  const int bodies = Bodies();
  const struct
  {
    const char* name;
    VGTTopData* context;
    VGTBody* first;
    VGTBody* second;
    int type;
  } cases[] = {
    {"null first body", &context, nullptr, moved, 1},
    {"null second body", &context, cube, nullptr, 1},
    {"invalid body", &context, cube, open, 1},
    {"null context", nullptr, cube, moved, 1},
    {"unknown type", &context, cube, moved, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nullptr, RZQMoBody::Boolean(c.context, c.first, c.second, static_cast<VGTDynBooleanType>(c.type)))
      << c.name;
  EXPECT_EQ(bodies, Bodies());
  EXPECT_EQ(0, journal->GetNumberOfReports());
}

TEST_F(RZQMoBodyBooleanTest, CopyBodySharesTheDomainsOfItsInput)
{
  VGTBody* twoLumps = VGTMakeBodyFromShape(
    factory, RZQTestCompound({RZQTestCuboid(0, 0, 0, 1, 1, 1), RZQTestCuboid(5, 0, 0, 6, 1, 1)}));
  ASSERT_EQ(2, twoLumps->GetNbDomains());
  const int bodies = Bodies();
  VGTBody_var copy = RZQMoBody::CopyBody(twoLumps);
  ASSERT_NE(nullptr, static_cast<VGTBody*>(copy));
  EXPECT_NE(twoLumps, static_cast<VGTBody*>(copy));
  EXPECT_EQ(bodies + 1, Bodies());
  EXPECT_TRUE(copy->IsCompleted());
  EXPECT_EQ(DomainsOf(twoLumps), DomainsOf(copy));
  EXPECT_NEAR(2.0, RZQTestVolume(copy), 1.0e-9);
  ASSERT_TRUE(factory->Remove(copy, 0));
  EXPECT_TRUE(RZQMoBody::IsValidObject(twoLumps));
  EXPECT_EQ(2, twoLumps->GetNbDomains());
  EXPECT_NEAR(2.0, RZQTestVolume(twoLumps), 1.0e-9);
  EXPECT_EQ(12, static_cast<int>(RZQTestCellsOf(twoLumps, 2).size()));
}

TEST_F(RZQMoBodyBooleanTest, CopyBodyOfAnEmptyHandleOrARemovedBodyIsEmpty)
{
  EXPECT_EQ(nullptr, static_cast<VGTBody*>(RZQMoBody::CopyBody(VGTBody_var())));
  VGTBody_var removed(apart);
  ASSERT_TRUE(factory->Remove(apart, 1));
  const int bodies = Bodies();
  EXPECT_EQ(nullptr, static_cast<VGTBody*>(RZQMoBody::CopyBody(removed)));
  EXPECT_EQ(bodies, Bodies());
}
