// The mass properties of body lists: each body placed by its own
// transformation and weighted by its own density, bodies that take no part
// sorted out, bodies of mixed dimension taken apart into temporary bodies
// that are gone again afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include "IUnknown.h"
#include "RZQMoMassProperties.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTMathTransformation.h"
#include "VGTOCCTBridge.h"

namespace
{
// The shift is worked into a copy of the shape, so the offset dx belongs to the body itself and is
// separate from the placement that List passes along. Box(10, 10, 10, 20) spans x from 20 to 30,
// with its centre at x = 25 under the identity.
TopoDS_Shape Box(double x, double y, double z, double dx = 0.0)
{
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(dx, 0, 0));
  return BRepBuilderAPI_Transform(BRepPrimAPI_MakeBox(x, y, z).Shape(), shift, true).Shape();
}

// A 10 x 10 square sheet in the plane z = z0 with a corner at (x0, 0).
TopoDS_Shape Square(double x0 = 0.0, double z0 = 0.0)
{
  // The four bounds are ranges of the plane's own u and v, which for this normal run along x and
  // y. Square(50) covers x from 50 to 60.
  return BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, z0), gp_Dir(0, 0, 1)), x0, x0 + 10, 0, 10).Shape();
}

// An open wire of two edges, 20 long in all, with neither area nor volume: a body that has nothing
// to add to a sum of solids or of shells.
TopoDS_Shape Polyline()
{
  return BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0)).Shape();
}

// Every output of the list operations, preset to a mark that shows
// whether they were written.
struct Result
{
  // No volume, mass, area or length can be -1, so finding it after a call means the output was not
  // touched.
  double volume = -1, mass = -1, area = -1, length = -1;
  VGTMathPoint centre{-1, -1, -1};
  double ixx = -1, iyy = -1, izz = -1, ixy = -1, ixz = -1, iyz = -1;
  double m1 = -1, m2 = -1, m3 = -1;
  // The axes carry no mark, so they say something only after a call that succeeded.
  VGTMathVector a1, a2, a3;
  int error = -1;
  // The start value 1 is neither 0 nor E_FAIL, the two results the tests expect.
  long status = 1;
};

// The transformations are handed over by address, so they are members and outlive every call of a
// test. Each test gets a fresh fixture and with it a factory of its own.
class RZQMoMassPropertiesListTest : public ::testing::Test
{
protected:
  VGTBody* Body(const TopoDS_Shape& shape) { return VGTMakeBodyFromShape(m_factory, shape); }

  // The list form (or the plain loop) on the bodies, each with the
  // transformation and density of the same position.
  Result List(const std::vector<VGTBody*>& bodies, const std::vector<VGTMathTransformation*>& transformations,
              const std::vector<double>& densities, bool noChecks = false)
  {
    // Entries are copied over as they come, nulls included, and the three lengths are not compared
    // here, so that a test can hand in lists that do not match.
    VGTListPtrVGTBody b;
    for (VGTBody* body : bodies)
      b.Append(body);
    VGTListPtrVGTMathTransformation t;
    for (VGTMathTransformation* transformation : transformations)
      t.Append(transformation);
    VGTRawColldouble d;
    for (double density : densities)
      d.Append(density);
    Result r;
    // RZQMoGetMassProperties is overloaded, and its address can only be taken once the cast names
    // the signature with lists. Both branches then have the same pointer type, which lets one call
    // below serve both functions. A change to the parameters of the list form has to be repeated
    // in this cast.
    auto call = noChecks ? &RZQMoMassProperties::RZQMoGetMassPropertiesNoChecks
                         : static_cast<long (*)(VGTListPtrVGTBody&, VGTListPtrVGTMathTransformation&,
                                                VGTRawColldouble&, double&, double&, double&, double&,
                                                VGTMathPoint&, double&, double&, double&, double&, double&,
                                                double&, double&, double&, double&, VGTMathVector&,
                                                VGTMathVector&, VGTMathVector&, int&)>(
                               &RZQMoMassProperties::RZQMoGetMassProperties);
    r.status = call(b, t, d, r.volume, r.mass, r.area, r.length, r.centre, r.ixx, r.iyy, r.izz, r.ixy, r.ixz,
                    r.iyz, r.m1, r.m2, r.m3, r.a1, r.a2, r.a3, r.error);
    return r;
  }

  // The counterpart of List for the overload that takes vectors, with one density for all bodies
  // instead of one for each.
  Result Vector(const std::vector<VGTBody*>& bodies, const std::vector<VGTMathTransformation*>& transformations,
                double density)
  {
    RZQUtVector<VGTBody_var> b;
    for (VGTBody* body : bodies)
      b.PushBack(VGTBody_var(body));
    RZQUtVector<VGTMathTransformation*> t;
    for (VGTMathTransformation* transformation : transformations)
      t.PushBack(transformation);
    Result r;
    r.status = RZQMoMassProperties::RZQMoGetMassProperties(b, t, density, r.volume, r.mass, r.area, r.length,
                                                           r.centre, r.ixx, r.iyy, r.izz, r.ixy, r.ixz, r.iyz,
                                                           r.m1, r.m2, r.m3, r.a1, r.a2, r.a3, r.error);
    return r;
  }

  RZQTestFactory m_factory;
  VGTMathTransformation m_identity;
  VGTMathTransformation m_shift{VGTMathVector(100, 0, 0)};
};

void ExpectPoint(const VGTMathPoint& p, double x, double y, double z)
{
  EXPECT_NEAR(p.GetX(), x, 1e-7);
  EXPECT_NEAR(p.GetY(), y, 1e-7);
  EXPECT_NEAR(p.GetZ(), z, 1e-7);
}

TEST_F(RZQMoMassPropertiesListTest, BoxAndTheSameBoxMovedCombine)
{
  // One body is entered twice with different placements, so a placement has to belong to the list
  // position and not to the body.
  VGTBody* box = Body(Box(10, 20, 30));
  for (bool noChecks : {false, true})
  {
    SCOPED_TRACE(noChecks ? "plain loop" : "list form");
    const Result r = List({box, box}, {&m_identity, &m_shift}, {1.0, 1.0}, noChecks);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.error, 0);
    EXPECT_NEAR(r.volume, 12000.0, 1e-6);
    EXPECT_NEAR(r.mass, 12000.0, 1e-6);
    EXPECT_NEAR(r.area, 4400.0, 1e-6);
    // The two centres lie at x = 5 and x = 105, halfway between them is 55.
    ExpectPoint(r.centre, 55, 10, 15);
    // Each box's own moments, and Iyy, Izz gain 2 x 6000 x 50^2.
    EXPECT_NEAR(r.ixx, 2 * 650000.0, 1e-3);
    EXPECT_NEAR(r.iyy, 2 * 500000.0 + 2 * 6000.0 * 2500.0, 1e-3);
    EXPECT_NEAR(r.izz, 2 * 250000.0 + 2 * 6000.0 * 2500.0, 1e-3);
    EXPECT_NEAR(r.ixy, 0.0, 1e-3);
    // The shift along x leaves Ixx the smallest at 1300000, followed by Izz at 30500000 and Iyy at
    // 31000000, so the ascending order differs from the order x, y, z.
    EXPECT_LE(r.m1, r.m2);
    EXPECT_LE(r.m2, r.m3);
    EXPECT_NEAR(r.m1, 2 * 650000.0, 1e-3);
    // The triple product is 1 only for unit axes at right angles that form a right-handed frame.
    EXPECT_NEAR((r.a1 ^ r.a2) * r.a3, 1.0, 1e-9);
  }
}

TEST_F(RZQMoMassPropertiesListTest, TwoIdenticalBodiesDoubleEverythingButTheCentre)
{
  VGTBody* box = Body(Box(10, 20, 30));
  const Result one = List({box}, {&m_identity}, {2.0});
  // Both entries lie in the same place, so the common centre is each body's own centre and no
  // parallel axis term is added to the doubled moments.
  const Result two = List({box, box}, {&m_identity, &m_identity}, {2.0, 2.0});
  ASSERT_EQ(one.status, 0);
  ASSERT_EQ(two.status, 0);
  EXPECT_NEAR(two.volume, 2 * one.volume, 1e-6);
  EXPECT_NEAR(two.mass, 2 * one.mass, 1e-6);
  EXPECT_NEAR(two.area, 2 * one.area, 1e-6);
  EXPECT_NEAR(two.length, 2 * one.length, 1e-6);
  ExpectPoint(two.centre, one.centre.GetX(), one.centre.GetY(), one.centre.GetZ());
  EXPECT_NEAR(two.ixx, 2 * one.ixx, 1e-3);
  EXPECT_NEAR(two.iyy, 2 * one.iyy, 1e-3);
  EXPECT_NEAR(two.izz, 2 * one.izz, 1e-3);
  // Doubling would also hold if the density were ignored, so the absolute value is checked too:
  // 6000 x 2.
  EXPECT_NEAR(one.mass, 12000.0, 1e-6);
}

TEST_F(RZQMoMassPropertiesListTest, EachBodyHasItsOwnDensity)
{
  // 1000 at x = 5 and 3 x 1000 at x = 25: the centre is at x = 20.
  VGTBody* a = Body(Box(10, 10, 10));
  VGTBody* b = Body(Box(10, 10, 10, 20));
  const Result r = List({a, b}, {&m_identity, &m_identity}, {1.0, 3.0});
  ASSERT_EQ(r.status, 0);
  // The volume is not weighted. With the densities ignored the centre would come to x = 15, and
  // with them exchanged to x = 10.
  EXPECT_NEAR(r.volume, 2000.0, 1e-6);
  EXPECT_NEAR(r.mass, 4000.0, 1e-6);
  ExpectPoint(r.centre, 20, 5, 5);
}

TEST_F(RZQMoMassPropertiesListTest, BadListsAndListsWithNothingToMeasure)
{
  VGTBody* box = Body(Box(10, 10, 10));
  VGTBody* wire = Body(Polyline());
  struct Case
  {
    const char* name;
    std::vector<VGTBody*> bodies;
    std::vector<VGTMathTransformation*> transformations;
    std::vector<double> densities;
    // Code 2 stands for lists that are empty or differ in length, code 0 for well-formed lists in
    // which no entry could be measured. The status is E_FAIL in both situations, so only this code
    // tells them apart.
    int error;
  } const cases[] = {
      {"empty lists", {}, {}, {}, 2},
      {"a transformation short", {box, box}, {&m_identity}, {1.0, 1.0}, 2},
      {"a density short", {box, box}, {&m_identity, &m_identity}, {1.0}, 2},
      {"null bodies only", {nullptr, nullptr}, {&m_identity, &m_identity}, {1.0, 1.0}, 0},
      {"wires only", {wire, wire}, {&m_identity, &m_identity}, {1.0, 1.0}, 0},
      {"null transformations only", {box}, {nullptr}, {1.0}, 0},
  };
  for (const Case& c : cases)
    for (bool noChecks : {false, true})
    {
      SCOPED_TRACE(std::string(c.name) + (noChecks ? ", plain loop" : ", list form"));
      const Result r = List(c.bodies, c.transformations, c.densities, noChecks);
      EXPECT_EQ(r.status, E_FAIL);
      EXPECT_EQ(r.error, c.error);
      // Exact comparison is right here, as the preset must survive bit for bit.
      EXPECT_EQ(r.volume, -1.0);  // not written
      EXPECT_EQ(r.ixx, -1.0);
    }
}

TEST_F(RZQMoMassPropertiesListTest, SheetsAmongSolidsAreLeftOut)
{
  VGTBody* box = Body(Box(10, 10, 10));
  VGTBody* sheet = Body(Square(50));
  // The null body has a valid transformation and density and is still passed over without failing
  // the call.
  const Result r = List({box, sheet, nullptr}, {&m_identity, &m_identity, &m_identity}, {1.0, 1.0, 1.0});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.error, 0);
  EXPECT_NEAR(r.volume, 1000.0, 1e-7);
  // The sheet would have raised the area to 700 and moved the centre.
  EXPECT_NEAR(r.area, 600.0, 1e-7);
  ExpectPoint(r.centre, 5, 5, 5);
}

TEST_F(RZQMoMassPropertiesListTest, BodyOfMixedDimensionGivesItsLumpsAndLeavesNoPieceBehind)
{
  VGTBody* box = Body(Box(10, 10, 10));
  // A lump at x = 20 and a sheet at x = 60 in one body.
  VGTBody* mixed = Body(RZQTestCompound({Box(10, 10, 10, 20), Square(60)}));
  ASSERT_EQ(mixed->GetNbDomains(), 2);
  // Taken after the bodies are built, so any difference later comes from the call alone.
  const std::string before = RZQTestCensus(m_factory);
  const Result r = List({box, mixed}, {&m_identity, &m_identity}, {1.0, 1.0});
  // Checked before the ASSERT on the status, which would end the test, so a piece left behind is
  // reported even if the call failed.
  EXPECT_EQ(RZQTestCensus(m_factory), before);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.error, 0);
  EXPECT_NEAR(r.volume, 2000.0, 1e-6);
  // Two cubes of 600 each; the sheet's 100 is not in it.
  EXPECT_NEAR(r.area, 1200.0, 1e-6);
  ExpectPoint(r.centre, 15, 5, 5);
  // The body is taken apart on temporary pieces only and keeps its own two domains.
  EXPECT_EQ(mixed->GetNbDomains(), 2);
}

TEST_F(RZQMoMassPropertiesListTest, WithoutSolidsABodyOfMixedDimensionGivesItsShells)
{
  // A sheet and a wire in one body, with a plain sheet: the shells of the
  // mixed body count, its wire does not.
  VGTBody* mixed = Body(RZQTestCompound({Square(0), Polyline()}));
  VGTBody* sheet = Body(Square(20));
  const std::string before = RZQTestCensus(m_factory);
  const Result r = List({mixed, sheet}, {&m_identity, &m_identity}, {1.0, 1.0});
  EXPECT_EQ(RZQTestCensus(m_factory), before);
  ASSERT_EQ(r.status, 0);
  EXPECT_NEAR(r.volume, 0.0, 1e-12);
  EXPECT_NEAR(r.area, 200.0, 1e-9);
  // 40 for each square. The wire's 20 would make it 100.
  EXPECT_NEAR(r.length, 80.0, 1e-9);  // the two squares' outlines
  ExpectPoint(r.centre, 15, 5, 0);
}

TEST_F(RZQMoMassPropertiesListTest, SolidOfDensityZeroIsSkippedAfterASolid)
{
  // Measured with density 0 the second box is shell-like, so it is not of
  // the total's type and is left out.
  VGTBody* a = Body(Box(10, 10, 10));
  VGTBody* b = Body(Box(10, 10, 10, 20));
  const Result r = List({a, b}, {&m_identity, &m_identity}, {1.0, 0.0});
  ASSERT_EQ(r.status, 0);
  // Had the second box been counted, the volume would be 2000 and the centre at x = 15.
  EXPECT_NEAR(r.volume, 1000.0, 1e-7);
  ExpectPoint(r.centre, 5, 5, 5);
}

TEST_F(RZQMoMassPropertiesListTest, VectorFormTakesOneDensityAndLeavesNullsOut)
{
  VGTBody* box = Body(Box(10, 20, 30));
  // Only the first and third entries have both a body and a transformation. A null must drop its
  // whole position: closing the gap in one list alone would pair the remaining boxes with the
  // wrong placements.
  const Result r = Vector({box, nullptr, box, box}, {&m_identity, &m_identity, &m_shift, nullptr}, 2.0);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.error, 0);
  EXPECT_NEAR(r.volume, 12000.0, 1e-6);
  EXPECT_NEAR(r.mass, 24000.0, 1e-6);
  ExpectPoint(r.centre, 55, 10, 15);

  // The error codes follow the list form: 2 for empty or unequal vectors, 0 when nothing could be
  // measured.
  EXPECT_EQ(Vector({}, {}, 1.0).error, 2);
  EXPECT_EQ(Vector({box}, {}, 1.0).error, 2);
  const Result none = Vector({nullptr}, {&m_identity}, 1.0);
  EXPECT_EQ(none.status, E_FAIL);
  EXPECT_EQ(none.error, 0);
}
}  // namespace
