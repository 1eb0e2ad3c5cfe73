// The history-to-journal writer on OCCT booleans whose history can be
// counted by hand: which item each input and result cell gets, by type and
// dimension, and what the items name.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <ostream>
#include <vector>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNHistoryWriter.hxx"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
constexpr int Creation = VGTYDNJournal::Creation;
constexpr int Modification = VGTYDNJournal::Modification;
constexpr int Subdivision = VGTYDNJournal::Subdivision;
constexpr int Absorption = VGTYDNJournal::Absorption;
constexpr int Deletion = VGTYDNJournal::Deletion;
constexpr int Keep = VGTYDNJournal::Keep;
enum
{
  Vertex = 0,
  Edge = 1,
  Face = 2,
  Volume = 3
};

struct Corners
{
  double x0, y0, z0, x1, y1, z1;
  TopoDS_Shape Shape() const { return RZQTestCuboid(x0, y0, z0, x1, y1, z1); }
};

// A non-destructive OCCT fuse of two boxes read into a factory, with the
// journal that the writer makes of its history.
class HistoryWriterTest : public ::testing::Test
{
protected:
  void TearDown() override
  {
    if (journal)
      journal->Release();
  }

  void Fuse(const Corners& a, const Corners& b, bool withHistory = true)
  {
    first = VGTMakeBodyFromShape(factory, a.Shape());
    second = VGTMakeBodyFromShape(factory, b.Shape());
    BRepAlgoAPI_Fuse fuse;
    RZQTestBuildFuse(fuse, VGTShapeOf(first), VGTShapeOf(second));
    ASSERT_TRUE(fuse.IsDone());
    result = VGTMakeBodyFromShape(factory, fuse.Shape());
    journal = new VGTYDNJournalList;
    written = VGTYDNHistoryWriter::Write(journal, {first, second}, result,
                                         withHistory ? fuse.History().get() : nullptr);
  }

  // The items other than creations naming the cell among their first
  // objects.
  std::vector<VGTYDNJournalItem*> ItemsFrom(VGTCell* cell) const
  {
    std::vector<VGTYDNJournalItem*> items;
    for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
    {
      VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
      if (item && item->GetType() != Creation && item->GetFirstObjs().Locate(cell) > 0)
        items.push_back(item);
    }
    return items;
  }

  // The face of the body whose every vertex has the coordinate `value` on
  // the axis (0 x, 1 y, 2 z).
  static VGTCell* FaceAt(VGTBody* body, int axis, double value)
  {
    for (VGTCell* face : RZQTestCellsOf(body, Face))
    {
      const TopoDS_Shape shape = VGTShapeOf(face);
      TopExp_Explorer vertices(shape, TopAbs_VERTEX);
      bool on = vertices.More();
      for (; vertices.More(); vertices.Next())
      {
        const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(vertices.Current()));
        const double coordinates[3] = {p.X(), p.Y(), p.Z()};
        on = on && std::abs(coordinates[axis] - value) < 1.0e-9;
      }
      if (on)
        return face;
    }
    return nullptr;
  }

  RZQTestFactory factory;
  VGTBody* first = nullptr;
  VGTBody* second = nullptr;
  VGTBody* result = nullptr;
  VGTYDNJournalList* journal = nullptr;
  int written = 0;
};

int Total(const RZQTestItemCensus& census)
{
  int total = 0;
  for (const auto& entry : census)
    total += entry.second;
  return total;
}

struct FuseCase
{
  const char* name;
  Corners a, b;
  RZQTestItemCensus expected;
};

// Counted by hand:
// - overlapping boxes, the second moved by (5, 5, 5): the three faces of
//   each box that reach into the other lose a corner (one image each), the
//   other faces and the edges and vertices away from the overlap stay; the
//   six edges and six vertices where the surfaces cross are new; the corner
//   of each box inside the other goes;
// - a 10-cube and a plate through it at 4 <= y <= 6: the cube's faces
//   x = 0, x = 10, z = 0, z = 10 and its four edges along y are cut in two
//   by the plate; the plate's faces y = 4 and y = 6 each get a hole (one
//   image); the two squares of four edges and four vertices where the cube
//   meets those faces are new; all else stays;
// - two boxes side by side overlapping over 5 <= x <= 10 (coplanar faces):
//   the faces y = 0, y = 10, z = 0, z = 10 of each box and the four edges
//   along x of each are cut in two, and the pieces over the overlap are
//   shared by both boxes (two parents); the inner end faces go; the inner
//   end edges and vertices are rebuilt on the other box's faces (one image
//   each);
// - two identical boxes: every face, edge and vertex of the union is new
//   and has two parents, the cell of each box in its place, and no cell of
//   either box has an image of its own (26 absorptions and nothing else
//   about faces, edges or vertices).
// OCCT's fuse reports no history for solids: the two input volumes go and
// the result's volume is new.
const FuseCase FuseCases[] = {
  {"OverlappingBoxes",
   {0, 0, 0, 10, 10, 10},
   {5, 5, 5, 15, 15, 15},
   {{{Keep, Face}, 6},
    {{Modification, Face}, 6},
    {{Keep, Edge}, 18},
    {{Modification, Edge}, 6},
    {{Creation, Edge}, 6},
    {{Keep, Vertex}, 14},
    {{Deletion, Vertex}, 2},
    {{Creation, Vertex}, 6},
    {{Deletion, Volume}, 2},
    {{Creation, Volume}, 1}}},
  {"CubeAndPlate",
   {0, 0, 0, 10, 10, 10},
   {-5, 4, -5, 15, 6, 15},
   {{{Keep, Face}, 6},
    {{Subdivision, Face}, 4},
    {{Modification, Face}, 2},
    {{Keep, Edge}, 20},
    {{Subdivision, Edge}, 4},
    {{Creation, Edge}, 8},
    {{Keep, Vertex}, 16},
    {{Creation, Vertex}, 8},
    {{Deletion, Volume}, 2},
    {{Creation, Volume}, 1}}},
  {"CoplanarBoxes",
   {0, 0, 0, 10, 10, 10},
   {5, 0, 0, 15, 10, 10},
   {{{Keep, Face}, 2},
    {{Deletion, Face}, 2},
    {{Subdivision, Face}, 8},
    {{Absorption, Face}, 4},
    {{Keep, Edge}, 8},
    {{Modification, Edge}, 8},
    {{Subdivision, Edge}, 8},
    {{Absorption, Edge}, 4},
    {{Keep, Vertex}, 8},
    {{Modification, Vertex}, 8},
    {{Deletion, Volume}, 2},
    {{Creation, Volume}, 1}}},
  {"IdenticalBoxes",
   {0, 0, 0, 10, 10, 10},
   {0, 0, 0, 10, 10, 10},
   {{{Absorption, Face}, 6},
    {{Absorption, Edge}, 12},
    {{Absorption, Vertex}, 8},
    {{Deletion, Volume}, 2},
    {{Creation, Volume}, 1}}},
};

void PrintTo(const FuseCase& c, std::ostream* out)
{
  *out << c.name;
}

class HistoryWriterFuseTest : public HistoryWriterTest, public ::testing::WithParamInterface<FuseCase>
{
};
}  // namespace

TEST_P(HistoryWriterFuseTest, WritesOneItemPerCaseOfTheHistory)
{
  const FuseCase& c = GetParam();
  Fuse(c.a, c.b);
  EXPECT_EQ(c.expected, RZQTestCountItems(journal));
  EXPECT_EQ(Total(c.expected), written);
  EXPECT_EQ(written, journal->GetNumberOfReports());
  EXPECT_EQ("", RZQTestCheckJournalAccounts(journal, {first, second}, result));
}

INSTANTIATE_TEST_SUITE_P(Fuses, HistoryWriterFuseTest, ::testing::ValuesIn(FuseCases),
                         [](const ::testing::TestParamInfo<FuseCase>& info) { return std::string(info.param.name); });

TEST_F(HistoryWriterTest, SplitFacesOfTheCubeGoToTheirTwoPiecesAndKeptFacesToThemselves)
{
  Fuse({0, 0, 0, 10, 10, 10}, {-5, 4, -5, 15, 6, 15});
  ASSERT_EQ(16, static_cast<int>(RZQTestCellsOf(result, Face).size()));
  for (const auto& [axis, value] : std::vector<std::pair<int, double>>{{0, 0.0}, {0, 10.0}, {2, 0.0}, {2, 10.0}})
  {
    VGTCell* face = FaceAt(first, axis, value);
    ASSERT_NE(nullptr, face);
    const std::vector<VGTYDNJournalItem*> items = ItemsFrom(face);
    ASSERT_EQ(1u, items.size());
    EXPECT_EQ(Subdivision, items[0]->GetType());
    ASSERT_EQ(2, items[0]->GetLastObjs().Size());
    for (int i = 1; i <= 2; ++i)
    {
      auto* piece = static_cast<VGTCell*>(items[0]->GetLastObjs()[i]);
      EXPECT_TRUE(result->Contains(piece));
      EXPECT_FALSE(first->Contains(piece));
      EXPECT_TRUE(RZQTestFaceLiesOn(piece, face));
      // The provenance check tells a wrong parent: the neighbouring face.
      EXPECT_FALSE(RZQTestFaceLiesOn(piece, FaceAt(first, 1, 0.0)));
    }
  }
  for (double y : {0.0, 10.0})
  {
    VGTCell* face = FaceAt(first, 1, y);
    const std::vector<VGTYDNJournalItem*> items = ItemsFrom(face);
    ASSERT_EQ(1u, items.size());
    EXPECT_EQ(Keep, items[0]->GetType());
    ASSERT_EQ(1, items[0]->GetLastObjs().Size());
    EXPECT_EQ(face, items[0]->GetLastObjs()[1]);
    EXPECT_TRUE(result->Contains(face));
  }
}

TEST_F(HistoryWriterTest, CreatedEdgesOfTheCubeAndPlateComeFromOneFaceOfEach)
{
  Fuse({0, 0, 0, 10, 10, 10}, {-5, 4, -5, 15, 6, 15});
  int created = 0;
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    auto* made = static_cast<VGTCell*>(item->GetConstructedObject());
    if (item->GetType() != Creation || made->GetDimension() != Edge)
      continue;
    ++created;
    ASSERT_EQ(2, item->GetFirstObjs().Size());
    auto* one = static_cast<VGTCell*>(item->GetFirstObjs()[1]);
    auto* other = static_cast<VGTCell*>(item->GetFirstObjs()[2]);
    EXPECT_EQ(Face, one->GetDimension());
    EXPECT_EQ(Face, other->GetDimension());
    EXPECT_NE(first->Contains(one), first->Contains(other));
  }
  EXPECT_EQ(8, created);
}

TEST_F(HistoryWriterTest, ACoplanarPieceIsAbsorbedFromOneFaceOfEachBoxAndIsAPieceOfBoth)
{
  Fuse({0, 0, 0, 10, 10, 10}, {5, 0, 0, 15, 10, 10});
  int absorbedFaces = 0;
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    auto* piece = static_cast<VGTCell*>(item->GetConstructedObject());
    if (item->GetType() != Absorption || piece->GetDimension() != Face)
      continue;
    ++absorbedFaces;
    ASSERT_EQ(2, item->GetFirstObjs().Size());
    auto* parentA = static_cast<VGTCell*>(item->GetFirstObjs()[1]);
    auto* parentB = static_cast<VGTCell*>(item->GetFirstObjs()[2]);
    EXPECT_TRUE(first->Contains(parentA));
    EXPECT_TRUE(second->Contains(parentB));
    for (VGTCell* parent : {parentA, parentB})
    {
      EXPECT_TRUE(RZQTestFaceLiesOn(piece, parent));
      const std::vector<VGTYDNJournalItem*> told = ItemsFrom(parent);
      ASSERT_EQ(2u, told.size());  // its subdivision, then this absorption
      EXPECT_EQ(Subdivision, told[0]->GetType());
      EXPECT_GT(told[0]->GetLastObjs().Locate(piece), 0);
      EXPECT_EQ(item, told[1]);
    }
  }
  EXPECT_EQ(4, absorbedFaces);
}

TEST_F(HistoryWriterTest, WithoutHistoryCellsAreKeptDeletedOrCreated)
{
  Fuse({0, 0, 0, 10, 10, 10}, {5, 5, 5, 15, 15, 15}, false);
  // The 6 faces that reach into the other box, 6 edges and the 2 inside
  // corners leave; the result's new cells come from nothing.
  const RZQTestItemCensus expected = {
    {{Keep, Face}, 6},     {{Deletion, Face}, 6},    {{Creation, Face}, 6},  {{Keep, Edge}, 18},
    {{Deletion, Edge}, 6}, {{Creation, Edge}, 12},   {{Keep, Vertex}, 14},   {{Deletion, Vertex}, 2},
    {{Creation, Vertex}, 6}, {{Deletion, Volume}, 2}, {{Creation, Volume}, 1}};
  EXPECT_EQ(expected, RZQTestCountItems(journal));
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    if (item->GetType() == Creation)
    {
      EXPECT_EQ(0, item->GetFirstObjs().Size());
    }
  }
}

TEST_F(HistoryWriterTest, ANullResultDeletesEveryInputCellAndANullJournalGetsNothing)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  journal = new VGTYDNJournalList;
  // 6 faces, 12 edges, 8 vertices and the volume.
  EXPECT_EQ(27, VGTYDNHistoryWriter::Write(journal, {box}, nullptr, nullptr));
  const RZQTestItemCensus expected = {
    {{Deletion, Face}, 6}, {{Deletion, Edge}, 12}, {{Deletion, Vertex}, 8}, {{Deletion, Volume}, 1}};
  EXPECT_EQ(expected, RZQTestCountItems(journal));
  EXPECT_EQ(0, VGTYDNHistoryWriter::Write(nullptr, {box}, box, nullptr));
}

TEST_F(HistoryWriterTest, ACellOfTwoInputsIsToldOnce)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  journal = new VGTYDNJournalList;
  EXPECT_EQ(27, VGTYDNHistoryWriter::Write(journal, {box, box, nullptr}, box, nullptr));
  const RZQTestItemCensus expected = {
    {{Keep, Face}, 6}, {{Keep, Edge}, 12}, {{Keep, Vertex}, 8}, {{Keep, Volume}, 1}};
  EXPECT_EQ(expected, RZQTestCountItems(journal));
}
