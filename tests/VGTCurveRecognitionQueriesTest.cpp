// What the curve recognisers read of the modeler, on the curves that OCCT's
// solids carry: the p-curves of edges with their conic data and their boxes
// and derivatives in the parameter plane, the reference curve of an edge
// curve, the mathematical forms of curves, the iso-parametric curves of
// surfaces and the affine support of curves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax22d.hxx>

#include "RZQTestCurves.h"
#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "RZQTestShapes.h"
#include "VGTBody.h"
#include "VGTCircle.h"
#include "VGTEdgeCurve.h"
#include "VGTEllipse.h"
#include "VGTHQWCurveAffineSupport.h"
#include "VGTLine.h"
#include "VGTMathConstants.h"
#include "VGTMathCurve.h"
#include "VGTOCCTBridge.h"
#include "VGTPCircle.h"
#include "VGTPEllipse.h"
#include "VGTPlane.h"

namespace
{
// The long radius over the short one of the ellipse that a plane at 45 degrees cuts from a round
// cylinder. With radius 5 the long one is 5 * 1.41421 = 7.07107, while the short one stays 5.
const double sRoot2 = std::sqrt(2.0);

// The space point of a conic given by its data in a plane's parameter
// plane: centre c, radii (r1, r2) along the first axis at `rotation` from u
// and the second axis a quarter further, at the angle t.
VGTMathPoint ConicPoint(const VGTSurface& plane, const VGTSurParam& c, double r1, double r2, double rotation,
                        double t)
{
  // The point is first taken in the conic's own axes, then turned by the rotation and moved to the
  // centre. With c = (1, 2), radii 4 and 2, rotation pi/2 and t = 0 this gives x = 4, y = 0, hence
  // u = 1 and v = 6.
  const double x = r1 * std::cos(t), y = r2 * std::sin(t);
  const double u = c.GetParamU() + x * std::cos(rotation) - y * std::sin(rotation);
  const double v = c.GetParamV() + x * std::sin(rotation) + y * std::cos(rotation);
  // The rebuilt u and v go through the plane's own evaluation, so the result can be compared in
  // space with what a p-curve evaluates to.
  return plane.EvalPoint(VGTSurParam(u, v));
}

// Reads the current limits, not the maximal ones, so for a trimmed or edge-bound curve this is the
// end of the piece in use.
VGTMathPoint PointAt(const VGTCurve& curve, bool atEnd)
{
  VGTCrvLimits limits;
  curve.GetLimits(limits);
  return curve.EvalPoint(atEnd ? limits.GetHigh() : limits.GetLow());
}

// The ends of a p-circle or p-ellipse, rebuilt from its data, are the
// p-curve's own ends.
void ExpectEndsRebuilt(const VGTPCurve& pcurve, double r1, double r2, double rotation, const VGTSurParam& centre,
                       double start, double end)
{
  const VGTSurface& plane = *pcurve.GetSurface();
  // The start angle is paired with the low parameter and the end angle with the high one,
  // whichever angle is larger. A conic that turns backwards, say from 0.3 to -1.5, passes only if
  // its angles come in running order and are not sorted.
  RZQExpectNear(ConicPoint(plane, centre, r1, r2, rotation, start), PointAt(pcurve, false), 1e-9);
  RZQExpectNear(ConicPoint(plane, centre, r1, r2, rotation, end), PointAt(pcurve, true), 1e-9);
}

// The X direction is given explicitly so that u is x and v is y. The tests rely on this when they
// take a 2-D centre such as (1, 2) for the parameters of the same point on the plane.
Handle(Geom_Plane) XYPlane()
{
  return new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp::DZ(), gp::DX()));
}
}  // namespace

TEST(VGTCurveRecognitionQueriesTest, ACylinderCapEdgeHasAPCircleOnItsCapAndAPLineOnItsSide)
{
  RZQTestFactory factory;
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  for (const double z : {0.0, 10.0})
  {
    SCOPED_TRACE(z);
    // A cylinder also has a straight seam edge, and both caps have a circle of the same radius.
    // The curve type rules out the seam, and the height of the start point tells the caps at z = 0
    // and z = 10 apart.
    VGTEdgeCurve* cap = RZQTestFindEdgeCurve(cylinder, [&](VGTEdgeCurve* curve) {
      return curve->GetReferenceCurve()->IsATypeOf(VGTCircleType) && RZQTestStartsAtHeight(curve, z);
    });
    ASSERT_NE(cap, nullptr);

    // The cap edge borders two faces and has a p-curve on each, so the surface type chooses which
    // one is meant. The cast gives null for another kind of p-curve, and the assertion then ends
    // the test before it is used.
    auto* pcircle = dynamic_cast<VGTPCircle*>(RZQTestPCurveOn(cap, VGTPlaneType));
    ASSERT_NE(pcircle, nullptr);
    EXPECT_EQ(pcircle->GetTypeCode(), VGTPCircleType);
    const VGTSurParam centre = pcircle->GetCenter();
    // The centre is a pair of plane parameters, not a space point, so it is evaluated on the
    // surface before it is compared with the cylinder's axis at height z.
    RZQExpectNear(pcircle->GetSurface()->EvalPoint(centre), VGTMathPoint(0, 0, z), 1e-12);
    EXPECT_NEAR(pcircle->GetStartAngle(), 0.0, 1e-12);
    EXPECT_NEAR(pcircle->GetEndAngle(), VGT2PI, 1e-12);
    // The rotation is 0 because a p-circle's angles already count from u. A rotation passed as
    // well would be added twice.
    ExpectEndsRebuilt(*pcircle, 5.0, 5.0, 0.0, centre, pcircle->GetStartAngle(), pcircle->GetEndAngle());

    // Around the axis along u at v = z: flat in v, its derivative along u.
    VGTPCurve* pline = RZQTestPCurveOn(cap, VGTCylinderType);
    ASSERT_NE(pline, nullptr);
    EXPECT_EQ(pline->GetTypeCode(), VGTPLineType);
    // The type code and the C++ class have to agree: code that recognises by cast must not take
    // this p-line for a circle, although the edge is one in space.
    EXPECT_EQ(dynamic_cast<VGTPCircle*>(pline), nullptr);
    VGTSurLimits box;
    pline->GetBox(box);
    double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
    box.GetExtremities(u1, v1, u2, v2);
    EXPECT_NEAR(u1, 0.0, 1e-12);
    EXPECT_NEAR(u2, VGT2PI, 1e-12);
    EXPECT_NEAR(v1, z, 1e-12);
    EXPECT_NEAR(v2, z, 1e-12);
    double du = 0, dv = 0;
    // On the cylinder u is the angle and the edge's parameter is that same angle, so u grows by 1
    // per unit of parameter. Any rescaling of the p-curve would show here, though not in its box.
    pline->EvalSurFirstDeriv(VGTCrvParam(1.0), du, dv);
    EXPECT_NEAR(du, 1.0, 1e-12);
    EXPECT_NEAR(dv, 0.0, 1e-12);
  }
}

TEST(VGTCurveRecognitionQueriesTest, TheCutOfACylinderByATiltedPlaneHasAPEllipseOnThePlane)
{
  RZQTestFactory factory;
  VGTBody* cut = VGTMakeBodyFromShape(factory, RZQTestCylinderCutByTiltedPlane());
  VGTEdgeCurve* ellipse = RZQTestFindEdgeCurve(
    cut, [](VGTEdgeCurve* curve) { return curve->GetReferenceCurve()->IsATypeOf(VGTEllipseType); });
  ASSERT_NE(ellipse, nullptr);
  auto* pellipse = dynamic_cast<VGTPEllipse*>(RZQTestPCurveOn(ellipse, VGTPlaneType));
  ASSERT_NE(pellipse, nullptr);
  EXPECT_EQ(pellipse->GetTypeCode(), VGTPEllipseType);
  EXPECT_NEAR(pellipse->GetFirstRadius(), 5.0 * sRoot2, 1e-9);
  EXPECT_NEAR(pellipse->GetSecondRadius(), 5.0, 1e-9);
  // The centre of the ellipse is where the tilted plane meets the cylinder's axis, here the
  // origin.
  RZQExpectNear(pellipse->GetSurface()->EvalPoint(pellipse->GetCenter()), VGTMathPoint(0, 0, 0), 1e-9);
  // Unlike a circle, an ellipse needs its rotation to be rebuilt, since its start and end angles
  // count from its first axis and not from u.
  ExpectEndsRebuilt(*pellipse, pellipse->GetFirstRadius(), pellipse->GetSecondRadius(),
                    pellipse->GetRotationAngle(), pellipse->GetCenter(), pellipse->GetStartAngle(),
                    pellipse->GetEndAngle());
  // On the side the cut is no conic of the parameter plane.
  VGTPCurve* onSide = RZQTestPCurveOn(ellipse, VGTCylinderType);
  // With the cylinder unrolled, the height of a cut at 45 degrees swings like a cosine of the
  // angle, by 5 to either side. No line, circle or ellipse in u and v follows that, so the general
  // p-curve type is expected.
  ASSERT_NE(onSide, nullptr);
  EXPECT_EQ(onSide->GetTypeCode(), VGTPCurveType);
  EXPECT_EQ(dynamic_cast<VGTPEllipse*>(onSide), nullptr);
}

// The angles are measured from u towards v whatever frame OCCT gives the
// 2-D conic: rotated, and turning the other way (an indirect frame).
TEST(VGTCurveRecognitionQueriesTest, PConicAnglesAreMeasuredFromUTowardsV)
{
  RZQTestFactory factory;
  const gp_Pnt2d c(1.0, 2.0);
  const gp_Dir2d x(std::cos(0.5), std::sin(0.5));
  // The expected angles follow from the OCCT parameters 0.2 and 2.0 and the axis at 0.5. A direct
  // circle gives 0.5 + 0.2 = 0.7 and 2.5, an indirect one 0.5 - 0.2 = 0.3 and -1.5. An ellipse
  // leaves the 0.5 to its rotation, so it gives 0.2 and 2.0, or -0.2 and -2.0 when indirect.
  const struct
  {
    const char* name;
    Handle(Geom2d_Curve) curve;
    // The range of the edge in the parameter of the OCCT conic, which runs in the conic's own
    // sense of turning.
    double first, last;
    double r1, r2;
    double rotation;  // of the 2-D conic's first axis
    // The angles that the p-conic should report at `first` and `last`. For an indirect frame `end`
    // is below `start`.
    double start, end;
  } cases[] = {
    {"direct circle", new Geom2d_Circle(gp_Ax22d(c, x, true), 3.0), 0.2, 2.0, 3.0, 3.0, 0.5, 0.7, 2.5},
    {"indirect circle", new Geom2d_Circle(gp_Ax22d(c, x, false), 3.0), 0.2, 2.0, 3.0, 3.0, 0.5, 0.3, -1.5},
    {"direct ellipse", new Geom2d_Ellipse(gp_Ax22d(c, x, true), 4.0, 2.0), 0.2, 2.0, 4.0, 2.0, 0.5, 0.2, 2.0},
    {"indirect ellipse", new Geom2d_Ellipse(gp_Ax22d(c, x, false), 4.0, 2.0), 0.2, 2.0, 4.0, 2.0, 0.5, -0.2, -2.0},
    {"ellipse along v", new Geom2d_Ellipse(gp_Ax22d(c, gp_Dir2d(0, 1), true), 4.0, 2.0), 0.0, 1.0, 4.0, 2.0,
     VGTPIBY2, 0.0, 1.0},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    VGTEdgeCurve* curve =
      RZQTestCurveOfEdge(factory, RZQTestEdgeOnSurface(each.curve, XYPlane(), each.first, each.last));
    ASSERT_NE(curve, nullptr);
    VGTPCurve* pcurve = curve->GetPCurve(1);
    ASSERT_NE(pcurve, nullptr);
    // A circle's angles are measured from u itself, an ellipse's from its
    // first axis.
    double start = 0, end = 0, rotation = 0;
    // For a circle `rotation` stays 0 on purpose: its angles already contain the 0.5 of the first
    // axis, and the rebuild further down must not add it again.
    if (auto* pcircle = dynamic_cast<VGTPCircle*>(pcurve))
    {
      start = pcircle->GetStartAngle();
      end = pcircle->GetEndAngle();
    }
    else
    {
      auto* pellipse = dynamic_cast<VGTPEllipse*>(pcurve);
      ASSERT_NE(pellipse, nullptr);
      rotation = pellipse->GetRotationAngle();
      // An indirect frame keeps the first axis and flips the second, so the rotation is the same
      // 0.5 for both senses, and the change of sense shows in the signs of the angles alone.
      EXPECT_NEAR(rotation, each.rotation, 1e-12);
      start = pellipse->GetStartAngle();
      end = pellipse->GetEndAngle();
    }
    EXPECT_NEAR(start, each.start, 1e-12);
    EXPECT_NEAR(end, each.end, 1e-12);
    // The radii and the centre come from the case and not from the p-curve, so the ends match only
    // if the reported angles fit the conic that OCCT was given.
    ExpectEndsRebuilt(*pcurve, each.r1, each.r2, rotation, VGTSurParam(1.0, 2.0), start, end);
  }
}

TEST(VGTCurveRecognitionQueriesTest, TheReferenceCurveIsTheEdgesCurveWithTheEdgesRange)
{
  RZQTestFactory factory;
  Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp::DZ()), 2.0);
  VGTEdgeCurve* arc = RZQTestCurveOfEdge(factory, BRepBuilderAPI_MakeEdge(circle, 0.5, 2.0).Edge());
  ASSERT_NE(arc, nullptr);
  VGTCrvLimits limits;
  // The limits are filled with the range of the edge, 0.5 to 2.0, although the circle underneath
  // is a whole one. Whoever samples the reference curve needs them to stay on the edge.
  VGTCurve* reference = arc->GetReferenceCurve(&limits);
  ASSERT_NE(reference, nullptr);
  // The comparison is of pointers: both calls have to lead to one object, not to two equal
  // circles.
  EXPECT_EQ(reference, arc->GetBaseCurve());
  EXPECT_EQ(reference->GetTypeCode(), VGTCircleType);
  EXPECT_DOUBLE_EQ(limits.GetLow().GetParam(), 0.5);
  EXPECT_DOUBLE_EQ(limits.GetHigh().GetParam(), 2.0);
  // The edge curve and its reference curve share one parameter, so a value from these limits can
  // be used on either without conversion.
  RZQExpectNear(reference->EvalPoint(limits.GetLow()), arc->EvalPoint(limits.GetLow()), 1e-12);
}

TEST(VGTCurveRecognitionQueriesTest, EachCurveKindHasItsMathematicalForm)
{
  RZQTestFactory factory;
  TColgp_Array1OfPnt poles(1, 3);
  poles.SetValue(1, gp_Pnt(0, 0, 0));
  poles.SetValue(2, gp_Pnt(1, 1, 0));
  poles.SetValue(3, gp_Pnt(2, 0, 0));
  // The line and the circle are kept in handles because each serves twice below: as a case of its
  // own, and as the basis of the offset or the trimmed curve.
  Handle(Geom_Line) line = new Geom_Line(gp_Pnt(0, 0, 0), gp::DX());
  Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(), 2.0);
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTEdgeCurve* cap = RZQTestFindEdgeCurve(
    cylinder, [](VGTEdgeCurve* curve) { return curve->GetReferenceCurve()->IsATypeOf(VGTCircleType); });
  ASSERT_NE(cap, nullptr);
  VGTBody* cut = VGTMakeBodyFromShape(factory, RZQTestCylinderCutByTiltedPlane());
  VGTEdgeCurve* ellipse = RZQTestFindEdgeCurve(
    cut, [](VGTEdgeCurve* curve) { return curve->GetReferenceCurve()->IsATypeOf(VGTEllipseType); });
  ASSERT_NE(ellipse, nullptr);

  // A form is that of the underlying curve, in the space the curve lives in. The trimmed circle
  // and the edge curve answer as circles, while one and the same cap edge is a circle in the
  // parameter plane of its cap and a line in that of the cylinder.
  const struct
  {
    const char* name;
    VGTCurve* curve;
    // The type code expected of the form, where 0 stands for a curve that has none.
    unsigned int form;
    // 3 for a curve in space, 2 for a p-curve in the plane of u and v, and 0 where there is no
    // form to ask.
    int dimension;
  } cases[] = {
    {"line", VGTMakeCurveFromGeom(factory, line), VGTLineType, 3},
    {"circle", VGTMakeCurveFromGeom(factory, circle), VGTCircleType, 3},
    {"ellipse", VGTMakeCurveFromGeom(factory, new Geom_Ellipse(gp_Ax2(), 3.0, 1.0)), VGTEllipseType, 3},
    {"B-spline", VGTMakeCurveFromGeom(factory, new Geom_BezierCurve(poles)), VGTNurbsCurveType, 3},
    {"trimmed circle", VGTMakeCurveFromGeom(factory, new Geom_TrimmedCurve(circle, 0.0, 1.0)), VGTCircleType, 3},
    {"offset line", VGTMakeCurveFromGeom(factory, new Geom_OffsetCurve(line, 1.0, gp::DZ())), 0, 0},
    {"parabola", VGTMakeCurveFromGeom(factory, new Geom_Parabola(gp_Ax2(), 1.0)), 0, 0},
    {"edge curve of a circle", cap, VGTCircleType, 3},
    {"p-line around a cylinder", RZQTestPCurveOn(cap, VGTCylinderType), VGTLineType, 2},
    {"p-circle on a cap", RZQTestPCurveOn(cap, VGTPlaneType), VGTCircleType, 2},
    {"p-ellipse on a plane", RZQTestPCurveOn(ellipse, VGTPlaneType), VGTEllipseType, 2},
    {"p-curve of a cut on a cylinder", RZQTestPCurveOn(ellipse, VGTCylinderType), VGTNurbsCurveType, 2},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    ASSERT_NE(each.curve, nullptr);
    EXPECT_EQ(each.curve->HasMathCurve(), each.form != 0);
    // The form is a new object that the caller owns, so the smart pointer deletes it on each way
    // out of the loop body, the `continue` and a failed assertion included.
    const std::unique_ptr<VGTMathCurve> form(each.curve->CreateMathCurve());
    if (!each.form)
    {
      EXPECT_EQ(form, nullptr);
      continue;
    }
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetTypeCode(), each.form);
    EXPECT_EQ(form->GetDimension(), each.dimension);
  }

  // A form can also be made straight from its type and dimension. Its type test climbs from circle
  // through conic to curve, but does not reach the ellipse, which is another kind of conic.
  const VGTMathCurve form(VGTCircleType, 3);
  EXPECT_TRUE(form.IsATypeOf(VGTCircleType));
  EXPECT_TRUE(form.IsATypeOf(VGTConicType));
  EXPECT_TRUE(form.IsATypeOf(VGTCurveType));
  EXPECT_FALSE(form.IsATypeOf(VGTEllipseType));
}

TEST(VGTCurveRecognitionQueriesTest, IsoCurvesRunAlongOneParameterOfTheSurface)
{
  RZQTestFactory factory;
  // The surfaces belong to `factory`. The second one shows that an iso-curve can be made in a
  // factory other than that of its surface.
  RZQTestFactory other;
  VGTSurface* cylinder =
    VGTMakeSurfaceFromGeom(factory, new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp::DZ()), 5.0));
  VGTSurface* sphere = VGTMakeSurfaceFromGeom(factory, new Geom_SphericalSurface(gp_Ax3(), 5.0));
  VGTSurface* plane = VGTMakeSurfaceFromGeom(factory, XYPlane());
  const struct
  {
    const char* name;
    VGTSurface* surface;
    // 1 holds u and lets v run, 2 holds v and lets u run.
    int direction;
    unsigned int base;
    // On a sphere v is the latitude, so the parallel at v = 0.25 has the radius 5 * cos(0.25) =
    // 4.8446, whereas a meridian keeps the full 5.
    double radius;  // of a circle
  } cases[] = {
    {"cylinder, constant u: a generator", cylinder, 1, VGTLineType, 0.0},
    {"cylinder, constant v: a cross-section", cylinder, 2, VGTCircleType, 5.0},
    {"sphere, constant u: a meridian", sphere, 1, VGTCircleType, 5.0},
    {"sphere, constant v: a parallel", sphere, 2, VGTCircleType, 5.0 * std::cos(0.25)},
    {"plane, constant u", plane, 1, VGTLineType, 0.0},
    {"plane, constant v", plane, 2, VGTLineType, 0.0},
  };
  // Each direction uses one half of this point: the curve of constant u takes u = 1.0, the one of
  // constant v takes v = 0.25.
  const VGTSurParam through(1.0, 0.25);
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    // The casts turn both test factories into plain pointers of one type, which the braced list
    // needs to have its element type deduced.
    for (VGTGeoFactory* in : {static_cast<VGTGeoFactory*>(factory), static_cast<VGTGeoFactory*>(other)})
    {
      VGTCurve* iso = each.surface->CreateIsoCurve(in, through, each.direction);
      ASSERT_NE(iso, nullptr);
      EXPECT_TRUE(RZQTestInFactory(iso, in));
      // Its parameter is the surface's along the way it runs.
      for (const double w : {-0.5, 0.125, 0.75})
      {
        // The fixed parameter comes from `through` and the running one is w. At w = -0.5 a
        // cross-section is evaluated below the cylinder's range from 0 to 2 pi and must still meet
        // the surface.
        const VGTSurParam at = each.direction == 1 ? VGTSurParam(1.0, w) : VGTSurParam(w, 0.25);
        RZQExpectNear(iso->EvalPoint(VGTCrvParam(w)), each.surface->EvalPoint(at), 1e-9);
      }
      VGTCurve* base = iso->GetBaseCurve();
      ASSERT_NE(base, nullptr);
      EXPECT_EQ(base->GetTypeCode(), each.base);
      if (each.base == VGTCircleType)
      {
        EXPECT_NEAR(static_cast<VGTCircle*>(base)->GetRadius(), each.radius, 1e-12);
      }
      // Removed with flag 1, it takes its base along.
      EXPECT_TRUE(in->Remove(iso, 1));
      // The pointer to the base may still be asked after the removal, and a removed object tells
      // of its state through IsNull.
      EXPECT_TRUE(base->IsNull());
    }
  }

  // A cross-section of the cylinder spans the surface's range of u.
  VGTCurve* section = cylinder->CreateIsoCurve(factory, through, 2);
  ASSERT_NE(section, nullptr);
  VGTCrvLimits limits;
  // The limits here are those on the base circle, so the section covers a full turn and does not
  // start at the u of 1.0 in `through`.
  section->GetBaseCurve(&limits);
  EXPECT_DOUBLE_EQ(limits.GetLow().GetParam(), 0.0);
  EXPECT_DOUBLE_EQ(limits.GetHigh().GetParam(), VGT2PI);

  // Any direction but 1 and 2 is refused with null, as is a missing factory, and no error is
  // thrown.
  EXPECT_EQ(cylinder->CreateIsoCurve(factory, through, 0), nullptr);
  EXPECT_EQ(cylinder->CreateIsoCurve(factory, through, 3), nullptr);
  EXPECT_EQ(cylinder->CreateIsoCurve(nullptr, through, 1), nullptr);
}

TEST(VGTCurveRecognitionQueriesTest, TheAffineSupportOfCurvesIsAPointALineAPlaneOrTheSpace)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  // Makes a Bezier curve whose degree is one less than the number of points. OCCT's arrays count
  // from 1 here, hence the separate index. The curve lies within the hull of its poles, so the
  // poles decide the expected dimension.
  const auto spline = [](std::initializer_list<gp_Pnt> points) {
    TColgp_Array1OfPnt poles(1, static_cast<int>(points.size()));
    int i = 1;
    for (const gp_Pnt& point : points)
      poles.SetValue(i++, point);
    return Handle(Geom_Curve)(new Geom_BezierCurve(poles));
  };
  VGTBody* box = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape());
  VGTEdgeCurve* boxEdge = RZQTestEdgeCurvesOf(box).front();
  // A line cannot be made from two equal points, so a line of length 1 is made first and its
  // current limits are then drawn together at 0.5.
  VGTCurve* point = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  point->SetLimits(VGTCrvLimits(VGTCrvParam(0.5), VGTCrvParam(0.5)));
  Handle(Geom_Line) line = new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0));
  VGTCurve* offset = VGTMakeCurveFromGeom(factory, new Geom_OffsetCurve(line, 2.0, gp::DZ()));
  // The line under the offset has no ends. The limits from -3 to 7 mark out a finite piece, whose
  // ends are also the points checked against the line that is found.
  offset->SetLimits(VGTCrvLimits(VGTCrvParam(-3.0), VGTCrvParam(7.0)));

  const struct
  {
    const char* name;
    // The curves of one case are examined together: each of the two parallel lines has dimension 1
    // alone, but the pair spans a plane. The twisted spline reaches 3 because its steps along x, y
    // and z leave its four poles in no common plane.
    std::vector<VGTCurve*> curves;
    int dimension;
  } cases[] = {
    {"line", {factory->CreateLine(VGTMathPoint(1, 2, 3), VGTMathPoint(4, 6, 3))}, 1},
    {"box edge", {boxEdge}, 1},
    {"B-spline on collinear poles",
     {VGTMakeCurveFromGeom(factory, spline({gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1), gp_Pnt(5, 5, 5)}))},
     1},
    {"sampled offset of a line", {offset}, 1},
    {"arc",
     {VGTMakeCurveFromGeom(factory, GC_MakeArcOfCircle(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(2, 0, 0)).Value())},
     2},
    {"B-spline on a plane", {VGTMakeCurveFromGeom(factory, spline({gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(2, 0, 0)}))},
     2},
    {"two parallel lines",
     {factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0)),
      factory->CreateLine(VGTMathPoint(0, 1, 0), VGTMathPoint(1, 1, 0))},
     2},
    {"twisted B-spline",
     {VGTMakeCurveFromGeom(factory, spline({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(1, 1, 1)}))},
     3},
    {"line of no length", {point}, 0},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    VGTHQWCurveAffineSupport* support = VGTHQWCreateCurveAffineSupport(
      factory, config, each.curves.data(), static_cast<int>(each.curves.size()), VGTSkillValue0);
    ASSERT_NE(support, nullptr);
    // Before Run the dimension is -1, which cannot be mistaken for a result, as 0 already means a
    // single point.
    EXPECT_EQ(support->GetDimension(), -1);
    support->Run();
    EXPECT_EQ(support->GetDimension(), each.dimension);
    VGTMathLine found;
    // A line is handed out for dimension 1 alone. In the other cases the call answers false, so
    // `found` is not looked at.
    EXPECT_EQ(support->GetLine(found), each.dimension == 1);
    if (each.dimension == 1)
    {
      // The line holds the curve: its ends lie on it.
      for (const bool atEnd : {false, true})
        EXPECT_LT(found.DistanceTo(PointAt(*each.curves.front(), atEnd)), 1e-9);
    }
    support->Release();
  }

  // Three curves that cannot be used: one removed from its factory, one that belongs to another
  // factory, and a null pointer. Each is passed as an array of one and has to be refused at
  // creation, before any Run.
  VGTCurve* removed = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  ASSERT_TRUE(factory->Remove(removed, 0));
  RZQTestFactory elsewhere;
  VGTCurve* foreign = elsewhere->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  VGTCurve* none = nullptr;
  for (VGTCurve* bad : {removed, foreign, none})
    EXPECT_EQ(VGTHQWCreateCurveAffineSupport(factory, config, &bad, 1, VGTSkillValue0), nullptr);
  VGTCurve* good = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  // The curve is valid in both calls, so the null can only come from the count of 0 in the first
  // and from the missing factory in the second.
  EXPECT_EQ(VGTHQWCreateCurveAffineSupport(factory, config, &good, 0, VGTSkillValue0), nullptr);
  EXPECT_EQ(VGTHQWCreateCurveAffineSupport(nullptr, config, &good, 1, VGTSkillValue0), nullptr);
}
