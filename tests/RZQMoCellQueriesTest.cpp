// The axis, direction and plane of cells, the cells around a cell, the edges
// that faces share, and hidden seams, on real solids.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <gp_Pln.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include "RZQMoCell.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTHQWTopHiddenSeamCellQuery.h"
#include "VGTOCCTBridge.h"
#include "VGTSurface.h"
#include "VGTVertex.h"

namespace
{
// A closed edge starts and ends at one vertex, held once forward and once reversed. IsSame ignores
// that orientation, where IsEqual would call the two different and report a circle as open.
bool IsClosed(VGTEdge* edge)
{
  const TopoDS_Edge occt = TopoDS::Edge(VGTShapeOf(edge));
  return TopExp::FirstVertex(occt).IsSame(TopExp::LastVertex(occt));
}

// Tests that two vectors lie along one line, in the same or in opposite senses. The length of the
// cross product is |a||b| times the sine of the angle, so the limit bounds that sine by 1e-9
// whatever the lengths: (0, 0, 2) against (0, 0, -30) gives 0 < 6e-8 and passes.
bool IsParallel(const VGTMathVector& a, double x, double y, double z)
{
  const VGTMathVector b(x, y, z);
  const VGTMathVector cross(a.GetY() * b.GetZ() - a.GetZ() * b.GetY(), a.GetZ() * b.GetX() - a.GetX() * b.GetZ(),
                            a.GetX() * b.GetY() - a.GetY() * b.GetX());
  // The comparison is strict, so a zero vector is parallel to nothing: both sides are 0. Callers
  // whose vector may vanish have to handle that case themselves.
  return cross.Norm() < 1e-9 * a.Norm() * b.Norm();
}

// Google Test builds a new fixture for each test, so neither the configuration nor the factory
// carries anything over from one test to the next.
class RZQMoCellQueriesTest : public ::testing::Test
{
protected:
  RZQTestConfiguration config;
  RZQTestFactory factory;
};
}  // namespace

TEST_F(RZQMoCellQueriesTest, AStraightEdgeHasItsLineACircleAndFacesNone)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  for (VGTEdge* edge : RZQTestEdgesOf(box))
  {
    const TopoDS_Edge occt = TopoDS::Edge(VGTShapeOf(edge));
    const gp_Pnt a = BRep_Tool::Pnt(TopExp::FirstVertex(occt));
    const gp_Pnt b = BRep_Tool::Pnt(TopExp::LastVertex(occt));
    VGTMathLine line;
    ASSERT_TRUE(RZQMoCell::GetCellPrimaryAxis(config, edge, line));
    const VGTMathDirection& d = line.GetDirection();
    // The sense of the axis is left open, since IsParallel also accepts the direction from b to a.
    EXPECT_TRUE(IsParallel(d, b.X() - a.X(), b.Y() - a.Y(), b.Z() - a.Z()));
    // The line passes through the edge's ends.
    const VGTMathPoint& o = line.GetOrigin();
    // If the line's origin is the vertex a itself, the difference is a zero vector and IsParallel
    // fails; the distance check covers that case. With the direction already checked, one end on
    // the line puts the other on it too.
    EXPECT_TRUE(IsParallel(d, a.X() - o.GetX(), a.Y() - o.GetY(), a.Z() - o.GetZ()) ||
                std::hypot(a.X() - o.GetX(), a.Y() - o.GetY(), a.Z() - o.GetZ()) < 1e-9);
    VGTMathDirection direction;
    ASSERT_TRUE(RZQMoCell::GetCellPrimaryDirection(config, edge, direction));
    EXPECT_TRUE(IsParallel(direction, b.X() - a.X(), b.Y() - a.Y(), b.Z() - a.Z()));
    VGTMathPlane plane;
    // Infinitely many planes pass through a straight edge, so none of them can be its primary
    // plane, whereas a circle fixes one.
    EXPECT_FALSE(RZQMoCell::GetCellPrimaryPlane(config, edge, plane));
  }
  for (VGTCell* face : RZQTestCellsOf(box, 2))
  {
    VGTMathLine line;
    EXPECT_FALSE(RZQMoCell::GetCellPrimaryAxis(config, face, line));
  }

  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  int circles = 0;
  for (VGTEdge* edge : RZQTestEdgesOf(cylinder))
  {
    // The circles are the closed edges; the seam runs between them.
    if (!IsClosed(edge))
      continue;
    ++circles;
    VGTMathLine line;
    EXPECT_FALSE(RZQMoCell::GetCellPrimaryAxis(config, edge, line));
    VGTMathDirection direction;
    ASSERT_TRUE(RZQMoCell::GetCellPrimaryDirection(config, edge, direction));
    EXPECT_TRUE(IsParallel(direction, 0, 0, 1));
    VGTMathPlane plane;
    ASSERT_TRUE(RZQMoCell::GetCellPrimaryPlane(config, edge, plane));
    EXPECT_TRUE(IsParallel(plane.GetNormal(), 0, 0, 1));
  }
  // Without this count the loop would also pass if it skipped every edge and checked nothing.
  EXPECT_EQ(circles, 2);
  VGTMathLine line;
  VGTMathDirection direction;
  EXPECT_FALSE(RZQMoCell::GetCellPrimaryAxis(config, nullptr, line));
  EXPECT_FALSE(RZQMoCell::GetCellPrimaryDirection(config, nullptr, direction));
}

TEST_F(RZQMoCellQueriesTest, APlanarFaceHasItsPlanesNormalACylindricalFaceNone)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  int reversed = 0;
  for (VGTCell* face : RZQTestCellsOf(box, 2))
  {
    const TopoDS_Face occt = TopoDS::Face(VGTShapeOf(face));
    // The surface comes with the face's location applied but not its orientation, so this is the
    // plane's own normal even where the face is reversed. The DownCast gives a null handle for
    // other surfaces; a box has planar faces only.
    const gp_Ax1 axis = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(occt))->Pln().Axis();
    const gp_Dir planeNormal = axis.Direction();
    VGTMathDirection direction;
    ASSERT_TRUE(RZQMoCell::GetCellPrimaryDirection(config, face, direction));
    // The plane's own normal, also on the faces that lie reversed on their
    // plane (whose plane normal points into the box, the centre of the
    // 10 x 20 x 30 box lying at (5, 10, 15)).
    EXPECT_NEAR(direction.GetX() * planeNormal.X() + direction.GetY() * planeNormal.Y() +
                    direction.GetZ() * planeNormal.Z(),
                1.0, 1e-12);
    // Only the part of this vector along the normal counts, so the plane's location may be any
    // point on it. For the face at x = 0 with normal +x the product is -5, and the face is counted
    // as reversed; at x = 10 with the same normal it is +5.
    const gp_Vec out(gp_Pnt(5, 10, 15), axis.Location());
    reversed += out.Dot(gp_Vec(planeNormal)) < 0.0 ? 1 : 0;
    VGTMathPlane plane;
    ASSERT_TRUE(RZQMoCell::GetCellPrimaryPlane(config, face, plane));
    EXPECT_TRUE(IsParallel(plane.GetNormal(), planeNormal.X(), planeNormal.Y(), planeNormal.Z()));
  }
  // On a face that isn't reversed, the plane's normal and the outward normal agree. At least one
  // reversed face is needed for the check above to tell them apart.
  EXPECT_GT(reversed, 0);

  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  for (VGTCell* face : RZQTestCellsOf(cylinder, 2))
  {
    // The two caps are planar and do have a normal, so only the side face is examined.
    if (!static_cast<VGTFace*>(face)->GetSurface()->IsATypeOf(VGTCylinderType))
      continue;
    VGTMathDirection direction(7, 7, 7);
    EXPECT_FALSE(RZQMoCell::GetCellPrimaryDirection(config, face, direction));
    VGTMathPlane plane;
    EXPECT_FALSE(RZQMoCell::GetCellPrimaryPlane(config, face, plane));
  }
}

TEST_F(RZQMoCellQueriesTest, TheSeamOfACylinderIsHiddenWhileTheSwitchIsOn)
{
  VGTBody* off = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  RZQTestFactory switched;
  // The switch must be on before the body is made, because the side face is divided as the shape
  // is brought in. A second factory keeps the body made with the fixture's factory free of it.
  VGTHQWTopHiddenSeamCellQuery::SetActive(switched);
  VGTBody* on = VGTMakeBodyFromShape(switched, RZQTestCylinder());
  const struct
  {
    const char* name;
    VGTBody* body;
    int seams;
  } cases[] = {
    {"switch off", off, 0},
    // Brought in with the switch on, the side face comes in two halves:
    // the old seam and the new dividing line lie between them.
    {"switch on", on, 2},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    int seams = 0;
    for (VGTEdge* edge : RZQTestEdgesOf(c.body))
    {
      const bool seam = RZQMoCell::IsSeam(c.body, edge);
      seams += seam ? 1 : 0;
      // Only edges along the side face, between the circles.
      if (seam)
      {
        EXPECT_FALSE(IsClosed(edge));
      }
    }
    EXPECT_EQ(seams, c.seams);
    for (VGTCell* face : RZQTestCellsOf(c.body, 2))
      EXPECT_FALSE(RZQMoCell::IsSeam(c.body, face));
  }
  // Not in the body, or missing.
  EXPECT_FALSE(RZQMoCell::IsSeam(off, RZQTestEdgesOf(on)[0]));
  EXPECT_FALSE(RZQMoCell::IsSeam(nullptr, RZQTestEdgesOf(on)[0]));
  EXPECT_FALSE(RZQMoCell::IsSeam(on, nullptr));
}

TEST_F(RZQMoCellQueriesTest, EdgesAndFacesAroundCells)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTCell* corner = RZQTestCellsOf(box, 0)[0];
  VGTCell* edge = RZQTestCellsOf(box, 1)[0];
  VGTCell* face = RZQTestCellsOf(box, 2)[0];

  VGTListPtrVGTCell faces;
  // An entry placed beforehand shows that results are appended: the returned count is the 3 new
  // faces, while the list grows to 4. These lists count from 1, so the null stays at index 1.
  faces.Append(nullptr);
  EXPECT_EQ(RZQMoCell::GetFacesContainingCell(corner, faces, box), 3);
  EXPECT_EQ(faces.Size(), 4);
  EXPECT_EQ(faces[1], nullptr);
  faces.RemoveAll();
  EXPECT_EQ(RZQMoCell::GetFacesContainingCell(edge, faces, box), 2);
  faces.RemoveAll();
  // A face counts as containing itself, just as an edge does in the edge query below.
  EXPECT_EQ(RZQMoCell::GetFacesContainingCell(face, faces, box), 1);
  EXPECT_EQ(faces[1], face);
  EXPECT_EQ(RZQMoCell::GetFacesContainingCell(face, faces, cylinder), 0);
  EXPECT_EQ(RZQMoCell::GetFacesContainingCell(nullptr, faces, box), 0);
  // The two calls that found nothing left the earlier result in place.
  EXPECT_EQ(faces.Size(), 1);

  VGTListPtrVGTCell edges;
  EXPECT_EQ(RZQMoCell::GetEdgesContainingCell(corner, edges, box), 3);
  EXPECT_EQ(RZQMoCell::GetEdgesContainingCell(edge, edges, box), 1);
  // The list was not emptied between the calls: 3 edges at the corner plus the edge itself, which
  // may be one of those three.
  EXPECT_EQ(edges.Size(), 4);
  // A face has no edge that holds it; the list stays as it was.
  EXPECT_EQ(RZQMoCell::GetEdgesContainingCell(face, edges, box), 0);
  EXPECT_EQ(RZQMoCell::GetEdgesContainingCell(edge, edges, cylinder), 0);
  EXPECT_EQ(edges.Size(), 4);
}

TEST_F(RZQMoCellQueriesTest, EdgesThatFacesShare)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  const std::vector<VGTCell*> faces = RZQTestCellsOf(box, 2);
  // The face opposite the first one shares no edge with it; any other does.
  VGTCell* first = faces[0];
  VGTCell* opposite = nullptr;
  std::vector<VGTCell*> touching;
  for (VGTCell* face : faces)
  {
    if (face == first)
      continue;
    VGTListPtrVGTCell a, b, common;
    first->GetAllCells(a, 1);
    face->GetAllCells(b, 1);
    // Neighbouring faces hold the same edge cell, so comparing the two edge lists finds the
    // opposite face without relying on the order of the faces.
    if (a.Intersection(b, common) == 0)
      opposite = face;
    else
      touching.push_back(face);
  }
  ASSERT_NE(opposite, nullptr);
  ASSERT_EQ(touching.size(), 4u);

  // Only the last face of the list touches.
  VGTListPtrVGTCell list;
  // The null, the vertex and the opposite face contribute no edge, and the search has to go on
  // past them to the neighbour at the end.
  list.Append(nullptr);
  list.Append(RZQTestCellsOf(box, 0)[0]);
  list.Append(opposite);
  list.Append(touching[0]);
  // The output list is optional; with null only the yes or no answer is given.
  EXPECT_TRUE(RZQMoCell::GetFaceCommonEdges(first, list, nullptr));
  VGTListPtrVGTCell common;
  EXPECT_TRUE(RZQMoCell::GetFaceCommonEdges(first, list, &common));
  EXPECT_EQ(common.Size(), 1);

  VGTListPtrVGTCell away;
  away.Append(opposite);
  EXPECT_FALSE(RZQMoCell::GetFaceCommonEdges(first, away, nullptr));
  // Emptied so that the edge found earlier can't slip into the count of 4 checked below.
  common.RemoveAll();
  EXPECT_FALSE(RZQMoCell::GetFaceCommonEdges(first, away, &common));

  // All four neighbours: the first face's four edges, once each.
  VGTListPtrVGTCell around;
  for (VGTCell* face : touching)
    around.Append(face);
  // The repeated neighbour makes five entries for four shared edges, so a result without
  // duplicates still has size 4.
  around.Append(touching[0]);
  EXPECT_TRUE(RZQMoCell::GetFaceCommonEdges(first, around, &common));
  EXPECT_EQ(common.Size(), 4);

  VGTListPtrVGTCell empty;
  // The output list still holds four edges here, so the answer must come from the inputs and not
  // from what the list contains. The first cell must also be a face: an edge or null gives false.
  EXPECT_FALSE(RZQMoCell::GetFaceCommonEdges(first, empty, &common));
  EXPECT_FALSE(RZQMoCell::GetFaceCommonEdges(RZQTestCellsOf(box, 1)[0], around, &common));
  EXPECT_FALSE(RZQMoCell::GetFaceCommonEdges(nullptr, around, &common));
}

TEST_F(RZQMoCellQueriesTest, EdgesGroupByConnection)
{
  // Of the box's edges: e1, e2 meeting e1, e4 meeting e2 but not e1, and e3
  // meeting none of them.
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  const std::vector<VGTEdge*> all = RZQTestEdgesOf(box);
  const auto ends = [](VGTEdge* edge) {
    VGTVertex* start = nullptr;
    VGTVertex* end = nullptr;
    edge->GetVertices(start, end);
    return std::vector<VGTVertex*>{start, end};
  };
  // Compares vertices by pointer, which works because edges of one body that meet share the vertex
  // object. An edge also meets itself, hence the separate e != e1 tests below.
  const auto meet = [&](VGTEdge* a, VGTEdge* b) {
    for (VGTVertex* v : ends(a))
      for (VGTVertex* w : ends(b))
        if (v == w)
          return true;
    return false;
  };
  VGTEdge* e1 = all[0];
  VGTEdge *e2 = nullptr, *e3 = nullptr, *e4 = nullptr;
  // The three searches must run in this order: the one for e4 uses e2, and the one for e3 uses e2
  // and e4. Each keeps the first match it finds.
  for (VGTEdge* e : all)
    if (e != e1 && meet(e, e1) && !e2)
      e2 = e;
  for (VGTEdge* e : all)
    if (e != e1 && e != e2 && meet(e, e2) && !meet(e, e1) && !e4)
      e4 = e;
  for (VGTEdge* e : all)
    if (e != e1 && !meet(e, e1) && !meet(e, e2) && !meet(e, e4) && !e3)
      e3 = e;
  ASSERT_TRUE(e2 && e3 && e4);

  for (bool byVertex : {true, false})
  {
    SCOPED_TRACE(byVertex ? "by vertex" : "by point");
    VGTListPtrVGTCell cells;
    // The casts give the braced list a single element type, which the loop needs to deduce it. The
    // second e2, the face and the null are there to be left out of the groups.
    for (VGTCell* cell : {static_cast<VGTCell*>(e1), static_cast<VGTCell*>(e2), static_cast<VGTCell*>(e3),
                          static_cast<VGTCell*>(e4), static_cast<VGTCell*>(e2), RZQTestCellsOf(box, 2)[0]})
      cells.Append(cell);
    cells.Append(nullptr);
    RZQUtMap<int, VGTListPtrVGTCell> groups;
    ASSERT_TRUE(RZQMoCell::MakeConnectedEdges(cells, groups, byVertex));
    // Each key matches the zero-based position in the input of the group's first edge: e1 stands
    // at 0 and e3 at 2. Nothing is stored under 1 or 3, the positions of e2 and e4, since both
    // belong to group 0.
    VGTListPtrVGTCell* first = FindMapValue(0, groups);
    VGTListPtrVGTCell* second = FindMapValue(2, groups);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Size(), 3);
    EXPECT_EQ((*first)[1], e1);
    EXPECT_EQ((*first)[2], e2);
    // e4 doesn't touch e1 and joins the group only through e2, so connection is passed on from
    // edge to edge.
    EXPECT_EQ((*first)[3], e4);
    EXPECT_EQ(second->Size(), 1);
    EXPECT_EQ((*second)[1], e3);
    EXPECT_EQ(FindMapValue(1, groups), nullptr);
    EXPECT_EQ(FindMapValue(3, groups), nullptr);
  }

  VGTListPtrVGTCell empty, facesOnly;
  facesOnly.Append(RZQTestCellsOf(box, 2)[0]);
  RZQUtMap<int, VGTListPtrVGTCell> groups;
  EXPECT_FALSE(RZQMoCell::MakeConnectedEdges(empty, groups, true));
  EXPECT_FALSE(RZQMoCell::MakeConnectedEdges(facesOnly, groups, true));
  // The failed calls added no group, not even an empty one.
  EXPECT_EQ(FindMapValue(0, groups), nullptr);
}

TEST_F(RZQMoCellQueriesTest, TheTopDomainOfACell)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  // With a single domain in the box, every one of its cells, from vertices up to the volume, must
  // lead to the same answer.
  ASSERT_EQ(box->GetNbDomains(), 1);
  VGTDomain* lump = box->GetDomain(1);
  for (int dimension = 0; dimension <= 3; ++dimension)
    for (VGTCell* cell : RZQTestCellsOf(box, dimension))
    {
      SCOPED_TRACE(dimension);
      EXPECT_EQ(static_cast<VGTDomain*>(RZQMoCell::GetTopDomainContainingCell(box, cell)), lump);
    }
  EXPECT_FALSE(RZQMoCell::GetTopDomainContainingCell(box, RZQTestCellsOf(cylinder, 2)[0]));
  EXPECT_FALSE(RZQMoCell::GetTopDomainContainingCell(nullptr, RZQTestCellsOf(box, 2)[0]));
  EXPECT_FALSE(RZQMoCell::GetTopDomainContainingCell(box, nullptr));
}
