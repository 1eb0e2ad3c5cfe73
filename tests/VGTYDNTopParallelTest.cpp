// The parallel of a wire on a support (the law utilities, the geodesic
// distance tool, the parallel tool and the parallel operator) and the
// simplification operator, on planar sheets, a cylinder and a sphere: where
// the parallel lies, checked against the true parallel worked out by hand,
// how corners are joined, and what the tools refuse.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTHQWLawUtilities.h"
#include "VGTLaw.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNExtrapolParallelTool.h"
#include "VGTYDNTopGeodesicDistanceTool.h"
#include "VGTYDNTopParallel.h"
#include "VGTYDNTopSimplify.h"

namespace
{
constexpr double Resolution = 0.001;

// Points along every edge of a shape (each edge at 40 even parameter steps).
std::vector<gp_Pnt> SamplesOf(const TopoDS_Shape& shape)
{
  std::vector<gp_Pnt> points;
  for (TopExp_Explorer it(shape, TopAbs_EDGE); it.More(); it.Next())
  {
    BRepAdaptor_Curve curve(TopoDS::Edge(it.Current()));
    for (int k = 0; k <= 40; ++k)
      points.push_back(curve.Value(curve.FirstParameter() + k * (curve.LastParameter() - curve.FirstParameter()) / 40));
  }
  return points;
}

// The largest of `deviation` over the samples of the shape.
double MaxDeviation(const TopoDS_Shape& shape, const std::function<double(const gp_Pnt&)>& deviation)
{
  double worst = 0.0;
  for (const gp_Pnt& point : SamplesOf(shape))
    worst = std::max(worst, deviation(point));
  return worst;
}

double DistanceTo(const TopoDS_Shape& shape, const gp_Pnt& point)
{
  BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(point).Vertex(), shape);
  return distance.Value();
}

// A planar sheet of the plane z = 0 between the corners.
TopoDS_Shape Sheet(double x1, double x2, double y1, double y2)
{
  return BRepBuilderAPI_MakeFace(gp_Pln(), x1, x2, y1, y2).Shape();
}

// The parallel of `wire` on `support` made through the tools; null when a
// tool or the operator cannot be made; a run that fails gives null too,
// with `failed` set.
class ParallelTest : public ::testing::Test
{
protected:
  VGTBody* Parallel(const TopoDS_Shape& wire, const TopoDS_Shape& support, short side, double distance, int mode = 1,
                    bool* failed = nullptr)
  {
    VGTBody* wireBody = VGTMakeBodyFromShape(m_factory, wire);
    VGTBody* supportBody = VGTMakeBodyFromShape(m_factory, support);
    VGTHQWLawUtilities* laws = VGTHQWCreateLawUtilities(m_factory);
    VGTLaw* law = laws->CreateConstantLaw(-VGTMathInfinite, VGTMathInfinite, distance);
    delete laws;
    VGTYDNTopGeodesicDistanceTool* geodesic = VGTYDNCreateTopGeodesicDistanceTool(m_factory, nullptr, side, law);
    VGTYDNExtrapolParallelTool* tool =
      geodesic ? VGTYDNCreateExtrapolParallelTool(m_factory, nullptr, geodesic, supportBody, mode) : nullptr;
    VGTYDNTopParallel* parallel = tool ? VGTYDNCreateTopParallel(m_factory, nullptr, wireBody, tool) : nullptr;
    VGTBody* result = nullptr;
    if (parallel)
    {
      const std::string error = RZQTestModelerErrorKind([&] { parallel->Run(); });
      if (failed)
        *failed = !error.empty();
      result = parallel->GetResult(1);
      parallel->Release();
    }
    if (tool)
      tool->Release();
    if (geodesic)
      geodesic->Release();
    m_factory->Remove(law, 0);
    return result;
  }

  RZQTestFactory m_factory{Resolution};
};

// ---- In a plane: OCCT's planar offset of a closed wire.

struct PlanarCase
{
  short side;
  double distance;
  double length;     // of the parallel
  double fromSides;  // every point's distance from the rectangle
  bool reversed;     // the sheet's face reversed: its normal is -z
};

TEST_F(ParallelTest, RectangleOnASheetGrowsWithRoundCornersAndShrinksWithSharpOnes)
{
  // A counter-clockwise 10 x 20 rectangle on a 30 x 40 sheet around it,
  // whose normal is +z: side -1 is outwards, side 1 inwards, and a negative
  // distance takes the other side. Seen from a reversed sheet's normal the
  // rectangle runs clockwise: side 1 is outwards there.
  const PlanarCase cases[] = {
    {-1, 1.0, 60.0 + 2.0 * M_PI, 1.0, false},
    {1, -1.0, 60.0 + 2.0 * M_PI, 1.0, false},
    {1, 1.0, 52.0, 1.0, false},
    {-1, 2.5, 60.0 + 5.0 * M_PI, 2.5, false},
    {1, 1.0, 60.0 + 2.0 * M_PI, 1.0, true},
    {-1, 1.0, 52.0, 1.0, true},
  };
  const TopoDS_Shape rectangle = RZQTestRectangleWire(10.0, 20.0);
  for (const PlanarCase& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " distance " << c.distance << " reversed "
                                    << c.reversed);
    TopoDS_Shape sheet = Sheet(-10.0, 20.0, -10.0, 30.0);
    if (c.reversed)
      sheet.Reverse();
    VGTBody* result = Parallel(rectangle, sheet, c.side, c.distance);
    ASSERT_NE(result, nullptr);
    EXPECT_NEAR(RZQTestLength(result), c.length, 1.0e-6);
    const TopoDS_Shape shape = VGTShapeOf(result);
    EXPECT_LE(MaxDeviation(shape, [&](const gp_Pnt& p) { return std::fabs(DistanceTo(rectangle, p) - c.fromSides); }),
              1.0e-6);
    EXPECT_LE(MaxDeviation(shape, [](const gp_Pnt& p) { return std::fabs(p.Z()); }), 1.0e-9);
  }
}

// ---- On curved supports: the geodesic parallel.

TEST_F(ParallelTest, CircleOnACylinderMovesAlongTheAxis)
{
  // The circle of radius 5 at height 2 on the cylinder of radius 5 and
  // height 10, counter-clockwise about z: its tangent T and the outward
  // normal N give N x T = +z, so side 1 climbs. The true parallel is the
  // circle at height 2 + 2 (side 1) or 2 - 2 (side -1).
  const TopoDS_Shape circle =
    BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 2), gp_Dir(0, 0, 1)), 5.0)).Edge())
      .Wire();
  const struct
  {
    short side;
    double height;
  } cases[] = {{1, 4.0}, {-1, 0.0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "side " << c.side);
    VGTBody* result = Parallel(circle, RZQTestCylinder(), c.side, 2.0);
    ASSERT_NE(result, nullptr);
    const TopoDS_Shape shape = VGTShapeOf(result);
    const double worst = MaxDeviation(shape, [&](const gp_Pnt& p) {
      return std::hypot(std::fabs(p.Z() - c.height), std::fabs(std::hypot(p.X(), p.Y()) - 5.0));
    });
    EXPECT_LE(worst, 10.0 * Resolution);
    EXPECT_LE(worst, 0.1 * Resolution);  // what the walk and the fit reach
    EXPECT_NEAR(RZQTestLength(result), 10.0 * M_PI, 10.0 * Resolution);
  }
}

TEST_F(ParallelTest, GreatCircleArcOnASphereBecomesASmallCircleArc)
{
  // A quarter of the equator of the sphere of radius 5 (the sphere's
  // straight line), from (5, 0, 0) to (0, 5, 0): side 1 goes north. Its
  // parallel at geodesic distance d lies on the sphere at latitude d / 5:
  // every point at geodesic distance 5 asin(z / 5) = d from the equator.
  const TopoDS_Shape arc =
    BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0), 0.0,
                                                    M_PI / 2.0)
                              .Edge())
      .Wire();
  const struct
  {
    short side;
    double distance;
    double latitudeSign;
  } cases[] = {{1, 2.0, 1.0}, {-1, 2.0, -1.0}, {1, 4.0, 1.0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " distance " << c.distance);
    VGTBody* result = Parallel(arc, RZQTestSphere(), c.side, c.distance);
    ASSERT_NE(result, nullptr);
    const TopoDS_Shape shape = VGTShapeOf(result);
    const double offSphere =
      MaxDeviation(shape, [](const gp_Pnt& p) { return std::fabs(p.Distance(gp_Pnt(0, 0, 0)) - 5.0); });
    const double offParallel = MaxDeviation(shape, [&](const gp_Pnt& p) {
      const double geodesic = 5.0 * std::asin(std::clamp(p.Z() / p.Distance(gp_Pnt(0, 0, 0)), -1.0, 1.0));
      return std::fabs(geodesic - c.latitudeSign * c.distance);
    });
    EXPECT_LE(offSphere, 10.0 * Resolution);
    EXPECT_LE(offParallel, 10.0 * Resolution);
    EXPECT_LE(std::max(offSphere, offParallel), 0.1 * Resolution);
    // A quarter of the small circle of radius 5 cos(d / 5).
    EXPECT_NEAR(RZQTestLength(result), M_PI / 2.0 * 5.0 * std::cos(c.distance / 5.0), 10.0 * Resolution);
  }
}

// ---- Corners: the outer side is closed by an arc, the inner side cut.

TEST_F(ParallelTest, CornersOnACylinderAreJoinedAsInTheUnrolledPlane)
{
  // Down the cylinder's side from (5, 0, 8) to (5, 0, 2), then a quarter of
  // the circle at height 2: a left turn seen from outside. The cylinder
  // unrolls onto a plane with its geodesics straight, so the parallel at 2
  // is the planar one there. Side 1 (inner): the line at angle 2 / 5 from
  // height 8 down to 4, then the circle at height 4 from angle 2 / 5 to
  // pi / 2: length 4 + 5 pi / 2 - 2. Side -1 (outer): the line at angle
  // -2 / 5 from 8 down to 2, the quarter circle of radius 2 about the
  // corner in the unrolled plane, and the circle at height 0: length
  // 6 + pi + 5 pi / 2.
  BRepBuilderAPI_MakeWire wire;
  wire.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(5, 0, 8), gp_Pnt(5, 0, 2)).Edge());
  wire.Add(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 2), gp_Dir(0, 0, 1)), 5.0), 0.0, M_PI / 2.0).Edge());
  ASSERT_TRUE(wire.IsDone());
  const struct
  {
    short side;
    double length;
    gp_Pnt through;
  } cases[] = {
    {1, 4.0 + 2.5 * M_PI - 2.0, gp_Pnt(5.0 * std::cos(0.4), 5.0 * std::sin(0.4), 4.0)},
    {-1, 6.0 + M_PI + 2.5 * M_PI, gp_Pnt(5.0 * std::cos(-0.4), 5.0 * std::sin(-0.4), 2.0)},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "side " << c.side);
    VGTBody* result = Parallel(wire.Wire(), RZQTestCylinder(), c.side, 2.0);
    ASSERT_NE(result, nullptr);
    const TopoDS_Shape shape = VGTShapeOf(result);
    EXPECT_NEAR(RZQTestLength(result), c.length, 10.0 * Resolution);
    EXPECT_LE(DistanceTo(shape, c.through), Resolution);
    EXPECT_LE(MaxDeviation(shape, [](const gp_Pnt& p) { return std::fabs(std::hypot(p.X(), p.Y()) - 5.0); }),
              Resolution);
  }
}

TEST_F(ParallelTest, OpenPolylineCornersAreRoundOutsideAndCutInside)
{
  // (0, 0) - (10, 0) - (10, 10) turns left at (10, 0). Side 1 (left) is the
  // inner side: the parallel runs (0, 1) - (9, 1) - (9, 10), length 18.
  // Side -1 runs (0, -1) - (10, -1), a quarter circle of radius 1 about
  // the corner, then (11, 0) - (11, 10): length 20 + pi / 2.
  const TopoDS_Shape polyline =
    BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0)).Shape();
  const struct
  {
    short side;
    double length;
    gp_Pnt corner;  // a point the parallel passes through near the corner
  } cases[] = {{1, 18.0, gp_Pnt(9, 1, 0)}, {-1, 20.0 + M_PI / 2.0, gp_Pnt(10 + M_SQRT1_2, -M_SQRT1_2, 0)}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "side " << c.side);
    VGTBody* result = Parallel(polyline, Sheet(-5.0, 20.0, -5.0, 20.0), c.side, 1.0);
    ASSERT_NE(result, nullptr);
    const TopoDS_Shape shape = VGTShapeOf(result);
    EXPECT_NEAR(RZQTestLength(result), c.length, 10.0 * Resolution);
    EXPECT_LE(DistanceTo(shape, c.corner), Resolution);
    EXPECT_LE(MaxDeviation(shape, [&](const gp_Pnt& p) { return std::fabs(DistanceTo(polyline, p) - 1.0); }),
              Resolution);
  }
}

TEST_F(ParallelTest, ParallelThatLeavesTheSupportFailsWithoutExtrapolation)
{
  // The 10 x 20 rectangle on a sheet that ends half a unit beyond it: the
  // outer parallel at 1 leaves the sheet. The inner one stays on it.
  const TopoDS_Shape rectangle = RZQTestRectangleWire(10.0, 20.0);
  const TopoDS_Shape tight = Sheet(-0.5, 10.5, -0.5, 20.5);
  const struct
  {
    short side;
    int mode;
    bool made;
  } cases[] = {{-1, 0, false}, {-1, 1, true}, {1, 0, true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " mode " << c.mode);
    bool failed = false;
    EXPECT_EQ(Parallel(rectangle, tight, c.side, 1.0, c.mode, &failed) != nullptr, c.made);
    EXPECT_EQ(failed, !c.made);
  }
}

// ---- What the tools and the operator refuse.

TEST_F(ParallelTest, ToolsRefuseBadInput)
{
  RZQTestFactory other{Resolution};
  VGTHQWLawUtilities* laws = VGTHQWCreateLawUtilities(m_factory);
  ASSERT_NE(laws, nullptr);
  VGTLaw* law = laws->CreateConstantLaw(-VGTMathInfinite, VGTMathInfinite, 1.0);
  ASSERT_NE(law, nullptr);
  EXPECT_DOUBLE_EQ(law->Evaluate(12.5), 1.0);
  EXPECT_EQ(laws->CreateConstantLaw(1.0, 1.0, 1.0), nullptr);
  EXPECT_EQ(laws->CreateConstantLaw(0.0, 1.0, std::nan("")), nullptr);
  delete laws;
  VGTHQWLawUtilities* foreignLaws = VGTHQWCreateLawUtilities(other);
  VGTLaw* foreign = foreignLaws->CreateConstantLaw(0.0, 1.0, 1.0);
  delete foreignLaws;
  EXPECT_EQ(VGTHQWCreateLawUtilities(nullptr), nullptr);

  for (short side : {0, 2, -2})
    EXPECT_EQ(VGTYDNCreateTopGeodesicDistanceTool(m_factory, nullptr, side, law), nullptr) << side;
  EXPECT_EQ(VGTYDNCreateTopGeodesicDistanceTool(m_factory, nullptr, 1, foreign), nullptr);
  EXPECT_EQ(VGTYDNCreateTopGeodesicDistanceTool(m_factory, nullptr, 1, nullptr), nullptr);

  VGTYDNTopGeodesicDistanceTool* geodesic = VGTYDNCreateTopGeodesicDistanceTool(m_factory, nullptr, 1, law);
  ASSERT_NE(geodesic, nullptr);
  VGTBody* sheet = VGTMakeBodyFromShape(m_factory, Sheet(0, 10, 0, 10));
  VGTBody* wire = VGTMakeBodyFromShape(m_factory, RZQTestSquareWire());
  VGTBody* elsewhere = VGTMakeBodyFromShape(other, Sheet(0, 10, 0, 10));
  EXPECT_EQ(VGTYDNCreateExtrapolParallelTool(m_factory, nullptr, geodesic, wire, 1), nullptr);  // no face
  EXPECT_EQ(VGTYDNCreateExtrapolParallelTool(m_factory, nullptr, geodesic, elsewhere, 1), nullptr);
  EXPECT_EQ(VGTYDNCreateExtrapolParallelTool(m_factory, nullptr, geodesic, sheet, 2), nullptr);
  EXPECT_EQ(VGTYDNCreateExtrapolParallelTool(m_factory, nullptr, nullptr, sheet, 1), nullptr);

  VGTYDNExtrapolParallelTool* tool = VGTYDNCreateExtrapolParallelTool(m_factory, nullptr, geodesic, sheet, 1);
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(VGTYDNCreateTopParallel(m_factory, nullptr, nullptr, tool), nullptr);
  EXPECT_EQ(VGTYDNCreateTopParallel(other, nullptr, wire, tool), nullptr);
  // A body with faces is no wire: the run fails and leaves the factory as
  // it was.
  VGTYDNTopParallel* parallel = VGTYDNCreateTopParallel(m_factory, nullptr, sheet, tool);
  ASSERT_NE(parallel, nullptr);
  const std::string before = RZQTestCensus(m_factory);
  EXPECT_EQ(RZQTestModelerErrorKind([&] { parallel->Run(); }), "VGTOperatorError");
  EXPECT_EQ(parallel->GetResult(1), nullptr);
  EXPECT_EQ(RZQTestCensus(m_factory), before);
  parallel->Release();
  tool->Release();
  geodesic->Release();
  EXPECT_TRUE(m_factory->Remove(law, 0));
}

TEST_F(ParallelTest, DistanceWithinTheResolutionFailsTheRun)
{
  bool failed = false;
  EXPECT_EQ(Parallel(RZQTestSquareWire(), Sheet(-5, 15, -5, 15), 1, 0.5 * Resolution, 1, &failed), nullptr);
  EXPECT_TRUE(failed);
}

// ---- The simplification.

TEST(TopSimplifyTest, MergesEdgesOnOneLineOrCircleAndFacesOnOneSurface)
{
  RZQTestFactory factory{Resolution};
  BRepBuilderAPI_MakeWire quarters;
  const gp_Circ circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 3.0);
  for (int k = 0; k < 4; ++k)
    quarters.Add(BRepBuilderAPI_MakeEdge(circle, k * M_PI / 2.0, (k + 1) * M_PI / 2.0).Edge());
  const TopoDS_Shape twoCubes =
    BRepAlgoAPI_Fuse(BRepPrimAPI_MakeBox(10, 10, 10).Shape(), BRepPrimAPI_MakeBox(gp_Pnt(10, 0, 0), 10, 10, 10).Shape())
      .Shape();
  const struct
  {
    const char* name;
    TopoDS_Shape shape;
    int edges;  // after
    int faces;
    double measure;  // length (no faces) or volume
  } cases[] = {
    {"three collinear segments and a turn",
     BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0)).Shape(), 2, 0,
     20.0},
    {"a circle in four quarters", quarters.Wire(), 1, 0, 6.0 * M_PI},
    {"two cubes side by side", twoCubes, 12, 6, 2000.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTBody* body = VGTMakeBodyFromShape(factory, c.shape);
    VGTYDNTopSimplify* simplify = VGTYDNCreateTopSimplify(factory, nullptr, body);
    ASSERT_NE(simplify, nullptr);
    simplify->Run();
    VGTBody* result = simplify->GetResult(1);
    simplify->Release();
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result, body);
    EXPECT_EQ(static_cast<int>(RZQTestCellsOf(result, 1).size()), c.edges);
    EXPECT_EQ(static_cast<int>(RZQTestCellsOf(result, 2).size()), c.faces);
    EXPECT_NEAR(c.faces ? RZQTestVolume(result) : RZQTestLength(result), c.measure, 1.0e-6);
  }
}

TEST(TopSimplifyTest, AnswersItsInputWhenNothingMerges)
{
  RZQTestFactory factory{Resolution};
  for (const TopoDS_Shape& shape : {RZQTestSquareWire(), RZQTestBox()})
  {
    VGTBody* body = VGTMakeBodyFromShape(factory, shape);
    VGTYDNTopSimplify* simplify = VGTYDNCreateTopSimplify(factory, nullptr, body);
    simplify->Run();
    EXPECT_EQ(simplify->GetResult(1), body);
    simplify->Release();
  }
  EXPECT_EQ(VGTYDNCreateTopSimplify(factory, nullptr, nullptr), nullptr);
}
}  // namespace
