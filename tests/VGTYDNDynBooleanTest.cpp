// The dynamic boolean operator on real solids: volumes, the input handed
// back, the empty result, its journal, and what it refuses; and the
// mechanical modeler's generic-naming cells of a body.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GProp_GProps.hxx>
#include <ShapeFix_ShapeTolerance.hxx>

#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTMfTopoServices.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"
#include "VGTYDNDynBoolean.h"
#include "VGTYDNJournalList.h"
#include "YDNTkCompatCtx.h"

namespace
{
// Two 10-cubes, the second moved by (5, 5, 5), and a cube that neither
// meets, in one factory; a context with a journal.
class DynBooleanTest : public ::testing::Test
{
protected:
  DynBooleanTest()
    : config(VGTCreateSoftwareConfiguration()), journal(new VGTYDNJournalList(config)), withJournal(config, journal),
      withoutJournal(config)
  {
    journal->Release();
    first = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    second = VGTMakeBodyFromShape(factory, RZQTestCuboid(5, 5, 5, 15, 15, 15));
    apart = VGTMakeBodyFromShape(factory, RZQTestCuboid(20, 0, 0, 30, 10, 10));
  }
  ~DynBooleanTest() override { config->Release(); }

  // Runs the boolean; the result, or null when the run raised (the error's
  // kind goes to `error`).
  VGTBody* Run(VGTDynBooleanType type, VGTBody* a, VGTBody* b, VGTTopData* context, std::string* error = nullptr)
  {
    VGTYDNDynBoolean* boolean = VGTYDNCreateDynBoolean(factory, context, type, a, b);
    EXPECT_NE(nullptr, boolean);
    if (!boolean)
      return nullptr;
    VGTBody* result = nullptr;
    const std::string kind = RZQTestModelerErrorKind([&] {
      boolean->Run();
      result = boolean->GetResult(1);
    });
    if (error)
      *error = kind;
    else
      EXPECT_EQ("", kind);
    boolean->Release();
    return result;
  }

  RZQTestFactory factory;
  VGTSoftwareConfiguration* config;
  VGTYDNJournalList* journal;
  VGTTopData withJournal;
  VGTTopData withoutJournal;
  VGTBody* first = nullptr;
  VGTBody* second = nullptr;
  VGTBody* apart = nullptr;
};

// A 100 x 100 x 10 plate with 7 x 7 through holes (55 faces), moved.
TopoDS_Shape DrilledPlate(const gp_Vec& moved)
{
  TopTools_ListOfShape plate, holes;
  plate.Append(RZQTestCuboid(0, 0, 0, 100, 100, 10));
  for (int i = 1; i <= 7; ++i)
    for (int j = 1; j <= 7; ++j)
      holes.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(12.5 * i, 12.5 * j, -1), gp::DZ()), 1.5, 12).Shape());
  BRepAlgoAPI_Cut drill;
  drill.SetArguments(plate);
  drill.SetTools(holes);
  drill.Build();
  gp_Trsf move;
  move.SetTranslation(moved);
  return BRepBuilderAPI_Transform(drill.Shape(), move, true).Shape();
}

struct VolumeCase
{
  VGTDynBooleanType type;
  double volume;
  int faces;
};

// The operation's name: Union, Intersection or Removal.
std::string TypeName(VGTDynBooleanType type)
{
  switch (type)
  {
  case VGTDynUnion:
    return "Union";
  case VGTDynIntersection:
    return "Intersection";
  case VGTDynRemoval:
    return "Removal";
  }
  return "Type" + std::to_string(static_cast<int>(type));
}

void PrintTo(const VolumeCase& c, std::ostream* out)
{
  *out << TypeName(c.type);
}

class DynBooleanVolumeTest : public DynBooleanTest, public ::testing::WithParamInterface<VolumeCase>
{
};
}  // namespace

TEST_P(DynBooleanVolumeTest, GivesANewBodyAndLeavesTheInputsAsTheyWere)
{
  const VolumeCase& c = GetParam();
  const TopoDS_Shape firstShape = VGTShapeOf(first);
  const std::vector<VGTCell*> firstFaces = RZQTestCellsOf(first, 2);
  VGTBody* result = Run(c.type, first, second, &withJournal);
  ASSERT_NE(nullptr, result);
  EXPECT_NE(first, result);
  EXPECT_NE(second, result);
  EXPECT_TRUE(result->IsCompleted());
  EXPECT_NEAR(c.volume, RZQTestVolume(result), 1.0e-6);
  EXPECT_EQ(c.faces, static_cast<int>(RZQTestCellsOf(result, 2).size()));
  // Non-destructive: the inputs keep their shapes and cells.
  EXPECT_TRUE(firstShape.IsEqual(VGTShapeOf(first)));
  EXPECT_EQ(firstFaces, RZQTestCellsOf(first, 2));
  EXPECT_NEAR(1000.0, RZQTestVolume(first), 1.0e-6);
  EXPECT_NEAR(1000.0, RZQTestVolume(second), 1.0e-6);
  EXPECT_GT(journal->GetNumberOfReports(), 0);
  EXPECT_EQ("", RZQTestCheckJournalAccounts(journal, {first, second}, result));
}

// The union: each box's three faces away from the other stay, and the
// three that reach into it lose a corner; the intersection: the 5-cube of
// the overlap; the removal: the first box less that cube, with three new
// faces.
INSTANTIATE_TEST_SUITE_P(Types, DynBooleanVolumeTest,
                         ::testing::Values(VolumeCase{VGTDynUnion, 1875.0, 12},
                                           VolumeCase{VGTDynIntersection, 125.0, 6},
                                           VolumeCase{VGTDynRemoval, 875.0, 9}),
                         [](const ::testing::TestParamInfo<VolumeCase>& info) { return TypeName(info.param.type); });

TEST_F(DynBooleanTest, ACutByABodyThatDoesNotMeetItAnswersTheInputItself)
{
  VGTBody* result = Run(VGTDynRemoval, first, apart, &withJournal);
  EXPECT_EQ(first, result);
  EXPECT_EQ(3, RZQTestCountOf(factory, VGTBodyType));
  // Every cell of the box stays (27 keeps), every cell of the other goes
  // (27 deletions).
  const RZQTestItemCensus census = RZQTestCountItems(journal);
  int keeps = 0, deletions = 0;
  for (const auto& [key, count] : census)
    (key.first == VGTYDNJournal::Keep ? keeps : deletions) += count;
  EXPECT_EQ(27, keeps);
  EXPECT_EQ(27, deletions);
  EXPECT_EQ("", RZQTestCheckJournalAccounts(journal, {first, apart}, result));
}

TEST_F(DynBooleanTest, BodiesThatDoNotMeet)
{
  // Their union holds both boxes as they were, in a new body.
  VGTBody* both = Run(VGTDynUnion, first, apart, &withoutJournal);
  ASSERT_NE(nullptr, both);
  EXPECT_NE(first, both);
  EXPECT_EQ(2, both->GetNbDomains());
  EXPECT_NEAR(2000.0, RZQTestVolume(both), 1.0e-6);
  for (VGTCell* face : RZQTestCellsOf(first, 2))
    EXPECT_TRUE(both->Contains(face));
  // Their intersection is empty: the run succeeds with no result, and the
  // journal tells that every input cell went.
  const int bodies = RZQTestCountOf(factory, VGTBodyType);
  EXPECT_EQ(nullptr, Run(VGTDynIntersection, first, apart, &withJournal));
  EXPECT_EQ(bodies, RZQTestCountOf(factory, VGTBodyType));
  const RZQTestItemCensus census = RZQTestCountItems(journal);
  ASSERT_EQ(4u, census.size());
  for (const auto& [key, count] : census)
    EXPECT_EQ(VGTYDNJournal::Deletion, key.first);
}

TEST_F(DynBooleanTest, LargeInputsGiveWhatOCCTsSerialFuseGives)
{
  // 110 faces in all: OCCT's parallel mode runs.
  VGTBody* plate = VGTMakeBodyFromShape(factory, DrilledPlate(gp_Vec(0, 0, 0)));
  VGTBody* other = VGTMakeBodyFromShape(factory, DrilledPlate(gp_Vec(6.25, 6.25, 5)));
  ASSERT_EQ(110u, RZQTestCellsOf(plate, 2).size() + RZQTestCellsOf(other, 2).size());
  BRepAlgoAPI_Fuse serial;
  RZQTestBuildFuse(serial, VGTShapeOf(plate), VGTShapeOf(other));
  ASSERT_TRUE(serial.IsDone());
  GProp_GProps expected;
  BRepGProp::VolumeProperties(serial.Shape(), expected);

  VGTBody* result = Run(VGTDynUnion, plate, other, &withJournal);
  ASSERT_NE(nullptr, result);
  EXPECT_NEAR(expected.Mass(), RZQTestVolume(result), 1.0e-6 * expected.Mass());
  EXPECT_EQ("", RZQTestCheckJournalAccounts(journal, {plate, other}, result));
}

TEST_F(DynBooleanTest, AContextWithoutJournalGetsNone)
{
  ASSERT_NE(nullptr, Run(VGTDynUnion, first, second, &withoutJournal));
  ASSERT_NE(nullptr, Run(VGTDynUnion, first, second, nullptr));
  EXPECT_EQ(0, journal->GetNumberOfReports());
}

TEST_F(DynBooleanTest, RefusesBadInput)
{
  VGTBody* removed = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 1, 1, 1));
  ASSERT_TRUE(factory->Remove(removed, 1));
  VGTGeoFactory* made = VGTCreateYDNContainer(0.001);
  VGTGeoFactory_var closed(made);
  VGTCloseYDNContainer(made);
  struct Case
  {
    VGTGeoFactory* factory;
    int type;
    VGTBody* a;
    VGTBody* b;
  };
  for (const Case& c : {Case{nullptr, VGTDynUnion, first, second}, Case{closed, VGTDynUnion, first, second},
                        Case{factory, 0, first, second}, Case{factory, 4, first, second},
                        Case{factory, VGTDynUnion, nullptr, second}, Case{factory, VGTDynUnion, first, nullptr},
                        Case{factory, VGTDynRemoval, removed, second}})
    EXPECT_EQ(nullptr,
              VGTYDNCreateDynBoolean(c.factory, &withJournal, static_cast<VGTDynBooleanType>(c.type), c.a, c.b));
}

TEST_F(DynBooleanTest, ARunOnABodyOfAnotherFactoryOrARemovedBodyFailsAndLeavesNothing)
{
  RZQTestFactory other;
  VGTBody* elsewhere = VGTMakeBodyFromShape(other, RZQTestCuboid(5, 5, 5, 15, 15, 15));
  VGTBody* doomed = VGTMakeBodyFromShape(factory, RZQTestCuboid(5, 5, 5, 15, 15, 15));
  const int bodies = RZQTestCountOf(factory, VGTBodyType);
  std::string error;
  EXPECT_EQ(nullptr, Run(VGTDynUnion, first, elsewhere, &withJournal, &error));
  EXPECT_EQ("VGTOperatorError", error);

  VGTYDNDynBoolean* boolean = VGTYDNCreateDynBoolean(factory, &withJournal, VGTDynUnion, first, doomed);
  ASSERT_NE(nullptr, boolean);
  ASSERT_TRUE(factory->Remove(doomed, 1));
  EXPECT_EQ("VGTOperatorError", RZQTestModelerErrorKind([&] { boolean->Run(); }));
  EXPECT_EQ(nullptr, boolean->GetResult(1));
  // A second run is refused too.
  EXPECT_EQ("VGTOperatorError", RZQTestModelerErrorKind([&] { boolean->Run(); }));
  boolean->Release();
  EXPECT_EQ(bodies - 1, RZQTestCountOf(factory, VGTBodyType));
  EXPECT_EQ(0, journal->GetNumberOfReports());
}

TEST_F(DynBooleanTest, AResultThatOCCTReportsBrokenFailsTheRunWithOCCTsWarnings)
{
  // A 10-cube whose tolerances are 0.0005 under a slab whose bottom lies
  // 0.00075 below the cube's top: OCCT warns of edges without a valid range
  // and of faces left out of the solids it builds.
  TopoDS_Shape wide = RZQTestCuboid(0, 0, 0, 10, 10, 10);
  ShapeFix_ShapeTolerance().SetTolerance(wide, 0.0005);
  VGTBody* cube = VGTMakeBodyFromShape(factory, wide);
  VGTBody* slab = VGTMakeBodyFromShape(factory, RZQTestCuboid(-1, -1, 10 - 0.00075, 11, 11, 15));
  const int bodies = RZQTestCountOf(factory, VGTBodyType);
  VGTYDNDynBoolean* boolean = VGTYDNCreateDynBoolean(factory, &withJournal, VGTDynUnion, cube, slab);
  ASSERT_NE(nullptr, boolean);
  std::string message;
  const bool ran = YDNTkCompatCtx::Run([&] { boolean->Run(); },
                                       [&](VGTXHContextCxx& caught) {
                                         message = caught.GetMessage().CastToCharPtr();
                                         caught.Flush();
                                       });
  EXPECT_FALSE(ran);
  EXPECT_EQ(nullptr, boolean->GetResult(1));
  boolean->Release();
  EXPECT_NE(std::string::npos, message.find("BOPAlgo_AlertBadPositioning")) << message;
  EXPECT_NE(std::string::npos, message.find("BOPAlgo_AlertSolidBuilderUnusedFaces")) << message;
  // Each warning is named once.
  EXPECT_EQ(message.find("BOPAlgo_AlertBadPositioning"), message.rfind("BOPAlgo_AlertBadPositioning")) << message;
  EXPECT_EQ(bodies, RZQTestCountOf(factory, VGTBodyType));
  EXPECT_EQ(0, journal->GetNumberOfReports());
}

TEST_F(DynBooleanTest, TheGenericNamingCellsOfABodyAreItsFacesEdgesAndVertices)
{
  VGTListPtrVGTCell cells;
  ASSERT_EQ(26, VGTMfTopoServices::GetBodyGNCells(first, cells));
  std::vector<VGTCell*> expected = RZQTestCellsOf(first, 2);
  for (int dimension : {1, 0})
    for (VGTCell* cell : RZQTestCellsOf(first, dimension))
      expected.push_back(cell);
  ASSERT_EQ(26, cells.Size());
  for (int i = 1; i <= cells.Size(); ++i)
    EXPECT_EQ(expected[i - 1], cells[i]);
  // The list is emptied first; a null or removed body has none.
  EXPECT_EQ(0, VGTMfTopoServices::GetBodyGNCells(nullptr, cells));
  EXPECT_EQ(0, cells.Size());
  ASSERT_TRUE(factory->Remove(apart, 1));
  cells.Append(nullptr);
  EXPECT_EQ(0, VGTMfTopoServices::GetBodyGNCells(apart, cells));
  EXPECT_EQ(0, cells.Size());
}
