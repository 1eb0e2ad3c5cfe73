// The modeler's type test and class names on real OCCT geometry: every kind
// of object answers its own code and the codes of the kinds above it, and no
// other; the object modeler knows each by its class name and casts handles
// to its class.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include "RZQTestFactory.h"
#include "RZQTestSolids.h"
#include "VGTCircle.h"
#include "VGTCone.h"
#include "VGTCylinder.h"
#include "VGTDraftSurface.h"
#include "VGTEllipse.h"
#include "VGTFilletSurface.h"
#include "VGTLine.h"
#include "VGTMathPlane.h"
#include "VGTMetaClass.h"
#include "VGTNurbsCurve.h"
#include "VGTNurbsSurface.h"
#include "VGTOCCTBridge.h"
#include "VGTOffsetSurface.h"
#include "VGTPlane.h"
#include "VGTPoint.h"
#include "VGTRevolutionSurface.h"
#include "VGTSphere.h"
#include "VGTTorus.h"

namespace
{
using Codes = std::vector<unsigned int>;

// Every code the test asks about: each kind of the tree, and codes that
// the modeler names but no kind of this platform has.
const Codes sAllCodes = {
  VGTGeometryType, VGTPointType, VGTCurveType, VGTConicType, VGTCircleType, VGTEllipseType, VGTEdgeCurveType,
  VGTLineType, VGTNurbsCurveType, VGTPCurveType, VGTPCircleType, VGTPEllipseType, VGTPLineType, VGTSurfaceType,
  VGTDraftSurfaceType, VGTElementarySurfaceType, VGTCylinderType, VGTSphereType, VGTConeType, VGTTorusType,
  VGTFilletSurfaceType, VGTNurbsSurfaceType, VGTOffsetSurfaceType, VGTPlaneType, VGTRevolutionSurfaceType,
  VGTTopologyType, VGTBodyType, VGTCellType, VGTVertexType, VGTEdgeType, VGTFaceType, VGTVolumeType, VGTDomainType,
  VGTVertexDomainType, VGTLoopType, VGTWireType, VGTShellType, VGTLumpType,
  // named by the modeler, kinds of no object here
  0x3800003, 0x6010004, 0x6030004, 0x60c0004, 0x60d0004, 0x60f0004, 0x6160004, 0};

// Each kind and the kinds it is of, itself first, written out by hand.
struct Kind
{
  unsigned int code;
  // Must hold the whole chain up to VGTGeometryType, because a code left out is expected to be
  // answered false. The order does not matter to Contains, which only searches.
  Codes isOf;
};
// The expected tree, built without asking VGTGetParentType, so a wrong parent in the modeler shows
// up as a mismatch. VGTCircleType, for example, must answer true to four codes of sAllCodes
// (circle, conic, curve, geometry) and false to the rest. A new kind needs a row here and its code
// in sAllCodes; without the latter, no other kind is checked for wrongly claiming it.
const Kind sKinds[] = {
  {VGTGeometryType, {VGTGeometryType}},
  {VGTPointType, {VGTPointType, VGTGeometryType}},
  {VGTCurveType, {VGTCurveType, VGTGeometryType}},
  {VGTConicType, {VGTConicType, VGTCurveType, VGTGeometryType}},
  {VGTCircleType, {VGTCircleType, VGTConicType, VGTCurveType, VGTGeometryType}},
  {VGTEllipseType, {VGTEllipseType, VGTConicType, VGTCurveType, VGTGeometryType}},
  {VGTEdgeCurveType, {VGTEdgeCurveType, VGTCurveType, VGTGeometryType}},
  {VGTLineType, {VGTLineType, VGTCurveType, VGTGeometryType}},
  {VGTNurbsCurveType, {VGTNurbsCurveType, VGTCurveType, VGTGeometryType}},
  {VGTPCurveType, {VGTPCurveType, VGTCurveType, VGTGeometryType}},
  {VGTPCircleType, {VGTPCircleType, VGTPCurveType, VGTCurveType, VGTGeometryType}},
  {VGTPEllipseType, {VGTPEllipseType, VGTPCurveType, VGTCurveType, VGTGeometryType}},
  {VGTPLineType, {VGTPLineType, VGTPCurveType, VGTCurveType, VGTGeometryType}},
  {VGTSurfaceType, {VGTSurfaceType, VGTGeometryType}},
  {VGTDraftSurfaceType, {VGTDraftSurfaceType, VGTSurfaceType, VGTGeometryType}},
  {VGTElementarySurfaceType, {VGTElementarySurfaceType, VGTSurfaceType, VGTGeometryType}},
  {VGTCylinderType, {VGTCylinderType, VGTElementarySurfaceType, VGTSurfaceType, VGTGeometryType}},
  {VGTSphereType, {VGTSphereType, VGTElementarySurfaceType, VGTSurfaceType, VGTGeometryType}},
  {VGTConeType, {VGTConeType, VGTElementarySurfaceType, VGTSurfaceType, VGTGeometryType}},
  {VGTTorusType, {VGTTorusType, VGTElementarySurfaceType, VGTSurfaceType, VGTGeometryType}},
  {VGTFilletSurfaceType, {VGTFilletSurfaceType, VGTSurfaceType, VGTGeometryType}},
  {VGTNurbsSurfaceType, {VGTNurbsSurfaceType, VGTSurfaceType, VGTGeometryType}},
  {VGTOffsetSurfaceType, {VGTOffsetSurfaceType, VGTSurfaceType, VGTGeometryType}},
  {VGTPlaneType, {VGTPlaneType, VGTSurfaceType, VGTGeometryType}},
  {VGTRevolutionSurfaceType, {VGTRevolutionSurfaceType, VGTSurfaceType, VGTGeometryType}},
  {VGTTopologyType, {VGTTopologyType, VGTGeometryType}},
  {VGTBodyType, {VGTBodyType, VGTTopologyType, VGTGeometryType}},
  {VGTCellType, {VGTCellType, VGTTopologyType, VGTGeometryType}},
  {VGTVertexType, {VGTVertexType, VGTCellType, VGTTopologyType, VGTGeometryType}},
  {VGTEdgeType, {VGTEdgeType, VGTCellType, VGTTopologyType, VGTGeometryType}},
  {VGTFaceType, {VGTFaceType, VGTCellType, VGTTopologyType, VGTGeometryType}},
  {VGTVolumeType, {VGTVolumeType, VGTCellType, VGTTopologyType, VGTGeometryType}},
  {VGTDomainType, {VGTDomainType, VGTTopologyType, VGTGeometryType}},
  {VGTVertexDomainType, {VGTVertexDomainType, VGTDomainType, VGTTopologyType, VGTGeometryType}},
  {VGTLoopType, {VGTLoopType, VGTDomainType, VGTTopologyType, VGTGeometryType}},
  {VGTWireType, {VGTWireType, VGTDomainType, VGTTopologyType, VGTGeometryType}},
  {VGTShellType, {VGTShellType, VGTDomainType, VGTTopologyType, VGTGeometryType}},
  {VGTLumpType, {VGTLumpType, VGTDomainType, VGTTopologyType, VGTGeometryType}},
};

// Searches sKinds from the top, so the first row with the code decides. The result refers into
// static data and stays valid after the call. A code without a row gives an empty list, which
// makes a caller expect false for every code, even for the kind itself.
const Codes& KindsAbove(unsigned int code)
{
  for (const Kind& kind : sKinds)
    if (kind.code == code)
      return kind.isOf;
  // Static because the function returns a reference; an automatic vector would be gone when the
  // caller reads it.
  static const Codes none;
  return none;
}

bool Contains(const Codes& codes, unsigned int code)
{
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Three points off one line, numbered from 1 as OCCT arrays often are. As Bezier poles they give
// degree 2, one less than their number; the B-spline curve uses them with the knots and
// multiplicities set in MakeOneOfEach.
TColgp_Array1OfPnt ThreePoints()
{
  TColgp_Array1OfPnt poles(1, 3);
  poles.SetValue(1, gp_Pnt(0, 0, 0));
  poles.SetValue(2, gp_Pnt(1, 1, 0));
  poles.SetValue(3, gp_Pnt(2, 0, 0));
  return poles;
}

// One object of every kind this platform makes, from the factory or from
// OCCT through the bridge, with the class names it answers (its own first).
struct Made
{
  // Label for SCOPED_TRACE, so that a failure inside the loops tells which object it was.
  const char* what;
  // Nothing here releases it; the tests use it only while the factory it was made in is alive.
  VGTGeometry* object;
  // The code GetTypeCode must give. Shapes without a kind of their own, such as the parabola and
  // the trimmed plane, are expected as plain VGTCurveType or VGTSurfaceType.
  unsigned int kind;
  // The first name must equal IsA, and each name must be accepted by IsAKindOf. The list need not
  // reach the root: the ellipse's stops at VGTCurve.
  std::vector<std::string> classes;
};

// Makes the objects in the factory passed in. A conversion that yields null is not caught here but
// handed on in the list, where RealObjectsAnswerTheTypeTestOfTheirKind asserts on it.
std::vector<Made> MakeOneOfEach(VGTGeoFactory* f)
{
  const gp_Ax3 frame(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  Handle(Geom_Line) axis = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  // Radius 1 around x = 3 in the plane y = 0, so it spans x from 2 to 4 and stays clear of the Z
  // axis, about which the surface of revolution below turns it.
  Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp_Pnt(3, 0, 0), gp_Dir(0, 1, 0)), 1.0);
  Handle(Geom_Plane) plane = new Geom_Plane(frame);
  // One span from 0 to 1, shared by the B-spline curve and by both directions of the B-spline
  // surface.
  TColStd_Array1OfReal knots(1, 2);
  knots.SetValue(1, 0.0);
  knots.SetValue(2, 1.0);
  // For degree 1. OCCT wants as many poles as the multiplicities add up to, less the degree, less
  // one: 2 + 2 - 1 - 1 = 2 in each direction, hence four poles for the surface.
  TColStd_Array1OfInteger multiplicities(1, 2);
  multiplicities.SetValue(1, 2);
  multiplicities.SetValue(2, 2);
  // For degree 2: 3 + 3 - 2 - 1 = 3 poles, the number that ThreePoints gives. The multiplicities
  // above would fit only a curve of degree 1.
  TColStd_Array1OfInteger quadratic(1, 2);
  quadratic.SetValue(1, 3);
  quadratic.SetValue(2, 3);
  // Shared tails of the class lists. They also serve unchanged as the full list of objects that
  // answer as a plain curve or surface.
  const std::vector<std::string> curve = {"VGTCurve", "VGTGeometry", "VGTIYDNObject"};
  const std::vector<std::string> surface = {"VGTSurface", "VGTGeometry", "VGTIYDNObject"};
  // Ends at VGTGeometry, so the elementary surfaces are not asked about VGTIYDNObject.
  const std::vector<std::string> elementary = {"VGTElementarySurface", "VGTSurface", "VGTGeometry"};
  // Takes the tail by value, so the shared lists stay as they are, and puts the object's own name
  // in front, where the test compares it with IsA. With "VGTLine" and curve it gives VGTLine,
  // VGTCurve, VGTGeometry, VGTIYDNObject.
  auto with = [](const char* own, std::vector<std::string> above) {
    above.insert(above.begin(), own);
    return above;
  };
  // Some kinds are reached by more than one route: a line from the factory and from OCCT, a NURBS
  // curve from a B-spline and from a Bezier. Trimming hides the basis: the trimmed circle is
  // expected as a plain curve and the trimmed plane as a plain surface.
  return {
    {"point", f->CreatePoint(1, 2, 3), VGTPointType, {"VGTPoint", "VGTGeometry", "VGTIYDNObject"}},
    {"line made from two points", f->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0)), VGTLineType,
     with("VGTLine", curve)},
    {"OCCT line", VGTMakeCurveFromGeom(f, axis), VGTLineType, with("VGTLine", curve)},
    {"circle made in the factory", f->CreateCircle(2.0, VGTMathPlane(), 0.0, 1.0), VGTCircleType,
     {"VGTCircle", "VGTConic", "VGTCurve", "VGTGeometry"}},
    {"OCCT ellipse", VGTMakeCurveFromGeom(f, new Geom_Ellipse(gp_Ax2(), 3.0, 1.0)), VGTEllipseType,
     {"VGTEllipse", "VGTConic", "VGTCurve"}},
    {"OCCT B-spline curve", VGTMakeCurveFromGeom(f, new Geom_BSplineCurve(ThreePoints(), knots, quadratic, 2)),
     VGTNurbsCurveType, with("VGTNurbsCurve", curve)},
    {"OCCT Bezier curve", VGTMakeCurveFromGeom(f, new Geom_BezierCurve(ThreePoints())), VGTNurbsCurveType,
     with("VGTNurbsCurve", curve)},
    {"OCCT trimmed circle", VGTMakeCurveFromGeom(f, new Geom_TrimmedCurve(circle, 0.0, 1.0)), VGTCurveType, curve},
    {"OCCT parabola", VGTMakeCurveFromGeom(f, new Geom_Parabola(gp_Ax2(), 1.0)), VGTCurveType, curve},
    {"plane made in the factory", f->CreatePlane(VGTMathPlane()), VGTPlaneType, with("VGTPlane", surface)},
    {"OCCT plane", VGTMakeSurfaceFromGeom(f, plane), VGTPlaneType, with("VGTPlane", surface)},
    {"OCCT cylinder", VGTMakeSurfaceFromGeom(f, new Geom_CylindricalSurface(frame, 2.0)), VGTCylinderType,
     with("VGTCylinder", elementary)},
    {"OCCT cone", VGTMakeSurfaceFromGeom(f, new Geom_ConicalSurface(frame, 0.3, 2.0)), VGTConeType,
     with("VGTCone", elementary)},
    {"OCCT sphere", VGTMakeSurfaceFromGeom(f, new Geom_SphericalSurface(frame, 2.0)), VGTSphereType,
     with("VGTSphere", elementary)},
    {"OCCT torus", VGTMakeSurfaceFromGeom(f, new Geom_ToroidalSurface(frame, 5.0, 1.0)), VGTTorusType,
     with("VGTTorus", elementary)},
    {"OCCT B-spline surface",
     VGTMakeSurfaceFromGeom(f, new Geom_BSplineSurface(RZQTestFourPoles(), knots, knots, multiplicities, multiplicities, 1, 1)),
     VGTNurbsSurfaceType, with("VGTNurbsSurface", surface)},
    {"OCCT Bezier surface", VGTMakeSurfaceFromGeom(f, new Geom_BezierSurface(RZQTestFourPoles())), VGTNurbsSurfaceType,
     with("VGTNurbsSurface", surface)},
    {"OCCT offset surface", VGTMakeSurfaceFromGeom(f, new Geom_OffsetSurface(plane, 1.0)), VGTOffsetSurfaceType,
     with("VGTOffsetSurface", surface)},
    {"OCCT surface of revolution", VGTMakeSurfaceFromGeom(f, new Geom_SurfaceOfRevolution(circle, gp_Ax1())),
     VGTRevolutionSurfaceType, with("VGTRevolutionSurface", surface)},
    {"OCCT linear extrusion", VGTMakeSurfaceFromGeom(f, new Geom_SurfaceOfLinearExtrusion(circle, gp_Dir(0, 0, 1))),
     VGTSurfaceType, surface},
    {"OCCT trimmed plane", VGTMakeSurfaceFromGeom(f, new Geom_RectangularTrimmedSurface(plane, 0.0, 1.0, 0.0, 1.0)),
     VGTSurfaceType, surface},
  };
}
}  // namespace

// Checks the codes alone, with no object made: each row of sKinds against each code of sAllCodes.
TEST(VGTGeometryTypeTest, EachKindIsOfItselfAndTheKindsAboveItAndOfNoOther)
{
  for (const Kind& kind : sKinds)
    for (unsigned int code : sAllCodes)
    {
      SCOPED_TRACE(testing::Message() << std::hex << "kind 0x" << kind.code << " code 0x" << code);
      // Compares two truth values, so a wrong yes fails just as a wrong no does.
      EXPECT_EQ(VGTIsATypeOf(kind.code, code), Contains(kind.isOf, code));
    }
  // Zero marks the end of the climb from kind to parent. It is also in sAllCodes, so no kind may
  // claim to be of it.
  EXPECT_EQ(VGTGetParentType(VGTGeometryType), 0u);
  // In the loops above this code is only the one asked about; here it is the one that answers.
  EXPECT_FALSE(VGTIsATypeOf(0x60d0004, VGTSurfaceType)) << "a code of no kind is of nothing";
  EXPECT_TRUE(VGTIsATypeOf(0x60d0004, 0x60d0004)) << "but of itself";
}

// Repeats the check through the objects' own methods, so a class that reports the wrong code fails
// even when the tree of codes is right.
TEST(VGTGeometryTypeTest, RealObjectsAnswerTheTypeTestOfTheirKind)
{
  RZQTestFactory factory;
  for (const Made& made : MakeOneOfEach(factory))
  {
    SCOPED_TRACE(made.what);
    // Stops the test on null, since the lines below call through the pointer.
    ASSERT_TRUE(made.object);
    EXPECT_EQ(made.object->GetTypeCode(), made.kind);
    // A made kind without a row in sKinds fails here at its own code, because KindsAbove then
    // gives an empty list.
    for (unsigned int code : sAllCodes)
      EXPECT_EQ(made.object->IsATypeOf(code), Contains(KindsAbove(made.kind), code))
        << std::hex << "code 0x" << code;
  }
}

TEST(VGTGeometryTypeTest, ObjectModelerKnowsEachObjectByItsClassNames)
{
  RZQTestFactory factory;
  // Names from other branches, and two surface classes that are siblings of those made, so an
  // object that said yes to just any surface name would be caught.
  const char* unrelated[] = {"VGTCell", "VGTBody", "VGTIYDNContainer", "VGTDraftSurface", "VGTFilletSurface"};
  for (const Made& made : MakeOneOfEach(factory))
  {
    SCOPED_TRACE(made.what);
    EXPECT_STREQ(made.object->IsA(), made.classes.front().c_str());
    for (const std::string& name : made.classes)
      EXPECT_TRUE(made.object->IsAKindOf(name.c_str())) << name;
    for (const char* name : unrelated)
      EXPECT_FALSE(made.object->IsAKindOf(name)) << name;
    // The class name and the type code must agree in both directions: both true for the circle,
    // both false for the plane and the point.
    EXPECT_EQ(made.object->IsAKindOf("VGTCurve"), made.object->IsATypeOf(VGTCurveType));
    EXPECT_EQ(made.object->IsAKindOf("VGTSurface"), made.object->IsATypeOf(VGTSurfaceType));
    // The std::string makes this a comparison of text, not of addresses.
    EXPECT_EQ(made.object->GetMetaObject()->GetComponent(), std::string("VGTYDNObject"));
  }
  // The factory is an object of the modeler too, but on the container side and not a geometry.
  EXPECT_TRUE(factory->IsAKindOf("VGTGeoFactory"));
  EXPECT_TRUE(factory->IsAKindOf("VGTIYDNContainer"));
  EXPECT_FALSE(factory->IsAKindOf("VGTGeometry"));
}

TEST(VGTGeometryTypeTest, HandlesCastToTheClassOfTheObjectAndItsBasesOnly)
{
  RZQTestFactory factory;
  VGTGeometry* cone = VGTMakeSurfaceFromGeom(factory, new Geom_ConicalSurface(gp_Ax3(), 0.3, 2.0));
  VGTGeometry* circle = factory->CreateCircle(1.0, VGTMathPlane(), 0.0, 1.0);
  // Starts from the most general handle, whose static type says nothing of a cone, so each typed
  // handle below has to find out from the object.
  const VGTBaseUnknown_var asUnknown(cone);

  // Comparing with the pointer shows that a cast that succeeds leads to the same object. One that
  // fails leaves a handle that tests false.
  EXPECT_EQ(VGTCone_var(asUnknown), cone);
  EXPECT_EQ(VGTElementarySurface_var(asUnknown), cone);
  EXPECT_EQ(VGTSurface_var(asUnknown), cone);
  EXPECT_EQ(VGTGeometry_var(asUnknown), cone);
  // Refusals at growing distance: the cylinder shares the elementary base with the cone, the plane
  // only VGTSurface, and the curve only VGTGeometry.
  EXPECT_FALSE(VGTCylinder_var(asUnknown));
  EXPECT_FALSE(VGTPlane_var(asUnknown));
  EXPECT_FALSE(VGTCurve_var(asUnknown));
  EXPECT_FALSE(VGTDraftSurface_var(asUnknown));

  const VGTBaseUnknown_var circleUnknown(circle);
  EXPECT_EQ(VGTCircle_var(circleUnknown), circle);
  EXPECT_EQ(VGTConic_var(circleUnknown), circle);
  EXPECT_EQ(VGTCurve_var(circleUnknown), circle);
  // The ellipse shares VGTConic with the circle, the line only VGTCurve; neither may accept it.
  EXPECT_FALSE(VGTEllipse_var(circleUnknown));
  EXPECT_FALSE(VGTLine_var(circleUnknown));

  const VGTGeoFactory_var asFactory(VGTBaseUnknown_var(static_cast<VGTBaseUnknown*>(factory)));
  EXPECT_EQ(asFactory, factory);
  EXPECT_FALSE(VGTGeoFactory_var(asUnknown));
}

TEST(VGTGeometryTypeTest, NoObjectIsOfTheKindsOCCTLacks)
{
  RZQTestFactory factory;
  // The list is not read again, but the call fills the factory. Without it the searches below
  // would find nothing simply because nothing had been made.
  const std::vector<Made> made = MakeOneOfEach(factory);
  EXPECT_EQ(factory->Next(nullptr, VGTDraftSurfaceType), nullptr);
  EXPECT_EQ(factory->Next(nullptr, VGTFilletSurfaceType), nullptr);
  EXPECT_EQ(factory->Next(nullptr, VGTEdgeCurveType), nullptr);
  EXPECT_EQ(factory->Next(nullptr, VGTPCurveType), nullptr);
}
