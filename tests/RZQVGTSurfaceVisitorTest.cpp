// The surface visitor classes on real geometry: the acceptor hands each
// analytic surface, or the analytic surface down its chain, to the handler
// of its kind and answers what the handler answers; the converting visitor
// builds cones by the orientation rule, keeps its primitive when it refuses
// a surface, and shares what it hands out; the visitor's table of virtual
// operations keeps its order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include "RZQMoSurface.h"
#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "RZQTestSolids.h"
#include "RZQTestVirtualSlots.h"
#include "RZQUtCone.h"
#include "RZQUtCylinder.h"
#include "RZQUtSphere.h"
#include "RZQVGTSurfaceAcceptor.h"
#include "RZQVGTSurfaceToUtGeometryHelper.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"

namespace
{
// A visitor that records which handler got which surface, and answers as
// it was told.
class RecordingVisitor final : public RZQVGTSurfaceVisitor
{
public:
  // The fixed answer shows whether the acceptor passes the handler's result on: with false the
  // handler is still recorded as called, yet Accept must return false.
  explicit RecordingVisitor(bool answer) : m_answer(answer) {}

  bool Visit(const VGTTorus* torus) override { return Record("torus", torus); }
  bool Visit(const VGTSphere* sphere) override { return Record("sphere", sphere); }
  bool Visit(const VGTCone* cone) override { return Record("cone", cone); }
  bool Visit(const VGTCylinder* cylinder) override { return Record("cylinder", cylinder); }
  bool Visit(const VGTPlane* plane) override { return Record("plane", plane); }

  // Kept in call order, so a second call, or a visit to both a wrapper and its basis, would show
  // as an extra entry. The pointers are borrowed from the factory.
  std::vector<std::pair<std::string, const VGTSurface*>> calls;

private:
  bool Record(const char* kind, const VGTSurface* surface)
  {
    calls.emplace_back(kind, surface);
    return m_answer;
  }

  bool m_answer;
};

// The arguments are origin, main direction and X direction, so the axis runs along z, X along y
// and, the frame being right-handed, Y along -x.
const gp_Ax3 sFrame(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0));

Handle(Geom_BezierSurface) Bezier()
{
  return new Geom_BezierSurface(RZQTestFourPoles());
}

// The cone face of the shape.
VGTCone* ConeFaceOf(VGTGeoFactory* factory, const TopoDS_Shape& shape)
{
  // A null result from ToVGTCone passes over the flat ends of the solid. The first cone found is
  // returned.
  for (VGTSurface* surface : RZQTestFaceSurfaces(factory, shape))
    if (VGTCone* cone = RZQMoSurface::ToVGTCone(surface))
      return cone;
  return nullptr;
}
}  // namespace

TEST(RZQVGTSurfaceVisitorTest, AcceptorHandsTheSurfaceOfItsKindToThatHandlerAndAnswersWhatItAnswers)
{
  Handle(Geom_Plane) plane = new Geom_Plane(sFrame);
  Handle(Geom_CylindricalSurface) cylinder = new Geom_CylindricalSurface(sFrame, 4.0);
  Handle(Geom_ConicalSurface) cone = new Geom_ConicalSurface(sFrame, 0.3, 2.0);
  Handle(Geom_SphericalSurface) sphere = new Geom_SphericalSurface(sFrame, 4.0);
  Handle(Geom_ToroidalSurface) torus = new Geom_ToroidalSurface(sFrame, 6.0, 2.0);
  Handle(Geom_RectangularTrimmedSurface) trimmedSphere = new Geom_RectangularTrimmedSurface(sphere, 0.0, 1.0, 0.0, 1.0);
  Handle(Geom_OffsetSurface) offsetCylinder = new Geom_OffsetSurface(cylinder, 1.5);
  Handle(Geom_OffsetSurface) offsetBezier = new Geom_OffsetSurface(Bezier(), 0.5);

  // `visited` is the OCCT surface whose modeler object the handler gets.
  struct Case
  {
    const char* what;
    Handle(Geom_Surface) surface;
    const char* handler;  // null: no handler is called
    // For a trimmed or offset surface this must be what BasisSurface returns: OCCT stores a copy
    // of the surface given to the constructor, so `sphere` and `cylinder` themselves are other
    // objects.
    Handle(Geom_Surface) visited;
  } cases[] = {
    {"a plane", plane, "plane", plane},
    {"a cylinder", cylinder, "cylinder", cylinder},
    {"a cone", cone, "cone", cone},
    {"a sphere", sphere, "sphere", sphere},
    {"a torus", torus, "torus", torus},
    {"a trimmed sphere: its basis", trimmedSphere, "sphere", trimmedSphere->BasisSurface()},
    {"an offset of a cylinder: its base", offsetCylinder, "cylinder", offsetCylinder->BasisSurface()},
    {"a Bezier surface", Bezier(), nullptr, nullptr},
    {"an offset of a Bezier surface", offsetBezier, nullptr, nullptr},
  };
  for (const Case& c : cases)
    for (bool answer : {true, false})
    {
      SCOPED_TRACE(std::string(c.what) + (answer ? ", handler answers true" : ", handler answers false"));
      // The OCCT surfaces are shared by all runs, but a new factory gives each run its own modeler
      // objects.
      RZQTestFactory factory;
      VGTSurface* surface = VGTMakeSurfaceFromGeom(factory, c.surface);
      ASSERT_TRUE(surface);
      std::vector<std::pair<std::string, const VGTSurface*>> expected;
      // Asking again for an OCCT surface the factory has already read must give the same object,
      // because pointers are compared. For the five plain kinds that is `surface` itself. Without
      // a handler the list stays empty.
      if (c.handler)
        expected.emplace_back(c.handler, VGTMakeSurfaceFromGeom(factory, c.visited));

      RZQVGTSurfaceAcceptor acceptor(surface);
      // Selects the const Accept, which must behave alike. It gets its own visitor so that the two
      // call lists stay apart.
      const RZQVGTSurfaceAcceptor& constAcceptor = acceptor;
      RecordingVisitor visitor(answer), constVisitor(answer);
      // False in both runs for the Bezier cases, since there is no handler whose answer could be
      // passed on.
      EXPECT_EQ(acceptor.Accept(&visitor), c.handler && answer);
      EXPECT_EQ(constAcceptor.Accept(&constVisitor), c.handler && answer);
      EXPECT_EQ(visitor.calls, expected);
      EXPECT_EQ(constVisitor.calls, expected);
    }
}

TEST(RZQVGTSurfaceVisitorTest, AcceptorRefusesANullVisitorAndANullOrRemovedSurface)
{
  RZQTestFactory factory;
  VGTSurface* cylinder = VGTMakeSurfaceFromGeom(factory, new Geom_CylindricalSurface(sFrame, 4.0));
  VGTSurface* removed = VGTMakeSurfaceFromGeom(factory, new Geom_Plane(sFrame));
  // The pointer is still used after the removal, so the acceptor has to notice the state of the
  // object behind it.
  ASSERT_TRUE(factory->Remove(removed));
  const struct
  {
    const char* what;
    VGTSurface* surface;
    bool withVisitor;
  } cases[] = {
    {"a null visitor", cylinder, false},
    {"a null surface", nullptr, true},
    {"a removed plane", removed, true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Told to answer true, so a false from Accept cannot have come from a handler.
    RecordingVisitor visitor(true);
    EXPECT_FALSE(RZQVGTSurfaceAcceptor(c.surface).Accept(c.withVisitor ? &visitor : nullptr));
    EXPECT_TRUE(visitor.calls.empty());
  }
}

TEST(RZQVGTSurfaceVisitorTest, ConeFirstDirectionIsReversedUnlessTheAxisRunsFromTheApexIntoTheCone)
{
  // The cone faces of OCCT solids. A cone narrowing along z gets a negative
  // half angle from OCCT and is answered with its frame turned (second and
  // third direction reversed). A cone made from radius 0 has its frame's
  // origin at the apex. Mirroring gives a left-handed frame, whose
  // first x second points from the origin to the apex.
  gp_Trsf mirror;
  // The main direction of the gp_Ax2 is the normal of the mirror plane, here x = 0. The cone keeps
  // its shape and apex, but its frame's X direction becomes (-1, 0, 0).
  mirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
  // The radius changes by 3 over a height of 10, a half angle of atan(0.3), about 0.291. The
  // primitive holds the complement, about 1.279.
  const double wide = VGTPIBY2 - std::atan(0.3);
  const struct
  {
    const char* what;
    TopoDS_Shape shape;
    // With a slope of 0.3, radius 2 at z = 0 puts the apex 2 / 0.3, about 6.67, below the base.
    // Radius 5 narrowing upwards puts it 5 / 0.3, about 16.67, above.
    VGTMathPoint apex;
    // In the kept cases first x second points from the apex to the frame's origin: +z from an apex
    // below, -z from one above. The mirrored frame gives (-1, 0, 0) x (0, 1, 0) = -z, towards the
    // apex, so first turns back to (1, 0, 0). With the apex at the origin there is no such
    // direction, and first is reversed as well.
    VGTMathVector first, second;
    double angle;
  } cases[] = {
    {"widening along z: kept", BRepPrimAPI_MakeCone(2, 5, 10).Shape(), VGTMathPoint(0, 0, -2.0 / 0.3),
     VGTMathVector(1, 0, 0), VGTMathVector(0, 1, 0), wide},
    {"narrowing along z, frame turned: kept", BRepPrimAPI_MakeCone(5, 2, 10).Shape(), VGTMathPoint(0, 0, 5.0 / 0.3),
     VGTMathVector(1, 0, 0), VGTMathVector(0, -1, 0), wide},
    {"apex at the frame's origin: reversed", BRepPrimAPI_MakeCone(0, 5, 10).Shape(), VGTMathPoint(0, 0, 0),
     VGTMathVector(-1, 0, 0), VGTMathVector(0, 1, 0), VGTPIBY2 - std::atan(0.5)},
    {"mirrored, left-handed frame: reversed",
     BRepBuilderAPI_Transform(BRepPrimAPI_MakeCone(2, 5, 10).Shape(), mirror, true).Shape(),
     VGTMathPoint(0, 0, -2.0 / 0.3), VGTMathVector(1, 0, 0), VGTMathVector(0, 1, 0), wide},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    const VGTCone* cone = ConeFaceOf(factory, c.shape);
    ASSERT_TRUE(cone);
    RZQVGTSurfaceToUtGeometryHelper helper;
    ASSERT_TRUE(helper.Visit(cone));
    const RZQUtGeometry_Ptr primitive = helper.GetUtGeometry();
    ASSERT_TRUE(primitive);
    // Must stop the test on another kind, because the static_cast below checks nothing.
    ASSERT_EQ(primitive->GetKind(), RZQUtGeometryKind::Cone);
    const auto& made = static_cast<const RZQUtCone&>(*primitive);
    RZQExpectNear(made.GetApex(), c.apex, 1e-12);
    RZQExpectNear(made.GetFirstDirection(), c.first, 1e-12);
    RZQExpectNear(made.GetSecondDirection(), c.second, 1e-12);
    EXPECT_NEAR(made.GetAngle(), c.angle, 1e-12);
  }
}

TEST(RZQVGTSurfaceVisitorTest, ConvertingVisitorKeepsItsPrimitiveWhenItRefusesAndSharesWhatItHandsOut)
{
  RZQTestFactory factory;
  auto* narrow = static_cast<VGTCylinder*>(VGTMakeSurfaceFromGeom(factory, new Geom_CylindricalSurface(sFrame, 1.0)));
  auto* wide = static_cast<VGTCylinder*>(VGTMakeSurfaceFromGeom(factory, new Geom_CylindricalSurface(sFrame, 9.0)));
  auto* removed = static_cast<VGTSphere*>(VGTMakeSurfaceFromGeom(factory, new Geom_SphericalSurface(sFrame, 2.0)));
  VGTSurface* bezier = VGTMakeSurfaceFromGeom(factory, Bezier());
  ASSERT_TRUE(narrow && wide && removed && bezier);
  ASSERT_TRUE(factory->Remove(removed));
  // Fits cylinder primitives only, since the cast is unchecked.
  auto radiusOf = [](const RZQUtGeometry_Ptr& geometry) {
    return static_cast<const RZQUtCylinder&>(*geometry).GetRadius();
  };

  RZQVGTSurfaceToUtGeometryHelper helper;
  EXPECT_FALSE(helper.GetUtGeometry());
  ASSERT_TRUE(helper.Visit(narrow));
  RZQUtGeometry_Ptr taken = helper.GetUtGeometry();
  ASSERT_TRUE(taken);
  // The two holders are the helper and `taken`: the helper hands out its own primitive and not a
  // copy.
  EXPECT_EQ(taken->GetRefCount(), 2);

  // Refusals leave the primitive held as it was.
  const struct
  {
    const char* what;
    // Filled while the array is initialised: the visits run there in order, on a helper that holds
    // the narrow cylinder, and the loop only reads the results. The casts choose the overload, as
    // a bare nullptr would fit several.
    bool answer;
  } refusals[] = {
    {"a null torus", helper.Visit(static_cast<const VGTTorus*>(nullptr))},
    {"a null sphere", helper.Visit(static_cast<const VGTSphere*>(nullptr))},
    {"a null cone", helper.Visit(static_cast<const VGTCone*>(nullptr))},
    {"a null cylinder", helper.Visit(static_cast<const VGTCylinder*>(nullptr))},
    {"a null plane", helper.Visit(static_cast<const VGTPlane*>(nullptr))},
    {"a removed sphere", helper.Visit(removed)},
    {"a Bezier surface through the acceptor", RZQVGTSurfaceAcceptor(bezier).Accept(&helper)},
  };
  for (const auto& r : refusals)
  {
    SCOPED_TRACE(r.what);
    EXPECT_FALSE(r.answer);
  }
  EXPECT_EQ(helper.GetUtGeometry(), taken);

  // The next visit gives the visitor a new primitive and leaves the one
  // taken with the caller alone.
  ASSERT_TRUE(RZQVGTSurfaceAcceptor(wide).Accept(&helper));
  const RZQUtGeometry_Ptr replaced = helper.GetUtGeometry();
  EXPECT_NE(replaced, taken);
  // Falls from 2 to 1 because the helper has let go of the old primitive. Had it refilled that
  // object in place, the radius read through `taken` would now be 9.
  EXPECT_EQ(taken->GetRefCount(), 1);
  EXPECT_DOUBLE_EQ(radiusOf(taken), 1.0);
  EXPECT_DOUBLE_EQ(radiusOf(replaced), 9.0);
}

TEST(RZQVGTSurfaceVisitorTest, VisitorHandlersKeepTheirSlotOrder)
{
  using Visitor = RZQVGTSurfaceVisitor;
  // The destructor takes slots 0 and 1.
  const struct
  {
    const char* what;
    // The cast picks one overload, since &Visitor::Visit alone names them all.
    long slot;
    // Counted from 0, so the first handler after the destructor gets 2. Slots follow the order of
    // declaration: moving, inserting or dropping a Visit overload shifts those behind it, and
    // callers compiled against the former layout would reach the wrong handler.
    long expected;
  } cases[] = {
    {"torus", RZQTestVirtualSlot(static_cast<bool (Visitor::*)(const VGTTorus*)>(&Visitor::Visit)), 2},
    {"sphere", RZQTestVirtualSlot(static_cast<bool (Visitor::*)(const VGTSphere*)>(&Visitor::Visit)), 3},
    {"cone", RZQTestVirtualSlot(static_cast<bool (Visitor::*)(const VGTCone*)>(&Visitor::Visit)), 4},
    {"cylinder", RZQTestVirtualSlot(static_cast<bool (Visitor::*)(const VGTCylinder*)>(&Visitor::Visit)), 5},
    {"plane", RZQTestVirtualSlot(static_cast<bool (Visitor::*)(const VGTPlane*)>(&Visitor::Visit)), 6},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.slot, c.expected);
  }
}
