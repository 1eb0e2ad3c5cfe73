// The modeler's topology read from real OCCT solids: stable identity of
// cells, domains and bodies, the body's order and adjacency, orientations,
// loops, the domains of shapes, faces carried through a boolean, the
// convexity of edges, kinds, validity and lifetime.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Solid.hxx>

#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTEdgeCurveIterator.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTLine.h"
#include "VGTLoop.h"
#include "VGTLump.h"
#include "VGTMetaClass.h"
#include "VGTOCCTBridge.h"
#include "VGTPCurve.h"
#include "VGTPlane.h"
#include "VGTPoint.h"
#include "VGTShapeEntryCheck.hxx"
#include "VGTShell.h"
#include "VGTSurLimits.h"
#include "VGTSurface.h"
#include "VGTTopologyImpl.hxx"
#include "VGTVertex.h"
#include "VGTVertexDomain.h"
#include "VGTVolume.h"
#include "VGTWire.h"

namespace
{
// Copies a modeler list, whose indices run from 1 to Size(), into a vector indexed from 0: list[1]
// becomes items[0]. The vector gives the tests range loops and whole-list comparison with ==. The
// pointers are copied and nothing is taken over, so the objects still depend on their factory.
template <class T>
std::vector<T*> ToVector(const VGTListPtr<T>& list)
{
  std::vector<T*> items;
  for (int i = 1; i <= list.Size(); ++i)
    items.push_back(list[i]);
  return items;
}

// Turns OCCT's orientation into the modeler's sign: FORWARD is 1 and REVERSED is -1. INTERNAL and
// EXTERNAL bound no side and give 0, the value the modeler also answers for a cell that is absent
// or occurs both ways.
short SignOf(TopAbs_Orientation orientation)
{
  return orientation == TopAbs_FORWARD ? 1 : (orientation == TopAbs_REVERSED ? -1 : 0);
}

// Indexed by cell dimension, so sKinds[2] is TopAbs_FACE. The order of the entries must follow the
// dimensions 0 to 3, because ExpectOcctOrder uses the loop counter as the index.
const TopAbs_ShapeEnum sKinds[4] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE, TopAbs_SOLID};

// The cells of each dimension stand for OCCT's sub-shapes in OCCT's own
// order of the body's shape (degenerated edges left out).
void ExpectOcctOrder(const VGTBody* body)
{
  // The cast drops const for the call alone; the body is read and not changed here.
  const TopoDS_Shape shape = VGTShapeOf(const_cast<VGTBody*>(body));
  for (int dimension = 0; dimension <= 3; ++dimension)
  {
    // A failure inside this helper would otherwise show the same source line for all four
    // dimensions; the trace adds which one was being compared.
    SCOPED_TRACE(dimension);
    TopTools_IndexedMapOfShape occt;
    // The map holds a sub-shape once, whatever its orientation, numbered from 1 in the order of
    // discovery. A cylinder's seam, met twice in its face's wire, therefore counts as one edge,
    // just as it is one cell.
    TopExp::MapShapes(shape, sKinds[dimension], occt);
    std::vector<TopoDS_Shape> expected;
    // The dimension test must come first: TopoDS::Edge is meant for edges, and the short circuit
    // keeps vertices, faces and solids away from it. For a sphere the map holds three edges, and
    // the two at the poles are dropped here, which leaves one expected cell.
    for (int i = 1; i <= occt.Extent(); ++i)
      if (dimension != 1 || !BRep_Tool::Degenerated(TopoDS::Edge(occt(i))))
        expected.push_back(occt(i));
    const std::vector<VGTCell*> cells = RZQTestCellsOf(body, dimension);
    // Stops the helper when the counts differ, since the loop below indexes expected with
    // positions taken from cells. It leaves this function only; the calling test goes on.
    ASSERT_EQ(cells.size(), expected.size());
    // IsSame ignores orientation, so this compares which sub-shape a cell stands for and its place
    // in the list. Signs are checked in the tests that ask for them.
    for (std::size_t i = 0; i < cells.size(); ++i)
      EXPECT_TRUE(VGTShapeOf(cells[i]).IsSame(expected[i])) << i;
  }
}

// The first face of the body (its order) that holds the edge, with the
// orientation OCCT gives the face in its shell.
struct SolidCase
{
  const char* name;
  // A function instead of a finished shape, so a case's solid is built when its turn in the loop
  // comes and two cases share no OCCT data.
  TopoDS_Shape (*make)();
};
}  // namespace

TEST(VGTTopologyTest, BoxHasSixFacesTwelveEdgesEightVerticesInOcctsOrder)
{
  // The factory holds the objects read into it, so it has to outlive the use of the body and its
  // cells. After it goes they answer as null, as HandlesOutliveTheirFactory checks.
  RZQTestFactory factory;
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestBox());
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->IsCompleted());
  EXPECT_EQ(RZQTestCellsOf(body, 3).size(), 1u);
  EXPECT_EQ(RZQTestCellsOf(body, 2).size(), 6u);
  EXPECT_EQ(RZQTestCellsOf(body, 1).size(), 12u);
  EXPECT_EQ(RZQTestCellsOf(body, 0).size(), 8u);
  // Dimensions outside 0 to 3 are no error: the list of cells is just empty.
  EXPECT_TRUE(RZQTestCellsOf(body, 4).empty());
  EXPECT_TRUE(RZQTestCellsOf(body, -1).empty());
  ExpectOcctOrder(body);
}

TEST(VGTTopologyTest, EveryCellIsOneObjectHoweverItIsReached)
{
  RZQTestFactory factory;
  const TopoDS_Shape box = RZQTestBox();
  VGTBody* body = VGTMakeBodyFromShape(factory, box);
  const std::vector<VGTCell*> faces = RZQTestCellsOf(body, 2);
  const std::vector<VGTCell*> edges = RZQTestCellsOf(body, 1);
  const std::vector<VGTCell*> vertices = RZQTestCellsOf(body, 0);
  // A set drops repeated pointers, so sizes of 6, 12 and 8 prove that no object stands in a list
  // twice. The sets then serve as the reference: a cell reached by another path must be found in
  // them by address, not merely by equal geometry.
  const std::set<VGTCell*> faceSet(faces.begin(), faces.end());
  const std::set<VGTCell*> edgeSet(edges.begin(), edges.end());
  const std::set<VGTCell*> vertexSet(vertices.begin(), vertices.end());
  EXPECT_EQ(faceSet.size(), 6u);
  EXPECT_EQ(edgeSet.size(), 12u);
  EXPECT_EQ(vertexSet.size(), 8u);

  // From the edges' faces, the edges' vertices and the vertices' edges.
  for (VGTCell* cell : edges)
  {
    auto* edge = static_cast<VGTEdge*>(cell);
    VGTListPtrVGTFace around;
    body->GetEdgeFaces(edge, around);
    // The box is closed, so an edge lies between exactly two faces. With an assertion here, a
    // wrong count ends the test before the faces are looked up.
    ASSERT_EQ(around.Size(), 2);
    for (VGTFace* face : ToVector(around))
      EXPECT_EQ(faceSet.count(face), 1u);
    VGTVertex *start = nullptr, *end = nullptr;
    edge->GetVertices(start, end);
    EXPECT_EQ(vertexSet.count(start), 1u);
    EXPECT_EQ(vertexSet.count(end), 1u);
    EXPECT_NE(start, end);
  }
  for (VGTCell* cell : vertices)
  {
    VGTListPtrVGTEdge at;
    body->GetVertexEdges(static_cast<VGTVertex*>(cell), at);
    // Twelve edges have 24 ends, shared among eight corners, which makes three edges at a corner.
    ASSERT_EQ(at.Size(), 3);
    for (VGTEdge* edge : ToVector(at))
      EXPECT_EQ(edgeSet.count(edge), 1u);
  }
  // From the faces' loops and the shell's faces.
  std::set<VGTCell*> fromLoops;
  for (VGTCell* face : faces)
  {
    ASSERT_EQ(face->GetNbDomains(), 1);
    VGTDomain* loop = face->GetDomain(1);
    ASSERT_EQ(loop->GetNbCells(), 4);
    // Six loops of four edges insert 24 pointers. An edge is shared by two loops, so the set must
    // shrink to the 12 edges of the body; a separate edge object per face would leave 24.
    for (int i = 1; i <= 4; ++i)
      fromLoops.insert(loop->GetCell(i));
    EXPECT_EQ(face->GetDomain(1), loop);
  }
  EXPECT_EQ(fromLoops, edgeSet);
  VGTShell* shell = body->GetFaceShell(static_cast<VGTFace*>(faces[0]));
  ASSERT_NE(shell, nullptr);
  VGTListPtrVGTCell shellFaces;
  shell->GetAllCells(shellFaces, 2);
  // Vectors are compared, so the shell has to list the same face objects and also in the body's
  // order.
  EXPECT_EQ(ToVector(shellFaces), faces);

  // The same shape gives the same body; a compound holding it and a body of
  // one of its faces give other bodies on the same cells.
  EXPECT_EQ(VGTMakeBodyFromShape(factory, box), body);
  // VGTShapeOf gives a compound for a body, not the solid that was passed in. Handing that
  // compound back must still lead to the same body and not wrap it once more.
  EXPECT_EQ(VGTMakeBodyFromShape(factory, VGTShapeOf(body)), body);
  VGTBody* holder = VGTMakeBodyFromShape(factory, RZQTestCompound({box}));
  ASSERT_NE(holder, body);
  EXPECT_EQ(RZQTestCellsOf(holder, 2), faces);
  EXPECT_EQ(RZQTestCellsOf(holder, 1), edges);
  // The two bodies share more than cells: the lump, a domain, is one object under both. This is
  // why removing one body must not take its domains while the other lives.
  EXPECT_EQ(holder->GetDomain(1), body->GetDomain(1));
  VGTBody* sheet = VGTMakeBodyFromShape(factory, VGTShapeOf(faces[3]));
  ASSERT_EQ(RZQTestCellsOf(sheet, 2).size(), 1u);
  EXPECT_EQ(RZQTestCellsOf(sheet, 2)[0], faces[3]);
  VGTListPtrVGTCell sheetEdges;
  faces[3]->GetAllCells(sheetEdges, 1);
  // The same edges; the body lists them in OCCT's order, the face in its
  // loop's.
  const std::vector<VGTCell*> ownEdges = RZQTestCellsOf(sheet, 1), loopEdges = ToVector(sheetEdges);
  // Compared as sets because the two lists come in different orders. Equal sets still demand the
  // same edge objects.
  EXPECT_EQ(std::set<VGTCell*>(ownEdges.begin(), ownEdges.end()), std::set<VGTCell*>(loopEdges.begin(), loopEdges.end()));

  // Membership.
  for (VGTCell* face : faces)
    EXPECT_EQ(sheet->Contains(face), face == faces[3]);
  EXPECT_FALSE(body->Contains(nullptr));
  // Identity holds within one factory. The same OCCT box read into a second factory gives other
  // cells, and the first body must not claim them although they stand for the same shapes.
  RZQTestFactory other;
  VGTBody* elsewhere = VGTMakeBodyFromShape(other, box);
  EXPECT_NE(RZQTestCellsOf(elsewhere, 2)[0], faces[0]);
  EXPECT_FALSE(body->Contains(RZQTestCellsOf(elsewhere, 2)[0]));
}

TEST(VGTTopologyTest, EdgeFacesVertexEdgesAndFaceShellsFollowTheBodysOrder)
{
  const SolidCase cases[] = {
    {"box", RZQTestBox},
    {"plate with boss", RZQTestPlateWithBoss},
    {"plate with hole", RZQTestPlateWithHole},
    {"cylinder", RZQTestCylinder},
  };
  for (const SolidCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A fresh factory per case keeps the cells of earlier solids out of this one.
    RZQTestFactory factory;
    VGTBody* body = VGTMakeBodyFromShape(factory, c.make());
    const TopoDS_Shape shape = VGTShapeOf(body);
    TopTools_IndexedMapOfShape faceMap, edgeMap;
    TopExp::MapShapes(shape, TopAbs_FACE, faceMap);
    TopExp::MapShapes(shape, TopAbs_EDGE, edgeMap);
    const std::vector<VGTCell*> faces = RZQTestCellsOf(body, 2);

    // Edge to faces: OCCT's ancestors, in face-map order, with the sides of
    // the edge in each face taken FORWARD.
    TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
    // This variant lists a face as often as the edge occurs in it, so a seam has its side face
    // twice. The count checks the hand-made expectation below against OCCT's own answer.
    TopExp::MapShapesAndAncestors(shape, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
    for (VGTCell* cell : RZQTestCellsOf(body, 1))
    {
      const TopoDS_Shape edge = VGTShapeOf(cell);
      std::vector<std::pair<int, short>> expected;
      // The face is turned FORWARD before its edges are explored because the explorer multiplies
      // orientations on the way down; a face reversed in its shell would otherwise flip the signs
      // of its edges. The map counts from 1 and the vector of faces from 0, so face f is stored as
      // f - 1.
      for (int f = 1; f <= faceMap.Extent(); ++f)
        for (TopExp_Explorer it(faceMap(f).Oriented(TopAbs_FORWARD), TopAbs_EDGE); it.More(); it.Next())
          if (it.Current().IsSame(edge))
            expected.emplace_back(f - 1, SignOf(it.Current().Orientation()));
      EXPECT_EQ(static_cast<int>(expected.size()), edgeFaces.FindFromKey(edge).Extent());
      VGTListPtrVGTFace around;
      // Runs parallel to the list of faces and also counts from 1: sides[i] belongs to around[i].
      // For a seam the two entries name one face with opposite signs.
      VGTRawCollVGTLONG32 sides;
      body->GetEdgeFaces(static_cast<VGTEdge*>(cell), around, &sides);
      ASSERT_EQ(around.Size(), static_cast<int>(expected.size()));
      for (int i = 1; i <= around.Size(); ++i)
      {
        EXPECT_EQ(around[i], faces[expected[i - 1].first]);
        EXPECT_EQ(sides[i], expected[i - 1].second);
      }
      // A seam has two sides on its one face, and GetSide can give just one of them: it must be
      // the first that the face's walk meets, the same as the first entry of GetEdgeFaces.
      EXPECT_EQ(static_cast<VGTEdge*>(cell)->GetSide(around[1]), expected[0].second);
    }
    // Vertex to edges, in edge-map order.
    TopTools_IndexedDataMapOfShapeListOfShape vertexEdges;
    // The unique variant is needed here: the circle of a cylinder starts and ends in the same
    // vertex and would otherwise be listed twice for it, while the body names the edge once.
    TopExp::MapShapesAndUniqueAncestors(shape, TopAbs_VERTEX, TopAbs_EDGE, vertexEdges);
    for (VGTCell* cell : RZQTestCellsOf(body, 0))
    {
      std::vector<int> expected;
      for (const TopoDS_Shape& edge : vertexEdges.FindFromKey(VGTShapeOf(cell)))
        if (!BRep_Tool::Degenerated(TopoDS::Edge(edge)))
          expected.push_back(edgeMap.FindIndex(edge));
      // OCCT lists the ancestors as it finds them, so they are sorted into edge-map order.
      // Degenerated edges still take up numbers in that map, which does no harm because only the
      // relative order counts.
      std::sort(expected.begin(), expected.end());
      VGTListPtrVGTEdge at;
      body->GetVertexEdges(static_cast<VGTVertex*>(cell), at);
      std::vector<int> found;
      // Cells are turned back into map indices so that whole lists can be compared. An edge from
      // outside the shape would give index 0, which no expected list holds.
      for (VGTEdge* edge : ToVector(at))
        found.push_back(edgeMap.FindIndex(VGTShapeOf(edge)));
      EXPECT_EQ(found, expected);
    }
    // Face to shell: the one shell, with OCCT's orientation of the face in
    // it; every domain has the orientation 1.
    short orientation = 0;
    ASSERT_EQ(body->GetNbDomains(), 1);
    ASSERT_NE(body->GetDomain(1, &orientation), nullptr);
    EXPECT_EQ(orientation, 1);
    VGTCell* volume = RZQTestCellsOf(body, 3)[0];
    ASSERT_EQ(volume->GetNbDomains(), 1);
    VGTDomain* shell = volume->GetDomain(1, &orientation);
    EXPECT_EQ(orientation, 1);
    // The explorer hands out a face with the orientation composed from the shape down, which is
    // the sign wanted. The map ignores orientation, so FindIndex still finds the face, and the
    // subtraction moves from indices starting at 1 to those starting at 0.
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next())
    {
      VGTCell* face = faces[faceMap.FindIndex(it.Current()) - 1];
      EXPECT_EQ(body->GetFaceShell(static_cast<VGTFace*>(face), &orientation), shell);
      EXPECT_EQ(orientation, SignOf(it.Current().Orientation()));
      // The sign can be asked from the body or from the shell itself; both answers have to agree
      // with OCCT.
      EXPECT_EQ(shell->GetOrientation(face), SignOf(it.Current().Orientation()));
    }
  }
}

TEST(VGTTopologyTest, LoopsRunInWireExplorerOrderOnTheFaceTakenForward)
{
  RZQTestFactory factory;
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestPlateWithHole());
  int withHole = 0;
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
  {
    auto* face = static_cast<VGTFace*>(cell);
    const TopoDS_Face shape = TopoDS::Face(VGTShapeOf(face));
    int outer = 0;
    for (int i = 1; i <= face->GetNbDomains(); ++i)
    {
      auto* loop = static_cast<VGTLoop*>(face->GetDomain(i));
      ASSERT_TRUE(loop->IsATypeOf(VGTLoopType));
      // Counts the loops whose position is 1, the outer ones. A face must end with exactly one,
      // however many inner loops it has.
      outer += face->GetLoopPosition(loop) == 1 ? 1 : 0;
      EXPECT_TRUE(loop->IsClosed());
      // The loop's edges are OCCT's walk of its wire on the face.
      std::vector<std::pair<TopoDS_Shape, short>> walk;
      // Loops are numbered in the order of the face's wires, so loop i is matched by stepping i -
      // 1 times: loop 1 takes the first wire, loop 2 the one after it.
      TopoDS_Iterator wires(shape);
      for (int w = 1; w < i; ++w)
        wires.Next();
      // The wire explorer follows edges from vertex to vertex instead of in storage order. It is
      // given the face as well, so that where several edges meet, as at a seam, the parameter
      // curves on that face decide which comes next.
      for (BRepTools_WireExplorer it(TopoDS::Wire(wires.Value()), shape); it.More(); it.Next())
        if (!BRep_Tool::Degenerated(it.Current()))
          walk.emplace_back(it.Current(), SignOf(it.Current().Orientation()));
      // Both sides count uses and not distinct edges: the seam in the wall of the hole stands
      // twice in the walk and twice in the loop. Equal counts also keep walk[k - 1] below in
      // range.
      ASSERT_EQ(loop->GetNbCells(), static_cast<int>(walk.size()));
      for (int k = 1; k <= loop->GetNbCells(); ++k)
      {
        short orientation = 0;
        EXPECT_TRUE(VGTShapeOf(loop->GetCell(k, &orientation)).IsSame(walk[k - 1].first));
        EXPECT_EQ(orientation, walk[k - 1].second);
      }
    }
    EXPECT_EQ(outer, 1);
    withHole += face->GetNbDomains() == 2 ? 1 : 0;
  }
  // The top and bottom of the plate hold the hole as an inner loop.
  EXPECT_EQ(withHole, 2);
  // A null loop is in no face and gets position 0, which is neither an outer nor an inner one.
  EXPECT_EQ(static_cast<VGTFace*>(RZQTestCellsOf(body, 2)[0])->GetLoopPosition(nullptr), 0);
}

TEST(VGTTopologyTest, SeamBoundsItsFaceTwiceAndDegeneratedEdgesAreNoCells)
{
  RZQTestFactory factory;
  // Cylinder: three faces, three edges (two circles and the seam).
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  ASSERT_EQ(RZQTestCellsOf(cylinder, 2).size(), 3u);
  ASSERT_EQ(RZQTestCellsOf(cylinder, 1).size(), 3u);
  int seams = 0;
  for (VGTCell* cell : RZQTestCellsOf(cylinder, 1))
  {
    VGTListPtrVGTFace faces;
    VGTRawCollVGTLONG32 sides;
    cylinder->GetEdgeFaces(static_cast<VGTEdge*>(cell), faces, &sides);
    ASSERT_EQ(faces.Size(), 2);
    // A rim lies between the side and a cap, two different faces. Only the seam has the same face
    // object on both sides, which is how it is told apart here.
    if (faces[1] != faces[2])
      continue;
    ++seams;
    // The two sides must cancel out: the seam runs once with sign 1 and once with sign -1.
    EXPECT_EQ(sides[1] + sides[2], 0);
    // The seam runs through the side face's loop twice, both ways.
    VGTDomain* loop = faces[1]->GetDomain(1);
    int inLoop = 0;
    for (int i = 1; i <= loop->GetNbCells(); ++i)
      inLoop += loop->GetCell(i) == cell ? 1 : 0;
    EXPECT_EQ(inLoop, 2);
    // The seam occurs both ways in the loop, so no single sign would be right and the answer is 0.
    // The same value is given for a cell that is not there, so 0 alone does not prove absence.
    EXPECT_EQ(loop->GetOrientation(cell), 0);
  }
  EXPECT_EQ(seams, 1);

  // Sphere: one face, the seam, its two poles; the poles' degenerated edges
  // are not cells, so the shell is closed.
  VGTBody* sphere = VGTMakeBodyFromShape(factory, RZQTestSphere());
  EXPECT_EQ(RZQTestCellsOf(sphere, 2).size(), 1u);
  EXPECT_EQ(RZQTestCellsOf(sphere, 1).size(), 1u);
  EXPECT_EQ(RZQTestCellsOf(sphere, 0).size(), 2u);
  ExpectOcctOrder(sphere);
  VGTListPtrVGTCell loopEdges;
  RZQTestCellsOf(sphere, 2)[0]->GetDomain(1)->GetAllCells(loopEdges, 1);
  // The loop runs along the seam twice, yet GetAllCells lists the cell once: the result equals the
  // body's list of one edge.
  EXPECT_EQ(ToVector(loopEdges), RZQTestCellsOf(sphere, 1));
  EXPECT_TRUE(RZQTestCellsOf(sphere, 3)[0]->GetDomain(1)->IsClosed());
}

namespace
{
TopoDS_Shape FreeFace()
{
  // The face is taken out of a temporary box. OCCT shapes share their data through handles, so the
  // face stays whole after the box has gone.
  TopExp_Explorer it(RZQTestBox(), TopAbs_FACE);
  return it.Current();
}

TopoDS_Shape FreeEdge()
{
  return BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(5, 0, 0)).Shape();
}

TopoDS_Shape FreeVertex()
{
  return BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Shape();
}

TopoDS_Shape EmptySolid()
{
  TopoDS_Solid solid;
  // MakeSolid gives the shape its empty data. A TopoDS_Solid that is only declared is a null
  // shape, which the bridge refuses, so it could not stand for a solid without shells.
  BRep_Builder().MakeSolid(solid);
  return solid;
}

TopoDS_Shape OpenShell()
{
  TopoDS_Shell shell;
  BRep_Builder builder;
  builder.MakeShell(shell);
  // Two faces that share an edge (the box's first and third): a shell
  // that OCCT's shape check passes.
  TopExp_Explorer it(RZQTestBox(), TopAbs_FACE);
  builder.Add(shell, it.Current());
  // Two steps pass over the second face, so that the faces added are the first and the third.
  it.Next();
  it.Next();
  builder.Add(shell, it.Current());
  return shell;
}
}  // namespace

TEST(VGTTopologyTest, DomainsOfShapes)
{
  const struct
  {
    const char* name;
    TopoDS_Shape shape;
    std::vector<unsigned int> kinds;
    // One flag per domain, parallel to kinds. A lump is closed when its shells are, a wire when
    // its ends meet; a vertex domain and a lump without shells count as open.
    std::vector<bool> closed;
    // The highest dimension among the domains: a solid with a loose wire gives 3. An empty
    // compound has none and gives -1.
    int dimension;
    // True when all domains have the same dimension. A solid (3) beside a wire (1) or a vertex (0)
    // makes it false, and so does a body without domains.
    bool oneDimension;
    int faces;
  } cases[] = {
    {"solid", RZQTestBox(), {VGTLumpType}, {true}, 3, true, 6},
    {"solid and wire", RZQTestCompound({RZQTestBox(), RZQTestSquareWire()}), {VGTLumpType, VGTWireType},
     {true, true}, 3, false, 6},
    {"nested compounds", RZQTestCompound({RZQTestCompound({RZQTestBox()}), RZQTestCompound({FreeVertex()})}),
     {VGTLumpType, VGTVertexDomainType}, {true, false}, 3, false, 6},
    {"free face", FreeFace(), {VGTShellType}, {false}, 2, true, 1},
    {"open shell", OpenShell(), {VGTShellType}, {false}, 2, true, 2},
    {"closed wire", RZQTestSquareWire(), {VGTWireType}, {true}, 1, true, 0},
    {"open wire", RZQTestOpenWire(), {VGTWireType}, {false}, 1, true, 0},
    {"free edge", FreeEdge(), {VGTWireType}, {false}, 1, true, 0},
    {"free vertex", FreeVertex(), {VGTVertexDomainType}, {false}, 0, true, 0},
    {"solid without shells", EmptySolid(), {VGTLumpType}, {false}, 3, true, 0},
    {"empty compound", RZQTestCompound({}), {}, {}, -1, false, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    RZQTestFactory factory;
    VGTBody* body = VGTMakeBodyFromShape(factory, c.shape);
    ASSERT_NE(body, nullptr);
    // Must hold before the loop, which uses the domain's number to index both kinds and closed.
    ASSERT_EQ(body->GetNbDomains(), static_cast<int>(c.kinds.size()));
    for (int i = 1; i <= body->GetNbDomains(); ++i)
    {
      short orientation = 0;
      VGTDomain* domain = body->GetDomain(i, &orientation);
      EXPECT_EQ(domain->GetTypeCode(), c.kinds[i - 1]);
      EXPECT_EQ(orientation, 1);
      EXPECT_EQ(domain->IsClosed(), c.closed[i - 1]);
    }
    // Starts at 5, a value that is no orientation, so the check shows that a failed lookup really
    // writes 0. Domains are numbered from 1, which makes both 0 and the count plus one out of
    // range.
    short orientation = 5;
    EXPECT_EQ(body->GetDomain(0, &orientation), nullptr);
    EXPECT_EQ(orientation, 0);
    EXPECT_EQ(body->GetDomain(body->GetNbDomains() + 1), nullptr);
    // Set to the opposite of the expected flag, so a GetDimension that leaves its output untouched
    // fails.
    bool one = !c.oneDimension;
    EXPECT_EQ(body->GetDimension(&one), c.dimension);
    EXPECT_EQ(one, c.oneDimension);
    EXPECT_EQ(static_cast<int>(RZQTestCellsOf(body, 2).size()), c.faces);
    ExpectOcctOrder(body);
  }
}

TEST(VGTTopologyTest, DomainCellsAndOrientations)
{
  RZQTestFactory factory;
  // A wire's edges in the order they connect, each once as a cell.
  VGTBody* wire = VGTMakeBodyFromShape(factory, RZQTestSquareWire());
  VGTDomain* domain = wire->GetDomain(1);
  ASSERT_EQ(domain->GetNbCells(), 4);
  // Checks the joints 1-2, 2-3 and 3-4 of the square. An edge with orientation 1 is left through
  // its end vertex and a reversed one through its start; the next edge is entered the other way
  // round. Both must name the same vertex object, not just the same place.
  for (int i = 1; i < 4; ++i)
  {
    VGTVertex *start = nullptr, *end = nullptr, *nextStart = nullptr, *nextEnd = nullptr;
    short here = 0, next = 0;
    static_cast<VGTEdge*>(domain->GetCell(i, &here))->GetVertices(start, end);
    static_cast<VGTEdge*>(domain->GetCell(i + 1, &next))->GetVertices(nextStart, nextEnd);
    EXPECT_EQ(here == 1 ? end : start, next == 1 ? nextStart : nextEnd);
  }
  EXPECT_EQ(domain->GetCell(5), nullptr);
  VGTListPtrVGTCell vertices;
  domain->GetAllCells(vertices, 0);
  // Four edges have eight ends, but neighbours share a corner, and the list names a vertex once.
  EXPECT_EQ(vertices.Size(), 4);
  domain->GetAllCells(vertices, 2);
  // The list still held four vertices from the call before. Size 0 shows that GetAllCells replaces
  // the content instead of adding to it, also when the wire has no cells of the dimension.
  EXPECT_EQ(vertices.Size(), 0);
  EXPECT_EQ(domain->GetOrientation(nullptr), 0);

  // A free face is its own shell; a free vertex its own vertex domain; the
  // lump's cells are its volumes.
  VGTBody* sheet = VGTMakeBodyFromShape(factory, FreeFace());
  VGTDomain* shell = sheet->GetDomain(1);
  ASSERT_EQ(shell->GetNbCells(), 1);
  EXPECT_EQ(shell->GetCell(1), RZQTestCellsOf(sheet, 2)[0]);
  EXPECT_EQ(sheet->GetFaceShell(static_cast<VGTFace*>(RZQTestCellsOf(sheet, 2)[0])), shell);
  VGTBody* point = VGTMakeBodyFromShape(factory, FreeVertex());
  EXPECT_EQ(point->GetDomain(1)->GetCell(1), RZQTestCellsOf(point, 0)[0]);
  VGTMathPoint where = static_cast<VGTVertex*>(RZQTestCellsOf(point, 0)[0])->GetPoint()->GetMathPoint();
  EXPECT_TRUE(where.IsEqual(VGTMathPoint(1, 2, 3), 1e-12));
  // Two calls must give the same point object, so callers may compare a vertex's point by address.
  EXPECT_EQ(static_cast<VGTVertex*>(RZQTestCellsOf(point, 0)[0])->GetPoint(),
            static_cast<VGTVertex*>(RZQTestCellsOf(point, 0)[0])->GetPoint());
  VGTBody* solid = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTListPtrVGTCell volumes;
  solid->GetDomain(1)->GetAllCells(volumes, 3);
  EXPECT_EQ(ToVector(volumes), RZQTestCellsOf(solid, 3));
}

TEST(VGTTopologyTest, FaceOrientationsComposeFromTheBodyDown)
{
  // A box turned inside out, read in a factory of its own as the modeler's
  // own operators read their results (the bridge refuses an inside-out
  // solid): every face occurs the other way round in its shell.
  RZQTestFactory plain, turned;
  const TopoDS_Shape box = RZQTestBox();
  VGTBody* body = VGTMakeBodyFromShape(plain, box);
  VGTBody* inside = VGTTopologyInternals::OwnBody(turned, box.Reversed());
  const std::vector<VGTCell*> faces = RZQTestCellsOf(body, 2), insideFaces = RZQTestCellsOf(inside, 2);
  ASSERT_EQ(faces.size(), insideFaces.size());
  for (std::size_t i = 0; i < faces.size(); ++i)
  {
    short o1 = 0, o2 = 0;
    body->GetFaceShell(static_cast<VGTFace*>(faces[i]), &o1);
    inside->GetFaceShell(static_cast<VGTFace*>(insideFaces[i]), &o2);
    // The i-th faces of the two bodies are the same OCCT face, since turning the solid does not
    // change the order of discovery. Their signs must be opposite. Zero would satisfy this too, as
    // 0 equals -0, so the next check rules it out.
    EXPECT_EQ(o1, -o2);
    EXPECT_NE(o1, 0);
  }
  // A shape stands for one body whatever its orientation.
  EXPECT_EQ(VGTMakeBodyFromShape(plain, box.Reversed()), body);
}

TEST(VGTTopologyTest, FacesThatAFuseCarriesUnchangedAreTheInputsFaces)
{
  RZQTestFactory factory;
  // The boxes overlap in the cube from 5 to 10 on the three axes. Its corner cuts the first box's
  // faces at 10 and the second box's faces at 5, three of each; the other three of each box are
  // untouched.
  const TopoDS_Shape first = BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape();
  const TopoDS_Shape second = BRepPrimAPI_MakeBox(gp_Pnt(5, 5, 5), 10.0, 10.0, 10.0).Shape();
  VGTBody* a = VGTMakeBodyFromShape(factory, first);
  VGTBody* b = VGTMakeBodyFromShape(factory, second);
  std::vector<VGTCell*> inputs = RZQTestCellsOf(a, 2);
  for (VGTCell* face : RZQTestCellsOf(b, 2))
    inputs.push_back(face);

  BRepAlgoAPI_Fuse fuse(first, second);
  ASSERT_TRUE(fuse.IsDone());
  VGTBody* result = VGTMakeBodyFromShape(factory, fuse.Shape());
  int kept = 0, split = 0;
  for (VGTCell* cell : RZQTestCellsOf(result, 2))
  {
    auto* face = static_cast<VGTFace*>(cell);
    const TopoDS_Shape shape = VGTShapeOf(face);
    // Looks for an input cell standing for the same OCCT face. When there is one, the result must
    // hold that very cell object, so a face keeps its identity through the operation.
    const auto same = std::find_if(inputs.begin(), inputs.end(),
                                   [&](VGTCell* input) { return VGTShapeOf(input).IsSame(shape); });
    if (same != inputs.end())
    {
      EXPECT_EQ(*same, face);
      ++kept;
      continue;
    }
    // A piece of an input face: a new cell on that face's very surface.
    ++split;
    int parents = 0;
    for (VGTCell* input : inputs)
    {
      const TopTools_ListOfShape& pieces = fuse.Modified(VGTShapeOf(input));
      if (std::any_of(pieces.begin(), pieces.end(), [&](const TopoDS_Shape& piece) { return piece.IsSame(shape); }))
      {
        ++parents;
        // A surface object stands for one OCCT surface within a factory, so the piece and its
        // parent must answer the same pointer although they are different cells.
        EXPECT_EQ(face->GetSurface(), static_cast<VGTFace*>(input)->GetSurface());
      }
    }
    // No two faces of the boxes lie in one plane (0 and 10 against 5 and 15), so a piece cannot
    // come from more than one input face.
    EXPECT_EQ(parents, 1);
  }
  // Three untouched faces per box make 6, and three cut faces per box, with one piece each, make 6
  // more: the fused solid has 12 faces.
  EXPECT_EQ(kept, 6);
  EXPECT_EQ(split, 6);
}

TEST(VGTTopologyTest, ConvexityTimesTheFirstFacesSign)
{
  // The modeler's convexity of each edge between its two faces, times the
  // first face's orientation in its shell, counted by kind.
  const struct
  {
    const char* name;
    TopoDS_Shape (*make)();
    // The three counts add up to the edges of the solid. The plate alone has 12; the boss adds two
    // circles and a seam for 13 + 1 + 1 = 15, and the hole does the same for 14 + 0 + 1 = 15.
    int convex;
    int concave;
    int smooth;
  } cases[] = {
    {"box", RZQTestBox, 12, 0, 0},
    // The boss's base circle is concave; its top circle and the plate's
    // edges are convex; its seam is smooth.
    {"plate with boss", RZQTestPlateWithBoss, 13, 1, 1},
    // The hole's two rim circles are convex, as are the plate's edges.
    {"plate with hole", RZQTestPlateWithHole, 14, 0, 1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    RZQTestFactory factory;
    VGTBody* body = VGTMakeBodyFromShape(factory, c.make());
    int convex = 0, concave = 0, smooth = 0;
    for (VGTCell* cell : RZQTestCellsOf(body, 1))
    {
      auto* edge = static_cast<VGTEdge*>(cell);
      VGTListPtrVGTFace faces;
      body->GetEdgeFaces(edge, faces);
      ASSERT_EQ(faces.Size(), 2);
      // -7 is no possible answer, so an output that GetConvexity leaves unset cannot pass for a
      // result.
      short sharpness = -7, convexity = -7, sign = 0;
      edge->GetConvexity(nullptr, body, faces[1], faces[2], sharpness, convexity, 0.0087266463);
      body->GetFaceShell(faces[1], &sign);
      // The product does not depend on how the first face lies in its shell. If that face is
      // reversed, sign is -1, and a convex edge must come back with convexity -1 so that -1 times
      // -1 gives 1.
      const int code = convexity * sign;
      // Sharpness tells only whether there is a crease: 1 for convex and concave alike, 0 where
      // the faces run smoothly into each other, as at a seam.
      EXPECT_EQ(sharpness, code == 0 ? 0 : 1);
      convex += code == 1 ? 1 : 0;
      concave += code == -1 ? 1 : 0;
      smooth += code == 0 ? 1 : 0;
      // The circles where the cylinder meets the plate: concave on the boss,
      // convex at the hole.
      if (faces[1]->GetSurface()->IsATypeOf(VGTCylinderType) != faces[2]->GetSurface()->IsATypeOf(VGTCylinderType))
      {
        const double z = VGTShapeOf(edge).IsNull() ? 0.0 : BRep_Tool::Pnt(TopExp::FirstVertex(TopoDS::Edge(VGTShapeOf(edge)))).Z();
        // The plate's top is at height 10, where the boss stands on it. That circle alone is
        // concave; the boss's top circle and both rims of the hole take the other branch.
        if (std::string(c.name) == "plate with boss" && std::abs(z - 10.0) < 1e-9)
          EXPECT_EQ(code, -1);
        else
          EXPECT_EQ(code, 1);
      }
    }
    EXPECT_EQ(convex, c.convex);
    EXPECT_EQ(concave, c.concave);
    EXPECT_EQ(smooth, c.smooth);
  }
}

TEST(VGTTopologyTest, ConvexityRefusesFacesAndBodiesThatDoNotHoldTheEdge)
{
  RZQTestFactory factory;
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* other = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  auto* edge = static_cast<VGTEdge*>(RZQTestCellsOf(body, 1)[0]);
  VGTListPtrVGTFace faces;
  body->GetEdgeFaces(edge, faces);
  VGTFace* away = nullptr;
  // Any face that does not touch the edge will do. Four of the box's six qualify, and the loop
  // keeps the last of them.
  for (VGTCell* face : RZQTestCellsOf(body, 2))
    if (face != faces[1] && face != faces[2])
      away = static_cast<VGTFace*>(face);
  short sharpness = 0, convexity = 0;
  const struct
  {
    const char* name;
    const VGTBody* body;
    VGTFace* first;
    VGTFace* second;
  } cases[] = {
    {"no body", nullptr, faces[1], faces[2]},
    {"another body", other, faces[1], faces[2]},
    {"a face away from the edge", body, faces[1], away},
    {"no face", body, nullptr, faces[2]},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The null first argument is also passed in the calls that succeed in the test before, so the
    // error raised here comes from the body or the faces.
    EXPECT_EQ(RZQTestModelerErrorKind([&] {
                edge->GetConvexity(nullptr, c.body, c.first, c.second, sharpness, convexity, 0.0087266463);
              }),
              "VGTGeometryError");
  }
}

TEST(VGTTopologyTest, EdgeCurvesAndPCurves)
{
  RZQTestFactory factory;
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestBox());
  for (VGTCell* cell : RZQTestCellsOf(body, 1))
  {
    auto* edge = static_cast<VGTEdge*>(cell);
    short orientation = 0;
    VGTEdgeCurve* curve = edge->GetCurve(&orientation);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(orientation, 1);
    EXPECT_EQ(edge->GetCurve(), curve);
    EXPECT_EQ(curve->GetTypeCode(), VGTEdgeCurveType);
    // It evaluates as the 3-D curve over the edge's range, from the start
    // vertex to the end vertex.
    VGTCrvParam start, end;
    edge->GetLimits(start, end);
    double first = 0.0, last = 0.0;
    BRep_Tool::Range(TopoDS::Edge(VGTShapeOf(edge)), first, last);
    // Compared exactly, without a tolerance: the edge's range is handed on as OCCT stores it and
    // must not be recomputed.
    EXPECT_EQ(start.GetParam(), first);
    EXPECT_EQ(end.GetParam(), last);
    VGTCrvLimits limits;
    curve->GetLimits(limits);
    EXPECT_EQ(limits.GetLow().GetParam(), first);
    EXPECT_EQ(limits.GetHigh().GetParam(), last);
    VGTVertex *from = nullptr, *to = nullptr;
    edge->GetVertices(from, to);
    EXPECT_TRUE(curve->EvalPoint(start).IsEqual(from->GetPoint()->GetMathPoint(), 1e-9));
    EXPECT_TRUE(curve->EvalPoint(end).IsEqual(to->GetPoint()->GetMathPoint(), 1e-9));
    VGTCurve* base = curve->GetBaseCurve();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->GetTypeCode(), VGTLineType);
    EXPECT_EQ(curve->GetComponentParam(start, base).GetParam(), first);

    // One p-line on each of its two faces, on that face's surface; the
    // walk gives them in order.
    ASSERT_EQ(curve->GetNbPCurves(), 2);
    EXPECT_EQ(curve->GetPCurve(3), nullptr);
    // The iterator gives the two p-curves in index order and then null. The base curve is not part
    // of the walk.
    VGTEdgeCurveIterator components(curve);
    EXPECT_EQ(components.Next(), curve->GetPCurve(1));
    EXPECT_EQ(components.Next(), curve->GetPCurve(2));
    EXPECT_EQ(components.Next(), nullptr);
    VGTListPtrVGTFace faces;
    body->GetEdgeFaces(edge, faces);
    std::set<VGTPCurve*> onFaces;
    for (VGTFace* face : ToVector(faces))
    {
      VGTPCurve* pcurve = curve->GetPCurve(face);
      ASSERT_NE(pcurve, nullptr);
      onFaces.insert(pcurve);
      EXPECT_EQ(pcurve->GetTypeCode(), VGTPLineType);
      EXPECT_TRUE(pcurve->IsATypeOf(VGTPCurveType));
      EXPECT_EQ(pcurve->GetSurface(), face->GetSurface());
      VGTCrvParam middle;
      middle.SetParam(0.5, start, end);
      // The looser tolerance belongs to the longer path: parameter to surface coordinates, then to
      // a point of the surface, which OCCT holds apart from the 3-D curve. In the next check the
      // p-curve's own EvalPoint has to meet the edge curve within 1e-12.
      EXPECT_TRUE(face->GetSurface()->EvalPoint(pcurve->EvalSurParam(middle)).IsEqual(curve->EvalPoint(middle), 1e-7));
      EXPECT_TRUE(pcurve->EvalPoint(middle).IsEqual(curve->EvalPoint(middle), 1e-12));
      EXPECT_EQ(curve->GetComponentParam(middle, pcurve).GetParam(), middle.GetParam());
    }
    EXPECT_EQ(onFaces.size(), 2u);
    // An edge curve is not a component of itself, so asking for its parameter on itself raises an
    // error instead of giving the parameter back.
    EXPECT_EQ(RZQTestModelerErrorKind([&] { curve->GetComponentParam(start, curve); }), "VGTGeometryError");
  }

  // The seam of a cylinder has two p-curves on the side face, one per side.
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  for (VGTCell* cell : RZQTestCellsOf(cylinder, 1))
  {
    VGTListPtrVGTFace faces;
    cylinder->GetEdgeFaces(static_cast<VGTEdge*>(cell), faces);
    if (faces[1] != faces[2])
      continue;
    VGTEdgeCurve* seam = static_cast<VGTEdge*>(cell)->GetCurve();
    // The face alone does not settle which p-curve is meant, since both lie on it; the sign picks
    // the side, 1 or -1.
    VGTPCurve* forward = seam->GetPCurve(faces[1], 1);
    VGTPCurve* reversed = seam->GetPCurve(faces[1], -1);
    ASSERT_NE(forward, nullptr);
    ASSERT_NE(reversed, nullptr);
    EXPECT_NE(forward, reversed);
    VGTCrvParam at(3.0);
    // The seam is one line in space but lies on both ends of the cylinder's range in U, a full
    // turn apart. At one parameter the two curves must therefore differ in U.
    EXPECT_NE(forward->EvalSurParam(at).GetParamU(), reversed->EvalSurParam(at).GetParamU());
  }
}

TEST(VGTTopologyTest, FacesAnswerTheirSurfaceOncePerOcctSurface)
{
  RZQTestFactory factory;
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestBox());
  std::set<VGTSurface*> surfaces;
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
  {
    auto* face = static_cast<VGTFace*>(cell);
    short orientation = 0;
    VGTSurface* surface = face->GetSurface(&orientation);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(orientation, -1);
    EXPECT_EQ(surface->GetTypeCode(), VGTPlaneType);
    EXPECT_EQ(face->GetSurface(), surface);
    surfaces.insert(surface);
    // The surface is OCCT's, with the face's location.
    TopLoc_Location location;
    const Handle(Geom_Surface) occt = BRep_Tool::Surface(TopoDS::Face(VGTShapeOf(face)), location);
    // Handles are compared, so this demands the same Geom_Surface object and not an equal copy.
    EXPECT_EQ(VGTGeomSurfaceOf(surface), occt);
  }
  EXPECT_EQ(surfaces.size(), 6u);
}

TEST(VGTTopologyTest, KindsNamesAndCasts)
{
  RZQTestFactory factory;
  // The order of the members fixes the domain numbers used in the table: 1 is the solid's lump, 2
  // the wire, 3 the vertex domain.
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestCompound({RZQTestBox(), RZQTestSquareWire(), FreeVertex()}));
  VGTFace* face = static_cast<VGTFace*>(RZQTestCellsOf(body, 2)[0]);
  VGTEdge* edge = static_cast<VGTEdge*>(RZQTestCellsOf(body, 1)[0]);
  const struct
  {
    // The class name that IsA must give. It need not match the type code: the p-curve answers
    // VGTPCurve as its name but VGTPLineType as its code, because it is straight.
    const char* name;
    VGTGeometry* object;
    unsigned int code;
    std::vector<const char*> kinds;
    unsigned int above;
  } cases[] = {
    {"VGTBody", body, VGTBodyType, {"VGTBody", "VGTTopology"}, VGTTopologyType},
    {"VGTVolume", RZQTestCellsOf(body, 3)[0], VGTVolumeType, {"VGTVolume", "VGTCell", "VGTTopology"}, VGTCellType},
    {"VGTFace", face, VGTFaceType, {"VGTFace", "VGTCell", "VGTTopology"}, VGTCellType},
    {"VGTEdge", edge, VGTEdgeType, {"VGTEdge", "VGTCell", "VGTTopology"}, VGTCellType},
    {"VGTVertex", RZQTestCellsOf(body, 0)[0], VGTVertexType, {"VGTVertex", "VGTCell", "VGTTopology"}, VGTCellType},
    {"VGTLump", body->GetDomain(1), VGTLumpType, {"VGTLump", "VGTDomain", "VGTTopology"}, VGTDomainType},
    {"VGTShell", body->GetFaceShell(face), VGTShellType, {"VGTShell", "VGTDomain"}, VGTDomainType},
    {"VGTWire", body->GetDomain(2), VGTWireType, {"VGTWire", "VGTDomain"}, VGTDomainType},
    {"VGTVertexDomain", body->GetDomain(3), VGTVertexDomainType, {"VGTVertexDomain", "VGTDomain"}, VGTDomainType},
    {"VGTLoop", face->GetDomain(1), VGTLoopType, {"VGTLoop", "VGTDomain"}, VGTDomainType},
    {"VGTEdgeCurve", edge->GetCurve(), VGTEdgeCurveType, {"VGTEdgeCurve", "VGTCurve"}, VGTCurveType},
    {"VGTPCurve", edge->GetCurve()->GetPCurve(1), VGTPLineType, {"VGTPCurve", "VGTCurve"}, VGTPCurveType},
  };
  // Asked of all the objects to catch a wrong yes. A name from this list that an object does
  // answer to must stand in its kinds, or the case fails; that is why the face lists VGTCell
  // beside VGTFace.
  const char* others[] = {"VGTBody", "VGTCell", "VGTDomain", "VGTFace", "VGTEdge", "VGTShell", "VGTCurve"};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.object, nullptr);
    EXPECT_STREQ(c.object->IsA(), c.name);
    EXPECT_STREQ(c.object->GetMetaObject()->GetComponent(), "VGTYDNObject");
    EXPECT_EQ(c.object->GetTypeCode(), c.code);
    EXPECT_TRUE(c.object->IsATypeOf(c.above));
    EXPECT_TRUE(c.object->IsATypeOf(VGTGeometryType));
    EXPECT_TRUE(c.object->IsAKindOf("VGTGeometry"));
    for (const char* kind : c.kinds)
      EXPECT_TRUE(c.object->IsAKindOf(kind)) << kind;
    for (const char* other : others)
    {
      const bool listed =
        std::any_of(c.kinds.begin(), c.kinds.end(), [&](const char* k) { return std::string(k) == other; });
      EXPECT_EQ(c.object->IsAKindOf(other), listed) << other;
    }
    // The container query answers the factory.
    EXPECT_EQ(c.object->GetContainer(1, 8), static_cast<VGTIYDNContainer*>(factory));
    EXPECT_EQ(c.object->GetContainer(1, 7), nullptr);
  }
  // Handles cast between the kinds by their IIDs.
  VGTGeometry_var any(face);
  EXPECT_EQ(static_cast<VGTFace*>(VGTFace_var(any)), face);
  EXPECT_EQ(static_cast<VGTCell*>(VGTCell_var(any)), face);
  EXPECT_EQ(static_cast<VGTTopology*>(VGTTopology_var(any)), face);
  EXPECT_EQ(static_cast<VGTEdge*>(VGTEdge_var(any)), nullptr);
  EXPECT_EQ(static_cast<VGTBody*>(VGTBody_var(any)), nullptr);
  VGTGeometry_var asBody(body);
  EXPECT_EQ(static_cast<VGTBody*>(VGTBody_var(asBody)), body);
  VGTGeometry_var asShell(body->GetFaceShell(face));
  EXPECT_EQ(static_cast<VGTDomain*>(VGTDomain_var(asShell)), body->GetFaceShell(face));
  EXPECT_NE(static_cast<VGTShell*>(VGTShell_var(asShell)), nullptr);
  EXPECT_EQ(static_cast<VGTLump*>(VGTLump_var(asShell)), nullptr);
  VGTGeometry_var asVertex(RZQTestCellsOf(body, 0)[0]);
  EXPECT_NE(static_cast<VGTVertex*>(VGTVertex_var(asVertex)), nullptr);
}

TEST(VGTTopologyTest, ValidityOfBodiesAndCells)
{
  RZQTestFactory factory;
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestBox());
  // The last argument leaves the body not completed, a state the bridge does not hand out. It
  // serves as the invalid case in the table.
  VGTBody* open = VGTTopologyInternals::ReadBody(factory, RZQTestCylinder(), false);
  ASSERT_NE(open, nullptr);
  EXPECT_FALSE(open->IsCompleted());
  // A body that is not completed still answers.
  EXPECT_EQ(RZQTestCellsOf(open, 2).size(), 3u);
  RZQTestFactory other;
  VGTGeoFactory* factories[] = {other};
  VGTGeoFactory* own[] = {factory};
  const struct
  {
    const char* name;
    const VGTIYDNObject* object;
    VGTGeoFactory* const* factories;
    int count;
    VGTYDNObject_Invalidity expected;
  } cases[] = {
    {"completed body", body, nullptr, 0, VGTYDNObjectValid},
    {"its face", RZQTestCellsOf(body, 2)[0], nullptr, 0, VGTYDNObjectValid},
    {"its shell", body->GetFaceShell(static_cast<VGTFace*>(RZQTestCellsOf(body, 2)[0])), nullptr, 0, VGTYDNObjectValid},
    {"body in its factory", body, own, 1, VGTYDNObjectValid},
    {"body outside the factories", body, factories, 1, VGTYDNObjectOutsideFactories},
    {"body not completed", open, nullptr, 0, VGTYDNObjectNotCompleted},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Starts at -1 so that a check that writes no verdict cannot pass as valid.
    VGTYDNObject_Invalidity invalidity = -1;
    // With a null list and a count of 0 the factory is not looked at. With a list, the object has
    // to live in one of the factories named, so the same body is valid with own and outside with
    // the other.
    VGTYDNValidObject(c.object, invalidity, c.factories, c.count, nullptr, 0);
    EXPECT_EQ(invalidity, c.expected);
  }
  // The bridge completes it.
  EXPECT_EQ(VGTMakeBodyFromShape(factory, VGTShapeOf(open)), open);
  VGTYDNObject_Invalidity invalidity = -1;
  VGTYDNValidObject(open, invalidity);
  EXPECT_EQ(invalidity, VGTYDNObjectValid);
}

TEST(VGTTopologyTest, RemovalKeepsWhatALiveBodyIsBuiltOn)
{
  RZQTestFactory factory;
  const TopoDS_Shape box = RZQTestBox();
  VGTBody* body = VGTMakeBodyFromShape(factory, box);
  VGTBody* holder = VGTMakeBodyFromShape(factory, RZQTestCompound({box}));
  const std::vector<VGTCell*> faces = RZQTestCellsOf(body, 2);
  auto* face = static_cast<VGTFace*>(faces[0]);
  VGTSurface* surface = face->GetSurface();
  VGTEdgeCurve* curve = static_cast<VGTEdge*>(RZQTestCellsOf(body, 1)[0])->GetCurve();
  // Walks the factory's objects of one type: Next starts at null and gives null after the last. A
  // general code counts the kinds below it too, so VGTDomainType covers lumps, shells and loops.
  const auto count = [&](unsigned int type) {
    int n = 0;
    for (VGTIYDNObject* it = factory->Next(nullptr, type); it; it = factory->Next(it, type))
      ++n;
    return n;
  };
  EXPECT_EQ(count(VGTBodyType), 2);
  // Six and not twelve: the two bodies were read from the same box and share its faces.
  EXPECT_EQ(count(VGTFaceType), 6);
  for (int flag : {0, 1})
  {
    // Refused with either flag while a body is built on the object. This holds for a face, for the
    // surface under it and for a domain alike.
    EXPECT_FALSE(factory->Remove(face, flag));
    EXPECT_FALSE(factory->Remove(surface, flag));
    EXPECT_FALSE(factory->Remove(body->GetDomain(1), flag));
  }

  // The first body goes with flag 1: the cells stay, the other body holds
  // them.
  EXPECT_TRUE(factory->Remove(body, 1));
  // The raw pointer may still be asked after the removal; IsNull is what tells that the object is
  // gone.
  EXPECT_TRUE(body->IsNull());
  EXPECT_FALSE(face->IsNull());
  EXPECT_EQ(count(VGTFaceType), 6);
  EXPECT_TRUE(holder->Contains(face));
  // Flag 0 on the second takes along every domain and cell that nothing
  // uses any more; the geometry stays, unused, and goes alone.
  EXPECT_TRUE(factory->Remove(holder, 0));
  EXPECT_TRUE(face->IsNull());
  EXPECT_EQ(count(VGTFaceType), 0);
  EXPECT_EQ(count(VGTEdgeType), 0);
  EXPECT_EQ(count(VGTVertexType), 0);
  EXPECT_EQ(count(VGTDomainType), 0);
  EXPECT_FALSE(surface->IsNull());
  EXPECT_FALSE(curve->IsNull());
  EXPECT_TRUE(factory->Remove(surface, 0));
  // Removing one surface leaves none, although the box has six faces: surface objects are made
  // when asked for, and this test had asked one face.
  EXPECT_EQ(count(VGTSurfaceType), 0);

  // Reading the shape again gives a new body of new cells, at new
  // addresses; the edge's curve is a new one, the old one lives on alone.
  VGTBody* again = VGTMakeBodyFromShape(factory, box);
  EXPECT_NE(again, body);
  const std::vector<VGTCell*> faces2 = RZQTestCellsOf(again, 2);
  ASSERT_EQ(faces2.size(), faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i)
  {
    EXPECT_NE(faces2[i], faces[i]);
    // Tags grow as objects are made, and the body is made before its cells.
    EXPECT_GT(faces2[i]->GetTag(), again->GetTag());
  }
  VGTEdgeCurve* curve2 = static_cast<VGTEdge*>(RZQTestCellsOf(again, 1)[0])->GetCurve();
  EXPECT_NE(curve2, curve);

  // A body removed with flag 1 takes along everything nothing else uses.
  EXPECT_TRUE(factory->Remove(again, 1));
  EXPECT_EQ(count(VGTFaceType), 0);
  EXPECT_EQ(count(VGTEdgeType), 0);
  EXPECT_EQ(count(VGTVertexType), 0);
  EXPECT_EQ(count(VGTDomainType), 0);
  EXPECT_EQ(count(VGTSurfaceType), 0);
  EXPECT_TRUE(curve2->IsNull());
  // Flag 1 took the new edge's curve along, while flag 0 had left the old curve in place. That old
  // one is the single curve still counted, and removing it empties the factory.
  EXPECT_EQ(count(VGTCurveType), 1);
  EXPECT_TRUE(factory->Remove(curve, 1));
  EXPECT_EQ(count(VGTGeometryType), 0);
}

TEST(VGTTopologyTest, HandlesOutliveTheirFactory)
{
  // The handles are declared outside the block so that they are still there when the factory is
  // destroyed at its end.
  VGTBody_var body;
  VGTFace_var face;
  VGTEdge_var edge;
  VGTEdgeCurve_var curve;
  VGTShell_var shell;
  {
    RZQTestFactory factory;
    body = VGTMakeBodyFromShape(factory, RZQTestPlateWithHole());
    face = static_cast<VGTFace*>(RZQTestCellsOf(body, 2)[0]);
    edge = static_cast<VGTEdge*>(RZQTestCellsOf(body, 1)[0]);
    curve = edge->GetCurve();
    // The result is not used. The call brings a p-curve and its surface into being, so the factory
    // also has objects of these kinds to let go.
    curve->GetPCurve(1)->GetSurface();
    shell = body->GetFaceShell(face);
  }
  EXPECT_TRUE(body->IsNull());
  EXPECT_TRUE(face->IsNull());
  EXPECT_TRUE(curve->IsNull());
  EXPECT_TRUE(VGTShapeOf(body).IsNull());
  EXPECT_TRUE(VGTShapeOf(face).IsNull());
  // Dead objects answer as empty ones; what computes on OCCT raises.
  EXPECT_EQ(body->GetNbDomains(), 0);
  EXPECT_EQ(body->GetDomain(1), nullptr);
  bool one = true;
  EXPECT_EQ(body->GetDimension(&one), -1);
  EXPECT_FALSE(one);
  EXPECT_TRUE(RZQTestCellsOf(body, 2).empty());
  EXPECT_FALSE(body->Contains(face));
  EXPECT_EQ(body->GetFaceShell(face), nullptr);
  EXPECT_EQ(face->GetSurface(), nullptr);
  EXPECT_EQ(face->GetNbDomains(), 0);
  EXPECT_EQ(face->GetDomain(1), nullptr);
  EXPECT_EQ(edge->GetCurve(), nullptr);
  // Made-up non-null addresses, not to be dereferenced. They show that GetVertices sets both
  // outputs to null on a dead edge instead of leaving them as they were.
  VGTVertex *from = reinterpret_cast<VGTVertex*>(1), *to = reinterpret_cast<VGTVertex*>(1);
  edge->GetVertices(from, to);
  EXPECT_EQ(from, nullptr);
  EXPECT_EQ(to, nullptr);
  EXPECT_EQ(edge->GetSide(face), 0);
  EXPECT_EQ(curve->GetNbPCurves(), 0);
  EXPECT_EQ(curve->GetPCurve(1), nullptr);
  EXPECT_EQ(shell->GetNbCells(), 0);
  EXPECT_EQ(shell->GetCell(1), nullptr);
  EXPECT_FALSE(shell->IsClosed());
  VGTCrvParam low, high;
  // A range has no empty value to answer with, so a dead edge raises here, unlike the lookups
  // above that give null or 0.
  EXPECT_EQ(RZQTestModelerErrorKind([&] { edge->GetLimits(low, high); }), "VGTGeometryError");
  short sharpness = 0, convexity = 0;
  EXPECT_EQ(RZQTestModelerErrorKind([&] {
              edge->GetConvexity(nullptr, body, face, face, sharpness, convexity, 0.0087266463);
            }),
            "VGTGeometryError");
  VGTYDNObject_Invalidity invalidity = 0;
  VGTYDNValidObject(body, invalidity);
  EXPECT_EQ(invalidity, VGTYDNObjectRemoved);
}

TEST(VGTTopologyTest, BridgeRefusals)
{
  RZQTestFactory factory;
  VGTGeoFactory* closed = VGTCreateYDNContainer();
  // The handle keeps the container object alive after it is closed, because its pointer is still
  // passed to the bridge below. The refusal is then about the closed state and not about a stale
  // address.
  VGTGeoFactory_var keep(closed);
  VGTCloseYDNContainer(closed);
  EXPECT_EQ(VGTMakeBodyFromShape(nullptr, RZQTestBox()), nullptr);
  EXPECT_EQ(VGTMakeBodyFromShape(closed, RZQTestBox()), nullptr);
  EXPECT_EQ(VGTMakeBodyFromShape(factory, TopoDS_Shape()), nullptr);
  EXPECT_TRUE(VGTShapeOf(nullptr).IsNull());
  // A point is geometry and has no shape of its own. Domains and edge curves, checked next, answer
  // with a null shape too, although they belong to a body.
  EXPECT_TRUE(VGTShapeOf(factory->CreatePoint(1, 2, 3)).IsNull());
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestBox());
  EXPECT_TRUE(VGTShapeOf(body->GetDomain(1)).IsNull());
  EXPECT_TRUE(VGTShapeOf(static_cast<VGTEdge*>(RZQTestCellsOf(body, 1)[0])->GetCurve()).IsNull());
  EXPECT_EQ(VGTShapeOf(body).ShapeType(), TopAbs_COMPOUND);
}

// A face's parameter box is its own, not its surface's: the lateral face of
// a cylinder of radius 5 and height 10 covers u in [0, 2 pi] and v in
// [0, 10]; a box's faces cover their own rectangles of the unbounded planes.
TEST(VGTTopologyTest, FaceParamBoxBoundsTheFaceNotItsSurface)
{
  RZQTestFactory factory;
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  // Without this flag the test would pass when no face is recognised as the cylinder, since the
  // checks on the ranges sit inside the if.
  bool sawLateral = false;
  for (VGTCell* cell : RZQTestCellsOf(cylinder, 2))
  {
    auto* face = static_cast<VGTFace*>(cell);
    VGTSurLimits box;
    ASSERT_TRUE(face->GetParamBox(box));
    double u1, v1, u2, v2;
    // The values come as two corners, low U and V and then high U and V, not as two ranges.
    box.GetExtremities(u1, v1, u2, v2);
    if (face->GetSurface()->IsATypeOf(VGTCylinderType))
    {
      sawLateral = true;
      EXPECT_NEAR(u1, 0.0, 1e-9);
      EXPECT_NEAR(u2, 2.0 * M_PI, 1e-9);
      EXPECT_NEAR(v1, 0.0, 1e-9);
      EXPECT_NEAR(v2, 10.0, 1e-9);
    }
  }
  EXPECT_TRUE(sawLateral);

  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  std::multiset<long> areas;
  for (VGTCell* cell : RZQTestCellsOf(box, 2))
  {
    auto* face = static_cast<VGTFace*>(cell);
    VGTSurLimits own, surface;
    ASSERT_TRUE(face->GetParamBox(own));
    face->GetSurface()->GetMaxLimits(surface);
    double u1, v1, u2, v2, su1, sv1, su2, sv2;
    own.GetExtremities(u1, v1, u2, v2);
    surface.GetExtremities(su1, sv1, su2, sv2);
    EXPECT_GT(su2 - su1, 1e6);  // the plane is unbounded
    // A plane's parameters measure lengths, so the product is the face's area: sides of 10, 20 and
    // 30 give 200, 300 and 600, two faces of each. Rounding takes off the noise of the doubles so
    // that the areas can be compared as whole numbers.
    areas.insert(std::lround((u2 - u1) * (v2 - v1)));
  }
  EXPECT_EQ(areas, (std::multiset<long>{200, 200, 300, 300, 600, 600}));
}

TEST(VGTTopologyTest, AnEdgesFaceCountInABodyCountsTheFacesItBounds)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTBody* wire = VGTMakeBodyFromShape(factory, RZQTestSquareWire());
  // The face keeps its cells in the new body, so its edges are also edges of the box. The count
  // must come from the body asked: 2 in the box, 1 in the sheet.
  VGTBody* lid = VGTMakeBodyFromShape(factory, VGTShapeOf(RZQTestCellsOf(box, 2).front()));
  auto* boxEdge = static_cast<VGTEdge*>(RZQTestCellsOf(box, 1).front());
  for (VGTCell* edge : RZQTestCellsOf(box, 1))
    EXPECT_EQ(static_cast<VGTEdge*>(edge)->GetFaceCount(box), 2);
  // A face of the box on its own: its edges are on the sheet's boundary.
  for (VGTCell* edge : RZQTestCellsOf(lid, 1))
    EXPECT_EQ(static_cast<VGTEdge*>(edge)->GetFaceCount(lid), 1);
  // The cylinder's seam bounds its side twice; the rims bound the side and
  // a cap.
  int seams = 0;
  for (VGTCell* edge : RZQTestCellsOf(cylinder, 1))
  {
    EXPECT_EQ(static_cast<VGTEdge*>(edge)->GetFaceCount(cylinder), 2);
    VGTListPtrVGTFace faces;
    cylinder->GetEdgeFaces(static_cast<VGTEdge*>(edge), faces);
    // Adds 1 when both entries are the same face. The size is tested first, so faces[2] is read
    // only if it exists.
    seams += faces.Size() == 2 && faces[1] == faces[2];
  }
  EXPECT_EQ(seams, 1);
  EXPECT_EQ(static_cast<VGTEdge*>(RZQTestCellsOf(wire, 1).front())->GetFaceCount(wire), 0);
  // A foreign body and a null body give 0 and raise nothing, the same answer as for a wire's edge
  // that bounds no face. GetConvexity, in contrast, refuses such bodies with an error.
  EXPECT_EQ(boxEdge->GetFaceCount(cylinder), 0) << "not an edge of that body";
  EXPECT_EQ(boxEdge->GetFaceCount(nullptr), 0);
}
