// The body checks and the topology queries of bodies on real bodies: the
// check count of sound and broken solids, the debug check behind its switch,
// the smoothness of a face set's boundary on a box rounded all over, shells,
// faces and validity, the boundary walks of sheets (one square, two squares
// side by side, a box without its top), the wires of a body and the ordered
// edges of wires held out of order, and the count of domains by kind.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Pnt.hxx>

#include "RZQMoBody.h"
#include "RZQMoEdge.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "RZQUtDebugVariableBool.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTIYDNBodyChecker.h"
#include "VGTOCCTBridge.h"
#include "VGTShapeEntryCheck.hxx"
#include "VGTTopData.h"
#include "VGTVertex.h"
#include "VGTWire.h"

namespace
{
// Passing Standard_True closes the polygon, so the fourth edge runs from d back to a. The face is
// built from the wire alone, which means OCCT has to find a plane through it and the four points
// must lie in one.
TopoDS_Shape Quad(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c, const gp_Pnt& d)
{
  return BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakePolygon(a, b, c, d, Standard_True).Wire()).Face();
}

// A 10 x 10 square sheet in z = 0.
TopoDS_Shape Square()
{
  return Quad({0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0});
}

// Two 10 x 10 squares side by side in z = 0, sewn along x = 10: a 20 x 10
// sheet of six boundary edges and one inner edge.
TopoDS_Shape TwoSquares()
{
  // Each square brings its own edge at x = 10. Sewing within 1e-6 turns the two into one shared
  // edge; without it the sheet would have eight boundary edges and no inner one. The outline is 2
  // x (20 + 10) = 60 long.
  BRepBuilderAPI_Sewing sewing(1e-6);
  sewing.Add(Square());
  sewing.Add(Quad({10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}));
  sewing.Perform();
  return sewing.SewedShape();
}

// A disc of radius 5 in z = 0, bounded by one circular edge.
TopoDS_Shape Disc()
{
  // The full circle makes a single edge that starts and ends at the same vertex, the smallest
  // closed boundary a walk can meet. Its length is 2 x pi x 5, about 31.4.
  const gp_Circ circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0);
  return BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire()).Face();
}

// The 10 x 20 x 30 box with every edge rounded at radius 2.
TopoDS_Shape BoxRoundedAllOver()
{
  const TopoDS_Shape box = RZQTestBox();
  BRepFilletAPI_MakeFillet fillet(box);
  // The explorer reaches an edge once from each of its two faces, so every edge of the box comes
  // up twice and is given the same radius again. The shortest side is 10, so two rounds of radius
  // 2 still leave 6 of flat between them and every side keeps a flat face.
  for (TopExp_Explorer edge(box, TopAbs_EDGE); edge.More(); edge.Next())
    fillet.Add(2.0, TopoDS::Edge(edge.Current()));
  fillet.Build();
  return fillet.Shape();
}

// A solid on the faces of the 10-cube without its top face (z = 10).
TopoDS_Shape CubeWithoutTop()
{
  // BRep_Builder puts the shell and the solid together without checking that they are closed,
  // which is what lets this solid exist at all. The kept faces still share the edges of the box,
  // so the shell hangs together and is open just along the four edges at z = 10.
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (TopExp_Explorer it(BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape(), TopAbs_FACE); it.More(); it.Next())
  {
    // A face counts as the top when all its vertices lie above z = 9. The side faces also have
    // vertices at z = 10, but those at z = 0 rule them out.
    bool top = true;
    for (TopExp_Explorer v(it.Current(), TopAbs_VERTEX); v.More(); v.Next())
      top = top && BRep_Tool::Pnt(TopoDS::Vertex(v.Current())).Z() > 9.0;
    if (!top)
      builder.Add(shell, it.Current());
  }
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  return solid;
}

// The face of the body whose vertices all satisfy the test.
VGTFace* FaceWhere(VGTBody* body, const std::function<bool(const gp_Pnt&)>& test)
{
  // Gives the first face that passes, or null when none does, so callers check for null. A flat
  // face of a rounded box can be picked by its plane: the rounds next to it touch that plane with
  // some of their vertices, but have others off it.
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
  {
    bool all = true;
    for (TopExp_Explorer v(VGTShapeOf(cell), TopAbs_VERTEX); v.More(); v.Next())
      all = all && test(BRep_Tool::Pnt(TopoDS::Vertex(v.Current())));
    if (all)
      return static_cast<VGTFace*>(cell);
  }
  return nullptr;
}

// The vertex where an edge run with the orientation starts, and ends.
VGTVertex* RunStart(VGTEdge* edge, int orientation)
{
  // GetVertices answers in the edge's own direction. For an edge from A to B, orientation 1 starts
  // at A and -1 starts at B; a value other than 1 is taken as reversed.
  VGTVertex *start = nullptr, *end = nullptr;
  edge->GetVertices(start, end);
  return orientation == 1 ? start : end;
}
VGTVertex* RunEnd(VGTEdge* edge, int orientation)
{
  // The end of a run is the start of the opposite run: for an edge from A to B with orientation 1,
  // RunStart with -1 gives B.
  return RunStart(edge, -orientation);
}

// Whether the edges, run with their orientations, go end to end (and, when
// `closed`, the last comes back to the first).
::testing::AssertionResult EndToEnd(const VGTListPtrVGTEdge& edges, const VGTRawCollint& orientations, bool closed)
{
  // The lists are walked in step below, so differing sizes are reported first, before an index
  // could go past the shorter one.
  if (edges.Size() != orientations.Size())
    return ::testing::AssertionFailure() << edges.Size() << " edges, " << orientations.Size() << " orientations";
  // Vertices are compared by pointer, so neighbouring edges must share the vertex itself; two
  // vertices at the same place would not do. The lists count from 1, and the loop stops one short
  // because it looks at i + 1. Empty lists pass.
  for (int i = 1; i < edges.Size(); ++i)
    if (RunEnd(edges[i], orientations[i]) != RunStart(edges[i + 1], orientations[i + 1]))
      return ::testing::AssertionFailure() << "edge " << i << " does not end where edge " << i + 1 << " starts";
  // With one edge this compares the edge with itself, which holds for a full circle because it
  // starts and ends at one vertex.
  if (closed && edges.Size() > 0 &&
      RunEnd(edges[edges.Size()], orientations[edges.Size()]) != RunStart(edges[1], orientations[1]))
    return ::testing::AssertionFailure() << "the last edge does not come back to the first";
  return ::testing::AssertionSuccess();
}

double LengthOf(const VGTListPtrVGTEdge& edges)
{
  double length = 0.0;
  for (VGTEdge* edge : edges)
    length += edge->GetLength();
  return length;
}

// Each test gets a fixture of its own, so bodies made or removed in one test do not show in the
// factory of the next.
struct ChecksFixture : ::testing::Test
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTBody* Body(const TopoDS_Shape& shape) { return VGTMakeBodyFromShape(factory, shape); }
  // A body the entry check would refuse, brought in as the modeler's own
  // operators bring their results.
  VGTBody* Broken(const TopoDS_Shape& shape) { return VGTTopologyInternals::OwnBody(factory, shape); }
};

// ---- CheckBody and DebugCheck

struct CountCase
{
  // The name becomes the last part of the test's name, for which googletest takes letters, digits
  // and underscores.
  const char* name;
  // Held as a function so that the OCCT solid is built when the test runs, not while the cases are
  // being registered.
  std::function<TopoDS_Shape()> shape;
  // Chooses both the way the shape enters the factory and the result expected of the check.
  bool broken;
};

class CheckBodyCount : public ChecksFixture, public ::testing::WithParamInterface<CountCase>
{
};

// The count is 1 for a pass and 1 plus the checker's diagnostics for a
// failure, read from the checker run alone with the same codes.
TEST_P(CheckBodyCount, IsOneForAPassAndOnePlusTheDiagnosticsOtherwise)
{
  const CountCase& c = GetParam();
  VGTBody* body = c.broken ? Broken(c.shape()) : Body(c.shape());
  ASSERT_NE(body, nullptr);
  // Both modes must find the fault of a broken body, so a broken case has to fail under the two
  // codes of the quick mode alone.
  for (VGTYDNBodyCheckMode mode : {VGTYDNBodyCheckQuick, VGTYDNBodyCheckFull})
  {
    VGTTopData context(config);
    VGTIYDNBodyChecker* checker = VGTIYDNBodyChecker::Create(factory, &context, body);
    ASSERT_NE(checker, nullptr);
    // The full mode asks for 1, 2, 31 and 33, the quick mode for 31 and 33. These lists have to
    // match what CheckBody asks for: a code used on one side only would upset the equality below
    // as soon as a broken body gave a diagnostic for it.
    VGTRawCollint codes;
    if (mode == VGTYDNBodyCheckFull)
    {
      codes.Append(1);
      codes.Append(2);
    }
    codes.Append(31);
    codes.Append(33);
    checker->SetMode(mode);
    checker->SetChecks(codes);
    const int diagnostics = checker->Check();
    // The direct run is over and its checker released before CheckBody starts, so the two counts
    // come from separate runs over the same body.
    checker->Release();

    const int count = RZQMoBody::CheckBody(config, body, mode);
    if (c.broken)
    {
      // Were the checker to find nothing, a count of 1 would satisfy the equality below and the
      // case would prove nothing. With three diagnostics, for example, CheckBody has to answer 4.
      EXPECT_GE(diagnostics, 1) << mode;
      EXPECT_EQ(count, 1 + diagnostics) << mode;
      EXPECT_GE(count, 2) << mode;
    }
    else
    {
      EXPECT_EQ(diagnostics, 0) << mode;
      EXPECT_EQ(count, 1) << mode;
    }
  }
}

// The two broken cases fail in different ways: one shell has a hole, the other is closed but
// turned inside out. The wrapping lambda is needed because Reversed is applied to the finished
// box.
INSTANTIATE_TEST_SUITE_P(
  Bodies, CheckBodyCount,
  ::testing::Values(CountCase{"Box", RZQTestBox, false}, CountCase{"RoundedBox", RZQTestRoundedBox, false},
                    CountCase{"PlateWithHole", RZQTestPlateWithHole, false},
                    CountCase{"ShellLacksAFace", CubeWithoutTop, true},
                    CountCase{"InsideOutBox", [] { return RZQTestBox().Reversed(); }, true}),
  [](const auto& info) { return std::string(info.param.name); });

// The answer 0 means that no check took place, which keeps it apart from 1 for a pass and from 2
// or more for a failure.
TEST_F(ChecksFixture, CheckBodyRefusesWhatItCannotCheck)
{
  VGTBody* box = Body(RZQTestBox());
  EXPECT_EQ(RZQMoBody::CheckBody(config, nullptr, VGTYDNBodyCheckFull), 0);
  EXPECT_EQ(RZQMoBody::CheckBody(nullptr, box, VGTYDNBodyCheckFull), 0);
  // The body is created but Complete is not called on it, which is enough for it to be refused.
  VGTBody* unfinished = factory->CreateBody(0, VGTString("Unknown"));
  EXPECT_EQ(RZQMoBody::CheckBody(config, unfinished, VGTYDNBodyCheckFull), 0);
  // The box is removed only now because the null configuration case above needs it whole: there
  // the missing configuration must be the sole reason for the 0.
  factory->Remove(box, 0);
  EXPECT_EQ(RZQMoBody::CheckBody(config, box, VGTYDNBodyCheckFull), 0);
}

TEST_F(ChecksFixture, DebugCheckRunsOnlyBehindItsSwitch)
{
  // The switch is looked up by name, so renaming it breaks this test. The test also relies on it
  // being off at the start, as the first two calls expect -1.
  RZQUtDebugVariableBool* check = RZQUtDebugVariableBool::Find("YDN Body Check");
  ASSERT_NE(check, nullptr);
  VGTBody* box = Body(RZQTestBox());
  VGTBody* open = Broken(CubeWithoutTop());
  // Taken before the first call and compared at the end: checking a body, sound or broken, must
  // leave nothing behind in the factory.
  const std::string before = RZQTestCensus(factory);
  EXPECT_EQ(RZQMoBody::DebugCheck(config, box), -1);
  EXPECT_EQ(RZQMoBody::DebugCheck(config, open), -1);
  check->Set(true);
  EXPECT_EQ(RZQMoBody::DebugCheck(config, box), 1);
  // With the switch on, the answer is that of CheckBody in full mode, not in quick mode.
  EXPECT_EQ(RZQMoBody::DebugCheck(config, open), RZQMoBody::CheckBody(config, open, VGTYDNBodyCheckFull));
  EXPECT_GE(RZQMoBody::DebugCheck(config, open), 2);
  // A null body gives -1 even with the switch on, where CheckBody itself answers 0.
  EXPECT_EQ(RZQMoBody::DebugCheck(config, nullptr), -1);
  // The switch is not owned by this test, so the value set above would otherwise stay with it
  // after the test ends.
  check->Reset();
  EXPECT_EQ(RZQTestCensus(factory), before);
}

// ---- CheckBndrySmoothness

TEST_F(ChecksFixture, BoundaryOfAFaceSetIsSmoothOnlyWhereTheRoundsMeetIt)
{
  VGTBody* rounded = Body(BoxRoundedAllOver());
  VGTBody* sides = Body(RZQTestRoundedBox());
  ASSERT_NE(rounded, nullptr);
  ASSERT_NE(sides, nullptr);
  // Half a degree in radians: acos(-1) is pi, so this is about 0.0087. A tangent round is far
  // below it and a right angle far above.
  const double angle = 0.5 * std::acos(-1.0) / 180.0;
  VGTTopData context(config);

  struct Case
  {
    const char* name;
    VGTBody* body;
    VGTFace* face;
    bool smooth;
  };
  // These tests pick a flat face by its plane. The tolerance of 1e-9 allows for rounding in the
  // fillet's vertices while still telling them from those 2 away on the far side of a round.
  const auto bottom = [](const gp_Pnt& p) { return std::abs(p.Z()) < 1e-9; };
  const auto side = [](const gp_Pnt& p) { return std::abs(p.X()) < 1e-9; };
  const Case cases[] = {
    // Rounded all over: the flat bottom meets rounds only, tangentially.
    {"bottom of the box rounded all over", rounded, FaceWhere(rounded, bottom), true},
    {"side of the box rounded all over", rounded, FaceWhere(rounded, side), true},
    // Rounded along z only: the side x = 0 meets its rounds tangentially
    // but the top and bottom at right angles.
    {"side of the box rounded along z", sides, FaceWhere(sides, side), false},
    {"bottom of the box rounded along z", sides, FaceWhere(sides, bottom), false},
  };
  for (const Case& c : cases)
  {
    ASSERT_NE(c.face, nullptr) << c.name;
    VGTListPtrVGTFace faces;
    faces.Append(c.face);
    EXPECT_EQ(RZQMoBody::CheckBndrySmoothness(c.body, context, faces, angle), c.smooth) << c.name;
  }

  // The set of every face has no boundary with the rest.
  VGTListPtrVGTFace all;
  for (VGTCell* face : RZQTestCellsOf(sides, 2))
    all.Append(static_cast<VGTFace*>(face));
  // No edge lies between a face of the set and one outside it, so nothing can break the smoothness
  // and the answer is true, although this box has sharp edges.
  EXPECT_TRUE(RZQMoBody::CheckBndrySmoothness(sides, context, all, angle));

  VGTListPtrVGTFace none;
  // An empty set has no boundary either, yet it is answered with false; it must not be treated
  // like the set of all faces.
  EXPECT_FALSE(RZQMoBody::CheckBndrySmoothness(rounded, context, none, angle));
  VGTListPtrVGTFace one;
  one.Append(FaceWhere(rounded, bottom));
  EXPECT_FALSE(RZQMoBody::CheckBndrySmoothness(VGTBody_var(), context, one, angle));
}

// ---- HasClosedShell, QueryBody, GetWires, HasFace, IsValid

TEST_F(ChecksFixture, DomainsByKind)
{
  struct Case
  {
    const char* name;
    VGTBody* body;
    unsigned char closedShell;
    int wires, sheets, solids;
  };
  // A domain is counted by whether its shell is closed, not by the type of shape it came from: the
  // last case goes in as a solid on an open shell and comes out as one sheet and no solid.
  const Case cases[] = {
    {"box", Body(RZQTestBox()), 1, 0, 0, 1},
    {"open box", Body(RZQTestOpenBox()), 0, 0, 1, 0},
    {"square wire", Body(RZQTestSquareWire()), 0, 1, 0, 0},
    {"box and wire", Body(RZQTestCompound({RZQTestBox(), RZQTestSquareWire()})), 1, 1, 0, 1},
    {"wire, open box and cylinder",
     Body(RZQTestCompound({RZQTestOpenWire(), RZQTestOpenBox(), RZQTestCylinder()})), 0, 1, 1, 1},
    {"solid on an open shell", Broken(CubeWithoutTop()), 0, 0, 1, 0},
  };
  for (const Case& c : cases)
  {
    ASSERT_NE(c.body, nullptr) << c.name;
    EXPECT_EQ(RZQMoBody::HasClosedShell(c.body), c.closedShell) << c.name;
    // The counts start at -1, a value no count can have, so an output left unwritten fails the
    // comparison.
    int wires = -1, sheets = -1, solids = -1;
    RZQMoBody::QueryBody(c.body, wires, sheets, solids);
    EXPECT_EQ(wires, c.wires) << c.name;
    EXPECT_EQ(sheets, c.sheets) << c.name;
    EXPECT_EQ(solids, c.solids) << c.name;
    VGTListPtrVGTWire list;
    // The null entry shows that GetWires empties the list first. If it appended, a body with one
    // wire would leave two entries.
    list.Append(nullptr);
    EXPECT_EQ(RZQMoBody::GetWires(c.body, list), c.wires) << c.name;
    EXPECT_EQ(list.Size(), c.wires) << c.name;
    for (VGTWire* wire : list)
      EXPECT_TRUE(wire && wire->IsATypeOf(VGTWireType)) << c.name;
  }

  EXPECT_EQ(RZQMoBody::HasClosedShell(nullptr), 0);
  int wires = -1, sheets = -1, solids = -1;
  RZQMoBody::QueryBody(nullptr, wires, sheets, solids);
  // All three left untouched would add up to -3.
  EXPECT_EQ(wires + sheets + solids, 0);
  VGTBody* unfinished = factory->CreateBody(0, VGTString("Unknown"));
  wires = sheets = solids = -1;
  RZQMoBody::QueryBody(unfinished, wires, sheets, solids);
  EXPECT_EQ(wires + sheets + solids, 0);
  VGTListPtrVGTWire list;
  // The list is emptied for a null body as well.
  list.Append(nullptr);
  EXPECT_EQ(RZQMoBody::GetWires(nullptr, list), 0);
  EXPECT_EQ(list.Size(), 0);
}

TEST_F(ChecksFixture, FacesAndValidity)
{
  VGTBody* box = Body(RZQTestBox());
  VGTBody* other = Body(RZQTestCylinder());
  const std::vector<VGTCell*> faces = RZQTestCellsOf(box, 2);
  ASSERT_EQ(faces.size(), 6u);
  for (VGTCell* face : faces)
    EXPECT_TRUE(RZQMoBody::HasFace(box, static_cast<VGTFace*>(face)));
  // The face is a good one but belongs to the box, so it is the belonging that is tested and not
  // the face.
  EXPECT_FALSE(RZQMoBody::HasFace(other, static_cast<VGTFace*>(faces[0])));
  EXPECT_FALSE(RZQMoBody::HasFace(nullptr, static_cast<VGTFace*>(faces[0])));
  EXPECT_FALSE(RZQMoBody::HasFace(box, nullptr));

  EXPECT_TRUE(RZQMoBody::IsValid(VGTBody_var(box)));
  EXPECT_FALSE(RZQMoBody::IsValid(VGTBody_var()));
  EXPECT_FALSE(RZQMoBody::IsValid(VGTBody_var(factory->CreateBody(0, VGTString("Unknown")))));
  // The handle is made before the removal, so this asks about a handle that was given a body which
  // has since been removed, unlike the empty handle above.
  VGTBody_var held(other);
  factory->Remove(other, 0);
  EXPECT_FALSE(RZQMoBody::IsValid(held));
}

// ---- GetSheetBoundaryEdges

struct BoundaryCase
{
  const char* name;
  std::function<TopoDS_Shape()> shape;
  int edges;
  double length;
};

class SheetBoundary : public ChecksFixture, public ::testing::WithParamInterface<BoundaryCase>
{
};

TEST_P(SheetBoundary, WalksEveryLaminarEdgeOnceEndToEndFromTheGivenOne)
{
  const BoundaryCase& c = GetParam();
  VGTBody* body = Body(c.shape());
  ASSERT_NE(body, nullptr);
  VGTListPtrVGTCell laminar;
  ASSERT_EQ(RZQMoBody::GetLaminarEdges(body, laminar), c.edges);
  // Every boundary edge serves as the start in both directions, so the sheet of two squares is
  // walked from 6 edges x 2 directions = 12 starts, each followed by the walk back.
  for (bool direction : {false, true})
    for (VGTCell* start : laminar)
    {
      VGTListPtrVGTEdge edges;
      VGTListPtrVGTVertex vertices;
      VGTRawCollint orientations;
      VGTListPtrVGTFace faces;
      // Appended to what the lists hold.
      edges.Append(nullptr);
      vertices.Append(nullptr);
      orientations.Append(0);
      faces.Append(nullptr);
      ASSERT_EQ(RZQMoBody::GetSheetBoundaryEdges(body, static_cast<VGTEdge*>(start), nullptr, direction, edges,
                                                 vertices, orientations, faces),
                S_OK)
        << c.name;
      // One more than the boundary has edges, for the entry put in beforehand. The four lists stay
      // in step: entry i of each belongs to the same edge.
      ASSERT_EQ(edges.Size(), c.edges + 1) << c.name;
      ASSERT_EQ(vertices.Size(), c.edges + 1);
      ASSERT_EQ(orientations.Size(), c.edges + 1);
      ASSERT_EQ(faces.Size(), c.edges + 1);
      // The entries put in beforehand are taken off so that index 1 is the first edge of the walk
      // in all four lists.
      edges.RemovePosition(1);
      vertices.RemovePosition(1);
      orientations.RemovePosition(1);
      faces.RemovePosition(1);
      EXPECT_EQ(edges[1], start);
      EXPECT_TRUE(EndToEnd(edges, orientations, true)) << c.name;
      EXPECT_NEAR(LengthOf(edges), c.length, 1e-9) << c.name;
      for (int i = 1; i <= edges.Size(); ++i)
      {
        EXPECT_TRUE(laminar.Locate(edges[i])) << c.name << " " << i;
        // The vertex listed with an edge is the one where its run starts, so the vertex at its end
        // is found with the next edge.
        EXPECT_EQ(vertices[i], RunStart(edges[i], orientations[i])) << c.name << " " << i;
        VGTListPtrVGTFace ofEdge;
        body->GetEdgeFaces(edges[i], ofEdge);
        ASSERT_EQ(ofEdge.Size(), 1);
        EXPECT_EQ(faces[i], ofEdge[1]) << c.name << " " << i;
      }
      // RemoveDuplicates changes its list, hence the copy. As many edges as the boundary has, all
      // laminar and none twice, means that the walk covers the whole boundary.
      VGTListPtrVGTEdge unique(edges);
      EXPECT_EQ(unique.RemoveDuplicates(), 0);

      // The other way round: the same edges after the first, in reverse.
      VGTListPtrVGTEdge back;
      VGTListPtrVGTVertex backVertices;
      VGTRawCollint backOrientations;
      VGTListPtrVGTFace backFaces;
      ASSERT_EQ(RZQMoBody::GetSheetBoundaryEdges(body, static_cast<VGTEdge*>(start), nullptr, !direction, back,
                                                 backVertices, backOrientations, backFaces),
                S_OK);
      ASSERT_EQ(back.Size(), edges.Size());
      // Both walks begin with the same edge, so the comparison starts at 2. With four edges,
      // back[2], back[3] and back[4] are edges[4], edges[3] and edges[2], each run the opposite
      // way. For the disc's single edge the loop does not run.
      for (int i = 2; i <= edges.Size(); ++i)
      {
        EXPECT_EQ(back[i], edges[edges.Size() + 2 - i]) << c.name << " " << i;
        EXPECT_EQ(backOrientations[i], -orientations[edges.Size() + 2 - i]) << c.name << " " << i;
      }
    }
}

// The lengths are those of the whole boundary: 10 pi for the disc, 4 x 10 for the square, 6 x 10
// for the two squares and 40 for the rim around the box's missing top.
INSTANTIATE_TEST_SUITE_P(Sheets, SheetBoundary,
                         ::testing::Values(BoundaryCase{"Disc", Disc, 1, 10.0 * std::acos(-1.0)},
                                           BoundaryCase{"OneSquare", Square, 4, 40.0},
                                           BoundaryCase{"TwoSquares", TwoSquares, 6, 60.0},
                                           BoundaryCase{"BoxWithoutTop", RZQTestOpenBox, 4, 40.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChecksFixture, SheetBoundaryRefusesWhatItCannotWalk)
{
  VGTBody* two = Body(TwoSquares());
  VGTBody* box = Body(RZQTestBox());
  // Two squares 5 apart in one body share no edge and so form two domains. Each could be walked
  // alone, but the body is refused.
  VGTBody* pair = Body(RZQTestCompound({Square(), Quad({0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5})}));
  ASSERT_NE(two, nullptr);
  ASSERT_NE(pair, nullptr);
  VGTEdge* inner = nullptr;
  VGTEdge* rim = nullptr;
  // The conditional picks which pointer is assigned: an edge with one face goes to rim, an edge
  // between the two squares to inner. Of the six outer edges the last one met is kept, and any of
  // them would do.
  for (VGTEdge* edge : RZQTestEdgesOf(two))
    (RZQMoEdge::IsLaminar(edge, two) ? rim : inner) = edge;
  ASSERT_NE(inner, nullptr);
  ASSERT_NE(rim, nullptr);
  VGTListPtrVGTFace rimFaces;
  two->GetEdgeFaces(rim, rimFaces);
  ASSERT_EQ(rimFaces.Size(), 1);
  // The sheet has two faces and the rim edge belongs to one, so this becomes the other: a face of
  // the right body but not of the edge.
  VGTFace* notItsFace = nullptr;
  for (VGTCell* face : RZQTestCellsOf(two, 2))
    if (face != rimFaces[1])
      notItsFace = static_cast<VGTFace*>(face);

  struct Case
  {
    const char* name;
    VGTBody* body;
    VGTEdge* edge;
    VGTFace* face;
  };
  const Case cases[] = {
    {"no body", nullptr, rim, nullptr},
    {"no edge", two, nullptr, nullptr},
    {"an inner edge", two, inner, nullptr},
    {"a face that is not the edge's", two, rim, notItsFace},
    {"a solid", box, RZQTestEdgesOf(box)[0], nullptr},
    {"a sheet of two domains", pair, RZQTestEdgesOf(pair)[0], nullptr},
  };
  for (const Case& c : cases)
  {
    VGTListPtrVGTEdge edges;
    VGTListPtrVGTVertex vertices;
    VGTRawCollint orientations;
    VGTListPtrVGTFace faces;
    // The checks must come before anything is appended, since a refusal has to leave all four
    // lists empty.
    EXPECT_EQ(RZQMoBody::GetSheetBoundaryEdges(c.body, c.edge, c.face, false, edges, vertices, orientations, faces),
              E_FAIL)
      << c.name;
    EXPECT_EQ(edges.Size() + vertices.Size() + orientations.Size() + faces.Size(), 0) << c.name;
  }
}

// ---- GetWireOrderedEdgesWithOrientation

TEST_F(ChecksFixture, WireEdgesHeldOutOfOrderComeEndToEnd)
{
  // The edges of an L from (0, 0) to (10, 0) to (10, 5), and of a closed
  // square, read from OCCT's wires.
  VGTBody* l = Body(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 5, 0)).Shape());
  VGTBody* square = Body(RZQTestSquareWire());
  ASSERT_NE(l, nullptr);
  ASSERT_NE(square, nullptr);
  // Going by the cases below, legs[0] is the leg of length 10 and legs[1] the one of length 5, in
  // the order the polygon was drawn.
  const std::vector<VGTEdge*> legs = RZQTestEdgesOf(l);
  const std::vector<VGTEdge*> sides = RZQTestEdgesOf(square);
  ASSERT_EQ(legs.size(), 2u);
  ASSERT_EQ(sides.size(), 4u);

  // A wire body built edge by edge in the given order and orientations.
  const auto built = [&](std::vector<std::pair<VGTEdge*, short>> pieces) {
    // The edges come from the bodies above and are put into a further wire, so the pieces still
    // share their vertices and can be joined by them. Complete comes last, once the wire is a
    // domain of the body.
    VGTBody* body = factory->CreateBody(0, VGTString("Unknown"));
    VGTWire* wire = body->CreateWire();
    for (const auto& [edge, orientation] : pieces)
      wire->AddCell(edge, orientation);
    body->AddDomain(wire);
    body->Complete();
    return body;
  };
  struct Case
  {
    const char* name;
    VGTBody* body;
    int edges;
    double length;
    unsigned char closed;
  };
  // In the shuffled square, sides 2 and 0 lie opposite each other, as do 3 and 1, so edges held
  // side by side need not touch. With the short leg reversed, the orientations too must be worked
  // out from the vertices and not copied from the wire.
  const Case cases[] = {
    {"the L as OCCT holds it", l, 2, 15.0, 0},
    {"the L, its legs swapped", built({{legs[1], 1}, {legs[0], 1}}), 2, 15.0, 0},
    {"the L, swapped and the short leg reversed", built({{legs[1], -1}, {legs[0], 1}}), 2, 15.0, 0},
    {"the square as OCCT holds it", square, 4, 40.0, 1},
    {"the square, sides shuffled", built({{sides[2], 1}, {sides[0], 1}, {sides[3], 1}, {sides[1], 1}}), 4, 40.0,
     1},
  };
  for (const Case& c : cases)
  {
    VGTListPtrVGTEdge edges;
    VGTRawCollint orientations;
    // The null edge and the 7 must be gone afterwards: the size check would show the edge, and the
    // 7 would fail both EndToEnd and the check for 1 or -1.
    edges.Append(nullptr);
    orientations.Append(7);
    // Neither 0 nor 1, so that a flag left unwritten is noticed.
    unsigned char closed = 9;
    ASSERT_EQ(RZQMoBody::GetWireOrderedEdgesWithOrientation(c.body, edges, orientations, &closed), 1) << c.name;
    EXPECT_EQ(edges.Size(), c.edges) << c.name;
    EXPECT_TRUE(EndToEnd(edges, orientations, c.closed != 0)) << c.name;
    EXPECT_NEAR(LengthOf(edges), c.length, 1e-9) << c.name;
    EXPECT_EQ(closed, c.closed) << c.name;
    for (int o : orientations)
      EXPECT_TRUE(o == 1 || o == -1) << c.name;
  }

  // A wire in the order OCCT gives keeps it.
  VGTListPtrVGTEdge edges;
  VGTRawCollint orientations;
  // The flag for a closed wire is left out here, as the last argument is optional.
  ASSERT_EQ(RZQMoBody::GetWireOrderedEdgesWithOrientation(square, edges, orientations), 1);
  // For this closed wire any side could begin the round; the one held first has to. The list
  // counts from 1 and the vector from 0.
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(edges[i], sides[static_cast<std::size_t>(i - 1)]);
}

TEST_F(ChecksFixture, WireOrderRefusesBodiesThatAreNotOneWire)
{
  struct Case
  {
    const char* name;
    VGTBody* body;
  };
  const Case cases[] = {
    {"no body", nullptr},
    {"a sheet", Body(Square())},
    {"two wires", Body(RZQTestCompound({RZQTestSquareWire(), RZQTestOpenWire()}))},
    {"a solid", Body(RZQTestBox())},
  };
  for (const Case& c : cases)
  {
    VGTListPtrVGTEdge edges;
    VGTRawCollint orientations;
    edges.Append(nullptr);
    unsigned char closed = 9;
    EXPECT_EQ(RZQMoBody::GetWireOrderedEdgesWithOrientation(c.body, edges, orientations, &closed), 0) << c.name;
    // The flag is set to 0 on refusal too, even without a body.
    EXPECT_EQ(closed, 0) << c.name;
    // A body that is refused still has the list emptied, whereas a null body leaves it as it was,
    // with the one entry put in above.
    EXPECT_EQ(edges.Size(), c.body ? 0 : 1) << c.name;
  }
}
}  // namespace
