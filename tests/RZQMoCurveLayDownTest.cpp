// The curve put on bodies and faces: lay-down on a body or a face, the range
// of a curve on a face, and the projection of a curve onto a body. Real
// solids and faces; the expected lengths and parameters are worked out by
// hand from the coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include "RZQMoBody.h"
#include "RZQMoCurve.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCircle.h"
#include "VGTFace.h"
#include "VGTLine.h"
#include "VGTMathConstants.h"
#include "VGTMathPlane.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"

namespace
{
constexpr double Pi = 3.14159265358979323846;

// The square face [0, 10]^2 in the plane z = 0, as a sheet body.
TopoDS_Shape Square()
{
  return BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), 0.0, 10.0, 0.0, 10.0).Face();
}

// A cylinder of radius 3 and height 10 about z.
TopoDS_Shape Cylinder3()
{
  return BRepPrimAPI_MakeCylinder(3.0, 10.0).Shape();
}

// The first face of the body whose surface is of the OCCT kind.
VGTFace* FaceOn(VGTBody* body, const char* kind)
{
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
  {
    const TopoDS_Face face = TopoDS::Face(VGTShapeOf(cell));
    if (BRep_Tool::Surface(face)->DynamicType()->Name() == std::string(kind))
      return static_cast<VGTFace*>(cell);
  }
  return nullptr;
}

// The plane face of the body whose centre lies at z = height.
VGTFace* FaceAtZ(VGTBody* body, double height)
{
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
  {
    const TopoDS_Face face = TopoDS::Face(VGTShapeOf(cell));
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    if (std::abs(props.CentreOfMass().Z() - height) < 1e-9 &&
        BRep_Tool::Surface(face)->DynamicType()->Name() == std::string("Geom_Plane"))
      return static_cast<VGTFace*>(cell);
  }
  return nullptr;
}

// Whether every sample point of every edge of the body passes the test.
bool AllPoints(VGTBody* body, const std::function<bool(const gp_Pnt&)>& test)
{
  for (TopExp_Explorer it(VGTShapeOf(body), TopAbs_EDGE); it.More(); it.Next())
  {
    const BRepAdaptor_Curve curve(TopoDS::Edge(it.Current()));
    for (int i = 0; i <= 8; ++i)
    {
      const double t = curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * i / 8.0;
      if (!test(curve.Value(t)))
        return false;
    }
  }
  return true;
}

class RZQMoCurveLayDownTest : public ::testing::Test
{
protected:
  ~RZQMoCurveLayDownTest() override { config->Release(); }

  VGTLine* Line(double x0, double y0, double z0, double x1, double y1, double z1)
  {
    return factory->CreateLine(VGTMathPoint(x0, y0, z0), VGTMathPoint(x1, y1, z1));
  }
  // The full circle of the radius about the z axis at the height.
  VGTCircle* Circle(double radius, double height)
  {
    return factory->CreateCircle(
      radius, VGTMathPlane(VGTMathPoint(0, 0, height), VGTMathVector(1, 0, 0), VGTMathVector(0, 1, 0)), 0.0,
      2.0 * Pi);
  }
  // The full circle of radius 3 in the plane z = 0 about the point, from
  // angle 0 (along x).
  VGTCircle* CircleAbout(double x, double y)
  {
    return factory->CreateCircle(
      3.0, VGTMathPlane(VGTMathPoint(x, y, 0), VGTMathVector(1, 0, 0), VGTMathVector(0, 1, 0)), 0.0, 2.0 * Pi);
  }
  int Objects() { return RZQTestCountOf(factory, VGTGeometryType); }

  RZQTestFactory factory;
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
};

bool OnLine(const gp_Pnt& p, double y, double z, double xLow, double xHigh)
{
  const double e = 1e-6;
  return std::abs(p.Y() - y) < e && std::abs(p.Z() - z) < e && p.X() > xLow - e && p.X() < xHigh + e;
}
}  // namespace

// The parts of a curve on a support's faces, and only those: what lies
// inside a solid or merely meets a face is not laid.
TEST_F(RZQMoCurveLayDownTest, LaysDownThePartsOfTheCurveOnTheSupportsFaces)
{
  struct Case
  {
    const char* name;
    TopoDS_Shape support;
    std::function<VGTCurve*()> curve;
    double length;  // 0: nothing is laid
    std::function<bool(const gp_Pnt&)> onPart;
  };
  const std::vector<Case> cases = {
    {"line across the square", Square(), [&] { return Line(-5, 5, 0, 15, 5, 0); }, 10.0,
     [](const gp_Pnt& p) { return OnLine(p, 5, 0, 0, 10); }},
    {"line 0.0005 above the square, within the resolution", Square(),
     [&] { return Line(-5, 5, 0.0005, 15, 5, 0.0005); }, 10.0,
     [](const gp_Pnt& p) { return OnLine(p, 5, 0.0005, 0, 10); }},
    {"line across the box's top face", RZQTestBox(), [&] { return Line(-5, 5, 30, 15, 5, 30); }, 10.0,
     [](const gp_Pnt& p) { return OnLine(p, 5, 30, 0, 10); }},
    {"line along a box edge is laid once", RZQTestBox(), [&] { return Line(-5, 0, 30, 15, 0, 30); }, 10.0,
     [](const gp_Pnt& p) { return OnLine(p, 0, 30, 0, 10); }},
    {"circle round a cylinder's side", Cylinder3(), [&] { return Circle(3.0, 5.0); }, 2.0 * Pi * 3.0,
     [](const gp_Pnt& p) { return std::abs(std::hypot(p.X(), p.Y()) - 3.0) < 1e-6 && std::abs(p.Z() - 5) < 1e-6; }},
    {"line through the box's inside", RZQTestBox(), [&] { return Line(-5, 5, 15, 15, 5, 15); }, 0.0, nullptr},
    {"line crossing the square", Square(), [&] { return Line(5, 5, -5, 5, 5, 5); }, 0.0, nullptr},
    {"line 1 above the square", Square(), [&] { return Line(-5, 5, 1, 15, 5, 1); }, 0.0, nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTBody* support = VGTMakeBodyFromShape(factory, c.support);
    VGTCurve* curve = c.curve();
    ASSERT_TRUE(support && curve);
    const int bodies = RZQTestCountOf(factory, VGTBodyType);
    const int objects = Objects();
    VGTBody* laid = RZQMoCurve::LayDown(config, curve, support);
    if (c.length == 0.0)
    {
      // Nothing laid: no body, not the curve's own wire in its place, and
      // nothing of that wire left in the factory.
      EXPECT_EQ(laid, nullptr);
      EXPECT_EQ(Objects(), objects);
      continue;
    }
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), bodies + 1);
    EXPECT_EQ(RZQMoBody::Type(laid), RZQMoBody::WireBody);
    EXPECT_NEAR(RZQTestLength(laid), c.length, 1e-6);
    EXPECT_TRUE(AllPoints(laid, c.onPart));
    EXPECT_TRUE(RZQMoBody::IsValidObject(support));
    // The temporary wire went with what it was built on: removing the laid
    // body leaves the factory as it was.
    ASSERT_TRUE(factory->Remove(laid, 1));
    EXPECT_EQ(Objects(), objects);
    EXPECT_FALSE(curve->IsNull());
  }
}

// The laid wire is the caller's: removing it with everything it is built on
// leaves the caller's curve and support alive (the wire's edges lie on the
// curve's geometry, but no object of the factory is shared).
TEST_F(RZQMoCurveLayDownTest, TheLaidWireSharesNoObjectWithTheCurve)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTCurve* curve = Line(-5, 5, 30, 15, 5, 30);
  VGTBody* laid = RZQMoCurve::LayDown(config, curve, box);
  ASSERT_NE(laid, nullptr);
  ASSERT_TRUE(factory->Remove(laid, 1));
  EXPECT_FALSE(curve->IsNull());
  EXPECT_TRUE(RZQMoBody::IsValidObject(box));
  VGTCrvLimits limits;
  curve->GetLimits(limits);
  EXPECT_DOUBLE_EQ(limits.GetHigh().GetParam(), 20.0);
}

// On one face: the face's neighbours do not count, and the sheet made for
// the face is gone afterwards.
TEST_F(RZQMoCurveLayDownTest, LaysDownOnOneFaceOnly)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTFace* top = FaceAtZ(box, 30.0);
  VGTFace* bottom = FaceAtZ(box, 0.0);
  ASSERT_TRUE(top && bottom);
  VGTCurve* curve = Line(-5, 5, 30, 15, 5, 30);
  const int bodies = RZQTestCountOf(factory, VGTBodyType);
  const int objects = Objects();

  VGTBody* laid = RZQMoCurve::LayDown(config, curve, top);
  ASSERT_NE(laid, nullptr);
  EXPECT_NEAR(RZQTestLength(laid), 10.0, 1e-6);
  EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), bodies + 1);
  // The sheet and its shell are gone: the laid wire is all that is new.
  const VGTBody_var held(laid);
  ASSERT_TRUE(factory->Remove(laid, 1));
  EXPECT_EQ(Objects(), objects);
  laid = RZQMoCurve::LayDown(config, curve, top);
  ASSERT_NE(laid, nullptr);
  EXPECT_EQ(RZQMoCurve::LayDown(config, curve, bottom), nullptr);
  EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), bodies + 1);
  EXPECT_TRUE(RZQMoBody::IsValidObject(box));
  EXPECT_EQ(RZQTestCellsOf(box, 2).size(), 6u);

  // A circle on the side face of a cylinder, across its seam: the laid
  // edges cover the whole circle.
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, Cylinder3());
  VGTFace* side = FaceOn(cylinder, "Geom_CylindricalSurface");
  ASSERT_NE(side, nullptr);
  VGTBody* round = RZQMoCurve::LayDown(config, Circle(3.0, 5.0), side);
  ASSERT_NE(round, nullptr);
  EXPECT_NEAR(RZQTestLength(round), 2.0 * Pi * 3.0, 1e-6);
  EXPECT_TRUE(AllPoints(round, [](const gp_Pnt& p) {
    return std::abs(std::hypot(p.X(), p.Y()) - 3.0) < 1e-6 && std::abs(p.Z() - 5.0) < 1e-6;
  }));
  EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), bodies + 3);
  EXPECT_TRUE(RZQMoBody::IsValidObject(cylinder));
}

TEST_F(RZQMoCurveLayDownTest, BadInputGivesNothingAndLeavesTheFactoryAsItWas)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTFace* face = FaceAtZ(box, 30.0);
  VGTCurve* curve = Line(-5, 5, 30, 15, 5, 30);
  VGTCurve* removed = Line(0, 0, 0, 1, 0, 0);
  const VGTCurve_var held(removed);
  ASSERT_TRUE(factory->Remove(removed, 0));
  const int objects = Objects();

  VGTMathPoint unused;
  VGTCrvParam low(-7.0), high(-7.0);
  EXPECT_EQ(RZQMoCurve::LayDown(nullptr, curve, box), nullptr);
  EXPECT_EQ(RZQMoCurve::LayDown(config, nullptr, box), nullptr);
  EXPECT_EQ(RZQMoCurve::LayDown(config, curve, static_cast<VGTBody*>(nullptr)), nullptr);
  EXPECT_EQ(RZQMoCurve::LayDown(config, removed, box), nullptr);
  EXPECT_EQ(RZQMoCurve::LayDown(nullptr, curve, face), nullptr);
  EXPECT_EQ(RZQMoCurve::LayDown(config, curve, static_cast<VGTFace*>(nullptr)), nullptr);
  EXPECT_EQ(RZQMoCurve::LayDown(config, removed, face), nullptr);
  EXPECT_FALSE(RZQMoCurve::CurveOnFaceRange(nullptr, curve, face, unused, low, high));
  EXPECT_FALSE(RZQMoCurve::CurveOnFaceRange(config, nullptr, face, unused, low, high));
  EXPECT_FALSE(RZQMoCurve::CurveOnFaceRange(config, curve, nullptr, unused, low, high));
  EXPECT_FALSE(RZQMoCurve::CurveOnFaceRange(config, removed, face, unused, low, high));
  EXPECT_EQ(RZQMoCurve::GetProjection(nullptr, curve, VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(20)), box, nullptr),
            nullptr);
  EXPECT_EQ(RZQMoCurve::GetProjection(config, nullptr, VGTCrvLimits(), box, nullptr), nullptr);
  EXPECT_EQ(RZQMoCurve::GetProjection(config, curve, VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(20)), nullptr,
                                      nullptr),
            nullptr);
  EXPECT_EQ(RZQMoCurve::GetProjection(config, removed, VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(1)), box, nullptr),
            nullptr);
  EXPECT_EQ(low.GetParam(), -7.0);
  EXPECT_EQ(high.GetParam(), -7.0);
  EXPECT_EQ(Objects(), objects);
  EXPECT_TRUE(RZQMoBody::IsValidObject(box));
}

// The range of a curve on a face: from the first laid edge's start, widened
// by the later edges; false, with the outputs untouched, when nothing of the
// curve lies on the face. Nothing made for the query stays in the factory.
TEST_F(RZQMoCurveLayDownTest, CurveOnFaceRangeGivesTheParametersWhereTheCurveLiesOnTheFace)
{
  struct Case
  {
    const char* name;
    TopoDS_Shape body;
    double z;  // the plane face of the body at this height
    std::function<VGTCurve*()> curve;
    bool ok;
    double low, high;
  };
  const double quarter = Pi / 2.0;
  const std::vector<Case> cases = {
    {"line across the square", Square(), 0.0, [&] { return Line(-5, 5, 0, 15, 5, 0); }, true, 5.0, 15.0},
    {"the same line reversed", Square(), 0.0, [&] { return Line(15, 5, 0, -5, 5, 0); }, true, 5.0, 15.0},
    {"line inside the square", Square(), 0.0, [&] { return Line(2, 5, 0, 8, 5, 0); }, true, 0.0, 6.0},
    // Laid in two pieces, x in [0, 40] and [60, 100], around the hole.
    {"line across a holed plate's top", RZQTestPlateWithHole(), 10.0, [&] { return Line(-10, 50, 10, 110, 50, 10); },
     true, 10.0, 110.0},
    // A full circle about a corner of the square: the quarter on the face
    // starts or ends where the circle closes.
    {"circle about the corner (0, 0)", Square(), 0.0, [&] { return CircleAbout(0, 0); }, true, 0.0, quarter},
    {"circle about the corner (0, 10)", Square(), 0.0, [&] { return CircleAbout(0, 10); }, true, 3 * quarter,
     4 * quarter},
    {"line crossing the square", Square(), 0.0, [&] { return Line(5, 5, -5, 5, 5, 5); }, false, 0.0, 0.0},
    {"line 1 above the square", Square(), 0.0, [&] { return Line(-5, 5, 1, 15, 5, 1); }, false, 0.0, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTBody* body = VGTMakeBodyFromShape(factory, c.body);
    VGTFace* face = FaceAtZ(body, c.z);
    VGTCurve* curve = c.curve();
    ASSERT_TRUE(face && curve);
    const std::vector<VGTCell*> edges = RZQTestCellsOf(body, 1);
    const int faces = static_cast<int>(RZQTestCellsOf(body, 2).size());
    const int objects = Objects();
    VGTMathPoint unused(1, 2, 3);
    VGTCrvParam low(-7.0), high(-7.0);
    EXPECT_EQ(RZQMoCurve::CurveOnFaceRange(config, curve, face, unused, low, high), c.ok);
    EXPECT_NEAR(low.GetParam(), c.ok ? c.low : -7.0, 1e-6);
    EXPECT_NEAR(high.GetParam(), c.ok ? c.high : -7.0, 1e-6);
    EXPECT_EQ(Objects(), objects);
    EXPECT_TRUE(RZQMoBody::IsValidObject(body));
    // The face is whole in its body, on the same edges.
    EXPECT_EQ(static_cast<int>(RZQTestCellsOf(body, 2).size()), faces);
    EXPECT_EQ(RZQTestCellsOf(body, 1), edges);
    EXPECT_FALSE(face->IsNull());
    EXPECT_NE(body->GetFaceShell(face), nullptr);
  }
}

// The projection of a curve onto a body: what is seen from the curve, on
// the faces; nothing (not the curve's own wire) when it misses the body.
TEST_F(RZQMoCurveLayDownTest, ProjectsTheCurveOntoTheFacesItSees)
{
  struct Case
  {
    const char* name;
    double from[3], to[3];
    double low, high;  // the limits on the line
    bool directed;
    VGTMathDirection direction;
    double length;  // 0: nothing is projected
  };
  const std::vector<Case> cases = {
    {"normal projection over the box", {-5, 5, 40}, {15, 5, 40}, 0, 20, false, {}, 10.0},
    {"along -z over the box", {-5, 5, 40}, {15, 5, 40}, 0, 20, true, {0, 0, -1}, 10.0},
    {"half the line along -z", {-5, 5, 40}, {15, 5, 40}, 0, 10, true, {0, 0, -1}, 5.0},
    {"along -z beside the box", {20, 5, 40}, {30, 5, 40}, 0, 10, true, {0, 0, -1}, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
    VGTCurve* curve = Line(c.from[0], c.from[1], c.from[2], c.to[0], c.to[1], c.to[2]);
    const int objects = Objects();
    VGTMathDirection direction = c.direction;
    VGTBody* projected = RZQMoCurve::GetProjection(config, curve, VGTCrvLimits(VGTCrvParam(c.low), VGTCrvParam(c.high)),
                                                   box, c.directed ? &direction : nullptr);
    if (c.length == 0.0)
    {
      EXPECT_EQ(projected, nullptr);
      EXPECT_EQ(Objects(), objects);
      continue;
    }
    ASSERT_NE(projected, nullptr);
    EXPECT_NEAR(RZQTestLength(projected), c.length, 1e-4);
    EXPECT_TRUE(AllPoints(projected, [&](const gp_Pnt& p) { return OnLine(p, 5, 30, 0, c.length); }));
    ASSERT_TRUE(factory->Remove(projected, 1));
    EXPECT_EQ(Objects(), objects);
    EXPECT_FALSE(curve->IsNull());
    EXPECT_TRUE(RZQMoBody::IsValidObject(box));
  }
}
