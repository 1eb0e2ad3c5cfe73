// The mass properties of one body: measured on real solids, sheets and
// wires with values worked out by hand, then combined, compared, moved and
// asked for their principal axes.
#include <gtest/gtest.h>

#include <cmath>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include "IUnknown.h"
#include "RZQMoMassProperties.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTMathLine.h"
#include "VGTMathTransformation.h"
#include "VGTOCCTBridge.h"

namespace
{
constexpr double sPi = 3.14159265358979323846;

// One corner is at the origin and the sides run along the axes, so the centre is at half of each
// side and the products of inertia about it are 0.
TopoDS_Shape Box(double x, double y, double z)
{
  return BRepPrimAPI_MakeBox(x, y, z).Shape();
}

// A 10 x 10 square sheet in the plane z = 0 with a corner at the origin.
TopoDS_Shape Square()
{
  // The bounds are u and v in the plane, each from 0 to 10, so the centre of the sheet is (5, 5,
  // 0).
  return BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0, 10, 0, 10).Shape();
}

// The polyline (0, 0, 0)-(10, 0, 0)-(10, 10, 0).
TopoDS_Shape Polyline()
{
  return BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0)).Shape();
}

// The independent entries of a symmetric 3 x 3 inertia matrix: three moments, then three products.
struct Six
{
  double xx, yy, zz, xy, xz, yz;
};

// Gathers the six output parameters into one value. All are doubles, so a wrong order of the
// arguments would compile without a word; moments come first, then xy, xz, yz.
Six MomentsOf(const RZQMoMassProperties& p)
{
  Six s{};
  p.GetMomentsOfInertia(s.xx, s.yy, s.zz, s.xy, s.xz, s.yz);
  return s;
}

// A tolerance of 0 asks for exact equality, which the tests of objects that are not valid make use
// of.
void ExpectPoint(const VGTMathPoint& p, double x, double y, double z, double tolerance = 1e-7)
{
  EXPECT_NEAR(p.GetX(), x, tolerance);
  EXPECT_NEAR(p.GetY(), y, tolerance);
  EXPECT_NEAR(p.GetZ(), z, tolerance);
}

class RZQMoMassPropertiesTest : public ::testing::Test
{
protected:
  VGTBody* Body(const TopoDS_Shape& shape) { return VGTMakeBodyFromShape(m_factory, shape); }

  // Built anew for each test, so a census never sees the bodies of another one.
  RZQTestFactory m_factory;
};

// ---- Measurement

TEST_F(RZQMoMassPropertiesTest, TenCubeHasItsVolumeCentreAndInertiaAboutItsCentre)
{
  const RZQMoMassProperties p(Body(Box(10, 10, 10)), 1.0);
  ASSERT_TRUE(p.GetStatus());
  EXPECT_EQ(p.GetBodyType(), RZQMoBodyTypeSolid);
  EXPECT_NEAR(p.GetVolume(), 1000.0, 1e-7);
  EXPECT_NEAR(p.GetMass(), 1000.0, 1e-7);
  // For a solid with a density the weight used in combining is its mass. Sheets and wires use
  // another measure, as SheetAndWireAreWeightedByAreaAndLength shows.
  EXPECT_NEAR(p.GetPseudoMass(), 1000.0, 1e-7);
  EXPECT_NEAR(p.GetArea(), 600.0, 1e-7);
  EXPECT_NEAR(p.GetLength(), 120.0, 1e-7);  // the twelve edges, each once
  ExpectPoint(p.GetCenterOfGravity(), 5, 5, 5);
  const Six s = MomentsOf(p);
  // About 16666.67, the moment about the cube's centre. About the origin it would be m (b^2 + c^2)
  // / 3, or 66666.67, so this also fixes the reference point.
  const double about = 1000.0 * (100.0 + 100.0) / 12.0;
  EXPECT_NEAR(s.xx, about, 1e-6);
  EXPECT_NEAR(s.yy, about, 1e-6);
  EXPECT_NEAR(s.zz, about, 1e-6);
  EXPECT_NEAR(s.xy, 0.0, 1e-6);
  EXPECT_NEAR(s.xz, 0.0, 1e-6);
  EXPECT_NEAR(s.yz, 0.0, 1e-6);
}

TEST_F(RZQMoMassPropertiesTest, BoxOfThreeSidesHasTheMomentsOfItsSides)
{
  // Ixx = m (b^2 + c^2) / 12 with m = 6000 and sides a = 10, b = 20, c = 30.
  const RZQMoMassProperties p(Body(Box(10, 20, 30)), 1.0);
  ASSERT_TRUE(p.GetStatus());
  EXPECT_NEAR(p.GetVolume(), 6000.0, 1e-6);
  // 2 x (10 x 20 + 10 x 30 + 20 x 30). With three different sides, an exchange of axes shows in
  // the moments below, which a cube would hide.
  EXPECT_NEAR(p.GetArea(), 2200.0, 1e-6);
  ExpectPoint(p.GetCenterOfGravity(), 5, 10, 15);
  const Six s = MomentsOf(p);
  EXPECT_NEAR(s.xx, 650000.0, 1e-4);
  EXPECT_NEAR(s.yy, 500000.0, 1e-4);
  EXPECT_NEAR(s.zz, 250000.0, 1e-4);
  EXPECT_NEAR(s.xy, 0.0, 1e-4);
  EXPECT_NEAR(s.xz, 0.0, 1e-4);
  EXPECT_NEAR(s.yz, 0.0, 1e-4);
}

TEST_F(RZQMoMassPropertiesTest, DensityScalesMassAndInertiaButNotVolume)
{
  // Two separate bodies of the same size, so the ratio of the results comes from the density only.
  const RZQMoMassProperties one(Body(Box(10, 20, 30)), 1.0);
  const RZQMoMassProperties dense(Body(Box(10, 20, 30)), 2.5);
  ASSERT_TRUE(dense.GetStatus());
  EXPECT_NEAR(dense.GetVolume(), 6000.0, 1e-6);
  EXPECT_NEAR(dense.GetMass(), 15000.0, 1e-6);
  EXPECT_NEAR(dense.GetPseudoMass(), 15000.0, 1e-6);
  const Six a = MomentsOf(one), b = MomentsOf(dense);
  // The moments are mass moments: 650000 becomes 1625000 for xx.
  EXPECT_NEAR(b.xx, 2.5 * a.xx, 1e-4);
  EXPECT_NEAR(b.yy, 2.5 * a.yy, 1e-4);
  EXPECT_NEAR(b.zz, 2.5 * a.zz, 1e-4);
}

TEST_F(RZQMoMassPropertiesTest, CylinderHasTheMomentsOfACylinder)
{
  // Radius 5, height 10 about z from the origin: m = 250 pi,
  // Izz = m r^2 / 2, Ixx = Iyy = m (3 r^2 + h^2) / 12.
  const RZQMoMassProperties p(Body(BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape()), 1.0);
  ASSERT_TRUE(p.GetStatus());
  const double m = 250.0 * sPi;
  EXPECT_NEAR(p.GetVolume(), m, 1e-6);
  // The two caps of pi r^2 each, then the side of 2 pi r h.
  EXPECT_NEAR(p.GetArea(), 2.0 * sPi * 25.0 + 2.0 * sPi * 5.0 * 10.0, 1e-6);
  ExpectPoint(p.GetCenterOfGravity(), 0, 0, 5);
  const Six s = MomentsOf(p);
  EXPECT_NEAR(s.zz, m * 25.0 / 2.0, 1e-4);
  EXPECT_NEAR(s.xx, m * (75.0 + 100.0) / 12.0, 1e-4);
  EXPECT_NEAR(s.yy, m * (75.0 + 100.0) / 12.0, 1e-4);
}

TEST_F(RZQMoMassPropertiesTest, SheetAndWireAreWeightedByAreaAndLength)
{
  const RZQMoMassProperties sheet(Body(Square()), 1.0);
  ASSERT_TRUE(sheet.GetStatus());
  EXPECT_EQ(sheet.GetBodyType(), RZQMoBodyTypeShell);
  // The pseudo mass stands in for the mass where there is no volume: the area for a sheet, the
  // length for a wire. Combine weights centres by it, so it must not be 0 for a body that counts.
  EXPECT_NEAR(sheet.GetPseudoMass(), 100.0, 1e-9);
  EXPECT_NEAR(sheet.GetArea(), 100.0, 1e-9);
  // Compared exactly: a sheet has no volume or mass at all, not merely a small one.
  EXPECT_EQ(sheet.GetVolume(), 0.0);
  EXPECT_EQ(sheet.GetMass(), 0.0);
  ExpectPoint(sheet.GetCenterOfGravity(), 5, 5, 0);

  const RZQMoMassProperties wire(Body(Polyline()), 1.0);
  ASSERT_TRUE(wire.GetStatus());
  EXPECT_EQ(wire.GetBodyType(), RZQMoBodyTypeWire);
  EXPECT_NEAR(wire.GetPseudoMass(), 20.0, 1e-9);
  EXPECT_NEAR(wire.GetLength(), 20.0, 1e-9);
  EXPECT_EQ(wire.GetArea(), 0.0);
  // Each edge counts at its midpoint by its length: (5, 0) and (10, 5), both 10 long, give (7.5,
  // 2.5).
  ExpectPoint(wire.GetCenterOfGravity(), 7.5, 2.5, 0);
}

TEST_F(RZQMoMassPropertiesTest, SolidOfDensityZeroCountsAsItsShell)
{
  // The density decides the type as well as the mass. With no mass to weigh by, the box falls back
  // to its surface, and the pseudo mass becomes the area of 600 while the volume is still
  // reported.
  const RZQMoMassProperties p(Body(Box(10, 10, 10)), 0.0);
  ASSERT_TRUE(p.GetStatus());
  EXPECT_EQ(p.GetMass(), 0.0);
  EXPECT_NEAR(p.GetVolume(), 1000.0, 1e-7);
  EXPECT_EQ(p.GetBodyType(), RZQMoBodyTypeShell);
  EXPECT_NEAR(p.GetPseudoMass(), 600.0, 1e-7);
  // The inertia stays per unit density.
  EXPECT_NEAR(MomentsOf(p).xx, 1000.0 * 200.0 / 12.0, 1e-6);
}

TEST_F(RZQMoMassPropertiesTest, NothingToMeasureGivesAnObjectThatIsNotValid)
{
  // Two ways to have nothing to measure: no body at all, and a body with only a vertex, which has
  // no length, area or volume.
  const VGTBody_var none;
  const VGTBody_var vertex = Body(BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Shape());
  // Makes sure that the second case really has a body, as it would otherwise repeat the first.
  ASSERT_NE(static_cast<VGTBody*>(vertex), nullptr);
  for (const VGTBody_var* body : {&none, &vertex})
  {
    const RZQMoMassProperties p(*body, 1.0);
    EXPECT_FALSE(p.GetStatus());
    EXPECT_EQ(p.GetBodyType(), RZQMoBodyTypeNone);
    EXPECT_EQ(p.GetVolume(), 0.0);
    EXPECT_EQ(p.GetMass(), 0.0);
    EXPECT_EQ(p.GetArea(), 0.0);
    EXPECT_EQ(p.GetLength(), 0.0);
    // The centre of an object that is not valid is exactly the origin, so a caller must ask
    // GetStatus before using it.
    ExpectPoint(p.GetCenterOfGravity(), 0, 0, 0, 0.0);
  }
}

TEST_F(RZQMoMassPropertiesTest, RemovedBodyIsNotMeasuredAndLeavesNothingBehind)
{
  VGTBody* body = Body(Box(10, 10, 10));
  // The handle is taken before the removal, so that the removed body can still be passed to the
  // constructor.
  const VGTBody_var held(body);
  m_factory->Remove(body, 0);
  // Taken after the removal, so that only what the measurement itself does to the factory is
  // compared.
  const std::string before = RZQTestCensus(m_factory);
  const RZQMoMassProperties p(held, 1.0);
  EXPECT_FALSE(p.GetStatus());
  EXPECT_EQ(RZQTestCensus(m_factory), before);
}

TEST_F(RZQMoMassPropertiesTest, NotValidObjectGivesZeroMomentsButItsMatrix)
{
  // The default constructor gives an object that is not valid until something valid is combined
  // into it.
  RZQMoMassProperties p;
  EXPECT_FALSE(p.GetStatus());
  const Six s = MomentsOf(p);
  EXPECT_EQ(s.xx, 0.0);
  EXPECT_EQ(s.yz, 0.0);
  // The matrix getter returns the stored matrix whether the object is valid or not. Here nothing
  // has been stored, so it equals a default one.
  EXPECT_EQ(p.GetMomentsOfInertiaMatrix(), VGTMath3x3Matrix());
  double m1 = -1, m2 = -1, m3 = -1;
  VGTMathVector a1, a2, a3;
  EXPECT_EQ(p.GetPrincipalAxesAndMoments(m1, m2, m3, a1, a2, a3), E_FAIL);
  // A failed call leaves its outputs as they were.
  EXPECT_EQ(m1, -1.0);
  EXPECT_EQ(p.CalculatePrincipalAxesAndMoments(), E_FAIL);
  EXPECT_EQ(p.CalculateMomAtOutputCoSys(), E_FAIL);
}

TEST_F(RZQMoMassPropertiesTest, CopyAndInitKeepWhatTheySay)
{
  RZQMoMassProperties p(Body(Box(10, 20, 30)), 1.0);
  // Called before the copy is made. The copy is const and is never asked to calculate, so the axes
  // and moments it returns below must have been copied along.
  ASSERT_EQ(p.CalculatePrincipalAxesAndMoments(), 0);
  const RZQMoMassProperties copy(p);
  EXPECT_TRUE(copy.GetStatus());
  EXPECT_EQ(copy.GetVolume(), p.GetVolume());
  EXPECT_EQ(copy.GetMomentsOfInertiaMatrix(), p.GetMomentsOfInertiaMatrix());
  double m1 = 0, m2 = 0, m3 = 0;
  VGTMathVector a1, a2, a3;
  EXPECT_EQ(copy.GetPrincipalAxesAndMoments(m1, m2, m3, a1, a2, a3), 0);
  EXPECT_NEAR(m1, 250000.0, 1e-4);

  // Kept for the comparison after Init, which clears the status, the type and the volume but
  // leaves the matrix alone. After Init the matrix therefore still describes the earlier body.
  const VGTMath3x3Matrix inertia = p.GetMomentsOfInertiaMatrix();
  p.Init();
  EXPECT_FALSE(p.GetStatus());
  EXPECT_EQ(p.GetBodyType(), RZQMoBodyTypeNone);
  EXPECT_EQ(p.GetVolume(), 0.0);
  EXPECT_EQ(p.GetMomentsOfInertiaMatrix(), inertia);
}

// ---- Principal axes

TEST_F(RZQMoMassPropertiesTest, PrincipalMomentsAscendWithARightHandedFrame)
{
  // Turned about an oblique axis, so that the principal axes are not the
  // coordinate axes and the products of inertia are not 0.
  gp_Trsf turn;
  // A rotation does not change the principal moments, so the three values expected below are those
  // of the box before the turn, in ascending order.
  turn.SetRotation(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1)), 0.7);
  RZQMoMassProperties p(Body(BRepBuilderAPI_Transform(Box(10, 20, 30), turn, true).Shape()), 1.0);
  ASSERT_EQ(p.CalculatePrincipalAxesAndMoments(), 0);
  double m1 = 0, m2 = 0, m3 = 0;
  VGTMathVector a1, a2, a3;
  ASSERT_EQ(p.GetPrincipalAxesAndMoments(m1, m2, m3, a1, a2, a3), 0);
  EXPECT_NEAR(m1, 250000.0, 1e-3);
  EXPECT_NEAR(m2, 500000.0, 1e-3);
  EXPECT_NEAR(m3, 650000.0, 1e-3);
  EXPECT_NEAR(a1.Norm(), 1.0, 1e-12);
  EXPECT_NEAR(a2.Norm(), 1.0, 1e-12);
  EXPECT_NEAR(a3.Norm(), 1.0, 1e-12);
  EXPECT_NEAR((a1 ^ a2) * a3, 1.0, 1e-9);  // right-handed
  // The smallest moment is about the box's long side (z, 30), turned.
  const gp_Dir z = gp_Dir(0, 0, 1).Transformed(turn);
  // The sign of a principal axis is free, as an axis and its opposite describe the same one. Hence
  // only the absolute value of the cosine is compared.
  EXPECT_NEAR(std::fabs(a1 * VGTMathVector(z.X(), z.Y(), z.Z())), 1.0, 1e-9);
  const gp_Dir x = gp_Dir(1, 0, 0).Transformed(turn);
  // The largest moment is about the shortest side (x, 10).
  EXPECT_NEAR(std::fabs(a3 * VGTMathVector(x.X(), x.Y(), x.Z())), 1.0, 1e-9);
}

TEST_F(RZQMoMassPropertiesTest, EqualMomentsOfACubeGiveAFrameAllTheSame)
{
  RZQMoMassProperties p(Body(Box(10, 10, 10)), 1.0);
  ASSERT_EQ(p.CalculatePrincipalAxesAndMoments(), 0);
  double m1 = 0, m2 = 0, m3 = 0;
  VGTMathVector a1, a2, a3;
  ASSERT_EQ(p.GetPrincipalAxesAndMoments(m1, m2, m3, a1, a2, a3), 0);
  // With three equal moments every direction is a principal axis, so no particular axes can be
  // expected, only unit axes forming a right-handed frame.
  const double about = 1000.0 * 200.0 / 12.0;
  EXPECT_NEAR(m1, about, 1e-6);
  EXPECT_NEAR(m2, about, 1e-6);
  EXPECT_NEAR(m3, about, 1e-6);
  EXPECT_NEAR((a1 ^ a2) * a3, 1.0, 1e-9);
}

// ---- Transform

TEST_F(RZQMoMassPropertiesTest, TransformedPropertiesMatchTheMovedBody)
{
  // Each case is one turn followed by one shift, from which both the modeler's and the math
  // library's transformation are built.
  struct Case
  {
    const char* name;
    gp_Ax1 axis;
    double angle;
    gp_Vec shift;
  } const cases[] = {
      {"quarter turn about z", gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), sPi / 2.0, gp_Vec(0, 0, 0)},
      {"turn about z, products appear", gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0.5, gp_Vec(0, 0, 0)},
      {"oblique turn then a shift", gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, -2, 1)), 1.1, gp_Vec(100, -5, 7)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    gp_Trsf rotation;
    rotation.SetRotation(c.axis, c.angle);
    gp_Trsf shift;
    shift.SetTranslation(c.shift);
    // The right factor is applied first, so the box is turned and then shifted. The product for t
    // below keeps this order; reversed, the shift would be turned as well and the centres would
    // differ.
    const gp_Trsf whole = shift * rotation;
    // The reference: the geometry itself is moved and then measured afresh.
    const RZQMoMassProperties measured(Body(BRepBuilderAPI_Transform(Box(10, 20, 30), whole, true).Shape()), 1.0);

    const gp_Pnt o = c.axis.Location();
    const gp_Dir d = c.axis.Direction();
    const VGTMathTransformation turn(c.angle, VGTMathLine(VGTMathPoint(o.X(), o.Y(), o.Z()),
                                                          VGTMathVector(d.X(), d.Y(), d.Z())));
    const VGTMathTransformation t =
        VGTMathTransformation(VGTMathVector(c.shift.X(), c.shift.Y(), c.shift.Z())) * turn;
    RZQMoMassProperties moved(Body(Box(10, 20, 30)), 1.0);
    // The other way: the box is measured where it is and only the numbers are moved. Both ways
    // have to agree.
    moved.Transform(t);

    const VGTMathPoint g = measured.GetCenterOfGravity();
    ExpectPoint(moved.GetCenterOfGravity(), g.GetX(), g.GetY(), g.GetZ(), 1e-7);
    const Six a = MomentsOf(measured), b = MomentsOf(moved);
    EXPECT_NEAR(b.xx, a.xx, 1e-3);
    EXPECT_NEAR(b.yy, a.yy, 1e-3);
    EXPECT_NEAR(b.zz, a.zz, 1e-3);
    EXPECT_NEAR(b.xy, a.xy, 1e-3);
    EXPECT_NEAR(b.xz, a.xz, 1e-3);
    EXPECT_NEAR(b.yz, a.yz, 1e-3);
    // Exact, because a rigid motion gives no reason to recalculate the volume.
    EXPECT_EQ(moved.GetVolume(), RZQMoMassProperties(Body(Box(10, 20, 30)), 1.0).GetVolume());
    const VGTMath3x3Matrix m = moved.GetMomentsOfInertiaMatrix();
    // The matrix must stay symmetric to the last bit, not just within rounding.
    EXPECT_EQ(m.GetCoef(1, 2), m.GetCoef(2, 1));
    EXPECT_EQ(m.GetCoef(1, 3), m.GetCoef(3, 1));
    EXPECT_EQ(m.GetCoef(2, 3), m.GetCoef(3, 2));
  }
  // A turn by a quarter about z exchanges Ixx and Iyy exactly as said.
  RZQMoMassProperties p(Body(Box(10, 20, 30)), 1.0);
  // The moments are about the box's own centre, so it does not matter to them that the axis passes
  // beside it.
  p.Transform(VGTMathTransformation(sPi / 2.0, VGTMathLine(VGTMathO, VGTMathVector(0, 0, 1))));
  EXPECT_NEAR(MomentsOf(p).xx, 500000.0, 1e-4);
  EXPECT_NEAR(MomentsOf(p).yy, 650000.0, 1e-4);
}

TEST_F(RZQMoMassPropertiesTest, TransformOfAnObjectThatIsNotValidDoesNothing)
{
  RZQMoMassProperties p;
  // Without a measured body there is nothing to move: even the centre stays at the origin instead
  // of following the shift.
  p.Transform(VGTMathTransformation(VGTMathVector(1, 2, 3)));
  ExpectPoint(p.GetCenterOfGravity(), 0, 0, 0, 0.0);
  EXPECT_EQ(p.GetMomentsOfInertiaMatrix(), VGTMath3x3Matrix());
}

// ---- Combine

TEST_F(RZQMoMassPropertiesTest, TwoBoxesCombineByTheParallelAxisRule)
{
  // The 10-cube at the origin and another one at x = 20: mass 2000,
  // centre (15, 5, 5); Iyy and Izz each gain 2 x 1000 x 10^2.
  RZQMoMassProperties total(Body(Box(10, 10, 10)), 1.0);
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(20, 0, 0));
  const RZQMoMassProperties other(Body(BRepBuilderAPI_Transform(Box(10, 10, 10), shift, true).Shape()), 1.0);
  // The second cube is moved in its geometry and measured there, so both operands are in the same
  // coordinates before they are added.
  ASSERT_EQ(total.Combine(other), 0);
  EXPECT_NEAR(total.GetVolume(), 2000.0, 1e-6);
  EXPECT_NEAR(total.GetMass(), 2000.0, 1e-6);
  EXPECT_NEAR(total.GetArea(), 1200.0, 1e-6);
  ExpectPoint(total.GetCenterOfGravity(), 15, 5, 5);
  const double own = 1000.0 * 200.0 / 12.0;
  const Six s = MomentsOf(total);
  // The centres are apart along x only, so Ixx gains nothing. Iyy and Izz go from 33333.33 to
  // 233333.33.
  EXPECT_NEAR(s.xx, 2.0 * own, 1e-5);
  EXPECT_NEAR(s.yy, 2.0 * own + 2.0 * 1000.0 * 100.0, 1e-5);
  EXPECT_NEAR(s.zz, 2.0 * own + 2.0 * 1000.0 * 100.0, 1e-5);
  EXPECT_NEAR(s.xy, 0.0, 1e-5);
}

TEST_F(RZQMoMassPropertiesTest, OffsetPartsGiveProductsWithTheirSign)
{
  // Two point-like parts along the diagonal of the xy plane give Ixy < 0:
  // the product of inertia sum m x y enters with a minus sign.
  RZQMoMassProperties total(Body(Box(10, 10, 10)), 1.0);
  gp_Trsf shift;
  // The centres are (5, 5) and (25, 25), each 10 from the common centre in both x and y. Both
  // offsets have the same sign in x and y, so the two products add up instead of cancelling, to
  // -200000.
  shift.SetTranslation(gp_Vec(20, 20, 0));
  ASSERT_EQ(total.Combine(RZQMoMassProperties(
                Body(BRepBuilderAPI_Transform(Box(10, 10, 10), shift, true).Shape()), 1.0)),
            0);
  ExpectPoint(total.GetCenterOfGravity(), 15, 15, 5);
  EXPECT_NEAR(MomentsOf(total).xy, -2.0 * 1000.0 * 10.0 * 10.0, 1e-5);
  // The same as the measurement of the two cubes as one body.
  EXPECT_EQ(total.Compare(RZQMoMassProperties(Body(RZQTestCompound({Box(10, 10, 10),
                                                                   BRepBuilderAPI_Transform(Box(10, 10, 10), shift,
                                                                                            true)
                                                                       .Shape()})),
                                              1.0),
                          1e-6),
            0);
}

TEST_F(RZQMoMassPropertiesTest, CombineIntoAFreshObjectTakesTheOthersValues)
{
  const RZQMoMassProperties box(Body(Box(10, 20, 30)), 2.0);
  // A fresh object has no type yet and takes the one of the first operand, whereas an object with
  // a type refuses any other.
  RZQMoMassProperties total;
  ASSERT_EQ(total.Combine(box), 0);
  EXPECT_TRUE(total.GetStatus());
  EXPECT_EQ(total.GetBodyType(), RZQMoBodyTypeSolid);
  // Exact, as adding to 0 does not round.
  EXPECT_EQ(total.GetMass(), box.GetMass());
  ExpectPoint(total.GetCenterOfGravity(), 5, 10, 15);
  const Six a = MomentsOf(total), b = MomentsOf(box);
  EXPECT_NEAR(a.xx, b.xx, 1e-6);
  EXPECT_NEAR(a.zz, b.zz, 1e-6);
}

TEST_F(RZQMoMassPropertiesTest, WiresCombineByLengthAndSheetsByArea)
{
  // The polyline (length 20, centre (7.5, 2.5, 0)) and a line of length 10
  // from (0, 20, 0) to (10, 20, 0): centre (2/3 (7.5, 2.5) + 1/3 (5, 20)).
  RZQMoMassProperties wires(Body(Polyline()), 1.0);
  const RZQMoMassProperties line(Body(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 20, 0), gp_Pnt(10, 20, 0)).Shape()), 1.0);
  ASSERT_EQ(wires.Combine(line), 0);
  EXPECT_NEAR(wires.GetLength(), 30.0, 1e-9);
  EXPECT_NEAR(wires.GetPseudoMass(), 30.0, 1e-9);
  // That is (6.667, 8.333, 0). The wires have no mass, so the lengths 20 and 10 are the weights.
  ExpectPoint(wires.GetCenterOfGravity(), (2.0 * 7.5 + 5.0) / 3.0, (2.0 * 2.5 + 20.0) / 3.0, 0.0);

  // Two squares of 100 and of 400 (20 x 20 at x = 20): centre by area.
  RZQMoMassProperties sheets(Body(Square()), 1.0);
  const RZQMoMassProperties big(
      Body(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 20, 40, 0, 20).Shape()), 1.0);
  ASSERT_EQ(sheets.Combine(big), 0);
  EXPECT_NEAR(sheets.GetArea(), 500.0, 1e-9);
  // The centres (5, 5) and (30, 10), weighted 100 to 400, give (25, 9). The plain mean would be
  // (17.5, 7.5).
  ExpectPoint(sheets.GetCenterOfGravity(), (100.0 * 5.0 + 400.0 * 30.0) / 500.0, (100.0 * 5.0 + 400.0 * 10.0) / 500.0,
              0.0);
}

TEST_F(RZQMoMassPropertiesTest, CombineRefusalsChangeNothing)
{
  const RZQMoMassProperties box(Body(Box(10, 10, 10)), 1.0);
  const RZQMoMassProperties sheet(Body(Square()), 1.0);
  const RZQMoMassProperties notValid;
  // The start object is held by value and the array is not const, because Combine works on the
  // object itself. Each case so gets its own copy, and the other operand is only pointed to.
  struct Case
  {
    const char* name;
    RZQMoMassProperties start;
    const RZQMoMassProperties* other;
  } cases[] = {
      {"other not valid", box, &notValid},
      {"solid and shell", box, &sheet},
      {"shell and solid", sheet, &box},
  };
  for (Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Copied before the attempt. The comparisons below are exact, so even an addition that was
    // undone again with rounding would show.
    const RZQMoMassProperties before(c.start);
    EXPECT_EQ(c.start.Combine(*c.other), E_FAIL);
    EXPECT_EQ(c.start.GetVolume(), before.GetVolume());
    EXPECT_EQ(c.start.GetArea(), before.GetArea());
    EXPECT_EQ(c.start.GetPseudoMass(), before.GetPseudoMass());
    EXPECT_EQ(c.start.GetBodyType(), before.GetBodyType());
    EXPECT_EQ(c.start.GetMomentsOfInertiaMatrix(), before.GetMomentsOfInertiaMatrix());
  }
}

TEST_F(RZQMoMassPropertiesTest, WeightlessCombinationFailsAndLeavesTheSumsAlone)
{
  // A sheet of 1e-5 x 1e-5 weighs 1e-10: into a fresh object the two
  // weights sum to less than 1e-9. The sums are not taken either, so that
  // the object's totals still match its (unchanged) centre.
  const RZQMoMassProperties speck(
      Body(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0, 1e-5, 0, 1e-5).Shape()), 1.0);
  // The speck by itself is a valid shell, so the failure below is due to the small weight and not
  // to a bad operand.
  ASSERT_TRUE(speck.GetStatus());
  ASSERT_EQ(speck.GetBodyType(), RZQMoBodyTypeShell);
  RZQMoMassProperties total;
  // Unlike a mismatch of types, this refusal can only be found once the weights are added. The
  // object must still look fresh afterwards, with no type that would bar a later solid.
  EXPECT_EQ(total.Combine(speck), E_FAIL);
  EXPECT_FALSE(total.GetStatus());
  EXPECT_EQ(total.GetArea(), 0.0);
  EXPECT_EQ(total.GetPseudoMass(), 0.0);
  EXPECT_EQ(total.GetBodyType(), RZQMoBodyTypeNone);
}

// ---- Compare

TEST_F(RZQMoMassPropertiesTest, CompareLooksAtCentreAreaVolumeAndMoments)
{
  const RZQMoMassProperties box(Body(Box(10, 20, 30)), 1.0);
  const RZQMoMassProperties same(Body(Box(10, 20, 30)), 1.0);
  const RZQMoMassProperties heavy(Body(Box(10, 20, 30)), 3.0);
  gp_Trsf nudge;
  nudge.SetTranslation(gp_Vec(0.01, 0, 0));
  const RZQMoMassProperties nudged(Body(BRepBuilderAPI_Transform(Box(10, 20, 30), nudge, true).Shape()), 1.0);
  // The extra 0.001 in height moves the centre by only 0.0005, within the tolerance, so the case
  // gets past the centre. The area is 2200.06 against 2200.
  const RZQMoMassProperties longer(Body(Box(10, 20, 30.001)), 1.0);
  const RZQMoMassProperties sheet(Body(Square()), 1.0);
  const RZQMoMassProperties notValid;
  // The members named other are references, so the objects above have to outlive the array.
  struct Case
  {
    const char* name;
    const RZQMoMassProperties& other;
    double tolerance;
    long expected;
  } const cases[] = {
      {"the same box", same, 1e-6, 0},
      {"the same box, tolerance 0 stands for the length tolerance", same, 0.0, 0},
      {"denser: mass is not compared, but its moments scale with it", heavy, 1e-6, E_FAIL},
      {"centre off by 0.01, tolerance 0.001", nudged, 0.001, E_FAIL},
      {"centre off by 0.01, tolerance 0.02", nudged, 0.02, 0},
      {"area off by 0.06 (> 2 x 0.001)", longer, 0.001, E_FAIL},
      {"other body type", sheet, 1.0, E_FAIL},
      {"other not valid", notValid, 1.0, E_FAIL},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(box.Compare(c.other, c.tolerance), c.expected);
  }
  // An object that is not valid matches nothing, whichever side it is on.
  EXPECT_EQ(notValid.Compare(box, 1.0), E_FAIL);
}

TEST_F(RZQMoMassPropertiesTest, CompareHoldsMomentsToAToleranceScaledByVolume)
{
  // The box turned a little about its own long axis keeps its centre,
  // area and volume; only Ixx and Iyy move.
  const RZQMoMassProperties box(Body(Box(10, 20, 30)), 1.0);
  // Copied rather than measured again, so area and volume are equal without rounding and the
  // moments alone decide.
  RZQMoMassProperties turned(box);
  // The axis passes through the centre (5, 10, 15), which therefore stays put. The angle is in
  // radians.
  turned.Transform(VGTMathTransformation(1e-3, VGTMathLine(VGTMathPoint(5, 10, 15), VGTMathVector(0, 0, 1))));
  // Ixx and Iyy change by (650000 - 500000) sin^2(1e-3) = 0.15; the moment
  // tolerance at 1e-5 is 6000 x 1e-5 = 0.06, at 1e-4 it is 0.6.
  EXPECT_EQ(box.Compare(turned, 1e-5), E_FAIL);
  // The turn also gives Ixy a size of about 150000 x 1e-3 = 150, far beyond the 0.6 allowed. The
  // match shows that the products of inertia do not take part in the comparison.
  EXPECT_EQ(box.Compare(turned, 1e-4), 0);
}
TEST_F(RZQMoMassPropertiesTest, UnitsAreFoundByNameOrSymbol)
{
  // One function takes both spellings: the name here and the symbol "g" below. Each result is
  // checked through the other property, the symbol for the name and the name for the symbol.
  const VGTICkeUnit_var metre = RZQMoMassProperties::GetUnitFromName("Meter");
  ASSERT_NE(static_cast<VGTICkeUnit*>(metre), nullptr);
  EXPECT_EQ(metre->GetSymbol(), VGTUnicodeString("m"));
  EXPECT_EQ(metre->GetMagnitude(), VGTUnicodeString("LENGTH"));
  EXPECT_EQ(metre->GetFactor(), 1000.0);
  const VGTICkeUnit_var gram = RZQMoMassProperties::GetUnitFromName("g");
  ASSERT_NE(static_cast<VGTICkeUnit*>(gram), nullptr);
  EXPECT_EQ(gram->GetName(), VGTUnicodeString("Gram"));
  // An unknown name gives a null handle and no other sign of failure, so a caller has to test the
  // handle before using the unit.
  EXPECT_EQ(static_cast<VGTICkeUnit*>(RZQMoMassProperties::GetUnitFromName("furlong")), nullptr);
  EXPECT_EQ(static_cast<VGTICkeUnit*>(RZQMoMassProperties::GetUnitFromName("")), nullptr);
}
}  // namespace
