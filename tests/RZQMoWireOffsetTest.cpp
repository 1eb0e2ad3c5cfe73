// RZQMoWire::OffsetWire: the parallel of a wire on its support, simplified,
// on a planar sheet, a cylinder and a sphere, with the true parallels
// worked out by hand; what it refuses, and that it leaves nothing behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include "RZQMoWire.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"

namespace
{
constexpr double Resolution = 0.001;

// The largest deviation over 40 points along each edge of the body.
template <class Deviation>
double MaxDeviation(VGTBody* body, Deviation deviation)
{
  double worst = 0.0;
  for (TopExp_Explorer it(VGTShapeOf(body), TopAbs_EDGE); it.More(); it.Next())
  {
    BRepAdaptor_Curve curve(TopoDS::Edge(it.Current()));
    for (int k = 0; k <= 40; ++k)
      worst = std::max(worst, deviation(curve.Value(curve.FirstParameter() +
                                                    k * (curve.LastParameter() - curve.FirstParameter()) / 40)));
  }
  return worst;
}

double DistanceTo(const TopoDS_Shape& shape, const gp_Pnt& point)
{
  return BRepExtrema_DistShapeShape(BRepBuilderAPI_MakeVertex(point).Vertex(), shape).Value();
}

// The 10 x 20 rectangle of RZQTestRectangleWire with its first side split
// in two at (4, 0, 0).
TopoDS_Shape SplitRectangle()
{
  BRepBuilderAPI_MakePolygon split;
  for (const gp_Pnt& p : {gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 20, 0), gp_Pnt(0, 20, 0)})
    split.Add(p);
  split.Close();
  return split.Shape();
}

class WireOffsetTest : public ::testing::Test
{
protected:
  VGTBody* Body(const TopoDS_Shape& shape) { return VGTMakeBodyFromShape(m_factory, shape); }

  RZQTestFactory m_factory{Resolution};
  RZQTestConfiguration m_config;
  VGTTopData m_context{m_config};
};

TEST_F(WireOffsetTest, RectangleOnASheetOutwardsHasRoundCorners)
{
  // The counter-clockwise 10 x 20 rectangle on a 30 x 40 sheet (normal +z):
  // side -1 is outwards. The parallel: four sides 1 from the rectangle's
  // and four quarter circles of radius 1, length 60 + 2 pi. A rectangle
  // whose first side is split in two gives the same parallel once
  // simplified: the two pieces of the split side become one edge.
  const TopoDS_Shape plain = RZQTestRectangleWire(10.0, 20.0);
  const TopoDS_Shape sheet = BRepBuilderAPI_MakeFace(gp_Pln(), -10.0, 20.0, -10.0, 30.0).Shape();
  for (const TopoDS_Shape& rectangle : {plain, SplitRectangle()})
  {
    VGTBody_var result = RZQMoWire::OffsetWire(&m_context, Body(rectangle), Body(sheet), -1, 1.0);
    ASSERT_TRUE(result);
    EXPECT_NEAR(RZQTestLength(result), 60.0 + 2.0 * M_PI, 1.0e-6);
    EXPECT_EQ(RZQTestCellsOf(result, 1).size(), 8u);
    EXPECT_LE(MaxDeviation(result, [&](const gp_Pnt& p) { return std::fabs(DistanceTo(plain, p) - 1.0); }), 1.0e-6);
    // The straight parts: x = -1, x = 11, y = -1, y = 21 between the corners.
    for (const gp_Pnt& p : {gp_Pnt(-1, 10, 0), gp_Pnt(11, 10, 0), gp_Pnt(5, -1, 0), gp_Pnt(5, 21, 0)})
      EXPECT_LE(DistanceTo(VGTShapeOf(result), p), 1.0e-7);
  }
}

TEST_F(WireOffsetTest, CircleOnACylinderBecomesTheCircleTwoHigher)
{
  // The circle of radius 5 at height 2 on the cylinder of radius 5 and
  // height 10, offset along the cylinder by 2 (side 1 climbs): the circle
  // at height 4.
  const TopoDS_Shape circle =
    BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 2), gp_Dir(0, 0, 1)), 5.0)).Edge())
      .Wire();
  VGTBody_var result = RZQMoWire::OffsetWire(&m_context, Body(circle), Body(RZQTestCylinder()), 1, 2.0);
  ASSERT_TRUE(result);
  EXPECT_LE(MaxDeviation(result,
                         [](const gp_Pnt& p) {
                           return std::hypot(p.Z() - 4.0, std::hypot(p.X(), p.Y()) - 5.0);
                         }),
            10.0 * Resolution);
}

TEST_F(WireOffsetTest, GreatCircleOnASphereBecomesASmallCircle)
{
  // Half of the equator of the sphere of radius 5 offset by 3 northwards
  // (side 1): the points lie on the sphere at geodesic distance
  // 5 asin(z / 5) = 3 from the equator.
  const TopoDS_Shape half =
    BRepBuilderAPI_MakeWire(
      BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0), 0.0, M_PI).Edge())
      .Wire();
  VGTBody_var result = RZQMoWire::OffsetWire(&m_context, Body(half), Body(RZQTestSphere()), 1, 3.0);
  ASSERT_TRUE(result);
  EXPECT_LE(MaxDeviation(result, [](const gp_Pnt& p) { return std::fabs(p.Distance(gp_Pnt(0, 0, 0)) - 5.0); }),
            10.0 * Resolution);
  EXPECT_LE(MaxDeviation(result,
                         [](const gp_Pnt& p) {
                           return std::fabs(5.0 * std::asin(std::clamp(p.Z() / 5.0, -1.0, 1.0)) - 3.0);
                         }),
            10.0 * Resolution);
}

TEST_F(WireOffsetTest, LeavesOnlyItsResultInTheFactory)
{
  // The law, the tools, the operators and the unsimplified parallel go;
  // the result goes with the caller's removal.
  VGTBody* wire = Body(SplitRectangle());
  VGTBody* sheet = Body(BRepBuilderAPI_MakeFace(gp_Pln(), -10.0, 20.0, -10.0, 30.0).Shape());
  const std::string before = RZQTestCensus(m_factory);
  {
    VGTBody_var result = RZQMoWire::OffsetWire(&m_context, wire, sheet, -1, 1.0);
    ASSERT_TRUE(result);
    EXPECT_TRUE(m_factory->Remove(result, 1));
  }
  EXPECT_EQ(RZQTestCensus(m_factory), before);
}

TEST_F(WireOffsetTest, RefusesWhatItCannotOffset)
{
  VGTBody* wire = Body(RZQTestSquareWire());
  VGTBody* sheet = Body(BRepBuilderAPI_MakeFace(gp_Pln(), -10.0, 20.0, -10.0, 20.0).Shape());
  VGTBody* removed = Body(RZQTestSquareWire());
  m_factory->Remove(removed, 0);
  const std::string before = RZQTestCensus(m_factory);
  const struct
  {
    const char* name;
    VGTBody* wire;
    VGTBody* support;
    short side;
    double distance;
  } cases[] = {
    {"no wire", nullptr, sheet, 1, 1.0},
    {"no support", wire, nullptr, 1, 1.0},
    {"a removed wire", removed, sheet, 1, 1.0},
    {"side 0", wire, sheet, 0, 1.0},
    {"a distance within the resolution", wire, sheet, 1, 0.0},
    {"a support without faces", wire, wire, 1, 1.0},
    {"a sheet for a wire", sheet, sheet, 1, 1.0},
    {"an inner offset that swallows the loop", wire, sheet, 1, 6.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(RZQMoWire::OffsetWire(&m_context, c.wire, c.support, c.side, c.distance));
    EXPECT_EQ(RZQTestCensus(m_factory), before);
  }
}
}  // namespace
