// Faces related to a picked face (by plane, axis, radius, ring by ring) and
// the recognition of bosses and holes, on tubes, plates, blocks and boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gp_Ax2.hxx>

#include "IUnknown.h"
#include "RZQMoConnectedFaces.h"
#include "RZQMoSurface.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCylinder.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"
#include "VGTTopData.h"

namespace
{
TopoDS_Shape Cylinder(double radius, double from, double height)
{
  return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, from), gp_Dir(0, 0, 1)), radius, height).Shape();
}

// A 20 x 20 plate 2 thick centred on the z axis.
TopoDS_Shape Plate()
{
  return BRepPrimAPI_MakeBox(gp_Pnt(-10, -10, 0), 20, 20, 2).Shape();
}

// The plate with a boss of the radius standing 3 above its top (z 2 to 5).
TopoDS_Shape PlateWithBoss(double radius)
{
  return BRepAlgoAPI_Fuse(Plate(), Cylinder(radius, 1, 4)).Shape();
}

// A box of the size with a corner at the origin, less the box between the
// two points.
TopoDS_Shape BoxLess(double dx, double dy, double dz, const gp_Pnt& low, const gp_Pnt& high)
{
  return BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(dx, dy, dz).Shape(), BRepPrimAPI_MakeBox(low, high).Shape()).Shape();
}

// The face of the body on a cylinder of the radius, or null.
VGTFace* CylinderFace(const VGTBody* body, double radius)
{
  for (VGTFace* face : RZQTestFacesOf(body))
  {
    VGTCylinder* cylinder = RZQMoSurface::ToVGTCylinder(face->GetSurface());
    if (cylinder && std::fabs(cylinder->GetRadius() - radius) < 1e-9)
      return face;
  }
  return nullptr;
}

// The first face of the body whose box passes the test, or null.
template <class Test>
VGTFace* FaceWithBox(const VGTBody* body, Test test)
{
  for (VGTFace* face : RZQTestFacesOf(body))
  {
    VGTMathBox box;
    face->GetBoundingBox(box);
    if (test(box.GetLow(), box.GetHigh()))
      return face;
  }
  return nullptr;
}

bool Near(double a, double b)
{
  return std::fabs(a - b) < 1e-6;
}

// The flat face of the body at height z whose box reaches the x.
VGTFace* FlatFace(const VGTBody* body, double z, double x)
{
  return FaceWithBox(body, [&](const VGTMathPoint& low, const VGTMathPoint& high) {
    return Near(low.GetZ(), z) && Near(high.GetZ(), z) && low.GetX() - 1e-6 <= x && x <= high.GetX() + 1e-6;
  });
}

// The flat face of the body in the plane x = x0 that starts at height z0.
VGTFace* SideFace(const VGTBody* body, double x0, double z0)
{
  return FaceWithBox(body, [&](const VGTMathPoint& low, const VGTMathPoint& high) {
    return Near(low.GetX(), x0) && Near(high.GetX(), x0) && Near(low.GetZ(), z0);
  });
}

std::vector<VGTFace*> FacesOfSheet(VGTBody* sheet)
{
  return sheet ? RZQTestFacesOf(sheet) : std::vector<VGTFace*>();
}

bool Holds(const VGTListPtrVGTFace& faces, VGTFace* face)
{
  return faces.Locate(face) != 0;
}

class RZQMoConnectedFacesTest : public ::testing::Test
{
protected:
  int Bodies() { return RZQTestCountOf(factory, VGTBodyType); }

  RZQTestConfiguration config;
  RZQTestFactory factory;
  VGTTopData context{config};
};
}  // namespace

TEST_F(RZQMoConnectedFacesTest, PairTestsByAxisRadiusAndPlane)
{
  // A tube: coaxial cylinders of radius 5 and 3.
  VGTBody* tube = VGTMakeBodyFromShape(factory, BRepAlgoAPI_Cut(Cylinder(5, 0, 10), Cylinder(3, -1, 12)).Shape());
  VGTFace* outer = CylinderFace(tube, 5);
  VGTFace* inner = CylinderFace(tube, 3);
  ASSERT_TRUE(outer && inner);
  // A plate, and a U: a 30 x 10 x 10 block with a slot 10 wide and 5 deep
  // through its top.
  VGTBody* plate = VGTMakeBodyFromShape(factory, Plate());
  VGTBody* block = VGTMakeBodyFromShape(factory, BoxLess(30, 10, 10, gp_Pnt(10, -1, 5), gp_Pnt(20, 11, 11)));
  VGTFace* plateTop = FlatFace(plate, 2, 0);
  VGTFace* plateBottom = FlatFace(plate, 0, 0);
  VGTFace* leftTop = FlatFace(block, 10, 5);
  VGTFace* rightTop = FlatFace(block, 10, 25);
  VGTFace* slotBottom = FlatFace(block, 5, 15);
  VGTFace* blockBottom = FlatFace(block, 0, 15);
  ASSERT_TRUE(plateTop && plateBottom && leftTop && rightTop && slotBottom && blockBottom);
  ASSERT_NE(leftTop, rightTop);

  // The axis tests on the tube's cylinders. (The plane tests are left out
  // there: the effective planarity samples a loop's vertices and edge mid
  // points, which on a full cylinder all lie in the plane of its seam.)
  const struct
  {
    VGTFace* a;
    VGTFace* b;
    bool concentric, coRadial;
  } axes[] = {{outer, inner, true, false}, {inner, outer, true, false}, {outer, outer, true, true},
              {outer, plateTop, false, false}, {nullptr, outer, false, false}};
  for (const auto& c : axes)
  {
    EXPECT_EQ(RZQMoConnectedFaces::AreFacesConcentric(c.a, c.b, tube), c.concentric);
    EXPECT_EQ(RZQMoConnectedFaces::AreFacesCoRadial(c.a, c.b, tube), c.coRadial);
  }
  const struct
  {
    VGTFace* a;
    VGTFace* b;
    VGTBody* body;
    bool coplanar, parallel;
  } planes[] = {
    {plateTop, plateBottom, plate, false, false},  // parallel planes facing apart
    {plateTop, plateTop, plate, true, true},
    {leftTop, rightTop, block, true, true},
    {leftTop, slotBottom, block, false, true},  // both face up, 5 apart
    {leftTop, blockBottom, block, false, false},
    {nullptr, leftTop, block, false, false},
  };
  for (const auto& c : planes)
  {
    EXPECT_EQ(RZQMoConnectedFaces::AreFacesCoplanar(c.a, c.b, c.body), c.coplanar);
    EXPECT_EQ(RZQMoConnectedFaces::AreFacesParallel(c.a, c.b, c.body), c.parallel);
    EXPECT_FALSE(RZQMoConnectedFaces::AreFacesConcentric(c.a, c.b, c.body));
  }
  // The axis tests need the body.
  EXPECT_FALSE(RZQMoConnectedFaces::AreFacesConcentric(outer, inner, nullptr));

  // The finders: the face itself with an empty list, not when it is the
  // one face listed.
  VGTListPtrVGTFace found;
  RZQMoConnectedFaces::FindCoplanarFaces(leftTop, block, found);
  EXPECT_EQ(found.Size(), 2);
  EXPECT_TRUE(Holds(found, leftTop) && Holds(found, rightTop));
  found.RemoveAll();
  found.Append(leftTop);
  RZQMoConnectedFaces::FindCoplanarFaces(leftTop, block, found);
  EXPECT_EQ(found.Size(), 2);
  EXPECT_EQ(found[2], rightTop);
  found.RemoveAll();
  RZQMoConnectedFaces::FindParallelFaces(leftTop, block, found);
  EXPECT_EQ(found.Size(), 3);
  found.RemoveAll();
  RZQMoConnectedFaces::FindConcentricFaces(inner, tube, found);
  EXPECT_EQ(found.Size(), 2);
  found.RemoveAll();
  RZQMoConnectedFaces::FindCoRadialFaces(inner, tube, found);
  EXPECT_EQ(found.Size(), 1);
  RZQMoConnectedFaces::FindCoRadialFaces(inner, nullptr, found);
  EXPECT_EQ(found.Size(), 1);
}

TEST_F(RZQMoConnectedFacesTest, RingsOfABoxAcrossConvexEdges)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10, 10, 10).Shape());
  VGTFace* top = FlatFace(box, 10, 5);
  VGTFace* bottom = FlatFace(box, 0, 5);
  ASSERT_TRUE(top && bottom);
  RZQMoConnectedFacesFilterOptions options;
  options.acceptConvex = true;

  auto search = [&](short rings, VGTFace* stop, int limit) {
    options.ringCount = rings;
    VGTListPtrVGTFace result, visited;
    RZQMoConnectedFaces::RecognizeAdjacent(options, 0, top, stop, box, &context, result, &visited, limit);
    return result;
  };
  // Ring count 0: the face alone; 1: the four sides, not the face; 2: the
  // sides, then the face itself and the bottom through them.
  VGTListPtrVGTFace result = search(0, nullptr, 100);
  ASSERT_EQ(result.Size(), 1);
  EXPECT_EQ(result[1], top);
  const VGTListPtrVGTFace sides = search(1, nullptr, 100);
  ASSERT_EQ(sides.Size(), 4);
  EXPECT_FALSE(Holds(sides, top) || Holds(sides, bottom));
  result = search(2, nullptr, 100);
  EXPECT_EQ(result.Size(), 6);
  EXPECT_TRUE(Holds(result, top) && Holds(result, bottom));
  result = search(4, nullptr, 100);
  EXPECT_EQ(result.Size(), 6);
  // A stop face first among the first ring ends the search before the
  // second ring: it is in the result, the bottom is not.
  result = search(2, sides[1], 100);
  EXPECT_EQ(result, sides);

  // Concave edges only: nothing is crossed on a box.
  options.acceptConvex = false;
  options.acceptConcave = true;
  EXPECT_EQ(search(2, nullptr, 100).Size(), 0);
  // Without a list of visited faces nothing is expanded.
  options.acceptConvex = true;
  options.ringCount = 2;
  result.RemoveAll();
  RZQMoConnectedFaces::RecognizeAdjacent(options, 0, top, nullptr, box, &context, result, nullptr, 100);
  EXPECT_EQ(result.Size(), 0);
  RZQMoConnectedFaces::RecognizeAdjacent(options, 0, top, nullptr, box, nullptr, result, nullptr, 100);
  EXPECT_EQ(result.Size(), 0);

  // A mode selects by its finder instead of rings.
  options.coplanarMode = true;
  EXPECT_EQ(search(2, nullptr, 100).Size(), 1);
  options.coplanarMode = false;
  options.parallelMode = true;
  EXPECT_EQ(search(2, nullptr, 100).Size(), 1);
}

TEST_F(RZQMoConnectedFacesTest, RingSearchOnAnLBlockStopsAtTheConcaveEdge)
{
  // A 20 x 10 x 20 block without the quarter x >= 10, z >= 10: the edge
  // between the inner wall (x = 10) and the inner floor (z = 10) is
  // concave.
  VGTBody* block = VGTMakeBodyFromShape(factory, BoxLess(20, 10, 20, gp_Pnt(10, -1, 10), gp_Pnt(21, 11, 21)));
  VGTFace* wall = SideFace(block, 10, 10);
  VGTFace* floor = FlatFace(block, 10, 15);
  VGTFace* top = FlatFace(block, 20, 5);
  ASSERT_TRUE(wall && floor && top);
  const struct
  {
    bool convex, concave;
    int size;
    bool hasFloor, hasTop;
  } cases[] = {{true, false, 3, false, true}, {false, true, 1, true, false}, {true, true, 4, true, true}};
  for (const auto& c : cases)
  {
    RZQMoConnectedFacesFilterOptions options;
    options.acceptConvex = c.convex;
    options.acceptConcave = c.concave;
    options.ringCount = 1;
    VGTListPtrVGTFace result, visited;
    RZQMoConnectedFaces::RecognizeAdjacent(options, 0, wall, nullptr, block, &context, result, &visited, 100);
    EXPECT_EQ(result.Size(), c.size);
    EXPECT_EQ(Holds(result, floor), c.hasFloor);
    EXPECT_EQ(Holds(result, top), c.hasTop);
  }
}

TEST_F(RZQMoConnectedFacesTest, ConvexityWanted)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10, 10, 10).Shape());
  VGTEdge* edge = RZQTestEdgesOf(box)[0];
  const struct
  {
    bool convex, concave, coplanar, coRadial;
    bool wanted;
  } cases[] = {{true, false, false, false, true},
               {false, true, false, false, false},
               {false, false, true, false, true},    // a plane mode crosses every edge
               {false, false, false, true, false}};  // co-radial mode does not
  for (const auto& c : cases)
  {
    RZQMoConnectedFacesFilterOptions options;
    options.acceptConvex = c.convex;
    options.acceptConcave = c.concave;
    options.coplanarMode = c.coplanar;
    options.coRadialMode = c.coRadial;
    EXPECT_EQ(RZQMoConnectedFaces::IsConvexityDesirable(options, config, edge, box), c.wanted);
  }
  RZQMoConnectedFacesFilterOptions options;
  options.coplanarMode = true;
  EXPECT_FALSE(RZQMoConnectedFaces::IsConvexityDesirable(options, nullptr, edge, box));
  EXPECT_FALSE(RZQMoConnectedFaces::IsConvexityDesirable(options, config, edge, nullptr));
}

TEST_F(RZQMoConnectedFacesTest, ABossAndAHoleBecomeSheetsOfTheBodysOwnFaces)
{
  VGTBody* bossed = VGTMakeBodyFromShape(factory, PlateWithBoss(2));
  VGTBody* holed =
    VGTMakeBodyFromShape(factory, BRepAlgoAPI_Cut(Plate(), Cylinder(2, -1, 4)).Shape());
  VGTFace* side = CylinderFace(bossed, 2);
  VGTFace* bossTop = FlatFace(bossed, 5, 0);
  VGTFace* plateTop = FlatFace(bossed, 2, -9);
  VGTFace* wall = CylinderFace(holed, 2);
  ASSERT_TRUE(side && bossTop && plateTop && wall);
  const int before = Bodies();

  const struct
  {
    bool polarity;
    VGTFace* face;
    VGTBody* body;
    std::vector<VGTFace*> sheet;
  } cases[] = {
    {true, side, bossed, {side, bossTop}},  // the concave base edge keeps the plate out
    {true, bossTop, bossed, {bossTop, side}},
    {false, wall, holed, {wall}},  // the rims of a through hole are convex
  };
  for (const auto& c : cases)
  {
    VGTBody_var sheet;
    ASSERT_EQ(RZQMoConnectedFaces::RecognizeBasicBossOrHole(c.polarity, c.face, c.body, &context, sheet, false), 0);
    EXPECT_EQ(FacesOfSheet(sheet), c.sheet);
    EXPECT_EQ(Bodies(), before + 1);
    factory->Remove(sheet, 0);
    EXPECT_EQ(Bodies(), before);
  }
  // The faces stay with their body.
  EXPECT_EQ(CylinderFace(bossed, 2), side);

  VGTBody_var sheet;
  EXPECT_EQ(RZQMoConnectedFaces::RecognizeBasicBossOrHole(true, nullptr, bossed, &context, sheet, false), E_FAIL);
  EXPECT_EQ(RZQMoConnectedFaces::RecognizeBasicBossOrHole(true, side, nullptr, &context, sheet, false), E_FAIL);
  EXPECT_EQ(RZQMoConnectedFaces::RecognizeBasicBossOrHole(true, side, bossed, nullptr, sheet, false), E_FAIL);
  EXPECT_FALSE(sheet);
  EXPECT_EQ(Bodies(), before);
}

TEST_F(RZQMoConnectedFacesTest, ABlindHoleInABossIsItsSecondaryFeature)
{
  // A boss of radius 4 (z 2 to 5) with a hole of radius 1 and depth 1 in
  // its top: the hole's wall and floor come with the boss's side and top;
  // the plate's top does not.
  VGTBody* body = VGTMakeBodyFromShape(
    factory, BRepAlgoAPI_Cut(PlateWithBoss(4), Cylinder(1, 4, 2)).Shape());
  VGTFace* side = CylinderFace(body, 4);
  VGTFace* top = FlatFace(body, 5, 3);
  VGTFace* wall = CylinderFace(body, 1);
  VGTFace* floor = FlatFace(body, 4, 0);
  VGTFace* plateTop = FlatFace(body, 2, -9);
  ASSERT_TRUE(side && top && wall && floor && plateTop);
  const int before = Bodies();

  VGTBody_var sheet;
  VGTListPtrVGTFace faces;
  ASSERT_EQ(RZQMoConnectedFaces::RecognizeBossOrHoleWithSecondary(true, side, body, &context, sheet, faces), 0);
  EXPECT_EQ(FacesOfSheet(sheet), (std::vector<VGTFace*>{side, top}));
  EXPECT_EQ(faces.Size(), 4);
  for (VGTFace* face : {side, top, wall, floor})
    EXPECT_TRUE(Holds(faces, face));
  EXPECT_FALSE(Holds(faces, plateTop));
  // Only the caller's sheet is left in the factory.
  EXPECT_EQ(Bodies(), before + 1);
  factory->Remove(sheet, 0);
  EXPECT_EQ(Bodies(), before);

  // A face already listed: nothing is done.
  VGTBody_var again;
  ASSERT_EQ(RZQMoConnectedFaces::RecognizeBossOrHoleWithSecondary(true, side, body, &context, again, faces), 0);
  EXPECT_FALSE(again);
  EXPECT_EQ(faces.Size(), 4);
  EXPECT_EQ(Bodies(), before);
}

TEST_F(RZQMoConnectedFacesTest, LongChainsOfFacesAreWalkedWithoutRecursion)
{
  // A strip of 1500 unit squares in the plane z = 0, each meeting the next
  // across a smooth edge: the ring search and the boss walk go from one
  // end to the other, face after face.
  const int count = 1500;
  std::vector<gp_Pnt> points;
  std::vector<std::vector<int>> squares;
  for (int i = 0; i <= count; ++i)
  {
    points.emplace_back(i, 0, 0);
    points.emplace_back(i, 1, 0);
  }
  for (int i = 0; i < count; ++i)
    squares.push_back({2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1});
  VGTBody* strip = VGTMakeBodyFromShape(factory, RZQTestPolygonSheet(points, squares));
  VGTFace* first = FlatFace(strip, 0, 0.5);
  ASSERT_NE(first, nullptr);

  RZQMoConnectedFacesFilterOptions options;
  options.acceptSmooth = true;
  options.ringCount = 4;
  VGTListPtrVGTFace result, visited;
  RZQMoConnectedFaces::RecognizeAdjacent(options, 0, first, nullptr, strip, &context, result, &visited, 2 * count);
  EXPECT_EQ(result.Size(), count);
  EXPECT_EQ(visited.Size(), count);

  VGTBody_var sheet;
  ASSERT_EQ(RZQMoConnectedFaces::RecognizeBasicBossOrHole(false, first, strip, &context, sheet, false), 0);
  EXPECT_EQ(FacesOfSheet(sheet).size(), static_cast<std::size_t>(count));
  factory->Remove(sheet, 0);
}
