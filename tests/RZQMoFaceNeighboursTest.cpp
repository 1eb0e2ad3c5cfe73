// The neighbours of faces and face sets, the edges between faces, the face
// sets of a body's shells and the edge-connected group of a face, on real
// solids: a box, a rounded box, two disjoint boxes, a cylinder, a sheet and
// a sheet of ten thousand faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pln.hxx>

#include "RZQMoFace.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"
#include "VGTShell.h"
#include "VGTSurface.h"
#include "VGTSysSimpleHashTable.h"
#include "VGTVertex.h"

namespace
{
// Keeps a body together with the factory it was built in. Members are initialised in declaration
// order, so factory must stay above body, whose initialiser uses it. Tests that need a further
// body beside the first one build it in the same factory.
struct Solid
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTBody* body;
  explicit Solid(const TopoDS_Shape& s) : body(VGTMakeBodyFromShape(factory, s)) {}
};

// The cast is unchecked, so the cell must be a face; callers take theirs from the cells of
// dimension 2 or from face lists. The box centre serves as a face's name: on the 10 x 20 x 30 box
// the top is (5, 10, 30) and the side x = 0 is (0, 10, 15).
VGTMathPoint CentreOf(VGTCell* cell)
{
  VGTMathBox box;
  static_cast<VGTFace*>(cell)->GetBoundingBox(box);
  return box.GetCenter();
}

// The body's face whose box centre is the point.
VGTFace* FaceAt(VGTBody* body, double x, double y, double z)
{
  // The first match wins, so a point names a face only where no two box centres coincide. Without
  // a match the result is null, which a caller may already have appended to a list; hence the
  // tests that assert on the list's entry before using it.
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
    if (CentreOf(cell).DistanceTo(VGTMathPoint(x, y, z)) < 1e-6)
      return static_cast<VGTFace*>(cell);
  return nullptr;
}

// The box centres of the faces, as text sorted: an order-free picture.
std::multiset<std::string> Centres(const std::vector<VGTCell*>& faces)
{
  // A multiset rather than a set: a face listed twice stays twice and makes the comparison with
  // the expected centres fail.
  std::multiset<std::string> out;
  for (VGTCell* face : faces)
  {
    const VGTMathPoint c = CentreOf(face);
    char text[96];
    // Adding 0.0 turns a negative zero into a positive one; otherwise %g would print "-0" and the
    // text would differ from the expected "0". The six significant digits of %g hide rounding
    // noise on coordinates such as 15, but not around zero, where 1e-12 is printed as it is.
    std::snprintf(text, sizeof text, "(%g %g %g)", c.GetX() + 0.0, c.GetY() + 0.0, c.GetZ() + 0.0);
    out.insert(text);
  }
  return out;
}

// Copies a face or cell list into a plain vector in the list's own order, so comparing two results
// checks identity and order, whereas Centres ignores order.
template <class List>
std::vector<VGTCell*> CellsOf(const List& list)
{
  return std::vector<VGTCell*>(list.begin(), list.end());
}

bool IsCylindrical(VGTCell* face)
{
  return static_cast<VGTFace*>(face)->GetSurface()->IsATypeOf(VGTCylinderType);
}

// Tables are read from index 0, unlike the lists in these tests, which start at 1. The entries
// come back untyped, so the caller must know that the table holds faces and not, say, further
// tables.
std::vector<VGTFace*> FacesOfTable(const VGTSysSimpleHashTable& set)
{
  std::vector<VGTFace*> faces;
  for (int i = 0; i < set.Size(); ++i)
    faces.push_back(static_cast<VGTFace*>(set.Get(i)));
  return faces;
}

// Deletes the face set tables that a table of tables holds.
void DeleteFaceSets(VGTSysSimpleHashTable& sets)
{
  // The inner tables are deleted before the outer one is emptied, since its entries are the
  // pointers used to reach them. The inner tables must therefore come from new and must not be
  // used afterwards. The outer table itself stays usable.
  for (int i = 0; i < sets.Size(); ++i)
    delete static_cast<VGTSysSimpleHashTable*>(sets.Get(i));
  sets.RemoveAll();
}

// A flat sheet of n x n unit squares in z = 0 that share their edges: one
// shell of n * n faces, each face edge-connected to its four neighbours.
TopoDS_Shape GridSheet(int n)
{
  // Vertices are stored row by row, n + 1 to a row, so (i, j) is at j * (n + 1) + i. For n = 2 the
  // point (1, 2) is entry 7 of 9.
  std::vector<TopoDS_Vertex> vertices;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i)
      vertices.push_back(BRepBuilderAPI_MakeVertex(gp_Pnt(i, j, 0)).Vertex());
  const auto at = [&](int i, int j) { return vertices[static_cast<std::size_t>(j * (n + 1) + i)]; };
  // The two edge lists have different row lengths: alongX has n + 1 rows of n edges, alongY n rows
  // of n + 1. Each edge is made once and taken from here by the squares on both sides; edges made
  // per square would coincide in space but leave the faces unconnected.
  std::vector<TopoDS_Edge> alongX, alongY;  // alongX(i, j) from (i, j) to (i + 1, j)
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i < n; ++i)
      alongX.push_back(BRepBuilderAPI_MakeEdge(at(i, j), at(i + 1, j)).Edge());
  for (int j = 0; j < n; ++j)
    for (int i = 0; i <= n; ++i)
      alongY.push_back(BRepBuilderAPI_MakeEdge(at(i, j), at(i, j + 1)).Edge());
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
    {
      // For n = 2 the square (1, 0) takes alongX[1] as south, alongX[3] as north, alongY[1] as
      // west and alongY[2] as east. Its east edge lies on the rim of the sheet, while its west
      // edge is also the east edge of square (0, 0).
      const TopoDS_Edge& south = alongX[static_cast<std::size_t>(j * n + i)];
      const TopoDS_Edge& north = alongX[static_cast<std::size_t>((j + 1) * n + i)];
      const TopoDS_Edge& west = alongY[static_cast<std::size_t>(j * (n + 1) + i)];
      const TopoDS_Edge& east = alongY[static_cast<std::size_t>(j * (n + 1) + i + 1)];
      // North and west are stored running towards +x and +y, so they are reversed to close the
      // circuit (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1). All squares turn the same way, so
      // two neighbours run their shared edge in opposite directions, as a consistently oriented
      // shell requires.
      BRepBuilderAPI_MakeWire wire(south, east, TopoDS::Edge(north.Reversed()), TopoDS::Edge(west.Reversed()));
      builder.Add(shell, BRepBuilderAPI_MakeFace(gp_Pln(), wire.Wire(), true).Face());
    }
  return shell;
}
}  // namespace

// On a plain box all edges are sharp, so the smooth queries must find nothing where the plain one
// finds the four sides.
TEST(RZQMoFaceNeighbours, BoxTopFaceHasFourNeighboursAndNoSmoothOne)
{
  Solid box(RZQTestBox());
  VGTListPtrVGTFace top;
  top.Append(FaceAt(box.body, 5, 10, 30));
  ASSERT_NE(top[1], nullptr);
  VGTListPtrVGTFace around;
  EXPECT_EQ(RZQMoFace::GetNeighbors(box.body, top, around), 4);
  EXPECT_EQ(Centres(CellsOf(around)),
            (std::multiset<std::string>{"(0 10 15)", "(10 10 15)", "(5 0 15)", "(5 20 15)"}));
  // The list still holds the four sides from the call above, so the size of 0 also shows that the
  // smooth query empties it first.
  EXPECT_EQ(RZQMoFace::GetSmoothNeighbors(box.config, box.body, top, around), 0);
  EXPECT_EQ(around.Size(), 0);
  VGTListPtrVGTEdge smooth;
  RZQMoFace::GetSmoothEdges(box.config, box.body, top[1], smooth);
  EXPECT_EQ(smooth.Size(), 0);
}

// The flat side x = 0 of the rounded box meets the two rounds beside it along
// tangent lines and the top and bottom along sharp edges.
TEST(RZQMoFaceNeighbours, RoundedBoxSideHasTheTwoRoundsAsSmoothNeighbours)
{
  // The rounds shorten the side at both ends by the same amount, so its box centre is still (0,
  // 10, 15), as on the plain box.
  Solid rounded(RZQTestRoundedBox());
  VGTListPtrVGTFace side;
  side.Append(FaceAt(rounded.body, 0, 10, 15));
  ASSERT_NE(side[1], nullptr);
  VGTListPtrVGTFace around;
  EXPECT_EQ(RZQMoFace::GetNeighbors(rounded.body, side, around), 4);
  // Asserted rather than expected, because the loop below would pass without checking anything if
  // the list were empty.
  ASSERT_EQ(RZQMoFace::GetSmoothNeighbors(rounded.config, rounded.body, side, around), 2);
  for (VGTFace* face : around)
    EXPECT_TRUE(IsCylindrical(face));
  VGTListPtrVGTEdge smooth;
  RZQMoFace::GetSmoothEdges(rounded.config, rounded.body, side[1], smooth);
  ASSERT_EQ(smooth.Size(), 2);
  for (VGTEdge* edge : smooth)
    EXPECT_NEAR(edge->GetLength(), 30.0, 1e-6) << "the vertical tangent lines";
}

// A face that meets the set across a smooth edge and across a sharp one is
// no smooth neighbour: the side y = 0 with its round at x = 0 against the
// face x = 0, which meets that round smoothly and the top sharply, and the
// top, which meets the round sharply.
TEST(RZQMoFaceNeighbours, AFaceAlsoAcrossASharpEdgeIsNoSmoothNeighbour)
{
  // The set is the side x = 0 and the top. Both rounds beside that side meet it along a tangent
  // line, but each also meets the top along an arc, and that one sharp contact is enough to rule
  // them out.
  Solid rounded(RZQTestRoundedBox());
  VGTListPtrVGTFace set;
  set.Append(FaceAt(rounded.body, 0, 10, 15));
  set.Append(FaceAt(rounded.body, 5, 10, 30));
  ASSERT_NE(set[2], nullptr);
  VGTListPtrVGTFace around;
  EXPECT_EQ(RZQMoFace::GetSmoothNeighbors(rounded.config, rounded.body, set, around), 0)
    << "each round touches the top along a sharp arc";
  // The rounded box has ten faces: six flat ones and four rounds. Without the two in the set,
  // eight remain, and each touches the side or the top.
  EXPECT_EQ(RZQMoFace::GetNeighbors(rounded.body, set, around), 8) << "4 rounds, 3 other sides, the bottom";
}

// Top and west have four edges each and share one, so the set's boundary has 4 + 4 - 2 = 6 edges.
// The different forms of the neighbour query are compared on this one set.
TEST(RZQMoFaceNeighbours, TwoFacesSharingAnEdge)
{
  Solid box(RZQTestBox());
  VGTFace* top = FaceAt(box.body, 5, 10, 30);
  VGTFace* west = FaceAt(box.body, 0, 10, 15);
  VGTFace* south = FaceAt(box.body, 5, 0, 15);
  VGTFace* bottom = FaceAt(box.body, 5, 10, 0);
  VGTListPtrVGTFace set;
  set.Append(top);
  set.Append(west);
  VGTListPtrVGTEdge boundary;
  RZQMoFace::GetBoundaryEdges(set, boundary);
  EXPECT_EQ(boundary.Size(), 6);
  // Locate answers 0 for an entry that is not in the list, which cannot be mistaken for a position
  // because positions start at 1.
  EXPECT_EQ(boundary.Locate(RZQMoFace::GetBorderedEdges(top, west)[1]), 0) << "the shared edge is not on it";
  VGTListPtrVGTFace around;
  EXPECT_EQ(RZQMoFace::GetNeighbors(box.body, set, around), 4) << "every neighbour once";
  // The face-list form lists a neighbour once per boundary edge: the sides
  // y = 0 and y = 20 touch both faces, the side x = 10 and the bottom one.
  VGTListPtrVGTFace perEdge;
  perEdge.Append(top);  // kept: the form appends
  RZQMoFace::GetAllNeighbors(box.body, set, perEdge);
  // The top put in beforehand plus one entry for each of the six boundary edges: y = 0 twice, y =
  // 20 twice, x = 10 once and the bottom once.
  EXPECT_EQ(perEdge.Size(), 7);
  EXPECT_EQ(std::count(perEdge.begin(), perEdge.end(), south), 2);
  EXPECT_EQ(std::count(perEdge.begin(), perEdge.end(), bottom), 1);

  VGTListPtrVGTCell cells, cellNeighbours;
  cells.Append(top);
  cells.Append(west);
  cellNeighbours.Append(top);  // emptied first
  EXPECT_TRUE(RZQMoFace::GetAllNeighbors(cells, box.body, cellNeighbours));
  // The cell form must agree with GetNeighbors, so it lists each neighbour once, unlike the
  // per-edge form above.
  EXPECT_EQ(Centres(CellsOf(cellNeighbours)), Centres(CellsOf(around)));

  EXPECT_TRUE(RZQMoFace::AreNeighbors(box.body, top, west));
  EXPECT_FALSE(RZQMoFace::AreNeighbors(box.body, top, bottom));
  EXPECT_TRUE(RZQMoFace::AreNeighbors(box.body, top, top)) << "a face given twice is its own neighbour";
  EXPECT_FALSE(RZQMoFace::AreNeighbors(nullptr, top, west));

  const VGTListPtrVGTEdge shared = RZQMoFace::GetBorderedEdges(top, west);
  ASSERT_EQ(shared.Size(), 1);
  // The shared edge runs along y at x = 0, z = 30, hence the box's depth of 20.
  EXPECT_NEAR(shared[1]->GetLength(), 20.0, 1e-9);
  EXPECT_EQ(RZQMoFace::GetBorderedEdges(top, bottom).Size(), 0);
  EXPECT_EQ(RZQMoFace::GetBorderedEdges(nullptr, bottom).Size(), 0);
}

// Covers the special answers of the cell form. A sheet's only face has no neighbour, yet the call
// succeeds and hands back the input instead of an empty list.
TEST(RZQMoFaceNeighbours, CellFormAnswersForOneFaceBodiesAndRefusesForeignCells)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* sheet = VGTMakeBodyFromShape(factory, BRepBuilderAPI_MakeFace(gp_Pln(), 0, 4, 0, 4).Face());
  VGTListPtrVGTCell sheetFace, out;
  sheetFace.Append(RZQTestCellsOf(sheet, 2).front());
  EXPECT_TRUE(RZQMoFace::GetAllNeighbors(sheetFace, sheet, out));
  EXPECT_EQ(CellsOf(out), CellsOf(sheetFace)) << "a body of one face answers the input";
  EXPECT_FALSE(RZQMoFace::GetAllNeighbors(sheetFace, box, out)) << "a face of another body";
  VGTListPtrVGTCell none;
  // An empty input succeeds even with a null body; the same null body is refused once there is a
  // face to look up.
  EXPECT_TRUE(RZQMoFace::GetAllNeighbors(none, nullptr, out));
  EXPECT_FALSE(RZQMoFace::GetAllNeighbors(sheetFace, nullptr, out));
}

// The other face exists only where an edge has exactly two different faces. The cases cover both
// directions across a shared edge, a null edge, an edge with one face and a seam.
TEST(RZQMoFaceNeighbours, ManifoldNeighbourIsTheOtherFaceOfATwoFaceEdge)
{
  Solid box(RZQTestBox());
  VGTFace* top = FaceAt(box.body, 5, 10, 30);
  VGTFace* west = FaceAt(box.body, 0, 10, 15);
  VGTEdge* shared = RZQMoFace::GetBorderedEdges(top, west)[1];
  EXPECT_EQ(RZQMoFace::GetManifoldFaceNeighbor(shared, top, box.body), west);
  EXPECT_EQ(RZQMoFace::GetManifoldFaceNeighbor(shared, west, box.body), top);
  EXPECT_EQ(RZQMoFace::GetManifoldFaceNeighbor(nullptr, west, box.body), nullptr);

  VGTBody* sheet = VGTMakeBodyFromShape(box.factory, BRepBuilderAPI_MakeFace(gp_Pln(), 0, 4, 0, 4).Face());
  VGTEdge* free = RZQTestEdgesOf(sheet).front();
  EXPECT_EQ(RZQMoFace::GetManifoldFaceNeighbor(free, static_cast<VGTFace*>(RZQTestCellsOf(sheet, 2).front()), sheet),
            nullptr)
    << "an edge with one face";

  VGTBody* cylinder = VGTMakeBodyFromShape(box.factory, RZQTestCylinder());
  for (VGTEdge* edge : RZQTestEdgesOf(cylinder))
  {
    VGTListPtrVGTFace faces;
    cylinder->GetEdgeFaces(edge, faces);
    // A seam is where the cylindrical face closes on itself, so the edge lists that face twice.
    // Comparing the two entries picks it out from the rim circles, whose two faces are the round
    // side and a cap.
    if (faces.Size() == 2 && faces[1] == faces[2])
    {
      EXPECT_EQ(RZQMoFace::GetManifoldFaceNeighbor(edge, faces[1], cylinder), nullptr) << "a seam";
    }
  }
}

TEST(RZQMoFaceNeighbours, FacesOfEachKindOfCell)
{
  Solid box(RZQTestBox());
  VGTFace* top = FaceAt(box.body, 5, 10, 30);
  VGTVertex* corner = RZQTestVertexAt(box.body, VGTMathPoint(0, 0, 30));
  VGTEdge* shared = RZQMoFace::GetBorderedEdges(top, FaceAt(box.body, 0, 10, 15))[1];
  // The added count is what the call appends, not the list's final size. A volume and a null cell
  // both add nothing and differ only in the status.
  struct Case
  {
    const char* name;
    VGTCell* cell;
    long status;
    int added;
  };
  const std::vector<Case> cases = {
    {"a face is itself", top, 0, 1},
    {"an edge bounds two", shared, 0, 2},
    {"three faces meet at a corner", corner, 0, 3},
    {"a volume adds nothing", RZQTestCellsOf(box.body, 3).front(), 0, 0},
    {"null", nullptr, static_cast<long>(E_FAIL), 0},
  };
  for (const Case& c : cases)
  {
    VGTListPtrVGTFace faces;
    // With one entry already present, a call that emptied the list would give the added count
    // alone and miss the expected 1 + added.
    faces.Append(nullptr);  // appended to
    EXPECT_EQ(RZQMoFace::GetFacesOfCell(c.cell, box.body, faces), c.status) << c.name;
    EXPECT_EQ(faces.Size(), 1 + c.added) << c.name;
  }
}

// The two tables run in parallel: set i holds the faces of shell i. The caller owns the inner
// tables and has to delete them.
TEST(RZQMoFaceSets, TwoDisjointBoxesGiveTwoSetsOfSix)
{
  Solid two(RZQTestCompound({RZQTestBox(), BRepPrimAPI_MakeBox(gp_Pnt(50, 0, 0), 4, 4, 4).Shape()}));
  VGTSysSimpleHashTable sets, shells;
  RZQMoFace::SeperateIntoFaceSets(two.body, sets, shells);
  ASSERT_EQ(sets.Size(), 2);
  ASSERT_EQ(shells.Size(), 2);
  double firstArea = 0.0, secondArea = 0.0;
  for (int i = 0; i < 2; ++i)
  {
    auto* shell = static_cast<VGTShell*>(shells.Get(i));
    const std::vector<VGTFace*> faces = FacesOfTable(*static_cast<VGTSysSimpleHashTable*>(sets.Get(i)));
    ASSERT_EQ(faces.size(), 6u);
    for (VGTFace* face : faces)
    {
      // An orientation of 0 means that the face is not in the shell, so this ties each set to the
      // shell at the same index.
      EXPECT_NE(shell->GetOrientation(face), 0) << "each set is its shell's";
      (i == 0 ? firstArea : secondArea) += RZQTestProperties(face, 2).Mass();
    }
  }
  // The large box is 10 x 20 x 30, giving 2 * (200 + 300 + 600) = 2200; the small cube has six
  // faces of 4 x 4, giving 96. The different areas also show that the sets come in the compound's
  // order.
  EXPECT_NEAR(firstArea, 2 * (200 + 300 + 600), 1e-6);
  EXPECT_NEAR(secondArea, 6 * 16, 1e-6);
  DeleteFaceSets(sets);

  // A sheet: its shell domain is one set.
  VGTBody* sheet = VGTMakeBodyFromShape(two.factory, BRepBuilderAPI_MakeFace(gp_Pln(), 0, 4, 0, 4).Face());
  VGTSysSimpleHashTable sheetSets, sheetShells;
  RZQMoFace::SeperateIntoFaceSets(sheet, sheetSets, sheetShells);
  ASSERT_EQ(sheetSets.Size(), 1);
  EXPECT_EQ(static_cast<VGTSysSimpleHashTable*>(sheetSets.Get(0))->Size(), 1);
  DeleteFaceSets(sheetSets);
  RZQMoFace::SeperateIntoFaceSets(nullptr, sheetSets, sheetShells);
  EXPECT_EQ(sheetSets.Size(), 0);
}

// Each call takes one connected group out of the work list, so calling it until the list is empty
// splits the list into its groups.
TEST(RZQMoFaceSets, ConnectedGroupsComeOutOneBoxAtATime)
{
  Solid two(RZQTestCompound({RZQTestBox(), BRepPrimAPI_MakeBox(gp_Pnt(50, 0, 0), 4, 4, 4).Shape()}));
  const std::vector<VGTCell*> all = RZQTestCellsOf(two.body, 2);
  ASSERT_EQ(all.size(), 12u);
  // Interleaved: a face of the small box, then one of the large, ...
  VGTListPtrVGTFace work;
  // Entries 0 to 5 of all are the large box's faces and 6 to 11 the small one's. Alternating them
  // means that a group taken simply from the front of the list would mix the boxes.
  for (std::size_t i = 0; i < 6; ++i)
  {
    work.Append(static_cast<VGTFace*>(all[6 + i]));
    work.Append(static_cast<VGTFace*>(all[i]));
  }
  VGTListPtrVGTFace group;
  VGTRawCollint orientations;
  RZQMoFace::ExtractOneConnectedFaceGroup(two.body, work, group, orientations);
  ASSERT_EQ(group.Size(), 6);
  ASSERT_EQ(orientations.Size(), 6);
  EXPECT_EQ(group[1], all[6]) << "the list's first face starts the group";
  VGTShell* small = RZQMoFace::GetShell(group[1], two.body);
  for (int i = 1; i <= 6; ++i)
  {
    // Orientations run parallel to the group, entry i being the orientation of face i in its
    // shell.
    EXPECT_EQ(orientations[i], small->GetOrientation(group[i]));
    EXPECT_EQ(std::find(all.begin() + 6, all.end(), group[i]) != all.end(), true) << "a face of the small box";
  }
  ASSERT_EQ(work.Size(), 6);
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(work[i], all[static_cast<std::size_t>(i - 1)]) << "the rest keeps its order";
  // Group still holds the small box's six faces here; a size of 6 rather than 12 shows that the
  // call replaces the old content.
  RZQMoFace::ExtractOneConnectedFaceGroup(two.body, work, group, orientations);
  EXPECT_EQ(group.Size(), 6);
  EXPECT_EQ(work.Size(), 0);

  // A first face without a shell in the body is consumed and gives nothing.
  Solid other(RZQTestBox());
  // The foreign face is removed although it yields no group, so repeated calls still shorten the
  // list and come to an end. The face behind it stays for the next call.
  VGTListPtrVGTFace foreign;
  foreign.Append(static_cast<VGTFace*>(RZQTestCellsOf(other.body, 2).front()));
  foreign.Append(static_cast<VGTFace*>(all[0]));
  RZQMoFace::ExtractOneConnectedFaceGroup(two.body, foreign, group, orientations);
  EXPECT_EQ(group.Size(), 0);
  EXPECT_EQ(orientations.Size(), 0);
  EXPECT_EQ(foreign.Size(), 1);
  EXPECT_EQ(foreign[1], all[0]);
}

TEST(RZQMoFaceSets, NeighboursOfEachSet)
{
  Solid box(RZQTestBox());
  // The inner tables come from new because DeleteFaceSets deletes them at the end.
  auto* top = new VGTSysSimpleHashTable();
  top->Insert(FaceAt(box.body, 5, 10, 30));
  auto* empty = new VGTSysSimpleHashTable();
  auto* sides = new VGTSysSimpleHashTable();
  for (VGTCell* face : RZQTestCellsOf(box.body, 2))
    if (std::abs(CentreOf(face).GetZ() - 15) < 1e-9)
      sides->Insert(face);
  VGTSysSimpleHashTable in, out;
  in.Insert(top);
  in.Insert(empty);
  in.Insert(sides);
  RZQMoFace::GetNeighborsForEachShell(box.body, in, out);
  ASSERT_EQ(out.Size(), 2) << "the empty set adds nothing";
  const std::vector<VGTFace*> ring = FacesOfTable(*static_cast<VGTSysSimpleHashTable*>(out.Get(0)));
  EXPECT_EQ(Centres(std::vector<VGTCell*>(ring.begin(), ring.end())),
            (std::multiset<std::string>{"(0 10 15)", "(10 10 15)", "(5 0 15)", "(5 20 15)"}));
  // Since the empty set is skipped, the results do not keep the input's indices: the neighbours of
  // in's entry 2 are out's entry 1. The sides adjoin one another as well, but only faces outside
  // the set count, which leaves the top and bottom.
  const std::vector<VGTFace*> caps = FacesOfTable(*static_cast<VGTSysSimpleHashTable*>(out.Get(1)));
  EXPECT_EQ(Centres(std::vector<VGTCell*>(caps.begin(), caps.end())),
            (std::multiset<std::string>{"(5 10 0)", "(5 10 30)"}));
  DeleteFaceSets(in);
  DeleteFaceSets(out);
}

// Ten thousand faces in one shell: every walk runs on explicit containers.
TEST(RZQMoFaceSets, TenThousandConnectedFacesAreWalkedWhole)
{
  // 100 x 100 squares. A walk that recursed from face to face could go thousands of calls deep
  // here.
  Solid grid(GridSheet(100));
  const std::vector<VGTCell*> all = RZQTestCellsOf(grid.body, 2);
  ASSERT_EQ(all.size(), 10000u);
  VGTListPtrVGTFace work;
  // The list is filled backwards, so the walk starts from the body's last face and still has to
  // reach all the others.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    work.Append(static_cast<VGTFace*>(*it));
  VGTListPtrVGTFace group;
  VGTRawCollint orientations;
  RZQMoFace::ExtractOneConnectedFaceGroup(grid.body, work, group, orientations);
  EXPECT_EQ(group.Size(), 10000);
  EXPECT_EQ(orientations.Size(), 10000);
  EXPECT_EQ(work.Size(), 0);

  VGTSysSimpleHashTable sets, shells;
  RZQMoFace::SeperateIntoFaceSets(grid.body, sets, shells);
  ASSERT_EQ(sets.Size(), 1);
  EXPECT_EQ(static_cast<VGTSysSimpleHashTable*>(sets.Get(0))->Size(), 10000);
  DeleteFaceSets(sets);

  // All faces but the corner one: its two inner edges are the boundary.
  VGTListPtrVGTFace most;
  // This leaves 9999 faces. The rim edges of the sheet have no second face and give no neighbour,
  // and the corner square, though met across two edges, is counted once.
  for (VGTCell* face : all)
    if (CentreOf(face).DistanceTo(VGTMathPoint(0.5, 0.5, 0)) > 1e-9)
      most.Append(static_cast<VGTFace*>(face));
  VGTListPtrVGTFace around;
  ASSERT_EQ(RZQMoFace::GetNeighbors(grid.body, most, around), 1);
  EXPECT_EQ(Centres(CellsOf(around)), (std::multiset<std::string>{"(0.5 0.5 0)"}));
}
