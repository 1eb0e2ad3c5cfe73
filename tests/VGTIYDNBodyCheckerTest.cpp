// The body checker on real bodies: a box, a rounded box and a plate drilled
// by a boolean pass every check; each minimally broken body fails the check
// that is meant to see it, and the diagnostics name the offending cells: the
// rim edges of a solid whose shell lacks its top face, the one face reversed
// in a box's shell, the volume of a box turned inside out, and the faces of
// a connected sheet that pass through one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Pnt.hxx>

#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTIYDNBodyChecker.h"
#include "VGTOCCTBridge.h"
#include "VGTShapeEntryCheck.hxx"
#include "VGTTopData.h"

namespace
{
using Checker = VGTIYDNBodyChecker;

// The faces of the 10 x 20 x 30 test box, its top (z = 30) last.
std::vector<TopoDS_Shape> BoxFacesTopLast()
{
  std::vector<TopoDS_Shape> faces, top;
  for (TopExp_Explorer it(RZQTestBox(), TopAbs_FACE); it.More(); it.Next())
  {
    const TopoDS_Face& face = TopoDS::Face(it.Current());
    bool atTop = true;
    for (TopExp_Explorer v(face, TopAbs_VERTEX); v.More(); v.Next())
      atTop = atTop && BRep_Tool::Pnt(TopoDS::Vertex(v.Current())).Z() > 29.0;
    (atTop ? top : faces).push_back(it.Current());
  }
  faces.insert(faces.end(), top.begin(), top.end());
  return faces;
}

// A solid on the box's faces, the top one left out or reversed.
TopoDS_Shape BoxSolid(bool dropTop, bool reverseTop)
{
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  const std::vector<TopoDS_Shape> faces = BoxFacesTopLast();
  for (std::size_t i = 0; i < faces.size(); ++i)
  {
    const bool top = i + 1 == faces.size();
    if (top && dropTop)
      continue;
    builder.Add(shell, top && reverseTop ? faces[i].Reversed() : faces[i]);
  }
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  return solid;
}

TopoDS_Shape Quad(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c, const gp_Pnt& d)
{
  return BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakePolygon(a, b, c, d, Standard_True).Wire()).Face();
}

// A sheet of three faces sewn edge to edge: the floor 0 <= x, y <= 10 at
// z = 0, a wall up from its edge x = 10 to z = 10, and a flap from the
// wall's top edge down to x = 5, z = -5, which passes through the floor
// along the line x = 20/3 (x = 10 - 5t, z = 10 - 15t: z = 0 at t = 2/3).
TopoDS_Shape FoldedThroughSheet()
{
  BRepBuilderAPI_Sewing sewing(1e-6);
  sewing.Add(Quad({0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}));
  sewing.Add(Quad({10, 0, 0}, {10, 0, 10}, {10, 10, 10}, {10, 10, 0}));
  sewing.Add(Quad({10, 0, 10}, {5, 0, -5}, {5, 10, -5}, {10, 10, 10}));
  sewing.Perform();
  return sewing.SewedShape();
}

// The body's face whose vertices all lie at the height z; null when none.
VGTCell* FaceAtHeight(VGTBody* body, double z)
{
  for (VGTCell* face : RZQTestCellsOf(body, 2))
  {
    bool all = true;
    for (TopExp_Explorer v(VGTShapeOf(face), TopAbs_VERTEX); v.More(); v.Next())
      all = all && std::abs(BRep_Tool::Pnt(TopoDS::Vertex(v.Current())).Z() - z) < 1e-9;
    if (all)
      return face;
  }
  return nullptr;
}

struct Diagnostic
{
  int code;
  std::string text;
  std::vector<VGTCell*> cells;
};

// Runs the checker with the codes and mode, and reads every diagnostic.
struct Outcome
{
  int answer = -1;
  std::vector<Diagnostic> diagnostics;
  std::vector<const Diagnostic*> Of(int code) const
  {
    std::vector<const Diagnostic*> found;
    for (const Diagnostic& d : diagnostics)
      if (d.code == code)
        found.push_back(&d);
    return found;
  }
};

Outcome RunChecker(VGTGeoFactory* factory, VGTBody* body, std::vector<int> codes,
                   VGTYDNBodyCheckMode mode = VGTYDNBodyCheckFull)
{
  Outcome outcome;
  VGTTopData context;
  Checker* checker = Checker::Create(factory, &context, body);
  EXPECT_NE(checker, nullptr);
  if (!checker)
    return outcome;
  VGTRawCollint list;
  for (int code : codes)
    list.Append(code);
  checker->SetMode(mode);
  checker->SetChecks(list);
  outcome.answer = checker->Check();
  checker->StartDiagnostics();
  while (checker->NextDiagnostic())
  {
    VGTListPtrVGTCell cells;
    checker->GetDiagnosticCells(cells);
    outcome.diagnostics.push_back(
      {checker->GetDiagnosticCode(), checker->GetDiagnosticText().CastToCharPtr(), {cells.begin(), cells.end()}});
  }
  EXPECT_FALSE(checker->NextDiagnostic());
  checker->Release();
  return outcome;
}

const std::vector<int> AllCodes = {1, 2, 31, 33};

struct SoundCase
{
  const char* name;
  std::function<TopoDS_Shape()> shape;
};

class SoundBodies : public ::testing::TestWithParam<SoundCase>
{
};

TEST_P(SoundBodies, PassEveryCheckInBothModes)
{
  RZQTestFactory factory;
  VGTBody* body = VGTMakeBodyFromShape(factory, GetParam().shape());
  ASSERT_NE(body, nullptr);
  const std::string before = RZQTestCensus(factory);
  for (VGTYDNBodyCheckMode mode : {VGTYDNBodyCheckQuick, VGTYDNBodyCheckFull})
  {
    const Outcome outcome = RunChecker(factory, body, AllCodes, mode);
    EXPECT_EQ(outcome.answer, 0);
    for (const Diagnostic& d : outcome.diagnostics)
      ADD_FAILURE() << d.text;
  }
  EXPECT_EQ(RZQTestCensus(factory), before);
}

INSTANTIATE_TEST_SUITE_P(Bodies, SoundBodies,
                         ::testing::Values(SoundCase{"Box", RZQTestBox}, SoundCase{"RoundedBox", RZQTestRoundedBox},
                                           SoundCase{"PlateWithHole", RZQTestPlateWithHole},
                                           SoundCase{"PlateWithBoss", RZQTestPlateWithBoss},
                                           SoundCase{"OpenBoxSheet", RZQTestOpenBox},
                                           SoundCase{"SquareWire", RZQTestSquareWire}),
                         [](const auto& info) { return std::string(info.param.name); });

// The broken bodies come in as the modeler's own operators bring their
// results in: the bridge's entry check would refuse them.
struct BrokenFixture : ::testing::Test
{
  RZQTestFactory factory;
  VGTBody* Read(const TopoDS_Shape& shape) { return VGTTopologyInternals::OwnBody(factory, shape); }
};

TEST_F(BrokenFixture, ShellWithoutTopFaceIsOpenAlongTheFourRimEdges)
{
  VGTBody* body = Read(BoxSolid(true, false));
  ASSERT_NE(body, nullptr);
  const Outcome outcome = RunChecker(factory, body, {31});
  ASSERT_EQ(outcome.diagnostics.size(), 1u);
  EXPECT_EQ(outcome.answer, 1);
  const Diagnostic& d = outcome.diagnostics[0];
  EXPECT_EQ(d.code, 31);
  EXPECT_NE(d.text.find("open"), std::string::npos) << d.text;
  // The free edges are the four at z = 30, 10 + 20 + 10 + 20 long.
  ASSERT_EQ(d.cells.size(), 4u);
  double length = 0.0;
  for (VGTCell* edge : d.cells)
  {
    ASSERT_EQ(edge->GetDimension(), 1);
    length += RZQTestLength(edge);
    for (TopExp_Explorer v(VGTShapeOf(edge), TopAbs_VERTEX); v.More(); v.Next())
      EXPECT_NEAR(BRep_Tool::Pnt(TopoDS::Vertex(v.Current())).Z(), 30.0, 1e-9);
    EXPECT_NE(d.text.find("edge " + std::to_string(edge->GetTag())), std::string::npos) << d.text;
  }
  EXPECT_NEAR(length, 60.0, 1e-9);
  // No solid test on an open shell: the one diagnostic says it all.
}

TEST_F(BrokenFixture, FaceReversedInItsShellIsNamedAlone)
{
  VGTBody* body = Read(BoxSolid(false, true));
  ASSERT_NE(body, nullptr);
  VGTCell* top = FaceAtHeight(body, 30.0);
  ASSERT_NE(top, nullptr);
  const Outcome outcome = RunChecker(factory, body, {31});
  ASSERT_EQ(outcome.diagnostics.size(), 1u);
  const Diagnostic& d = outcome.diagnostics[0];
  EXPECT_NE(d.text.find("reversed"), std::string::npos) << d.text;
  EXPECT_EQ(d.cells, std::vector<VGTCell*>{top});
  EXPECT_NE(d.text.find("face " + std::to_string(top->GetTag())), std::string::npos) << d.text;
}

TEST_F(BrokenFixture, InsideOutBoxNamesItsVolume)
{
  VGTBody* body = Read(RZQTestBox().Reversed());
  ASSERT_NE(body, nullptr);
  const std::vector<VGTCell*> volumes = RZQTestCellsOf(body, 3);
  ASSERT_EQ(volumes.size(), 1u);
  const Outcome outcome = RunChecker(factory, body, AllCodes);
  const std::vector<const Diagnostic*> found = outcome.Of(31);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0]->text.find("inside out"), std::string::npos) << found[0]->text;
  EXPECT_EQ(found[0]->cells, volumes);
  // OCCT's shape check sees nothing wrong with it.
  EXPECT_TRUE(outcome.Of(1).empty());
  EXPECT_TRUE(outcome.Of(2).empty());
}

TEST_F(BrokenFixture, SheetFoldedThroughItselfInterferesWhereFloorAndFlapCross)
{
  // Its topology and geometry are sound: the bridge lets it in.
  VGTBody* body = VGTMakeBodyFromShape(factory, FoldedThroughSheet());
  ASSERT_NE(body, nullptr);
  ASSERT_EQ(RZQTestCellsOf(body, 2).size(), 3u);
  VGTCell* floor = FaceAtHeight(body, 0.0);
  ASSERT_NE(floor, nullptr);
  const Outcome outcome = RunChecker(factory, body, AllCodes);
  EXPECT_TRUE(outcome.Of(1).empty());
  EXPECT_TRUE(outcome.Of(2).empty());
  EXPECT_TRUE(outcome.Of(31).empty());
  const std::vector<const Diagnostic*> found = outcome.Of(33);
  ASSERT_FALSE(found.empty());
  std::vector<VGTCell*> named;
  for (const Diagnostic* d : found)
    named.insert(named.end(), d->cells.begin(), d->cells.end());
  // The floor is named, and the flap: the face that is neither the floor
  // nor the wall at x = 10.
  EXPECT_NE(std::find(named.begin(), named.end(), floor), named.end()) << found[0]->text;
  bool flapNamed = false;
  for (VGTCell* cell : named)
    if (cell->GetDimension() == 2 && cell != floor)
    {
      bool wall = true;
      for (TopExp_Explorer v(VGTShapeOf(cell), TopAbs_VERTEX); v.More(); v.Next())
        wall = wall && std::abs(BRep_Tool::Pnt(TopoDS::Vertex(v.Current())).X() - 10.0) < 1e-9;
      flapNamed = flapNamed || !wall;
    }
  EXPECT_TRUE(flapNamed) << found[0]->text;
}

TEST_F(BrokenFixture, QuickModeStopsEachCheckAtItsFirstFault)
{
  // A shell without its top: OCCT's check and the shell check both see it.
  VGTBody* body = Read(BoxSolid(true, false));
  ASSERT_NE(body, nullptr);
  const Outcome full = RunChecker(factory, body, AllCodes, VGTYDNBodyCheckFull);
  const Outcome quick = RunChecker(factory, body, AllCodes, VGTYDNBodyCheckQuick);
  ASSERT_FALSE(quick.diagnostics.empty());
  EXPECT_LE(quick.diagnostics.size(), full.diagnostics.size());
  for (int code : AllCodes)
    EXPECT_LE(quick.Of(code).size(), 1u) << code;
  EXPECT_EQ(quick.answer, static_cast<int>(quick.diagnostics.size()));
}

TEST(VGTIYDNBodyChecker, OnlyTheListedChecksRun)
{
  RZQTestFactory factory;
  VGTBody* body = VGTTopologyInternals::OwnBody(factory, RZQTestBox().Reversed());
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(RunChecker(factory, body, {1, 2, 33}).answer, 0);
  EXPECT_EQ(RunChecker(factory, body, {}).answer, 0);
  EXPECT_EQ(RunChecker(factory, body, {31, 31}).answer, 1);
}

TEST(VGTIYDNBodyChecker, RefusesWhatItCannotCheck)
{
  RZQTestFactory factory, other;
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTTopData context;
  EXPECT_EQ(Checker::Create(nullptr, &context, body), nullptr);
  EXPECT_EQ(Checker::Create(factory, &context, nullptr), nullptr);
  EXPECT_EQ(Checker::Create(other, &context, body), nullptr);

  // An unknown code fails the run, which leaves no diagnostic.
  Checker* checker = Checker::Create(factory, &context, body);
  ASSERT_NE(checker, nullptr);
  VGTRawCollint codes;
  codes.Append(31);
  codes.Append(7);
  checker->SetChecks(codes);
  EXPECT_EQ(RZQTestModelerErrorKind([&] { checker->Check(); }), "VGTOperatorError");
  EXPECT_EQ(checker->GetNbDiagnostics(), 0);
  checker->StartDiagnostics();
  EXPECT_FALSE(checker->NextDiagnostic());
  EXPECT_EQ(checker->GetDiagnosticCode(), 0);
  EXPECT_TRUE(std::string(checker->GetDiagnosticText().CastToCharPtr()).empty());
  checker->Release();

  // A body removed after the checker was made.
  checker = Checker::Create(factory, &context, body);
  ASSERT_NE(checker, nullptr);
  checker->SetChecks(codes);
  factory->Remove(body, 0);
  EXPECT_EQ(RZQTestModelerErrorKind([&] { checker->Check(); }), "VGTOperatorError");
  checker->Release();
}
}  // namespace
