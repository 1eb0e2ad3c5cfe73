// Point and shape queries on real surfaces: the parameter of a point (the
// surface's inversion, or the projection for surfaces of revolution and
// when no inversion applies), the squared distance to a surface, nearest
// and directional projections, curvature of the iso-parameter curves, and
// whether a surface's limits are finite; bad input and removed surfaces.
// Every call leaves no point object behind.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include "RZQMoSurface.h"
#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "RZQTestTopology.h"
#include "VGTMathPlane.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"

namespace
{
enum Kind
{
  Plane,        // z = 0, u along x, v along y, unbounded
  Sphere,       // radius 5 about the origin
  Cylinder,     // radius 4 about z
  Torus,        // radii 3 and 1 about z
  Revolution,   // the same torus as a circle revolved about z
  SidePlane,    // x = 0, u along y, v along z
  WideCylinder  // radius 2000 about z: its curvature is below the resolution
};

// A factory with a configuration and one surface of each kind.
struct Fixture
{
  Fixture() : config(VGTCreateSoftwareConfiguration())
  {
    surfaces[Plane] = factory->CreatePlane(VGTMathPlane());
    surfaces[Sphere] = VGTMakeSurfaceFromGeom(factory, new Geom_SphericalSurface(gp_Ax3(), 5.0));
    surfaces[Cylinder] = VGTMakeSurfaceFromGeom(factory, new Geom_CylindricalSurface(gp_Ax3(), 4.0));
    surfaces[Torus] = VGTMakeSurfaceFromGeom(factory, new Geom_ToroidalSurface(gp_Ax3(), 3.0, 1.0));
    Handle(Geom_Circle) meridian = new Geom_Circle(gp_Ax2(gp_Pnt(3, 0, 0), gp_Dir(0, 1, 0), gp_Dir(1, 0, 0)), 1.0);
    surfaces[Revolution] =
      VGTMakeSurfaceFromGeom(factory, new Geom_SurfaceOfRevolution(meridian, gp_Ax1(gp_Pnt(), gp_Dir(0, 0, 1))));
    surfaces[SidePlane] = factory->CreatePlane(VGTMathPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    surfaces[WideCylinder] = VGTMakeSurfaceFromGeom(factory, new Geom_CylindricalSurface(gp_Ax3(), 2000.0));
  }
  ~Fixture()
  {
    EXPECT_EQ(PointCount(), 0);
    config->Release();
  }
  int PointCount() const { return RZQTestCountOf(factory, VGTPointType); }
  // A removed surface of the factory.
  VGTSurface* Removed()
  {
    VGTSurface* plane = factory->CreatePlane(VGTMathPlane());
    EXPECT_TRUE(factory->Remove(plane, 0));
    return plane;
  }
  RZQTestFactory factory;
  VGTSoftwareConfiguration* config;
  VGTSurface* surfaces[7] = {};
};

const VGTSurParam sUntouched(-77.0, -77.0);

void ExpectSameParam(const VGTSurParam& actual, const VGTSurParam& expected, double tolerance = 1e-7)
{
  EXPECT_NEAR(actual.GetParamU(), expected.GetParamU(), tolerance);
  EXPECT_NEAR(actual.GetParamV(), expected.GetParamV(), tolerance);
}
}  // namespace

TEST(RZQMoSurfaceQueriesTest, TheParameterOfAPointByInversionOrByProjection)
{
  const struct
  {
    const char* what;
    Kind kind;
    VGTMathPoint point;
    bool limited;  // search u in [1.4, 1.7] only, the full v range
    VGTSurface::VGTSolutionDiagnostic diagnostic;
    VGTMathPoint at;  // the surface's point at the parameter; unused when none is found
  } cases[] = {
    {"plane, inverted", Plane, {3, 1, 7}, false, VGTSurface::OneSolution, {3, 1, 0}},
    // The limits bound the projection, not the inversion.
    {"plane, inverted whatever the limits", Plane, {3, 1, 7}, true, VGTSurface::OneSolution, {3, 1, 0}},
    // The sphere and the torus invert: the far feet do not count.
    {"sphere from its axis, inverted", Sphere, {0, 0, 7}, false, VGTSurface::OneSolution, {0, 0, 5}},
    {"torus, inverted", Torus, {5, 0, 0}, false, VGTSurface::OneSolution, {4, 0, 0}},
    // The same shape as a surface of revolution is projected: four feet.
    {"revolution, projected", Revolution, {5, 0, 0}, false, VGTSurface::SeveralSolutions, {4, 0, 0}},
    {"revolution, no foot in the limits", Revolution, {5, 0, 0}, true, VGTSurface::NoSolution, {}},
    {"cylinder's axis: no inversion", Cylinder, {0, 0, 3}, false, VGTSurface::NoSolution, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    Fixture f;
    const VGTSurface* surface = f.surfaces[c.kind];
    VGTSurLimits limits;
    surface->GetMaxLimits(limits);
    double u1, v1, u2, v2;
    limits.GetExtremities(u1, v1, u2, v2);
    limits.SetExtremities(1.4, v1, 1.7, v2);
    VGTSurParam param = sUntouched;
    EXPECT_EQ(RZQMoSurface::GetParameter(surface, c.point, f.config, param, c.limited ? &limits : nullptr),
              c.diagnostic);
    if (c.diagnostic == VGTSurface::NoSolution)
      ExpectSameParam(param, surface->GetParamReference(), 0.0);
    else
      RZQExpectNear(surface->EvalPoint(param), c.at, 1e-7);
    // The value form: the same parameter, whatever the diagnostic.
    if (!c.limited)
      ExpectSameParam(RZQMoSurface::GetParameter(surface, f.config, c.point), param, 0.0);
  }
}

TEST(RZQMoSurfaceQueriesTest, AProjectionAnswersFeetOnlyAndAFootOnTheBorderOfItsLimits)
{
  // The cylinder of radius 5 about z as a line revolved, v along z, searched
  // in v in [20, 30] only: the point (10, 0, 0) is square to the surface
  // below the limits, and the border's nearest point (5, 0, 20) is no foot.
  Fixture f;
  const VGTSurface* surface = VGTMakeSurfaceFromGeom(
    f.factory, new Geom_SurfaceOfRevolution(new Geom_Line(gp_Pnt(5, 0, 0), gp_Dir(0, 0, 1)),
                                            gp_Ax1(gp_Pnt(), gp_Dir(0, 0, 1))));
  ASSERT_NE(nullptr, surface);
  VGTSurLimits limits;
  surface->GetMaxLimits(limits);
  double u1, v1, u2, v2;
  limits.GetExtremities(u1, v1, u2, v2);
  limits.SetExtremities(u1, 20.0, u2, 30.0);
  const struct
  {
    const char* what;
    VGTMathPoint point;
    VGTSurface::VGTSolutionDiagnostic diagnostic;
    VGTMathPoint at;
  } cases[] = {
    {"below the limits", {10, 0, 0}, VGTSurface::NoSolution, {}},
    // Each with the far foot across the axis; the nearer is the current.
    {"square to the border", {10, 0, 20}, VGTSurface::SeveralSolutions, {5, 0, 20}},
    {"on the border", {5, 0, 30}, VGTSurface::SeveralSolutions, {5, 0, 30}},
    {"inside the limits", {0, 10, 25}, VGTSurface::SeveralSolutions, {0, 5, 25}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    VGTSurParam param = sUntouched;
    EXPECT_EQ(RZQMoSurface::GetParameter(surface, c.point, f.config, param, &limits), c.diagnostic);
    if (c.diagnostic != VGTSurface::NoSolution)
      RZQExpectNear(surface->EvalPoint(param), c.at, 1e-7);
  }
}

TEST(RZQMoSurfaceQueriesTest, APlaneWhoseInversionRaisesIsProjected)
{
  // Maximal limits in the wrong order make the plane's own inversion raise
  // (OCCT refuses a reversed box). The projection that follows searches the
  // limits given, or the same maximal limits when none are, and then fails
  // as well.
  const struct
  {
    const char* what;
    bool limited;  // search [0, 10]^2
    VGTSurface::VGTSolutionDiagnostic diagnostic;
    bool atDefault;  // else (3, 1)
  } cases[] = {
    {"limits given", true, VGTSurface::OneSolution, false},
    {"no limits", false, VGTSurface::NoSolution, true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    Fixture f;
    VGTSurface* plane = f.surfaces[Plane];
    plane->SetMaxLimits(VGTSurLimits(10, 10, 0, 0));
    VGTSurLimits limits(0, 0, 10, 10);
    VGTSurParam param = sUntouched;
    EXPECT_EQ(RZQMoSurface::GetParameter(plane, {3, 1, 7}, f.config, param, c.limited ? &limits : nullptr),
              c.diagnostic);
    ExpectSameParam(param, c.atDefault ? plane->GetParamReference() : VGTSurParam(3, 1));
  }
}

TEST(RZQMoSurfaceQueriesTest, TheSquaredDistanceToTheInvertedPoint)
{
  const struct
  {
    const char* what;
    Kind kind;
    VGTMathPoint point;
    double squared;
    VGTMathPoint at;
  } cases[] = {
    {"outside the sphere on its axis", Sphere, {0, 0, 7}, 4.0, {0, 0, 5}},
    {"on the plane", Plane, {2, 3, 0}, 0.0, {2, 3, 0}},
    {"off the cylinder", Cylinder, {7, 0, 2}, 9.0, {4, 0, 2}},
    {"off the surface of revolution", Revolution, {0, 5, 0}, 1.0, {0, 4, 0}},
    // No inversion: the distance to the default parameter's point (pi, 0).
    {"on the cylinder's axis", Cylinder, {0, 0, 3}, 25.0, {-4, 0, 0}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    Fixture f;
    VGTSurParam param = sUntouched;
    EXPECT_NEAR(RZQMoSurface::GetDistanceSquared(f.surfaces[c.kind], f.config, c.point, param), c.squared, 1e-9);
    RZQExpectNear(f.surfaces[c.kind]->EvalPoint(param), c.at, 1e-7);
  }
}

TEST(RZQMoSurfaceQueriesTest, ProjectionsTakeTheNearestFootNearerThanTheModelSize)
{
  const struct
  {
    const char* what;
    Kind kind;
    VGTMathPoint point;
    VGTMathVector direction;
    bool directed;
    bool found;
    VGTSurParam param;
  } cases[] = {
    {"plane, square", Plane, {3, 1, 7}, {}, false, true, {3, 1}},
    {"plane, along a slant", Plane, {3, 1, 7}, {1, 0, -1}, true, true, {10, 1}},
    {"plane, along a slant given unnormalised", Plane, {3, 1, 7}, {5, 0, -5}, true, true, {10, 1}},
    {"side plane, a null direction is along x", SidePlane, {5, 2, 3}, {0, 0, 0}, true, true, {2, 3}},
    {"plane, just inside the model size", Plane, {0, 0, 999999}, {}, false, true, {0, 0}},
    {"plane, beyond the model size", Plane, {0, 0, 2.0e6}, {}, false, false, {}},
    {"sphere from its axis: the near pole", Sphere, {0, 0, 7}, {}, false, true, {0, M_PI / 2}},
    {"sphere through its centre: the near side", Sphere, {0, 0, -7}, {0, 0, 1}, true, true, {0, -M_PI / 2}},
    // Both poles are 5 away; the projection gives the one ahead first.
    {"sphere from its centre: the first of two equally near", Sphere, {0, 0, 0}, {0, 0, 1}, true, true,
     {0, M_PI / 2}},
    {"cylinder along its axis", Cylinder, {10, 0, 0}, {0, 0, 1}, true, false, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    Fixture f;
    const VGTSurface* surface = f.surfaces[c.kind];
    VGTSurParam param = sUntouched;
    EXPECT_EQ(RZQMoSurface::GetProjection(surface, f.config, c.point, param, c.directed ? &c.direction : nullptr),
              c.found ? 1 : 0);
    ExpectSameParam(param, c.found ? c.param : sUntouched);
    if (c.directed)
    {
      VGTSurParam same = sUntouched;
      EXPECT_EQ(RZQMoSurface::GetDirectionalProjection(surface, f.config, c.point, c.direction, same), c.found);
      ExpectSameParam(same, param, 0.0);
    }
    else
    {
      VGTMathPoint projected(-1, -1, -1);
      EXPECT_EQ(RZQMoSurface::GetProjection(f.config, surface, c.point, projected), c.found);
      RZQExpectNear(projected, c.found ? surface->EvalPoint(c.param) : VGTMathPoint(-1, -1, -1), 1e-7);
    }
  }
}

TEST(RZQMoSurfaceQueriesTest, CurvatureOfTheIsoParameterCurves)
{
  const double s3 = std::sqrt(3.0);
  const struct
  {
    const char* what;
    Kind kind;
    bool alongV;
    VGTSurParam param;
    VGTMathVector curvature;
    double radius;
  } cases[] = {
    {"cylinder along its circle", Cylinder, false, {0, 2}, {-0.25, 0, 0}, 4.0},
    {"cylinder along its circle, a quarter on", Cylinder, false, {M_PI / 2, -3}, {0, -0.25, 0}, 4.0},
    {"cylinder along its axis", Cylinder, true, {0, 2}, {0, 0, 0}, 0.0},
    {"cylinder of radius 2000: too flat for a radius", WideCylinder, false, {0, 0}, {-0.0005, 0, 0}, 0.0},
    {"sphere's equator", Sphere, false, {0, 0}, {-0.2, 0, 0}, 5.0},
    {"sphere's meridian", Sphere, true, {0, 0}, {-0.2, 0, 0}, 5.0},
    // The parallel at 60 degrees has radius 2.5 and its centre on the axis.
    {"sphere's parallel at 60 degrees", Sphere, false, {0, M_PI / 3}, {-0.4, 0, 0}, 2.5},
    {"sphere's meridian at 60 degrees", Sphere, true, {0, M_PI / 3}, {-0.1, 0, -0.1 * s3}, 5.0},
    {"torus's tube", Torus, true, {0, 0}, {-1, 0, 0}, 1.0},
    {"plane", Plane, false, {3, 4}, {0, 0, 0}, 0.0},
    {"plane along v", Plane, true, {3, 4}, {0, 0, 0}, 0.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    Fixture f;
    RZQExpectNear(RZQMoSurface::GetCurvature(f.surfaces[c.kind], c.alongV, c.param), c.curvature, 1e-12);
    EXPECT_NEAR(RZQMoSurface::GetRadiusOfCurvature(f.surfaces[c.kind], c.alongV, c.param), c.radius, 1e-9);
  }
}

TEST(RZQMoSurfaceQueriesTest, ASurfaceIsFiniteWhenItsCurrentLimitsStayInsideTheInfinity)
{
  RZQTestFactory probe;
  const double inf = probe->GetInfinite(), res = probe->GetResolution();
  const struct
  {
    const char* what;
    Kind kind;
    bool setLimits;
    VGTSurLimits limits;       // current limits set when setLimits
    bool setMaxLimits;
    VGTSurLimits maxLimits;    // maximal limits set when setMaxLimits
    unsigned char finite;
  } cases[] = {
    {"unbounded plane", Plane, false, {}, false, {}, 0},
    {"plane limited to [0, 10]^2", Plane, true, {0, 0, 10, 10}, false, {}, 1},
    {"plane reaching the infinity within the resolution", Plane, true, {0, 0, inf - 0.5 * res, 10}, false, {}, 0},
    {"plane low v reaching minus the infinity", Plane, true, {0, -inf + 0.5 * res, 10, 10}, false, {}, 0},
    {"plane stopping short of it", Plane, true, {0, 0, inf - 2 * res, 10}, false, {}, 1},
    {"bounded maximal limits do not count", Plane, false, {}, true, {0, 0, 10, 10}, 0},
    {"sphere", Sphere, false, {}, false, {}, 1},
    {"cylinder", Cylinder, false, {}, false, {}, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    Fixture f;
    VGTSurface* surface = f.surfaces[c.kind];
    if (c.setLimits)
      surface->SetLimits(c.limits);
    if (c.setMaxLimits)
      surface->SetMaxLimits(c.maxLimits);
    EXPECT_EQ(RZQMoSurface::IsSurfaceFinite(surface), c.finite);
  }
}

TEST(RZQMoSurfaceQueriesTest, NullAndRemovedSurfacesGiveTheFailureValues)
{
  Fixture f;
  for (const VGTSurface* surface : {static_cast<VGTSurface*>(nullptr), f.Removed()})
  {
    SCOPED_TRACE(surface ? "removed" : "null");
    VGTSurParam param = sUntouched;
    EXPECT_EQ(RZQMoSurface::GetParameter(surface, {1, 2, 3}, f.config, param, nullptr), VGTSurface::NoSolution);
    ExpectSameParam(RZQMoSurface::GetParameter(surface, f.config, {1, 2, 3}), VGTSurParam(), 0.0);
    EXPECT_EQ(RZQMoSurface::GetDistanceSquared(surface, f.config, {1, 2, 3}, param), 0.0);
    EXPECT_EQ(RZQMoSurface::GetProjection(surface, f.config, {1, 2, 3}, param, nullptr), 0);
    EXPECT_EQ(RZQMoSurface::GetDirectionalProjection(surface, f.config, {1, 2, 3}, {0, 0, 1}, param), 0);
    ExpectSameParam(param, sUntouched, 0.0);
    VGTMathPoint projected(-1, -1, -1);
    EXPECT_FALSE(RZQMoSurface::GetProjection(f.config, surface, {1, 2, 3}, projected));
    RZQExpectNear(projected, VGTMathPoint(-1, -1, -1));
    RZQExpectNear(RZQMoSurface::GetCurvature(surface, false, {0, 0}), VGTMathVector(0, 0, 0));
    EXPECT_EQ(RZQMoSurface::GetRadiusOfCurvature(surface, false, {0, 0}), 0.0);
    EXPECT_EQ(RZQMoSurface::IsSurfaceFinite(surface), 0);
  }
  // No configuration is needed to read a surface.
  VGTSurParam param;
  EXPECT_EQ(RZQMoSurface::GetProjection(f.surfaces[Plane], nullptr, {3, 1, 7}, param, nullptr), 1);
  ExpectSameParam(param, VGTSurParam(3, 1));
}
