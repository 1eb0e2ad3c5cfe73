// The shape tests of faces on real solids: flatness and the outward plane,
// planarity, effective planes of outer loops, the analytic kinds of a
// face's surface, holes against bosses, and overlaps of a face with
// another face's surface; with the surface recognizer that the flatness
// test asks for surfaces of no analytic kind.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax2.hxx>

#include "IUnknown.h"
#include "RZQMoFace.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTHQWSurfaceRecognizer.h"
#include "VGTListPtrVGTCell.h"
#include "VGTLoop.h"
#include "VGTMathBox.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTPCurve.h"
#include "VGTShell.h"
#include "VGTSurface.h"

namespace
{
constexpr long kFail = static_cast<long>(E_FAIL);

struct Solid
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTBody* body;
  explicit Solid(const TopoDS_Shape& shape) : body(VGTMakeBodyFromShape(factory, shape)) {}

  std::vector<VGTFace*> Faces() const
  {
    std::vector<VGTFace*> faces;
    for (VGTCell* cell : RZQTestCellsOf(body, 2))
      faces.push_back(static_cast<VGTFace*>(cell));
    return faces;
  }
  VGTFace* FaceAt(const VGTMathPoint& centre) const { return RZQTestFaceAt(body, centre); }
  // The first face whose surface passes the type test.
  VGTFace* FaceOfKind(unsigned int kind) const
  {
    for (VGTFace* face : Faces())
      if (face->GetSurface()->IsATypeOf(kind))
        return face;
    return nullptr;
  }
};

// The 10 x 20 x 30 box with its faces on B-spline surfaces.
TopoDS_Shape SplineBox()
{
  BRepBuilderAPI_NurbsConvert convert(RZQTestBox(), Standard_True);
  return convert.Shape();
}

// The plate [-10, 10] x [-10, 10] x [0, 5] with a through hole of radius 2
// about z, and the same plate with a boss of radius 2 and height 3 on top.
TopoDS_Shape PlateWithSmallHole()
{
  const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(-10, -10, 0), gp_Pnt(10, 10, 5)).Shape();
  return BRepAlgoAPI_Cut(plate, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, -1), gp::DZ()), 2.0, 7.0).Shape())
    .Shape();
}
TopoDS_Shape PlateWithSmallBoss()
{
  const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(-10, -10, 0), gp_Pnt(10, 10, 5)).Shape();
  return BRepAlgoAPI_Fuse(plate, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 5), gp::DZ()), 2.0, 3.0).Shape())
    .Shape();
}

// A sheet on a quadratic B-spline patch over [0, 10] x [0, 10] whose eight
// boundary poles lie in z = 0 and whose middle pole stands at z = 4: its
// four boundary edges are flat, its inside bulges up by 1 at the middle.
TopoDS_Shape DomeSheet()
{
  TColgp_Array2OfPnt poles(1, 3, 1, 3);
  for (int i = poles.LowerRow(); i <= poles.UpperRow(); ++i)
    for (int j = poles.LowerCol(); j <= poles.UpperCol(); ++j)
      poles.SetValue(i, j, gp_Pnt(5.0 * (i - 1), 5.0 * (j - 1), i == 2 && j == 2 ? 4.0 : 0.0));
  TColStd_Array1OfReal knots(1, 2);
  knots.SetValue(1, 0.0);
  knots.SetValue(2, 1.0);
  TColStd_Array1OfInteger multiplicities(1, 2);
  multiplicities.SetValue(1, 3);
  multiplicities.SetValue(2, 3);
  Handle(Geom_BSplineSurface) patch =
    new Geom_BSplineSurface(poles, knots, knots, multiplicities, multiplicities, 2, 2);
  return BRepBuilderAPI_MakeFace(patch, 1e-7).Shape();
}

::testing::AssertionResult SameDirection(const VGTMathVector& a, const VGTMathVector& b)
{
  const VGTMathVector ua = a * (1.0 / a.Norm());
  const VGTMathVector ub = b * (1.0 / b.Norm());
  if ((ua - ub).Norm() < 1e-9)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << ua.GetX() << ", " << ua.GetY() << ", " << ua.GetZ() << ") against ("
                                       << ub.GetX() << ", " << ub.GetY() << ", " << ub.GetZ() << ")";
}

// The six faces of the 10 x 20 x 30 box: each face's centre and the
// outward normal there.
struct BoxFace
{
  VGTMathPoint centre;
  VGTMathVector outward;
};
const std::vector<BoxFace> sBoxFaces = {
  {{0, 10, 15}, {-1, 0, 0}}, {{10, 10, 15}, {1, 0, 0}}, {{5, 0, 15}, {0, -1, 0}},
  {{5, 20, 15}, {0, 1, 0}},  {{5, 10, 0}, {0, 0, -1}},  {{5, 10, 30}, {0, 0, 1}},
};
}  // namespace

// A face on a plane and the same face on a B-spline surface are both flat
// with the outward plane through the face; only the first is an exact plane.
TEST(RZQMoFaceCheckFlatness, BoxFacesAreFlatWithOutwardPlanesOnPlanesAndOnSplines)
{
  for (bool spline : {false, true})
  {
    Solid solid(spline ? SplineBox() : RZQTestBox());
    for (const BoxFace& expected : sBoxFaces)
    {
      VGTFace* face = solid.FaceAt(expected.centre);
      ASSERT_NE(face, nullptr);
      bool exact = !spline, flat = false;
      VGTMathPlane plane;
      EXPECT_EQ(RZQMoFace::CheckFlatness(solid.config, face, solid.body, 0.0, exact, flat, plane), 0);
      EXPECT_TRUE(flat);
      EXPECT_EQ(exact, !spline);
      EXPECT_TRUE(SameDirection(plane.GetNormal(), expected.outward)) << (spline ? "spline" : "plane");
      EXPECT_LT(plane.DistanceTo(expected.centre), 1e-6);
    }
  }
}

// Curved analytic faces are answered from the surface kind; a B-spline
// cylinder goes through the recognizer; a patch whose boundary is flat but
// whose inside bulges is not flat either.
TEST(RZQMoFaceCheckFlatness, CurvedFacesAreNotFlat)
{
  struct Case
  {
    const char* name;
    std::function<TopoDS_Shape()> shape;
    unsigned int kind;
  };
  const Case cases[] = {
    {"cylinder", RZQTestCylinder, VGTCylinderType},
    {"sphere", RZQTestSphere, VGTSphereType},
    {"cone", [] { return BRepPrimAPI_MakeCone(4.0, 2.0, 5.0).Shape(); }, VGTConeType},
    {"rounded box", RZQTestRoundedBox, VGTCylinderType},
    {"spline cylinder", [] { return BRepBuilderAPI_NurbsConvert(RZQTestCylinder(), Standard_True).Shape(); },
     VGTNurbsSurfaceType},
    {"dome", DomeSheet, VGTNurbsSurfaceType},
  };
  for (const Case& c : cases)
  {
    Solid solid(c.shape());
    VGTFace* face = nullptr;
    for (VGTFace* candidate : solid.Faces())
    {
      VGTMathBox box;
      candidate->GetBoundingBox(box);
      // A lateral face, not a flat cap converted to a spline.
      if (candidate->GetSurface()->IsATypeOf(c.kind) && box.GetHigh().GetZ() - box.GetLow().GetZ() > 0.5 &&
          box.GetHigh().GetX() - box.GetLow().GetX() > 0.5 && box.GetHigh().GetY() - box.GetLow().GetY() > 0.5)
        face = candidate;
    }
    if (std::string(c.name) == "dome")
      face = solid.Faces().front();
    ASSERT_NE(face, nullptr) << c.name;
    bool exact = true, flat = true;
    VGTMathPlane plane;
    EXPECT_EQ(RZQMoFace::CheckFlatness(solid.config, face, solid.body, -1.0, exact, flat, plane), 0) << c.name;
    EXPECT_FALSE(flat) << c.name;
    EXPECT_FALSE(exact) << c.name;
    EXPECT_FALSE(RZQMoFace::IsPlanar(solid.config, face, solid.body, &plane, &exact)) << c.name;
  }
}

TEST(RZQMoFaceCheckFlatness, MissingInputsFail)
{
  Solid box(RZQTestBox());
  Solid spline(SplineBox());
  Solid other(RZQTestBox());
  VGTFace* top = box.FaceAt({5, 10, 30});
  VGTFace* splineTop = spline.FaceAt({5, 10, 30});
  struct Case
  {
    const char* name;
    VGTSoftwareConfiguration* config;
    VGTFace* face;
    VGTBody* body;
    long status;
    bool flat;
  };
  const Case cases[] = {
    {"no face", box.config, nullptr, box.body, kFail, false},
    {"no body", box.config, top, nullptr, kFail, false},
    {"face of another body", box.config, top, other.body, kFail, false},
    // A plane is answered before the configuration is needed.
    {"plane without configuration", nullptr, top, box.body, 0, true},
    {"spline without configuration", nullptr, splineTop, spline.body, kFail, false},
  };
  for (const Case& c : cases)
  {
    bool exact = true, flat = true;
    VGTMathPlane plane;
    EXPECT_EQ(RZQMoFace::CheckFlatness(c.config, c.face, c.body, 0.01, exact, flat, plane), c.status) << c.name;
    EXPECT_EQ(flat, c.flat) << c.name;
    EXPECT_EQ(exact, c.flat) << c.name;
  }
  EXPECT_FALSE(RZQMoFace::IsPlanar(nullptr, top, box.body));
  EXPECT_FALSE(RZQMoFace::IsPlanar(box.config, top, nullptr));
}

TEST(RZQMoFaceIsPlanar, ReportsTheExactPlaneFlagAndTheOutwardPlane)
{
  Solid box(RZQTestBox());
  Solid spline(SplineBox());
  for (Solid* solid : {&box, &spline})
  {
    VGTFace* bottom = solid->FaceAt({5, 10, 0});
    bool exact = solid == &spline;
    VGTMathPlane plane;
    EXPECT_TRUE(RZQMoFace::IsPlanar(solid->config, bottom, solid->body, &plane, &exact));
    EXPECT_EQ(exact, solid == &box);
    EXPECT_TRUE(SameDirection(plane.GetNormal(), {0, 0, -1}));
    EXPECT_TRUE(RZQMoFace::IsPlanar(solid->config, bottom, solid->body));
  }
}

// The recognizer's plane has its normal on the side of the surface normal,
// whatever the face's orientation in its shell.
TEST(VGTHQWSurfaceRecognizer, PlaneNormalFollowsTheSurfaceNormal)
{
  Solid spline(SplineBox());
  for (const BoxFace& expected : sBoxFaces)
  {
    VGTFace* face = spline.FaceAt(expected.centre);
    VGTSurface* surface = face->GetSurface();
    std::vector<VGTPCurve*> pcurves;
    std::vector<VGTCrvLimits> limits;
    VGTListPtrVGTCell edges;
    face->GetAllCells(edges, 1);
    for (VGTCell* cell : edges)
    {
      auto* edge = static_cast<VGTEdge*>(cell);
      pcurves.push_back(edge->GetCurve()->GetPCurve(face, edge->GetSide(face)));
      limits.emplace_back();
      pcurves.back()->GetLimits(limits.back());
    }
    VGTSurLimits box;
    surface->GetLimits(box);
    VGTHQWSurfaceRecognizer* recognizer = VGTHQWCreateSurfaceRecognizer(
      spline.factory, spline.config, surface, static_cast<int>(pcurves.size()), pcurves.data(), limits.data(), box,
      0.001, 0.001);
    ASSERT_NE(recognizer, nullptr);
    VGTMathPlane plane;
    EXPECT_FALSE(recognizer->GetPlane(plane));
    recognizer->SetUp();
    recognizer->Run();
    EXPECT_EQ(recognizer->IsPlane(), 1);
    ASSERT_TRUE(recognizer->GetPlane(plane));
    VGTSurParam middle;
    box.GetMiddle(middle);
    EXPECT_GT(VGTMathVector(plane.GetNormal()) * surface->EvalNormal(middle), 0.0);
    EXPECT_LT(plane.DistanceTo(expected.centre), 1e-6);
    recognizer->Release();
    EXPECT_EQ(VGTHQWCreateSurfaceRecognizer(spline.factory, spline.config, surface, 0, pcurves.data(), limits.data(),
                                            box, 0.001, 0.001),
              nullptr);
    EXPECT_EQ(VGTHQWCreateSurfaceRecognizer(spline.factory, spline.config, nullptr, 1, pcurves.data(), limits.data(),
                                            box, 0.001, 0.001),
              nullptr);
  }
}

// The surface's own normal, not the outward one: it is the outward normal
// times the face's orientation in its shell.
TEST(RZQMoFaceHasPlane, GivesTheSurfaceNormalOfPlanesOnly)
{
  Solid box(RZQTestBox());
  for (const BoxFace& expected : sBoxFaces)
  {
    VGTFace* face = box.FaceAt(expected.centre);
    VGTMathVector normal;
    ASSERT_TRUE(RZQMoFace::HasPlane(face, &normal));
    const short inShell = RZQMoFace::GetShell(face, box.body)->GetOrientation(face);
    EXPECT_TRUE(SameDirection(normal, expected.outward * inShell));
    EXPECT_TRUE(RZQMoFace::HasPlane(face));
  }
  Solid spline(SplineBox());
  Solid cylinder(RZQTestCylinder());
  EXPECT_FALSE(RZQMoFace::HasPlane(spline.FaceAt({5, 10, 30})));
  EXPECT_FALSE(RZQMoFace::HasPlane(cylinder.FaceOfKind(VGTCylinderType)));
  EXPECT_FALSE(RZQMoFace::HasPlane(nullptr));
}

TEST(RZQMoFaceKinds, ConesAndCylindersAreTold)
{
  Solid cone(BRepPrimAPI_MakeCone(4.0, 2.0, 5.0).Shape());
  Solid cylinder(RZQTestCylinder());
  Solid box(RZQTestBox());
  EXPECT_TRUE(RZQMoFace::IsConical(cone.FaceOfKind(VGTConeType)));
  EXPECT_FALSE(RZQMoFace::IsConical(cylinder.FaceOfKind(VGTCylinderType)));
  EXPECT_FALSE(RZQMoFace::IsConical(nullptr));
  EXPECT_FALSE(RZQMoFace::IsCylindrical(cone.FaceOfKind(VGTConeType)));
  EXPECT_FALSE(RZQMoFace::IsCylindrical(box.Faces().front()));

  VGTMathAxis axis;
  double radius = -1.0, angles[2] = {-1, -1}, heights[2] = {-1, -1};
  ASSERT_TRUE(RZQMoFace::IsCylindrical(cylinder.FaceOfKind(VGTCylinderType), &axis, &radius, angles, heights));
  EXPECT_DOUBLE_EQ(radius, 5.0);
  EXPECT_TRUE(SameDirection(axis.GetThirdDirection(), {0, 0, 1}));
  EXPECT_LT(axis.GetOrigin().DistanceTo({0, 0, 0}), 1e-9);
  EXPECT_NEAR(angles[1] - angles[0], 2.0 * VGTPI, 1e-9);
  EXPECT_LT(heights[0], 0.0);
  EXPECT_GT(heights[1], 10.0);

  radius = -1.0;
  double untouched[2] = {-1, -1};
  EXPECT_FALSE(RZQMoFace::IsCylindrical(nullptr, &axis, &radius, untouched, nullptr));
  EXPECT_EQ(radius, 0.0) << "the numeric outputs start at zero";
  EXPECT_EQ(untouched[0], 0.0);
  EXPECT_EQ(untouched[1], 0.0);
}

// The wall of a hole has the material outside the cylinder, the side of a
// boss inside it: the outward normal points to the axis or away from it.
TEST(RZQMoFaceIsHole, HoleWallAgainstBossSide)
{
  Solid hole(PlateWithSmallHole());
  Solid boss(PlateWithSmallBoss());
  struct Case
  {
    const char* name;
    Solid* solid;
    bool withConfig;
    bool withBody;
    bool hole;
  };
  const Case cases[] = {
    {"hole", &hole, false, true, true},
    {"hole, configuration", &hole, true, true, true},
    {"boss", &boss, false, true, false},
    {"boss, configuration", &boss, true, true, false},
    // With a configuration but no body the normal counts as (0, 0, 1),
    // square to every radial direction of a cylinder about z.
    {"hole, configuration, no body", &hole, true, false, false},
  };
  for (const Case& c : cases)
  {
    VGTFace* wall = c.solid->FaceOfKind(VGTCylinderType);
    ASSERT_NE(wall, nullptr) << c.name;
    double radius = 0.0;
    EXPECT_TRUE(RZQMoFace::IsCylindrical(wall, nullptr, &radius)) << c.name;
    EXPECT_NEAR(radius, 2.0, 1e-9) << c.name;
    VGTSoftwareConfiguration* config = nullptr;
    if (c.withConfig)
      config = c.solid->config;
    EXPECT_EQ(RZQMoFace::IsHole(wall, c.withBody ? c.solid->body : nullptr, config), c.hole) << c.name;
  }
  EXPECT_FALSE(RZQMoFace::IsHole(hole.FaceAt({0, 0, 5}), hole.body));
  EXPECT_FALSE(RZQMoFace::IsHole(nullptr, hole.body));
}

// The outer loop's polygon of corners and edge mid points: the side round of
// the rounded box bulges 2 - sqrt(2) off the plane of its corners, so it is
// effectively planar only under a loose tolerance. Tolerances above 1 are
// lengths like any other.
TEST(RZQMoFaceIsEffectivelyPlanar, OuterLoopPolygonWithinTheTolerance)
{
  Solid rounded(RZQTestRoundedBox());
  Solid spline(SplineBox());
  VGTFace* round = rounded.FaceOfKind(VGTCylinderType);
  VGTFace* splineTop = spline.FaceAt({5, 10, 30});
  ASSERT_NE(round, nullptr);
  // The centroid of the eight points lies a quarter of the bulge off the
  // corners' plane: the farthest points, the arcs' mid points, lie three
  // quarters of it off the centroid's plane.
  const double bulge = 2.0 - std::sqrt(2.0);
  struct Case
  {
    const char* name;
    VGTFace* face;
    VGTBody* body;
    double tolerance;
    bool planar;
  };
  const Case cases[] = {
    {"spline top, default", splineTop, spline.body, -1.0, true},
    {"spline top, no body", splineTop, nullptr, -1.0, true},
    {"spline top, zero", splineTop, spline.body, 0.0, true},
    {"spline top, above one", splineTop, spline.body, 2.0, true},
    {"round, default", round, rounded.body, -1.0, false},
    {"round, just below", round, rounded.body, 0.75 * bulge - 0.01, false},
    {"round, just above", round, rounded.body, 0.75 * bulge + 0.01, true},
    {"round, above one", round, rounded.body, 1.5, true},
    {"no face", nullptr, rounded.body, 1.0, false},
  };
  for (const Case& c : cases)
  {
    VGTMathVector normal;
    VGTMathPlane plane;
    EXPECT_EQ(RZQMoFace::IsEffectivelyPlanar(c.face, c.body, c.tolerance, &normal, &plane), c.planar) << c.name;
    VGTMathPlane effective;
    EXPECT_EQ(RZQMoFace::GetEffectivePlane(c.face, c.body, &effective, c.tolerance), c.planar) << c.name;
    if (!c.planar)
      continue;
    EXPECT_NEAR(normal.Norm(), 1.0, 1e-12) << c.name;
    EXPECT_TRUE(SameDirection(plane.GetNormal(), normal)) << c.name;
    EXPECT_LT(effective.GetOrigin().DistanceTo(plane.GetOrigin()), 1e-12) << c.name;
  }
  // The spline top: the plane z = 30 through the centroid of the loop.
  VGTMathVector normal;
  VGTMathPlane plane;
  ASSERT_TRUE(RZQMoFace::IsEffectivelyPlanar(splineTop, spline.body, -1.0, &normal, &plane));
  EXPECT_NEAR(std::abs(normal.GetZ()), 1.0, 1e-12);
  EXPECT_LT(plane.GetOrigin().DistanceTo({5, 10, 30}), 1e-9);
  // The round: its corners' chord plane, the normal along (1, 1, 0) / sqrt(2)
  // up to sign, through the centroid.
  ASSERT_TRUE(RZQMoFace::IsEffectivelyPlanar(round, rounded.body, 0.5, &normal, &plane));
  EXPECT_NEAR(std::abs(normal.GetX()), std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(std::abs(normal.GetY()), std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(normal.GetZ(), 0.0, 1e-9);

  // A face on a plane answers its surface's own plane.
  Solid box(RZQTestBox());
  VGTFace* bottom = box.FaceAt({5, 10, 0});
  VGTMathVector surfaceNormal;
  RZQMoFace::HasPlane(bottom, &surfaceNormal);
  ASSERT_TRUE(RZQMoFace::IsEffectivelyPlanar(bottom, box.body, 0.0, &normal, nullptr));
  EXPECT_TRUE(SameDirection(normal, surfaceNormal));
  EXPECT_FALSE(RZQMoFace::GetEffectivePlane(bottom, box.body, nullptr, 0.0));
}

TEST(RZQMoFaceIsOverlapWithSurface, EdgesOnTheOtherSurfaceOverlap)
{
  Solid box(RZQTestBox());
  Solid spline(SplineBox());
  // A small block standing on the big box's top, its bottom face in z = 30.
  Solid block(BRepPrimAPI_MakeBox(gp_Pnt(2, 2, 30), gp_Pnt(4, 4, 31)).Shape());
  VGTFace* top = box.FaceAt({5, 10, 30});
  struct Case
  {
    const char* name;
    VGTFace* a;
    VGTFace* b;
    unsigned char overlap;
  };
  const Case cases[] = {
    {"top on the spline top", top, spline.FaceAt({5, 10, 30}), 1},
    {"spline top on the top", spline.FaceAt({5, 10, 30}), top, 1},
    {"block bottom on the top", block.FaceAt({3, 3, 30}), top, 1},
    // Only the boundary of the first face is sampled: the big top's edges
    // lie on the plane of the block's bottom too.
    {"top on the block bottom", top, block.FaceAt({3, 3, 30}), 1},
    {"top on the bottom", top, box.FaceAt({5, 10, 0}), 0},
    {"block top on the top", block.FaceAt({3, 3, 31}), top, 0},
    {"no first face", nullptr, top, 0},
    {"no second face", top, nullptr, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RZQMoFace::IsOverlapWithSurface(c.a, c.b), c.overlap) << c.name;
}
