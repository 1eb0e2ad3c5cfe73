// The bounding box of a body: tight on real solids (no tolerance added),
// empty for a body without geometry and for a removed body.
#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeSphere.hxx>
#include <gp_Pnt.hxx>

#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "RZQTestShapes.h"
#include "VGTBody.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"

// Builds bodies, asks them for their bounding box and compares the corners with values known from
// the dimensions of the solids. The second test hands in a filled box, so an empty result has to
// come from the call itself.
TEST(VGTBodyBoundingBox, SolidsGiveTheirTightBox)
{
  RZQTestFactory factory;
  struct Case
  {
    const char* name;
    TopoDS_Shape shape;
    // For the sphere, centre (1, 2, 3) minus and plus radius 4 gives (-3, -2, -1) and (5, 6, 7).
    VGTMathPoint low, high;
  };
  const Case cases[] = {
    {"box", RZQTestBox(), {0, 0, 0}, {10, 20, 30}},
    {"cylinder", RZQTestCylinder(), {-5, -5, 0}, {5, 5, 10}},
    {"sphere off the origin", BRepPrimAPI_MakeSphere(gp_Pnt(1, 2, 3), 4.0).Shape(), {-3, -2, -1}, {5, 6, 7}},
    {"plate with a boss", RZQTestPlateWithBoss(), {0, 0, 0}, {100, 100, 30}},
  };
  for (const Case& c : cases)
  {
    VGTBody* body = VGTMakeBodyFromShape(factory, c.shape);
    VGTMathBox box;
    body->GetBoundingBox(box);
    ASSERT_FALSE(box.IsEmpty()) << c.name;
    RZQExpectNear(box.GetLow(), c.low, 1e-6);
    RZQExpectNear(box.GetHigh(), c.high, 1e-6);
  }
}

TEST(VGTBodyBoundingBox, BodyWithoutGeometryOrRemovedGivesTheEmptyBox)
{
  RZQTestFactory factory;
  VGTMathBox box(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 1, 1));
  factory->CreateBody(0, "empty")->GetBoundingBox(box);
  EXPECT_TRUE(box.IsEmpty());

  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestBox());
  ASSERT_TRUE(factory->Remove(body, 0));
  // Filled again because the first call emptied it; otherwise the check would pass even if the
  // removed body wrote nothing.
  box = VGTMathBox(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 1, 1));
  body->GetBoundingBox(box);
  EXPECT_TRUE(box.IsEmpty());
}
