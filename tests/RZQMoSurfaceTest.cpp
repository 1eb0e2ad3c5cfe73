// The typed surface conversions on real geometry: the face surfaces of
// OCCT's primitive solids, as made and moved, convert to their own kind and
// to no other, and are accepted as the analytic primitive of that kind on
// their frame; chains of trimmed and offset surfaces are walked down to the
// surface they are built on; null and removed surfaces convert to nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include "RZQMoSurface.h"
#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "RZQTestSolids.h"
#include "RZQUtCone.h"
#include "RZQUtCylinder.h"
#include "RZQUtPlane.h"
#include "RZQUtSphere.h"
#include "RZQUtTorus.h"
#include "RZQVGTSurfaceAcceptor.h"
#include "RZQVGTSurfaceToUtGeometryHelper.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"

namespace
{
// Every conversion, by name.
using Conversion = VGTSurface* (*)(const VGTSurface*);
const std::map<std::string, Conversion> sConversions = {
  {"ToVGTPlane", [](const VGTSurface* s) -> VGTSurface* { return RZQMoSurface::ToVGTPlane(s); }},
  {"ToVGTCylinder", [](const VGTSurface* s) -> VGTSurface* { return RZQMoSurface::ToVGTCylinder(s); }},
  {"ToVGTCone", [](const VGTSurface* s) -> VGTSurface* { return RZQMoSurface::ToVGTCone(s); }},
  {"ToVGTSphere", [](const VGTSurface* s) -> VGTSurface* { return RZQMoSurface::ToVGTSphere(s); }},
  {"ToVGTTorus", [](const VGTSurface* s) -> VGTSurface* { return RZQMoSurface::ToVGTTorus(s); }},
  {"ToVGTDraftSurface", [](const VGTSurface* s) -> VGTSurface* { return RZQMoSurface::ToVGTDraftSurface(s); }},
  {"ToVGTElementarySurface",
   [](const VGTSurface* s) -> VGTSurface* { return RZQMoSurface::ToVGTElementarySurface(s); }},
  {"ToVGTFilletSurface", [](const VGTSurface* s) -> VGTSurface* { return RZQMoSurface::ToVGTFilletSurface(s); }},
  {"ToVGTNurbsSurface", [](const VGTSurface* s) -> VGTSurface* { return RZQMoSurface::ToVGTNurbsSurface(s); }},
  {"ToVGTOffsetSurface", [](const VGTSurface* s) -> VGTSurface* { return RZQMoSurface::ToVGTOffsetSurface(s); }},
  {"ToVGTRevolutionSurface",
   [](const VGTSurface* s) -> VGTSurface* { return RZQMoSurface::ToVGTRevolutionSurface(s); }},
};

// What the conversions that find something give, by conversion name.
std::map<std::string, VGTSurface*> Converted(const VGTSurface* surface)
{
  std::map<std::string, VGTSurface*> found;
  for (const auto& [name, convert] : sConversions)
    if (VGTSurface* result = convert(surface))
      found[name] = result;
  return found;
}

// Where a solid made in the world frame is put: the OCCT transformation,
// and the images of the local origin and axes it gives, written out.
struct Placement
{
  const char* name;
  gp_Trsf trsf;
  VGTMathPoint origin;
  VGTMathVector x, y, z;

  VGTMathPoint Point(const VGTMathPoint& p) const { return origin + Vector(p - VGTMathPoint()); }
  VGTMathVector Vector(const VGTMathVector& v) const { return x * v.GetX() + y * v.GetY() + z * v.GetZ(); }
};

std::vector<Placement> Placements()
{
  gp_Trsf moved;
  // Local x to world y, y to z, z to x, the origin to (1, 2, 3).
  moved.SetDisplacement(gp_Ax3(), gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)));
  return {
    {"as made", gp_Trsf(), VGTMathPoint(0, 0, 0), VGTMathVector(1, 0, 0), VGTMathVector(0, 1, 0),
     VGTMathVector(0, 0, 1)},
    {"moved", moved, VGTMathPoint(1, 2, 3), VGTMathVector(0, 1, 0), VGTMathVector(0, 0, 1), VGTMathVector(1, 0, 0)},
  };
}

// A flat face of a solid: the plane where local coordinate `axis` (0, 1, 2
// for x, y, z) equals `offset`.
struct FlatFace
{
  int axis;
  double offset;
};

// The curved face of a solid, as its primitive holds it in the local frame:
// the frame's origin (the cone's apex), first and second direction x and y,
// and its numbers (radius; major and minor radius; the cone's angle).
struct CurvedFace
{
  const char* conversion;
  RZQUtGeometryKind kind;
  VGTMathPoint origin;
  double first;
  double second;
};

struct Solid
{
  const char* name;
  TopoDS_Shape shape;
  std::vector<FlatFace> flat;
  std::optional<CurvedFace> curved;
};

// OCCT's primitives put the curved surface on the local frame itself: the
// cylinder, sphere and torus centred at the origin, the cone of radius 2 at
// the origin widening to 5 at height 10 (half angle atan 0.3, so its apex
// lies 2 / 0.3 below the origin).
std::vector<Solid> Solids()
{
  using Kind = RZQUtGeometryKind;
  return {
    {"box (0,0,0)-(1,2,3)", BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 3)).Shape(),
     {{0, 0.0}, {0, 1.0}, {1, 0.0}, {1, 2.0}, {2, 0.0}, {2, 3.0}}, std::nullopt},
    {"cylinder r 3 h 4", BRepPrimAPI_MakeCylinder(3, 4).Shape(), {{2, 0.0}, {2, 4.0}},
     CurvedFace{"ToVGTCylinder", Kind::Cylinder, VGTMathPoint(0, 0, 0), 3.0, 0.0}},
    {"cone r 2 to 5 h 10", BRepPrimAPI_MakeCone(2, 5, 10).Shape(), {{2, 0.0}, {2, 10.0}},
     CurvedFace{"ToVGTCone", Kind::Cone, VGTMathPoint(0, 0, -2.0 / 0.3), VGTPIBY2 - std::atan(0.3), 0.0}},
    {"sphere r 4", BRepPrimAPI_MakeSphere(4).Shape(), {},
     CurvedFace{"ToVGTSphere", Kind::Sphere, VGTMathPoint(0, 0, 0), 4.0, 0.0}},
    {"torus 6, 2", BRepPrimAPI_MakeTorus(6, 2).Shape(), {},
     CurvedFace{"ToVGTTorus", Kind::Torus, VGTMathPoint(0, 0, 0), 6.0, 2.0}},
  };
}

// The primitive's numbers, in the order of CurvedFace.
std::pair<double, double> NumbersOf(const RZQUtGeometry& primitive)
{
  switch (primitive.GetKind())
  {
    case RZQUtGeometryKind::Cylinder:
      return {static_cast<const RZQUtCylinder&>(primitive).GetRadius(), 0.0};
    case RZQUtGeometryKind::Cone:
      return {static_cast<const RZQUtCone&>(primitive).GetAngle(), 0.0};
    case RZQUtGeometryKind::Sphere:
      return {static_cast<const RZQUtSphere&>(primitive).GetRadius(), 0.0};
    case RZQUtGeometryKind::Torus:
      return {static_cast<const RZQUtTorus&>(primitive).GetMajorRadius(),
              static_cast<const RZQUtTorus&>(primitive).GetMinorRadius()};
    case RZQUtGeometryKind::Plane:
      break;
  }
  return {0.0, 0.0};
}

// The primitive the converting visitor builds for the surface, null when
// the surface is refused.
RZQUtGeometry_Ptr PrimitiveOf(VGTSurface* surface)
{
  RZQVGTSurfaceToUtGeometryHelper helper;
  RZQVGTSurfaceAcceptor(surface).Accept(&helper);
  return helper.GetUtGeometry();
}
}  // namespace

TEST(RZQMoSurfaceTest, EachFaceOfAPrimitiveSolidConvertsToItsOwnKindAndToItsPrimitive)
{
  for (const Placement& placement : Placements())
    for (const Solid& solid : Solids())
    {
      SCOPED_TRACE(std::string(solid.name) + ", " + placement.name);
      RZQTestFactory factory;
      std::vector<int> flatSeen(solid.flat.size(), 0);
      int curvedSeen = 0;
      for (VGTSurface* surface : RZQTestFaceSurfaces(factory, solid.shape.Moved(TopLoc_Location(placement.trsf))))
      {
        ASSERT_TRUE(surface);
        const std::map<std::string, VGTSurface*> found = Converted(surface);
        const RZQUtGeometry_Ptr primitive = PrimitiveOf(surface);
        ASSERT_TRUE(primitive);
        if (found == std::map<std::string, VGTSurface*>{{"ToVGTPlane", surface}})
        {
          // A flat face: the primitive is its plane, one of the solid's.
          ASSERT_EQ(primitive->GetKind(), RZQUtGeometryKind::Plane);
          const VGTMathPlane& plane = static_cast<const RZQUtPlane&>(*primitive).GetPlane();
          const VGTMathPlane own = static_cast<VGTPlane*>(surface)->GetMathPlane();
          RZQExpectNear(plane.GetOrigin(), own.GetOrigin());
          RZQExpectNear(plane.GetFirstDirection(), own.GetFirstDirection());
          RZQExpectNear(plane.GetSecondDirection(), own.GetSecondDirection());
          int matches = 0;
          for (size_t i = 0; i < solid.flat.size(); ++i)
          {
            const int axis = solid.flat[i].axis;
            const VGTMathVector normal = placement.Vector(VGTMathVector(axis == 0, axis == 1, axis == 2));
            if (plane.GetNormal().IsParallel(normal, 1e-9) &&
                std::fabs((plane.GetOrigin() - placement.origin) * normal - solid.flat[i].offset) < 1e-9)
            {
              ++flatSeen[i];
              ++matches;
            }
          }
          EXPECT_EQ(matches, 1);
        }
        else if (solid.curved && found == std::map<std::string, VGTSurface*>{{solid.curved->conversion, surface},
                                                                              {"ToVGTElementarySurface", surface}})
        {
          // The curved face: the primitive of its kind on its frame.
          ++curvedSeen;
          const CurvedFace& curved = *solid.curved;
          ASSERT_EQ(primitive->GetKind(), curved.kind);
          const auto& framed = static_cast<const RZQUtAxisGeometry&>(*primitive);
          RZQExpectNear(framed.GetOrigin(), placement.Point(curved.origin), 1e-12);
          RZQExpectNear(framed.GetFirstDirection(), placement.x, 1e-12);
          RZQExpectNear(framed.GetSecondDirection(), placement.y, 1e-12);
          RZQExpectNear(framed.GetAxisDirection(), placement.z, 1e-12);
          EXPECT_NEAR(NumbersOf(*primitive).first, curved.first, 1e-12);
          EXPECT_NEAR(NumbersOf(*primitive).second, curved.second, 1e-12);
        }
        else
        {
          std::string names;
          for (const auto& entry : found)
            names += entry.first + " ";
          ADD_FAILURE() << "a face converts to: " << names;
        }
      }
      EXPECT_EQ(flatSeen, std::vector<int>(solid.flat.size(), 1));
      EXPECT_EQ(curvedSeen, solid.curved ? 1 : 0);
    }
}

TEST(RZQMoSurfaceTest, ConversionsFollowTheChainOfUnderlyingSurfaces)
{
  const gp_Ax3 frame(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0));
  Handle(Geom_CylindricalSurface) cylinder = new Geom_CylindricalSurface(frame, 4.0);
  Handle(Geom_Plane) plane = new Geom_Plane(frame);
  Handle(Geom_BezierSurface) bezier = new Geom_BezierSurface(RZQTestFourPoles());
  Handle(Geom_Line) profile = new Geom_Line(gp_Pnt(3, 0, 0), gp_Dir(1, 0, 1));
  Handle(Geom_SurfaceOfRevolution) revolution = new Geom_SurfaceOfRevolution(profile, gp::OZ());
  Handle(Geom_SurfaceOfLinearExtrusion) extrusion = new Geom_SurfaceOfLinearExtrusion(profile, gp_Dir(0, 1, 0));

  // OCCT gives trimmed and offset surfaces copies of their bases, so the
  // surfaces expected below are read back from the OCCT chain.
  Handle(Geom_OffsetSurface) offsetCylinder = new Geom_OffsetSurface(cylinder, 1.5);
  Handle(Geom_RectangularTrimmedSurface) trimmedOffset =
    new Geom_RectangularTrimmedSurface(offsetCylinder, 0.0, 1.0, 0.0, 2.0);
  // OCCT moves the trim of an offset surface onto its basis: the chain is
  // trimmed, offset, trimmed, cylinder.
  Handle(Geom_OffsetSurface) offsetInTrim = Handle(Geom_OffsetSurface)::DownCast(trimmedOffset->BasisSurface());
  Handle(Geom_RectangularTrimmedSurface) trimInOffset =
    Handle(Geom_RectangularTrimmedSurface)::DownCast(offsetInTrim->BasisSurface());
  Handle(Geom_OffsetSurface) offsetPlane = new Geom_OffsetSurface(plane, -2.0);
  Handle(Geom_OffsetSurface) offsetBezier = new Geom_OffsetSurface(bezier, 0.5);
  Handle(Geom_RectangularTrimmedSurface) trimmedPlane = new Geom_RectangularTrimmedSurface(plane, 0.0, 1.0, 0.0, 1.0);
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(0, 0, 7));
  const TopLoc_Location moved(shift);

  struct Case
  {
    const char* what;
    Handle(Geom_Surface) surface;
    TopLoc_Location location;
    std::map<std::string, Handle(Geom_Surface)> expected;
  } cases[] = {
    {"an offset of a cylinder reaches the cylinder", offsetCylinder, {},
     {{"ToVGTOffsetSurface", offsetCylinder},
      {"ToVGTCylinder", offsetCylinder->BasisSurface()},
      {"ToVGTElementarySurface", offsetCylinder->BasisSurface()}}},
    {"a trimmed offset of a cylinder: three links down", trimmedOffset, {},
     {{"ToVGTOffsetSurface", offsetInTrim},
      {"ToVGTCylinder", trimInOffset->BasisSurface()},
      {"ToVGTElementarySurface", trimInOffset->BasisSurface()}}},
    {"an offset of a cylinder under a location", offsetCylinder, moved,
     {{"ToVGTOffsetSurface", offsetCylinder},
      {"ToVGTCylinder", offsetCylinder->BasisSurface()},
      {"ToVGTElementarySurface", offsetCylinder->BasisSurface()}}},
    {"a trimmed plane", trimmedPlane, {}, {{"ToVGTPlane", trimmedPlane->BasisSurface()}}},
    {"an offset of a plane", offsetPlane, {},
     {{"ToVGTOffsetSurface", offsetPlane}, {"ToVGTPlane", offsetPlane->BasisSurface()}}},
    {"an offset of a Bezier surface", offsetBezier, {},
     {{"ToVGTOffsetSurface", offsetBezier}, {"ToVGTNurbsSurface", offsetBezier->BasisSurface()}}},
    {"a Bezier surface rests on itself", bezier, {}, {{"ToVGTNurbsSurface", bezier}}},
    {"a surface of revolution rests on itself", revolution, {}, {{"ToVGTRevolutionSurface", revolution}}},
    {"a linear extrusion: of no kind with a conversion", extrusion, {}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    VGTSurface* surface = VGTMakeSurfaceFromGeom(factory, c.surface, c.location);
    ASSERT_TRUE(surface);
    // The conversions answer the factory's objects for the OCCT surfaces
    // of the chain, under the surface's location.
    std::map<std::string, VGTSurface*> expected;
    for (const auto& [name, occt] : c.expected)
      expected[name] = VGTMakeSurfaceFromGeom(factory, occt, c.location);
    EXPECT_EQ(Converted(surface), expected);
  }

  // What a conversion down an offset finds is the base, with the base's
  // radius and, under a location, moved with the offset.
  RZQTestFactory factory;
  const VGTCylinder* base = RZQMoSurface::ToVGTCylinder(VGTMakeSurfaceFromGeom(factory, offsetCylinder, moved));
  ASSERT_TRUE(base);
  EXPECT_DOUBLE_EQ(base->GetRadius(), 4.0);
  RZQExpectNear(base->GetAxis().GetOrigin(), VGTMathPoint(1, 2, 10));
}

TEST(RZQMoSurfaceTest, NullAndRemovedSurfacesConvertToNothing)
{
  RZQTestFactory factory;
  VGTSurface* plane = VGTMakeSurfaceFromGeom(factory, new Geom_Plane(gp_Ax3()));
  VGTSurface* offset =
    VGTMakeSurfaceFromGeom(factory, new Geom_OffsetSurface(new Geom_CylindricalSurface(gp_Ax3(), 2.0), 1.0));
  ASSERT_TRUE(plane && offset);
  ASSERT_TRUE(factory->Remove(plane));
  ASSERT_TRUE(factory->Remove(offset, 1));
  const struct
  {
    const char* what;
    const VGTSurface* surface;
  } cases[] = {
    {"null", nullptr},
    {"a removed plane (it still answers its kind)", plane},
    {"a removed offset surface", offset},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Converted(c.surface), (std::map<std::string, VGTSurface*>{}));
  }
}
