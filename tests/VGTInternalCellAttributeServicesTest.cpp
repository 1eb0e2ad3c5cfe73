// The tracking UUIDs of cells, as the mechanical modeler's services hand
// them out: every face has its own from the moment the factory reads it,
// kept for as long as the face lives; edges and vertices have one only once
// it is set; removed and null cells have none.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTCellTrackingUuid.hxx"
#include "VGTInternalCellAttributeServices.h"
#include "VGTOCCTBridge.h"
#include "VGTUuid.h"

namespace
{
class VGTInternalCellAttributeServicesTest : public ::testing::Test
{
protected:
  VGTInternalCellAttributeServicesTest() : cube(VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10))) {}

  static std::string TextOf(VGTCell* cell)
  {
    VGTUuid uuid;
    if (VGTInternalCellAttributeServices::GetInternalCellTrackingUuid(cell, uuid) != S_OK)
      return "none";
    return uuid.UUID_to_chaine().Std();
  }

  RZQTestFactory factory;
  VGTBody* cube;
};
}  // namespace

TEST_F(VGTInternalCellAttributeServicesTest, EveryFaceHasAUuidOfItsOwnThatStays)
{
  std::set<std::string> seen;
  for (VGTCell* face : RZQTestCellsOf(cube, 2))
  {
    const std::string text = TextOf(face);
    ASSERT_NE(text, "none");
    EXPECT_EQ(TextOf(face), text) << "asked twice";
    EXPECT_TRUE(seen.insert(text).second) << "two faces share " << text;
  }
  EXPECT_EQ(seen.size(), 6u);
}

// A body read again from the same shape holds the same face cells, and so
// the same UUIDs.
TEST_F(VGTInternalCellAttributeServicesTest, TheSameShapeReadAgainKeepsItsUuids)
{
  const std::vector<VGTCell*> faces = RZQTestCellsOf(cube, 2);
  std::vector<std::string> before;
  for (VGTCell* face : faces)
    before.push_back(TextOf(face));
  VGTBody* again = VGTMakeBodyFromShape(factory, VGTShapeOf(cube));
  const std::vector<VGTCell*> reread = RZQTestCellsOf(again, 2);
  ASSERT_EQ(reread.size(), faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i)
    EXPECT_EQ(TextOf(reread[i]), before[i]);
}

TEST_F(VGTInternalCellAttributeServicesTest, EdgesAndVerticesHaveNoneUntilOneIsSet)
{
  VGTCell* edge = RZQTestCellsOf(cube, 1).front();
  VGTCell* vertex = RZQTestCellsOf(cube, 0).front();
  VGTUuid uuid = VGTUuid::Generate();
  EXPECT_EQ(VGTInternalCellAttributeServices::GetInternalCellTrackingUuid(edge, uuid), E_FAIL);
  EXPECT_TRUE(uuid.IsNull()) << "a failed query gives the nil UUID";
  EXPECT_EQ(TextOf(vertex), "none");

  // Two edges marked with one face's UUID answer it, as the trace edges of
  // a tool face do.
  VGTCell* face = RZQTestCellsOf(cube, 2).front();
  VGTUuid faceUuid;
  ASSERT_EQ(VGTInternalCellAttributeServices::GetInternalCellTrackingUuid(face, faceUuid), S_OK);
  VGTCell* other = RZQTestCellsOf(cube, 1).back();
  EXPECT_EQ(VGTInternalCellAttributeServices::SetInternalCellTrackingUuid(edge, faceUuid), S_OK);
  EXPECT_EQ(VGTInternalCellAttributeServices::SetInternalCellTrackingUuid(other, faceUuid), S_OK);
  EXPECT_EQ(TextOf(edge), TextOf(face));
  EXPECT_EQ(TextOf(other), TextOf(face));
}

TEST_F(VGTInternalCellAttributeServicesTest, InheritancePassesTheParentsUuidOn)
{
  const std::vector<VGTCell*> faces = RZQTestCellsOf(cube, 2);
  VGTCell* edge = RZQTestCellsOf(cube, 1).front();
  EXPECT_TRUE(VGTTopologyInternals::InheritTrackingUuid(faces[1], faces[0]));
  EXPECT_EQ(TextOf(faces[1]), TextOf(faces[0]));
  const std::string kept = TextOf(faces[2]);
  EXPECT_FALSE(VGTTopologyInternals::InheritTrackingUuid(faces[2], edge)) << "the edge has none to give";
  EXPECT_EQ(TextOf(faces[2]), kept);
}

TEST_F(VGTInternalCellAttributeServicesTest, NullAndRemovedCellsHaveNone)
{
  VGTUuid uuid;
  EXPECT_EQ(VGTInternalCellAttributeServices::GetInternalCellTrackingUuid(nullptr, uuid), E_FAIL);
  EXPECT_EQ(VGTInternalCellAttributeServices::SetInternalCellTrackingUuid(nullptr, VGTUuid::Generate()), E_FAIL);

  VGTBody* lone = VGTMakeBodyFromShape(factory, RZQTestCuboid(20, 0, 0, 30, 10, 10));
  VGTCell* face = RZQTestCellsOf(lone, 2).front();
  VGTCell_var held(face);  // keeps the wrapper after the removal
  ASSERT_NE(TextOf(face), "none");
  ASSERT_TRUE(factory->Remove(lone, 0));
  ASSERT_TRUE(face->IsNull());
  EXPECT_EQ(TextOf(face), "none");
  EXPECT_EQ(VGTInternalCellAttributeServices::SetInternalCellTrackingUuid(face, VGTUuid::Generate()), E_FAIL);
}
