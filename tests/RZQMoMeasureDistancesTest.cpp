// Distances between bodies and between cells of the 10 x 20 x 30 box, each
// side optionally moved, the temporary bodies that cells are measured
// through, and the perimeter of entity lists; with every temporary body gone
// from the factory afterwards, on failure paths too.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>

#include "IUnknown.h"
#include "RZQMoMeasure.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTFace.h"
#include "VGTListValVGTBaseUnknown_var.h"
#include "VGTMathConstants.h"
#include "VGTMathLine.h"
#include "VGTOCCTBridge.h"

namespace
{
// The cell of the body of the dimension that holds the point (within
// 1e-7), or null.
VGTCell* CellAt(VGTBody* body, int dimension, const gp_Pnt& point)
{
  for (VGTCell* cell : RZQTestCellsOf(body, dimension))
  {
    BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(point).Vertex(), VGTShapeOf(cell));
    if (distance.IsDone() && distance.Value() < 1e-7)
      return cell;
  }
  return nullptr;
}

VGTListValVGTBaseUnknown_var Entities(std::initializer_list<VGTBaseUnknown*> objects)
{
  VGTListValVGTBaseUnknown_var list;
  for (VGTBaseUnknown* object : objects)
    list.Append(VGTBaseUnknown_var(object));
  return list;
}

class MeasureDistancesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_box = VGTMakeBodyFromShape(m_factory, RZQTestBox());
    m_right = CellAt(m_box, 2, gp_Pnt(10, 10, 15));  // the face x = 10, 20 x 30
    m_left = CellAt(m_box, 2, gp_Pnt(0, 10, 15));    // the face x = 0
    m_bottom = CellAt(m_box, 2, gp_Pnt(5, 10, 0));   // the face z = 0, 10 x 20
    m_front = CellAt(m_box, 2, gp_Pnt(5, 0, 15));    // the face y = 0, 10 x 30
    m_origin = CellAt(m_box, 0, gp_Pnt(0, 0, 0));
    m_far = CellAt(m_box, 1, gp_Pnt(10, 20, 15));  // the edge x = 10, y = 20 along z
    ASSERT_TRUE(m_right && m_left && m_bottom && m_front && m_origin && m_far);
    m_census = RZQTestCensusWithLoops(m_factory, m_box);
  }
  // Every call leaves the factory as it found it.
  void TearDown() override { EXPECT_EQ(RZQTestCensus(m_factory), m_census); }

  RZQTestFactory m_factory;
  RZQTestConfiguration m_config;
  VGTBody* m_box = nullptr;
  VGTCell* m_right = nullptr;
  VGTCell* m_left = nullptr;
  VGTCell* m_bottom = nullptr;
  VGTCell* m_front = nullptr;
  VGTCell* m_origin = nullptr;
  VGTCell* m_far = nullptr;
  std::string m_census;
};

TEST_F(MeasureDistancesTest, BodiesGiveTheirDistanceClosestPointsAndCells)
{
  // A sphere of radius 5 about (25, 10, 15): 10 from the face x = 10 at
  // (10, 10, 15); a box from x = 15: 5 from that face; a box through the
  // first: 0.
  struct Case
  {
    const char* name;
    TopoDS_Shape other;
    double distance;
    bool pointsKnown;  // one closest pair only
    gp_Pnt point1, point2;
  } const cases[] = {
    {"a sphere", BRepPrimAPI_MakeSphere(gp_Pnt(25, 10, 15), 5.0).Shape(), 10.0, true, gp_Pnt(10, 10, 15),
     gp_Pnt(20, 10, 15)},
    {"a box beside it", BRepPrimAPI_MakeBox(gp_Pnt(15, 0, 0), 10, 20, 30).Shape(), 5.0, false, {}, {}},
    {"a box through it", BRepPrimAPI_MakeBox(gp_Pnt(5, 5, 5), 10, 10, 10).Shape(), 0.0, false, {}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTBody* other = VGTMakeBodyFromShape(m_factory, c.other);
    const std::string census = RZQTestCensus(m_factory);
    double distance = -1.0;
    VGTMathPoint point1(-1, -1, -1), point2(-1, -1, -1);
    VGTCell* cell1 = nullptr;
    VGTCell* cell2 = nullptr;
    ASSERT_EQ(RZQMoMeasure::RZQMoGetDistance(m_config, m_box, other, distance, &point1, &point2, &cell1, &cell2), 0);
    EXPECT_NEAR(distance, c.distance, 1e-6);
    EXPECT_NEAR(point1.DistanceTo(point2), c.distance, 1e-6);
    if (c.pointsKnown)
    {
      EXPECT_NEAR(point1.DistanceTo(VGTMathPoint(c.point1.X(), c.point1.Y(), c.point1.Z())), 0.0, 1e-6);
      EXPECT_NEAR(point2.DistanceTo(VGTMathPoint(c.point2.X(), c.point2.Y(), c.point2.Z())), 0.0, 1e-6);
      EXPECT_EQ(cell1, m_right);
    }
    EXPECT_NE(cell1, nullptr);
    EXPECT_NE(cell2, nullptr);
    // Without outputs asked for, only the distance; no point objects stay.
    distance = -1.0;
    ASSERT_EQ(RZQMoMeasure::RZQMoGetDistance(nullptr, m_box, other, distance), 0);
    EXPECT_NEAR(distance, c.distance, 1e-6);
    EXPECT_EQ(RZQTestCensus(m_factory), census);
    m_factory->Remove(other, 1);
  }
}

TEST_F(MeasureDistancesTest, MovedBodiesAreMeasuredOnMovedCopies)
{
  // The box moved down by 100 and the box turned half a turn about the z
  // axis through (30, 0, 0), which puts it at x from 50 to 60: 70 apart
  // along z in the first case, and 40 along x in the second.
  const VGTMathTransformation still;
  const VGTMathTransformation down(VGTMathVector(0, 0, -100));
  const VGTMathTransformation turned(VGTPI, VGTMathLine(VGTMathPoint(30, 0, 0), VGTMathPoint(30, 0, 1)));
  struct Case
  {
    const char* name;
    const VGTMathTransformation* first;
    const VGTMathTransformation* second;
    double distance;
  } const cases[] = {
    {"first moved down", &down, &still, 70.0},
    {"second turned", &still, &turned, 40.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    double distance = -1.0;
    VGTMathPoint point1, point2;
    ASSERT_EQ(RZQMoMeasure::RZQMoGetDistance(nullptr, m_box, m_box, *c.first, *c.second, distance, point1, point2), 0);
    EXPECT_NEAR(distance, c.distance, 1e-6);
    EXPECT_NEAR(point1.DistanceTo(point2), c.distance, 1e-6);
  }
  // The box stays where it was.
  EXPECT_NEAR(RZQTestVolume(m_box), 6000.0, 1e-6);
  double distance = -1.0;
  VGTMathPoint point1, point2;
  EXPECT_EQ(RZQMoMeasure::RZQMoGetDistance(nullptr, m_box, nullptr, still, still, distance, point1, point2), E_FAIL);
  EXPECT_EQ(distance, -1.0);
}

TEST_F(MeasureDistancesTest, CellsAreMeasuredThroughTemporaryBodies)
{
  // The faces x = 0 and x = 10: 10 apart. The vertex at the origin and the
  // edge x = 10, y = 20: sqrt(10² + 20²), the edge's nearest point
  // (10, 20, 0).
  struct Case
  {
    const char* name;
    VGTCell* first;
    VGTCell* second;
    double distance;
  } const cases[] = {
    {"two opposite faces", m_left, m_right, 10.0},
    {"a vertex and an edge", m_origin, m_far, std::sqrt(500.0)},
    {"a face and its own edge", m_right, m_far, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    double distance = -1.0;
    VGTMathPoint point1, point2;
    ASSERT_EQ(RZQMoMeasure::RZQMoGetDistance(VGTBaseUnknown_var(c.first), VGTBaseUnknown_var(c.second), distance,
                                             point1, point2),
              0);
    EXPECT_NEAR(distance, c.distance, 1e-6);
    EXPECT_NEAR(point1.DistanceTo(point2), c.distance, 1e-6);
  }
  double distance = -1.0;
  VGTMathPoint point1, point2;
  EXPECT_EQ(RZQMoMeasure::RZQMoGetDistance(VGTBaseUnknown_var(m_box), VGTBaseUnknown_var(m_right), distance, point1,
                                           point2),
            E_FAIL);
  EXPECT_EQ(RZQMoMeasure::RZQMoGetDistance(VGTBaseUnknown_var(), VGTBaseUnknown_var(m_right), distance, point1,
                                           point2),
            E_FAIL);
  EXPECT_EQ(distance, -1.0);
}

TEST_F(MeasureDistancesTest, PointToMovedEntities)
{
  // The point (15, 10, 15) before the face x = 10: 5 away; with the face
  // moved by (5, 0, 0) on it; with the face and the face x = 0 moved by
  // (20, 0, 0) the face x = 0 comes to x = 20, 5 away again.
  struct Case
  {
    const char* name;
    VGTListValVGTBaseUnknown_var entities;
    VGTMathVector move;
    double distance;
    VGTMathPoint closest;
  } const cases[] = {
    {"the face", Entities({m_right}), VGTMathVector(0, 0, 0), 5.0, VGTMathPoint(10, 10, 15)},
    {"the face moved onto the point", Entities({m_right}), VGTMathVector(5, 0, 0), 0.0, VGTMathPoint(15, 10, 15)},
    {"two faces and a body among them", Entities({m_right, m_box, m_left}), VGTMathVector(20, 0, 0), 5.0,
     VGTMathPoint(20, 10, 15)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTMathPoint point(15, 10, 15);
    double distance = -1.0;
    VGTMathPoint closest;
    ASSERT_EQ(RZQMoMeasure::RZQMoGetDistance(nullptr, point, c.entities, VGTMathTransformation(c.move), distance,
                                             closest),
              0);
    EXPECT_NEAR(distance, c.distance, 1e-6);
    EXPECT_NEAR(closest.DistanceTo(c.closest), 0.0, 1e-6);
  }
  VGTMathPoint point(15, 10, 15);
  double distance = -1.0;
  VGTMathPoint closest;
  for (const VGTListValVGTBaseUnknown_var& bad : {Entities({}), Entities({m_box, m_right})})
    EXPECT_EQ(RZQMoMeasure::RZQMoGetDistance(m_config, point, bad, VGTMathTransformation(), distance, closest),
              E_FAIL);
  EXPECT_EQ(distance, -1.0);
}

TEST_F(MeasureDistancesTest, MovedEntityLists)
{
  // The face z = 0 moved up by 50 and the faces y = 0 and x = 0 left
  // where they are: the face is 50 - 30 = 20 above the box's top edges.
  double distance = -1.0;
  VGTMathPoint point1, point2;
  ASSERT_EQ(RZQMoMeasure::RZQMoGetDistance(Entities({m_bottom}), Entities({m_front, m_left}),
                                           VGTMathTransformation(VGTMathVector(0, 0, 50)), VGTMathTransformation(),
                                           distance, point1, point2),
            0);
  EXPECT_NEAR(distance, 20.0, 1e-6);
  EXPECT_NEAR(point1.GetZ(), 50.0, 1e-6);
  EXPECT_NEAR(point2.GetZ(), 30.0, 1e-6);
  distance = -1.0;
  EXPECT_EQ(RZQMoMeasure::RZQMoGetDistance(Entities({m_bottom}), Entities({}), VGTMathTransformation(),
                                           VGTMathTransformation(), distance, point1, point2),
            E_FAIL);
  EXPECT_EQ(RZQMoMeasure::RZQMoGetDistance(Entities({m_box}), Entities({m_front}), VGTMathTransformation(),
                                           VGTMathTransformation(), distance, point1, point2),
            E_FAIL);
  EXPECT_EQ(distance, -1.0);
}

TEST_F(MeasureDistancesTest, TemporaryBodyHoldsTheCellsAndBelongsToTheCaller)
{
  // The faces z = 0 and y = 0 make one shell of 200 + 300; the body in
  // between is passed over.
  VGTBody_var body;
  ASSERT_EQ(RZQMoMeasure::RZQMoMakeTempBody(Entities({m_bottom, m_box, m_front}), body), 0);
  ASSERT_TRUE(body);
  EXPECT_EQ(RZQTestCellsOf(body, 2).size(), 2u);
  EXPECT_NEAR(RZQTestProperties(body, 2).Mass(), 500.0, 1e-6);
  // The cells are the box's own.
  EXPECT_NE(CellAt(body, 2, gp_Pnt(5, 10, 0)), nullptr);
  EXPECT_EQ(CellAt(body, 2, gp_Pnt(5, 10, 0)), m_bottom);
  EXPECT_TRUE(m_factory->Remove(body, 0));

  VGTBody_var none;
  EXPECT_EQ(RZQMoMeasure::RZQMoMakeTempBody(Entities({}), none), E_FAIL);
  EXPECT_EQ(RZQMoMeasure::RZQMoMakeTempBody(Entities({m_box, m_bottom}), none), E_FAIL);
  // A cell of another factory makes the modeler's builder fail: the body
  // begun for it goes again (the census of the teardown).
  RZQTestFactory other;
  VGTBody* elsewhere = VGTMakeBodyFromShape(other, RZQTestBox());
  EXPECT_EQ(RZQMoMeasure::RZQMoMakeTempBody(Entities({m_bottom, RZQTestCellsOf(elsewhere, 2).front()}), none),
            E_FAIL);
  EXPECT_FALSE(none);
  double area = -1.0;
  VGTMathPoint point(0, 0, 0), closest;
  EXPECT_EQ(RZQMoMeasure::RZQMoGetDistance(nullptr, point, Entities({m_bottom, RZQTestCellsOf(elsewhere, 2).front()}),
                                           VGTMathTransformation(), area, closest),
            E_FAIL);
  EXPECT_EQ(area, -1.0);
}

TEST_F(MeasureDistancesTest, PerimeterOfEntitiesCountsTheirFaces)
{
  // The 10 x 20 face and the 10 x 30 face share an edge of 10; the vertex
  // and the body are passed over.
  double perimeter = -1.0;
  ASSERT_EQ(RZQMoMeasure::RZQMoGetPerimeter(Entities({m_bottom, m_origin, m_front, m_box}), perimeter), 0);
  EXPECT_NEAR(perimeter, 60.0 + 80.0 - 20.0, 1e-7);
  perimeter = -1.0;
  EXPECT_EQ(RZQMoMeasure::RZQMoGetPerimeter(Entities({m_origin, m_far}), perimeter), E_FAIL);
  EXPECT_EQ(perimeter, 0.0);
  perimeter = -1.0;
  EXPECT_EQ(RZQMoMeasure::RZQMoGetPerimeter(Entities({}), perimeter), E_FAIL);
  EXPECT_EQ(perimeter, 0.0);
}
}  // namespace
