// Measures of faces and distances from points to bodies, on real solids,
// with every temporary body gone from the factory afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>

#include "IUnknown.h"
#include "RZQMoMeasure.h"
#include "RZQTestFactory.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"

namespace
{
// Checks areas, perimeters, edge lengths and point-to-body distances on a 10 x 20 x 30 box, whose
// measures can be worked out by hand. SetUp builds the box in the fixture's factory and keeps a
// census as a string; TearDown takes the census again and compares, so a test that leaves a
// temporary body behind fails even when its own expectations hold. Outputs often start at -1,
// which no measure can be, so that an untouched output can be told from a written one.
class RZQMoMeasureTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_box = VGTMakeBodyFromShape(m_factory, BRepPrimAPI_MakeBox(10, 20, 30).Shape());
    // A fatal failure returns from SetUp before the census is taken; GoogleTest then skips the
    // test body but still runs TearDown.
    ASSERT_NE(m_box, nullptr);
    // Taken after the box is made, or the box itself would count as a leftover in TearDown.
    m_census = RZQTestCensusWithLoops(m_factory, m_box);
  }
  // Every call leaves the factory as it found it.
  void TearDown() override { EXPECT_EQ(RZQTestCensus(m_factory), m_census); }

  RZQTestFactory m_factory;
  RZQTestConfiguration m_config;
  VGTBody* m_box = nullptr;
  std::string m_census;
};

TEST_F(RZQMoMeasureTest, FacesOfABoxHaveTheAreasOfTheirSides)
{
  std::vector<double> areas;
  for (VGTCell* cell : RZQTestCellsOf(m_box, 2))
  {
    double area = -1.0;
    ASSERT_EQ(RZQMoMeasure::RZQMoGetArea(VGTFace_var(static_cast<VGTFace*>(cell)), area), 0);
    areas.push_back(area);
  }
  std::sort(areas.begin(), areas.end());
  // Two sides each of 10 x 20, 10 x 30 and 20 x 30, in ascending order to match the sorted areas.
  const double expected[] = {200, 200, 300, 300, 600, 600};
  // Fatal, because the loop below reads six entries.
  ASSERT_EQ(areas.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_NEAR(areas[i], expected[i], 1e-7);
}

// The first face of the box with the area.
VGTFace* FaceOfArea(VGTBody* body, double wanted)
{
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
  {
    double area = 0.0;
    // The area is compared only when the call succeeded. The tolerance is far below the gaps
    // between 200, 300 and 600, so no side is taken for another.
    if (RZQMoMeasure::RZQMoGetArea(VGTFace_var(static_cast<VGTFace*>(cell)), area) == 0 &&
        std::fabs(area - wanted) < 1e-6)
      return static_cast<VGTFace*>(cell);
  }
  return nullptr;
}

TEST_F(RZQMoMeasureTest, PerimeterOfFacesLeavesTheirSharedEdgesOut)
{
  // A 10 x 20 face and a 10 x 30 face of the box share an edge of 10.
  VGTFace* small = FaceOfArea(m_box, 200.0);
  // Whichever face of each area comes first, the two are neighbours: one lies across z and the
  // other across y. The sums below therefore do not depend on the order of the faces.
  VGTFace* middle = FaceOfArea(m_box, 300.0);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(middle, nullptr);
  double perimeter = -1.0;
  ASSERT_EQ(RZQMoMeasure::RZQMoGetPerimeter(VGTFace_var(small), perimeter), 0);
  // 2 * (10 + 20) = 60.
  EXPECT_NEAR(perimeter, 60.0, 1e-7);
  VGTListPtrVGTFace both;
  both.Append(small);
  both.Append(middle);
  ASSERT_EQ(RZQMoMeasure::RZQMoGetPerimeter(both, perimeter), 0);
  // The second face alone has 2 * (10 + 30) = 80. The shared edge of 10 drops out of both
  // perimeters, which leaves 120.
  EXPECT_NEAR(perimeter, 60.0 + 80.0 - 2.0 * 10.0, 1e-7);
  // Every face of the box: every edge is shared, nothing is left.
  VGTListPtrVGTFace all;
  for (VGTCell* cell : RZQTestCellsOf(m_box, 2))
    all.Append(static_cast<VGTFace*>(cell));
  // The output still holds 120 from the call before, so the zero below shows that it was written.
  ASSERT_EQ(RZQMoMeasure::RZQMoGetPerimeter(all, perimeter), 0);
  EXPECT_NEAR(perimeter, 0.0, 1e-12);

  VGTListPtrVGTFace none;
  perimeter = -1.0;
  EXPECT_EQ(RZQMoMeasure::RZQMoGetPerimeter(none, perimeter), E_FAIL);
  // A failing perimeter call sets its output to zero, unlike the area and length calls, which
  // leave theirs alone.
  EXPECT_EQ(perimeter, 0.0);
  perimeter = -1.0;
  EXPECT_EQ(RZQMoMeasure::RZQMoGetPerimeter(VGTFace_var(), perimeter), E_FAIL);
  EXPECT_EQ(perimeter, 0.0);
}

TEST_F(RZQMoMeasureTest, EdgesOfTheBoxHaveTheLengthsOfItsSides)
{
  std::vector<double> lengths;
  for (VGTCell* cell : RZQTestCellsOf(m_box, 1))
  {
    double length = -1.0;
    ASSERT_EQ(RZQMoMeasure::RZQMoGetLength(VGTEdge_var(static_cast<VGTEdge*>(cell)), length), 0);
    lengths.push_back(length);
  }
  std::sort(lengths.begin(), lengths.end());
  ASSERT_EQ(lengths.size(), 12u);
  EXPECT_NEAR(lengths.front(), 10.0, 1e-9);
  // Sorted, the twelve lengths are four of 10, four of 20 and four of 30, so index 4 is the first
  // 20.
  EXPECT_NEAR(lengths[4], 20.0, 1e-9);
  EXPECT_NEAR(lengths.back(), 30.0, 1e-9);
  double length = -1.0;
  EXPECT_EQ(RZQMoMeasure::RZQMoGetLength(VGTEdge_var(), length), E_FAIL);
  EXPECT_EQ(length, -1.0);
}

TEST_F(RZQMoMeasureTest, AreaOfNoFaceFailsAndLeavesTheOutput)
{
  double area = -1.0;
  EXPECT_EQ(RZQMoMeasure::RZQMoGetArea(VGTFace_var(), area), E_FAIL);
  EXPECT_EQ(area, -1.0);
}

TEST_F(RZQMoMeasureTest, DistanceFromPointsToTheBox)
{
  struct Case
  {
    const char* name;
    VGTMathPoint point;
    double distance;
    VGTMathPoint closest;
  } const cases[] = {
      {"in front of the face x = 10", VGTMathPoint(15, 10, 15), 5.0, VGTMathPoint(10, 10, 15)},
      {"off a corner", VGTMathPoint(-3, -4, 30), 5.0, VGTMathPoint(0, 0, 30)},
      {"on the face", VGTMathPoint(10, 5, 5), 0.0, VGTMathPoint(10, 5, 5)},
      {"inside: the distance to the boundary", VGTMathPoint(5, 3, 15), 3.0, VGTMathPoint(5, 0, 15)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTMathPoint point = c.point;
    double distance = -1.0;
    VGTMathPoint closest(-1, -1, -1);
    ASSERT_EQ(RZQMoMeasure::RZQMoGetDistance(m_config, point, m_box, distance, closest), 0);
    EXPECT_NEAR(distance, c.distance, 1e-7);
    EXPECT_NEAR(closest.DistanceTo(c.closest), 0.0, 1e-7);
  }
}

TEST_F(RZQMoMeasureTest, DistanceToAMovedBoxLeavesTheBoxWhereItWas)
{
  VGTMathPoint point(115, 10, 15);
  double distance = -1.0;
  VGTMathPoint closest;
  const VGTMathTransformation shift(VGTMathVector(100, 0, 0));
  // The shift puts the box at x from 100 to 110, so the point at x = 115 is 5 from it. The call
  // also has to work without a configuration.
  ASSERT_EQ(RZQMoMeasure::RZQMoGetDistance(nullptr, point, m_box, shift, distance, closest), 0);
  EXPECT_NEAR(distance, 5.0, 1e-7);
  EXPECT_NEAR(closest.DistanceTo(VGTMathPoint(110, 10, 15)), 0.0, 1e-7);
  VGTMathBox box;
  m_box->GetBoundingBox(box);
  EXPECT_NEAR(box.GetHigh().GetX(), 10.0, 1e-7);
  EXPECT_NEAR(box.GetLow().GetX(), 0.0, 1e-7);
}

TEST_F(RZQMoMeasureTest, DistanceToNoBodyFailsAndLeavesTheOutputs)
{
  VGTMathPoint point(15, 10, 15);
  double distance = -1.0;
  VGTMathPoint closest(-1, -1, -1);
  EXPECT_EQ(RZQMoMeasure::RZQMoGetDistance(m_config, point, nullptr, distance, closest), E_FAIL);
  EXPECT_EQ(RZQMoMeasure::RZQMoGetDistance(m_config, point, nullptr, VGTMathTransformation(), distance, closest),
            E_FAIL);
  // Neither overload may write before it refuses, so one check after both calls covers the two.
  EXPECT_EQ(distance, -1.0);
  EXPECT_EQ(closest.GetX(), -1.0);
}

TEST_F(RZQMoMeasureTest, RemovedBodyGivesFailureWithoutTemporaries)
{
  VGTBody* other = VGTMakeBodyFromShape(m_factory, BRepPrimAPI_MakeBox(1, 1, 1).Shape());
  // Taken before the removal and kept to the end of the test, since the pointer is still passed on
  // afterwards.
  const VGTBody_var held(other);
  // This body was made after the census, so removing it is also needed for the comparison in
  // TearDown.
  m_factory->Remove(other, 0);
  VGTMathPoint point(15, 10, 15);
  double distance = -1.0;
  VGTMathPoint closest;
  EXPECT_EQ(RZQMoMeasure::RZQMoGetDistance(m_config, point, other, distance, closest), E_FAIL);
  EXPECT_EQ(RZQMoMeasure::RZQMoGetDistance(m_config, point, other, VGTMathTransformation(), distance, closest),
            E_FAIL);
  EXPECT_EQ(distance, -1.0);
}
}  // namespace
