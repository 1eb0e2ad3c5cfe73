// Surfaces of the modeler on real OCCT geometry: planes, cylinders, cones,
// spheres and tori answer their kind, frame and radii and evaluate as their
// hand formulas; a cone that OCCT gives with a negative half angle answers a
// positive one with its frame turned; limits, inversion, and the underlying
// and base surface links.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Trsf.hxx>

#include "RZQTestFactory.h"
#include "VGTGeoFactoryImpl.hxx"
#include "RZQTestMath.h"
#include "VGTCone.h"
#include "VGTCylinder.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTOffsetSurface.h"
#include "VGTPlane.h"
#include "VGTSphere.h"
#include "VGTTorus.h"

namespace
{
// The frame of the surfaces below: origin (1, 2, 3), axis z, x along y of
// the world (so y along -x).
const gp_Ax3 sFrame(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0));
const VGTMathPoint O(1, 2, 3);
const VGTMathVector X(0, 1, 0), Y(-1, 0, 0), Z(0, 0, 1);

void ExpectAxis(const VGTMathAxis& axis, const VGTMathPoint& origin, const VGTMathVector& first,
                const VGTMathVector& second, const VGTMathVector& third)
{
  RZQExpectNear(axis.GetOrigin(), origin);
  RZQExpectNear(axis.GetFirstDirection(), first);
  RZQExpectNear(axis.GetSecondDirection(), second);
  RZQExpectNear(axis.GetThirdDirection(), third);
}

void ExpectBox(const VGTSurLimits& limits, double lowU, double lowV, double highU, double highV)
{
  double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
  limits.GetExtremities(u1, v1, u2, v2);
  EXPECT_NEAR(u1, lowU, 1e-12);
  EXPECT_NEAR(v1, lowV, 1e-12);
  EXPECT_NEAR(u2, highU, 1e-12);
  EXPECT_NEAR(v2, highV, 1e-12);
}

// The cone that BRepPrimAPI_MakeCone(5, 2, 10) builds (checked on OCCT
// 7.6.3): radius 5 at its origin, shrinking to 2 ten units up z, which OCCT
// writes as the half angle -atan(0.3) about +z.
Handle(Geom_ConicalSurface) ShrinkingCone()
{
  return new Geom_ConicalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), -std::atan(0.3), 5.0);
}
}  // namespace

TEST(VGTSurfaceTest, ElementarySurfacesAnswerTheirFrameAndRadiiAndEvaluateAsTheirFormulas)
{
  RZQTestFactory factory;
  using Formula = std::function<VGTMathPoint(double u, double v)>;
  auto radial = [](double u) { return X * std::cos(u) + Y * std::sin(u); };
  const struct
  {
    const char* what;
    Handle(Geom_Surface) occt;
    unsigned int kind;
    Formula formula;
  } cases[] = {
    {"cylinder of radius 4", new Geom_CylindricalSurface(sFrame, 4.0), VGTCylinderType,
     [&](double u, double v) { return O + radial(u) * 4.0 + Z * v; }},
    {"sphere of radius 2", new Geom_SphericalSurface(sFrame, 2.0), VGTSphereType,
     [&](double u, double v) { return O + radial(u) * (2.0 * std::cos(v)) + Z * (2.0 * std::sin(v)); }},
    {"torus of radii 5 and 1", new Geom_ToroidalSurface(sFrame, 5.0, 1.0), VGTTorusType,
     [&](double u, double v) { return O + radial(u) * (5.0 + std::cos(v)) + Z * std::sin(v); }},
    {"cone of half angle 0.3 and radius 5", new Geom_ConicalSurface(sFrame, 0.3, 5.0), VGTConeType,
     [&](double u, double v) { return O + radial(u) * (5.0 + v * std::sin(0.3)) + Z * (v * std::cos(0.3)); }},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    VGTSurface* surface = VGTMakeSurfaceFromGeom(factory, c.occt);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->GetTypeCode(), c.kind);
    ExpectAxis(static_cast<VGTElementarySurface*>(surface)->GetAxis(), O, X, Y, Z);
    for (auto [u, v] : {std::pair{0.0, 0.0}, std::pair{VGTPIBY2, 0.5}, std::pair{2.0, -0.7}})
      RZQExpectNear(surface->EvalPoint(VGTSurParam(u, v)), c.formula(u, v), 1e-12);
  }
  auto* cylinder = static_cast<VGTCylinder*>(VGTMakeSurfaceFromGeom(factory, cases[0].occt));
  auto* sphere = static_cast<VGTSphere*>(VGTMakeSurfaceFromGeom(factory, cases[1].occt));
  auto* torus = static_cast<VGTTorus*>(VGTMakeSurfaceFromGeom(factory, cases[2].occt));
  auto* cone = static_cast<VGTCone*>(VGTMakeSurfaceFromGeom(factory, cases[3].occt));
  EXPECT_DOUBLE_EQ(cylinder->GetRadius(), 4.0);
  EXPECT_DOUBLE_EQ(sphere->GetRadius(), 2.0);
  EXPECT_DOUBLE_EQ(torus->GetMajorRadius(), 5.0);
  EXPECT_DOUBLE_EQ(torus->GetMinorRadius(), 1.0);
  EXPECT_DOUBLE_EQ(cone->GetAngle(), 0.3);
  EXPECT_DOUBLE_EQ(cone->GetRadius(), 5.0);
  // The apex lies 5 / tan(0.3) below the origin.
  RZQExpectNear(cone->GetApex(), O - Z * (5.0 / std::tan(0.3)), 1e-9);
}

TEST(VGTSurfaceTest, ConeWithNegativeOCCTAngleAnswersAPositiveAngleAndATurnedFrame)
{
  RZQTestFactory factory;
  auto* cone = static_cast<VGTCone*>(VGTMakeSurfaceFromGeom(factory, ShrinkingCone()));
  ASSERT_TRUE(cone);
  const double angle = std::atan(0.3);
  EXPECT_DOUBLE_EQ(cone->GetAngle(), angle);
  EXPECT_DOUBLE_EQ(cone->GetRadius(), 5.0);
  // Third and second directions reversed, first kept: still a direct frame.
  const VGTMathAxis axis = cone->GetAxis();
  ExpectAxis(axis, VGTMathPoint(0, 0, 0), VGTMathVector(1, 0, 0), VGTMathVector(0, -1, 0), VGTMathVector(0, 0, -1));
  RZQExpectNear(axis.GetFirstDirection() ^ axis.GetSecondDirection(), axis.GetThirdDirection());
  // The apex is where the radius reaches 0: 5 / 0.3 up z.
  RZQExpectNear(cone->GetApex(), VGTMathPoint(0, 0, 5.0 / 0.3), 1e-9);

  // Along the answered axis the radius grows at the answered angle:
  // radius = 5 + h tan(angle) at the height h along the third direction.
  const VGTMathVector third = axis.GetThirdDirection();
  for (double v : {-4.0, 0.0, 3.0, 10.0 / std::cos(angle)})
  {
    SCOPED_TRACE(v);
    const VGTMathVector offset = cone->EvalPoint(VGTSurParam(1.0, v)) - axis.GetOrigin();
    const double h = offset * third;
    EXPECT_NEAR((offset - third * h).Norm(), 5.0 + h * std::tan(angle), 1e-9);
  }
  // The solid's side face runs from the base to ten up z: heights -10 to 0
  // along the answered axis, the lower first.
  cone->SetLimits(VGTSurLimits(0.0, 0.0, VGT2PI, 10.0 / std::cos(angle)));
  double low = 0.0, high = 0.0;
  cone->GetAxialBounds(low, high);
  EXPECT_NEAR(low, -10.0, 1e-9);
  EXPECT_NEAR(high, 0.0, 1e-12);
}

TEST(VGTSurfaceTest, DerivativesAndNormalsMatchTheHandValues)
{
  RZQTestFactory factory;
  auto* cylinder = static_cast<VGTCylinder*>(VGTMakeSurfaceFromGeom(factory, new Geom_CylindricalSurface(sFrame, 4.0)));
  const struct
  {
    double u, v;
  } params[] = {{0.0, 0.0}, {VGTPIBY2, 1.0}, {2.5, -3.0}};
  for (const auto& p : params)
  {
    SCOPED_TRACE(p.u);
    const VGTSurParam param(p.u, p.v);
    const VGTMathVector radial = X * std::cos(p.u) + Y * std::sin(p.u);
    const VGTMathVector tangent = Y * std::cos(p.u) - X * std::sin(p.u);
    VGTMathVector du, dv, duu, duv, dvv;
    cylinder->EvalFirstDeriv(param, du, dv);
    cylinder->EvalSecondDeriv(param, duu, duv, dvv);
    RZQExpectNear(du, tangent * 4.0);
    RZQExpectNear(dv, Z);
    RZQExpectNear(duu, radial * -4.0);
    RZQExpectNear(duv, VGTMathVector(0, 0, 0));
    RZQExpectNear(dvv, VGTMathVector(0, 0, 0));
    RZQExpectNear(cylinder->EvalNormal(param), radial * 4.0);
  }
  // A sphere's normal vanishes at its pole.
  VGTSurface* sphere = VGTMakeSurfaceFromGeom(factory, new Geom_SphericalSurface(sFrame, 2.0));
  EXPECT_NEAR(sphere->EvalNormal(VGTSurParam(0.3, VGTPIBY2)).Norm(), 0.0, 1e-12);
}

TEST(VGTSurfaceTest, PlaneFromTheFactoryIsItsMathematicalPlane)
{
  RZQTestFactory factory;
  const VGTMathPlane math(VGTMathPoint(0, 0, 2), VGTMathVector(0, 1, 0), VGTMathVector(0, 0, 1));
  VGTPlane* plane = factory->CreatePlane(math);
  ASSERT_TRUE(plane);
  const VGTMathPlane read = plane->GetMathPlane();
  RZQExpectNear(read.GetOrigin(), math.GetOrigin());
  RZQExpectNear(read.GetFirstDirection(), math.GetFirstDirection());
  RZQExpectNear(read.GetSecondDirection(), math.GetSecondDirection());
  RZQExpectNear(plane->EvalPoint(VGTSurParam(3, -4)), VGTMathPoint(0, 3, -2));
  RZQExpectNear(plane->EvalNormal(VGTSurParam(3, -4)), VGTMathVector(1, 0, 0));

  VGTSurLimits limits;
  plane->GetMaxLimits(limits);
  const double infinity = factory->GetInfinite();
  ExpectBox(limits, -infinity, -infinity, infinity, infinity);

  VGTSurParam param;
  EXPECT_EQ(plane->GetParam(VGTMathPoint(5, 3, -2), param), VGTSurface::OneSolution);
  EXPECT_NEAR(param.GetParamU(), 3.0, 1e-9);
  EXPECT_NEAR(param.GetParamV(), -4.0, 1e-9);
}

TEST(VGTSurfaceTest, InversionGivesTheParameterOfTheNearestPoint)
{
  RZQTestFactory factory;
  VGTSurface* cylinder = VGTMakeSurfaceFromGeom(factory, new Geom_CylindricalSurface(gp_Ax3(), 4.0));
  const struct
  {
    const char* what;
    VGTMathPoint point;
    VGTSurface::VGTSolutionDiagnostic expected;
    double u, v;
  } cases[] = {
    {"a point on the surface", VGTMathPoint(0, 4, 2), VGTSurface::OneSolution, VGTPIBY2, 2.0},
    {"a point outside it", VGTMathPoint(0, 6, 2), VGTSurface::OneSolution, VGTPIBY2, 2.0},
    {"a point inside it", VGTMathPoint(-1, 0, -3), VGTSurface::OneSolution, VGTPI, -3.0},
    {"a point on the axis: OCCT gives no nearest point", VGTMathPoint(0, 0, 1), VGTSurface::NoSolution, -1, -1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    VGTSurParam param(-1, -1);
    EXPECT_EQ(cylinder->GetParam(c.point, param), c.expected);
    EXPECT_NEAR(param.GetParamU(), c.u, 1e-9);
    EXPECT_NEAR(param.GetParamV(), c.v, 1e-9);
  }
  // Limits given restrict the search to their box: a foot outside it is
  // none, and the parameter stays as it was.
  VGTSurParam param(-1, -1);
  const VGTSurLimits above(0.0, 5.0, VGTPI, 6.0);
  EXPECT_EQ(cylinder->GetParam(VGTMathPoint(0, 6, 2), param, &above), VGTSurface::NoSolution);
  EXPECT_EQ(param.GetParamV(), -1.0);
  const VGTSurLimits around(0.0, 1.0, VGTPI, 6.0);
  EXPECT_EQ(cylinder->GetParam(VGTMathPoint(0, 6, 2), param, &around), VGTSurface::OneSolution);
  EXPECT_NEAR(param.GetParamV(), 2.0, 1e-9);
}

TEST(VGTSurfaceTest, LimitsAndParametersOfTheSurface)
{
  RZQTestFactory factory;
  VGTSurface* sphere = VGTMakeSurfaceFromGeom(factory, new Geom_SphericalSurface(sFrame, 2.0));
  VGTSurLimits current, maximal;
  sphere->GetMaxLimits(maximal);
  ExpectBox(maximal, 0.0, -VGTPIBY2, VGT2PI, VGTPIBY2);

  sphere->SetLimits(VGTSurLimits(0.0, 0.0, VGTPI, 1.0));
  sphere->GetLimits(current);
  sphere->GetMaxLimits(maximal);
  ExpectBox(current, 0.0, 0.0, VGTPI, 1.0);
  ExpectBox(maximal, 0.0, -VGTPIBY2, VGT2PI, VGTPIBY2);
  sphere->SetMaxLimits(VGTSurLimits(-1.0, -1.0, 1.0, 1.0));
  sphere->GetLimits(current);
  ExpectBox(current, 0.0, 0.0, VGTPI, 1.0);

  // The default parameter is the middle of the current limits; fractions of
  // limits are not clamped.
  const VGTSurParam reference = sphere->GetParamReference();
  EXPECT_DOUBLE_EQ(reference.GetParamU(), VGTPIBY2);
  EXPECT_DOUBLE_EQ(reference.GetParamV(), 0.5);
  VGTSurParam fraction;
  fraction.SetParam(0.25, 2.0, current);
  EXPECT_DOUBLE_EQ(fraction.GetParamU(), VGTPI / 4);
  EXPECT_DOUBLE_EQ(fraction.GetParamV(), 2.0);
  VGTSurParam made;
  sphere->CreateParam(0.5, 0.25, made);
  EXPECT_DOUBLE_EQ(made.GetParamU(), 0.5);
  EXPECT_DOUBLE_EQ(made.GetParamV(), 0.25);
}

TEST(VGTSurfaceTest, UnderlyingLinkLeadsFromATrimmedSurfaceToWhatItTrims)
{
  RZQTestFactory factory;
  Handle(Geom_CylindricalSurface) occt = new Geom_CylindricalSurface(sFrame, 4.0);
  Handle(Geom_RectangularTrimmedSurface) trimmed = new Geom_RectangularTrimmedSurface(occt, 0.0, 1.0, 2.0, 3.0);
  VGTSurface* piece = VGTMakeSurfaceFromGeom(factory, trimmed);
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->GetTypeCode(), VGTSurfaceType);
  VGTSurLimits limits;
  piece->GetMaxLimits(limits);
  ExpectBox(limits, 0.0, 2.0, 1.0, 3.0);

  VGTSurface* under = piece->GetUnderlyingSurface();
  ASSERT_TRUE(under);
  EXPECT_TRUE(under->IsATypeOf(VGTCylinderType));
  EXPECT_EQ(VGTMakeSurfaceFromGeom(factory, trimmed->BasisSurface()), under);
  EXPECT_EQ(piece->GetUnderlyingSurface(), under);
  // Every other surface rests on itself.
  EXPECT_EQ(under->GetUnderlyingSurface(), under);
  VGTPlane* plane = factory->CreatePlane(VGTMathPlane());
  EXPECT_EQ(plane->GetUnderlyingSurface(), plane);
  EXPECT_EQ(plane->GetBaseSurface(), nullptr);
  EXPECT_EQ(piece->GetBaseSurface(), nullptr);
}

TEST(VGTSurfaceTest, OffsetSurfaceRestsOnItselfAndIsBuiltOnItsBase)
{
  RZQTestFactory factory;
  Handle(Geom_OffsetSurface) occt = new Geom_OffsetSurface(new Geom_CylindricalSurface(sFrame, 4.0), 1.5);
  auto* offset = static_cast<VGTOffsetSurface*>(VGTMakeSurfaceFromGeom(factory, occt));
  ASSERT_TRUE(offset->IsATypeOf(VGTOffsetSurfaceType));
  EXPECT_DOUBLE_EQ(offset->GetOffset(), 1.5);
  EXPECT_EQ(offset->GetUnderlyingSurface(), offset);
  VGTSurface* base = offset->GetBaseSurface();
  ASSERT_TRUE(base);
  EXPECT_DOUBLE_EQ(static_cast<VGTCylinder*>(base)->GetRadius(), 4.0);
  // The offset lies 1.5 outside its base.
  RZQExpectNear(offset->EvalPoint(VGTSurParam(0.0, 0.0)), O + X * 5.5, 1e-12);
  RZQExpectNear(base->EvalPoint(VGTSurParam(0.0, 0.0)), O + X * 4.0, 1e-12);
}

TEST(VGTSurfaceTest, SurfaceTakenWithALocationIsAnObjectOfItsOwnThatEvaluatesMoved)
{
  // How the topology takes a face's surface: the OCCT surface and the
  // face's location, as BRep_Tool::Surface(face, location) gives them.
  RZQTestFactory factory;
  Handle(Geom_Plane) occt = new Geom_Plane(gp_Ax3());
  gp_Trsf up;
  up.SetTranslation(gp_Vec(0, 0, 7));
  const TopLoc_Location moved(up);
  VGTSurface* plain = VGTGeoFactoryInternals::InternSurface(factory, occt);
  VGTSurface* located = VGTGeoFactoryInternals::InternSurface(factory, occt, moved);
  ASSERT_TRUE(plain && located);
  EXPECT_NE(plain, located);
  EXPECT_EQ(VGTGeoFactoryInternals::InternSurface(factory, occt, moved), located);
  EXPECT_EQ(VGTMakeSurfaceFromGeom(factory, occt), plain);
  EXPECT_TRUE(located->IsATypeOf(VGTPlaneType));
  RZQExpectNear(plain->EvalPoint(VGTSurParam(1, 2)), VGTMathPoint(1, 2, 0));
  RZQExpectNear(located->EvalPoint(VGTSurParam(1, 2)), VGTMathPoint(1, 2, 7));

  // A trimmed surface under a location rests on its basis under the same
  // location.
  Handle(Geom_RectangularTrimmedSurface) trimmed = new Geom_RectangularTrimmedSurface(occt, 0.0, 1.0, 0.0, 1.0);
  VGTSurface* piece = VGTGeoFactoryInternals::InternSurface(factory, trimmed, moved);
  VGTSurface* under = piece->GetUnderlyingSurface();
  EXPECT_EQ(under, VGTGeoFactoryInternals::InternSurface(factory, trimmed->BasisSurface(), moved));
  RZQExpectNear(under->EvalPoint(VGTSurParam(0.5, 0.5)), VGTMathPoint(0.5, 0.5, 7));
}
