// The identity of what a factory reads: a shape read after an earlier one
// was dropped is a new body, never the earlier shape's, even when OCCT puts
// the new shape at the freed address (which an optimised build does at
// once; the sanitizers' quarantine delays it). The lay-down and the
// projection read their results that way, call after call.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pnt.hxx>

#include "RZQMoCurve.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTFace.h"
#include "VGTLine.h"
#include "VGTMathDirection.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"

namespace
{
// Whether every edge of the body runs along x at (y, z), between x = 0 and
// x = 10.
bool OnTopLine(VGTBody* body, double y, double z)
{
  const double e = 1e-6;
  bool any = false;
  for (TopExp_Explorer it(VGTShapeOf(body), TopAbs_EDGE); it.More(); it.Next())
  {
    const BRepAdaptor_Curve curve(TopoDS::Edge(it.Current()));
    for (int i = 0; i <= 4; ++i)
    {
      const gp_Pnt p = curve.Value(curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * i / 4);
      if (std::abs(p.Y() - y) > e || std::abs(p.Z() - z) > e || p.X() < -e || p.X() > 10.0 + e)
        return false;
    }
    any = true;
  }
  return any;
}

// The face of the body whose centre lies at z = height.
VGTFace* FaceAtHeight(VGTBody* body, double height)
{
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
    if (std::abs(RZQTestProperties(cell, 2).CentreOfMass().Z() - height) < 1e-9)
      return static_cast<VGTFace*>(cell);
  return nullptr;
}
}  // namespace

// Compounds of one loose edge each, read one after the other, each dropped
// before the next is made: every read is a new body holding the edge just
// read.
TEST(VGTGeoFactoryIdentityTest, EveryShapeReadIsANewBodyWithItsOwnCells)
{
  RZQTestFactory factory;
  std::set<VGTBody*> bodies;
  std::set<VGTCell*> edges;
  constexpr int Reads = 200;
  for (int i = 0; i < Reads; ++i)
  {
    SCOPED_TRACE(i);
    VGTBody* body = nullptr;
    {
      BRep_Builder builder;
      TopoDS_Compound compound;
      builder.MakeCompound(compound);
      builder.Add(compound, BRepBuilderAPI_MakeEdge(gp_Pnt(i, 0, 0), gp_Pnt(i, 0, 1)).Edge());
      body = VGTMakeBodyFromShape(factory, compound);
    }
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(bodies.insert(body).second);
    const std::vector<VGTCell*> cells = RZQTestCellsOf(body, 1);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_TRUE(edges.insert(cells[0]).second);
    // The edge is the one read: from (i, 0, 0), of length 1.
    const GProp_GProps props = RZQTestProperties(cells[0], 1);
    EXPECT_NEAR(props.Mass(), 1.0, 1e-9);
    EXPECT_NEAR(props.CentreOfMass().X(), i, 1e-9);
  }
  EXPECT_EQ(static_cast<int>(bodies.size()), Reads);
  EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), Reads);
}

// A hundred rounds of a lay-down, a curve's range on a face and a projection
// on one box, each on its own line: the results laid and projected are kept,
// so that the factory holds bodies read from shapes long dropped. Each call
// answers its own line.
TEST(VGTGeoFactoryIdentityTest, RepeatedLayDownsRangesAndProjectionsAnswerTheirOwnCurve)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTFace* top = FaceAtHeight(box, 30.0);
  ASSERT_NE(top, nullptr);
  std::set<VGTBody*> results;
  VGTMathDirection down(0, 0, -1);
  constexpr int Rounds = 100;
  for (int i = 0; i < Rounds; ++i)
  {
    SCOPED_TRACE(i);
    const double y = 0.5 + 0.19 * i;
    const double start = 1.0 + 0.03 * i;  // the line starts this far before the box

    // On the top face, x in [0, 10]: the line's parameters [start, start + 10].
    VGTLine* onTop = factory->CreateLine(VGTMathPoint(-start, y, 30), VGTMathPoint(15, y, 30));
    VGTBody* laid = RZQMoCurve::LayDown(config, onTop, box);
    ASSERT_NE(laid, nullptr);
    EXPECT_TRUE(results.insert(laid).second);
    EXPECT_NEAR(RZQTestLength(laid), 10.0, 1e-6);
    EXPECT_TRUE(OnTopLine(laid, y, 30.0));

    VGTMathPoint unused;
    VGTCrvParam low, high;
    ASSERT_TRUE(RZQMoCurve::CurveOnFaceRange(config, onTop, top, unused, low, high));
    EXPECT_NEAR(low.GetParam(), start, 1e-6);
    EXPECT_NEAR(high.GetParam(), start + 10.0, 1e-6);

    // Ten above the box, projected down onto its top face.
    VGTLine* above = factory->CreateLine(VGTMathPoint(-5, y, 40), VGTMathPoint(15, y, 40));
    VGTBody* projected =
      RZQMoCurve::GetProjection(config, above, VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(20)), box, &down);
    ASSERT_NE(projected, nullptr);
    EXPECT_TRUE(results.insert(projected).second);
    EXPECT_NEAR(RZQTestLength(projected), 10.0, 1e-4);
    EXPECT_TRUE(OnTopLine(projected, y, 30.0));
  }
  EXPECT_EQ(static_cast<int>(results.size()), 2 * Rounds);
}
