// The feature operators whose journals the trackers read, on real solids:
// the draft, the offset, the hole and the reflect line at a right angle;
// their results, what their journals tell of each input cell, and what they
// refuse.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GProp_GProps.hxx>
#include <gp_Pnt.hxx>

#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestProvenance.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTTopData.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNTopDraft.h"
#include "VGTYDNTopHole.h"
#include "VGTYDNTopOffset.h"
#include "VGTYDNTopReflectLine.h"

namespace
{
using Cells = std::vector<VGTCell*>;

VGTCell* AsCell(VGTGeometry* object)
{
  return object && object->IsATypeOf(VGTCellType) ? static_cast<VGTCell*>(object) : nullptr;
}

// The active items of the journal's top level of the type whose first (or,
// for a creation, last) object is the cell.
std::vector<VGTYDNJournalItem*> ItemsAbout(VGTYDNJournalList* journal, int type, VGTCell* cell)
{
  std::vector<VGTYDNJournalItem*> items;
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    if (!item || !item->IsActive() || item->GetType() != type)
      continue;
    const VGTListPtrVGTGeometry& named = type == VGTYDNJournal::Creation ? item->GetLastObjs() : item->GetFirstObjs();
    if (named.Size() > 0 && named[1] == cell)
      items.push_back(item);
  }
  return items;
}

// The one result cell an item of the type gives for the input cell; null
// when there is not exactly one such item with one last object.
VGTCell* ImageOf(VGTYDNJournalList* journal, int type, VGTCell* cell)
{
  const std::vector<VGTYDNJournalItem*> items = ItemsAbout(journal, type, cell);
  return items.size() == 1 && items[0]->GetLastObjs().Size() == 1 ? AsCell(items[0]->GetLastObjs()[1]) : nullptr;
}

// The first objects of the creation of the cell (empty without one).
std::vector<VGTGeometry*> MadeFrom(VGTYDNJournalList* journal, VGTCell* cell)
{
  const std::vector<VGTYDNJournalItem*> items = ItemsAbout(journal, VGTYDNJournal::Creation, cell);
  if (items.size() != 1)
    return {};
  const VGTListPtrVGTGeometry& first = items[0]->GetFirstObjs();
  return std::vector<VGTGeometry*>(first.begin(), first.end());
}

VGTListPtrVGTFace FacesAt(const Cells& faces, std::initializer_list<int> positions)
{
  VGTListPtrVGTFace list;
  for (int i : positions)
    list.Append(static_cast<VGTFace*>(faces[i]));
  return list;
}

class FeatureOperatorsTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  FeatureOperatorsTest() { cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10)); }

  // The cube's four sides (x = 0, x = 10, y = 0, y = 10) drafted along +z
  // about z = 0.
  VGTBody* Draft(double degrees, VGTTopData* under, std::string* error = nullptr)
  {
    return RZQTestRunOperator(VGTYDNCreateTopDraft(factory, under, cube, FacesAt(RZQTestCellsOf(cube, 2), {0, 1, 2, 3}),
                                                   VGTMathVector(0, 0, 1), degrees * VGTPI / 180.0,
                                                   VGTMathPlane(VGTMathPoint(0, 0, 0), VGTMathVector(0, 0, 1))),
                              error);
  }

  RZQTestFactory factory;
  VGTBody* cube = nullptr;
};
}  // namespace

TEST_F(FeatureOperatorsTest, ADraftOfTheFourSidesMakesAFrustumAndModifiesEveryCell)
{
  const struct
  {
    double degrees;
    double volume;
  } cases[] = {{5.0, 835.23}, {-5.0, 1185.18}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.degrees) + " degrees");
    // The items of the case before stay in the journal, inactive.
    for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
      journal->GetReport(i)->SetActiveMode(0);
    VGTBody* drafted = Draft(c.degrees, &context);
    ASSERT_NE(drafted, nullptr);
    EXPECT_EQ(RZQTestCellsOf(drafted, 2).size(), 6u);
    EXPECT_NEAR(RZQTestVolume(drafted), c.volume, 0.01);
    EXPECT_NEAR(RZQTestVolume(cube), 1000.0, 1e-9) << "the input stays";
    // Every face, edge, vertex and volume of the cube is modified into one
    // cell of the drafted body; nothing is deleted, kept or created.
    for (int dimension : {3, 2, 1, 0})
      for (VGTCell* cell : RZQTestCellsOf(cube, dimension))
      {
        VGTCell* image = ImageOf(journal, VGTYDNJournal::Modification, cell);
        ASSERT_NE(image, nullptr) << "dimension " << dimension;
        EXPECT_TRUE(drafted->Contains(image));
        EXPECT_EQ(image->GetDimension(), dimension);
      }
    const RZQTestItemCensus census = RZQTestCountItems(journal);
    EXPECT_EQ(census, (RZQTestItemCensus{{{VGTYDNJournal::Modification, 2}, 6},
                                         {{VGTYDNJournal::Modification, 1}, 12},
                                         {{VGTYDNJournal::Modification, 0}, 8},
                                         {{VGTYDNJournal::Modification, 3}, 1}}));
    // An edge's image bounds its faces' images: the bottom edges stay on the
    // neutral plane, where each side meets the bottom.
    const Cells edges = RZQTestCellsOf(cube, 1);
    int onNeutralPlane = 0;
    for (VGTCell* edge : edges)
      onNeutralPlane += RZQTestLiesOn(ImageOf(journal, VGTYDNJournal::Modification, edge), edge) ? 1 : 0;
    EXPECT_EQ(onNeutralPlane, 4) << "the four edges of the bottom; the others tilt or move in";
  }
}

TEST_F(FeatureOperatorsTest, AnOffsetModifiesEachFaceAndCreatesTheJoinsFromEdgesAndVertices)
{
  VGTBody* grown = RZQTestRunOperator(VGTYDNCreateTopOffset(factory, &context, cube, 1.0));
  ASSERT_NE(grown, nullptr);
  // The cube, a slab of 1 on each face, a quarter cylinder along each edge
  // and an eighth of a sphere at each vertex.
  EXPECT_NEAR(RZQTestVolume(grown), 1000.0 + 600.0 + 30.0 * VGTPI + 4.0 * VGTPI / 3.0, 1e-3);
  const Cells faces = RZQTestCellsOf(grown, 2);
  EXPECT_EQ(faces.size(), 26u);
  for (VGTCell* face : RZQTestCellsOf(cube, 2))
  {
    VGTCell* image = ImageOf(journal, VGTYDNJournal::Modification, face);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(grown->Contains(image));
    EXPECT_TRUE(RZQTestLiesAtDistance(image, face, 1.0, cube));
  }
  int fromEdges = 0, fromVertices = 0;
  for (VGTCell* face : faces)
  {
    const std::vector<VGTGeometry*> from = MadeFrom(journal, face);
    if (from.size() != 1)
      continue;
    VGTCell* source = AsCell(from[0]);
    ASSERT_NE(source, nullptr);
    (source->GetDimension() == 1 ? fromEdges : fromVertices) += 1;
    // A joining face lies at distance 1 from its edge or vertex.
    EXPECT_NEAR(RZQTestProperties(face, 2).Mass(), source->GetDimension() == 1 ? 5.0 * VGTPI : VGTPI / 2.0, 1e-3);
  }
  EXPECT_EQ(fromEdges, 12);
  EXPECT_EQ(fromVertices, 8);
  for (int dimension : {1, 0})
    for (VGTCell* cell : RZQTestCellsOf(cube, dimension))
      EXPECT_EQ(ItemsAbout(journal, VGTYDNJournal::Deletion, cell).size(), 1u);
  for (int dimension : {1, 0})
    for (VGTCell* cell : RZQTestCellsOf(grown, dimension))
      EXPECT_EQ(ItemsAbout(journal, VGTYDNJournal::Creation, cell).size(), 1u);
}

TEST_F(FeatureOperatorsTest, AHoleThroughAPlateCreatesItsWallFromNothing)
{
  VGTBody* plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 20, 20, 5));
  const Cells sides = RZQTestCellsOf(plate, 2);
  VGTBody* drilled = RZQTestRunOperator(
    VGTYDNCreateTopHole(factory, &context, plate, VGTMathPoint(10, 10, 0), VGTMathVector(0, 0, 1), 2.0));
  ASSERT_NE(drilled, nullptr);
  const Cells faces = RZQTestCellsOf(drilled, 2);
  EXPECT_EQ(faces.size(), 7u);
  EXPECT_NEAR(RZQTestVolume(drilled), 2000.0 - 20.0 * VGTPI, 1e-6);
  EXPECT_NEAR(RZQTestVolume(plate), 2000.0, 1e-9);
  // Top and bottom (z = 0, z = 5) are modified into faces with a hole, the
  // four sides kept, the wall created from no object.
  for (int i : {4, 5})
  {
    VGTCell* image = ImageOf(journal, VGTYDNJournal::Modification, sides[i]);
    ASSERT_NE(image, nullptr);
    EXPECT_NEAR(RZQTestProperties(image, 2).Mass(), 400.0 - 4.0 * VGTPI, 1e-6);
  }
  for (int i : {0, 1, 2, 3})
    EXPECT_EQ(ImageOf(journal, VGTYDNJournal::Keep, sides[i]), sides[i]);
  int walls = 0;
  for (VGTCell* face : faces)
    if (!ItemsAbout(journal, VGTYDNJournal::Creation, face).empty())
    {
      ++walls;
      EXPECT_TRUE(MadeFrom(journal, face).empty());
      EXPECT_NEAR(RZQTestProperties(face, 2).Mass(), 20.0 * VGTPI, 1e-6);
    }
  EXPECT_EQ(walls, 1);
  EXPECT_EQ("", RZQTestCheckJournalAccounts(journal, {plate}, drilled));

  std::string error;
  EXPECT_EQ(RZQTestRunOperator(VGTYDNCreateTopHole(factory, &context, plate, VGTMathPoint(50, 50, 0),
                                                   VGTMathVector(0, 0, 1), 2.0),
                               &error),
            nullptr);
  EXPECT_EQ(error, "VGTOperatorError") << "an axis that misses the plate";
}

TEST_F(FeatureOperatorsTest, TheOutlineOfASphereAlongZIsItsEquatorCreatedFromItsFace)
{
  VGTBody* sphere = VGTMakeBodyFromShape(factory, RZQTestSphere());
  VGTYDNTopReflectLine* lines =
    VGTYDNCreateTopReflectLine(factory, sphere, VGTMathVector(0, 0, 1), VGTPIBY2, &context);
  ASSERT_NE(lines, nullptr);
  lines->SetHiddenOutlines();
  VGTBody* outline = RZQTestRunOperator(lines);
  ASSERT_NE(outline, nullptr);
  const Cells edges = RZQTestCellsOf(outline, 1);
  ASSERT_FALSE(edges.empty());
  double length = 0.0;
  for (VGTCell* edge : edges)
  {
    length += RZQTestLength(edge);
    const std::vector<VGTGeometry*> from = MadeFrom(journal, edge);
    ASSERT_EQ(from.size(), 1u);
    EXPECT_EQ(from[0], RZQTestCellsOf(sphere, 2)[0]);
    EXPECT_TRUE(RZQTestLiesOn(edge, RZQTestCellsOf(sphere, 2)[0]));
    const GProp_GProps properties = RZQTestProperties(edge, 1);
    EXPECT_NEAR(properties.CentreOfMass().Z(), 0.0, 1e-3);
  }
  EXPECT_NEAR(length, 10.0 * VGTPI, 1e-2);
  for (VGTCell* vertex : RZQTestCellsOf(outline, 0))
    EXPECT_TRUE(MadeFrom(journal, vertex).empty());
  for (int dimension : {2, 1, 0})
    for (VGTCell* cell : RZQTestCellsOf(sphere, dimension))
      for (int type : {VGTYDNJournal::Deletion, VGTYDNJournal::Keep, VGTYDNJournal::Modification})
        EXPECT_TRUE(ItemsAbout(journal, type, cell).empty()) << "the body is not changed";
}

TEST_F(FeatureOperatorsTest, TheCreationFunctionsRefuseWhatTheyCannotRun)
{
  const Cells faces = RZQTestCellsOf(cube, 2);
  const VGTListPtrVGTFace sides = FacesAt(faces, {0});
  const VGTMathVector z(0, 0, 1);
  const VGTMathPlane neutral(VGTMathPoint(0, 0, 0), z);
  const double small = 5.0 * VGTPI / 180.0;
  EXPECT_FALSE(VGTYDNCreateTopDraft(nullptr, &context, cube, sides, z, small, neutral));
  EXPECT_FALSE(VGTYDNCreateTopDraft(factory, &context, nullptr, sides, z, small, neutral));
  EXPECT_FALSE(VGTYDNCreateTopDraft(factory, &context, cube, VGTListPtrVGTFace(), z, small, neutral));
  EXPECT_FALSE(VGTYDNCreateTopDraft(factory, &context, cube, sides, VGTMathVector(), small, neutral));
  EXPECT_FALSE(VGTYDNCreateTopDraft(factory, &context, cube, sides, z, VGTPIBY2, neutral));
  EXPECT_FALSE(VGTYDNCreateTopDraft(factory, &context, cube, sides, z, std::nan(""), neutral));
  EXPECT_FALSE(VGTYDNCreateTopOffset(factory, &context, cube, 0.0));
  EXPECT_FALSE(VGTYDNCreateTopOffset(factory, &context, nullptr, 1.0));
  EXPECT_FALSE(VGTYDNCreateTopOffset(factory, &context, cube, INFINITY));
  EXPECT_FALSE(VGTYDNCreateTopHole(factory, &context, cube, VGTMathPoint(), z, 0.0));
  EXPECT_FALSE(VGTYDNCreateTopHole(factory, &context, cube, VGTMathPoint(), VGTMathVector(), 1.0));
  EXPECT_FALSE(VGTYDNCreateTopReflectLine(factory, cube, z, VGTPIBY2 / 2.0, &context)) << "only a right angle";
  EXPECT_FALSE(VGTYDNCreateTopReflectLine(factory, cube, VGTMathVector(), VGTPIBY2, &context));
  EXPECT_FALSE(VGTYDNCreateTopReflectLine(nullptr, cube, z, VGTPIBY2, &context));

  // A face of another body is no face to draft.
  VGTBody* other = VGTMakeBodyFromShape(factory, RZQTestCuboid(20, 0, 0, 30, 10, 10));
  std::string error;
  EXPECT_EQ(RZQTestRunOperator(VGTYDNCreateTopDraft(factory, &context, cube, FacesAt(RZQTestCellsOf(other, 2), {0}),
                                                    z, small, neutral),
                               &error),
            nullptr);
  EXPECT_EQ(error, "VGTOperatorError");
}
