// Cell filters and finders, equivalent faces between bodies, centre
// estimates and relation points, on a 10 x 20 x 30 box with a corner at the
// origin (D, the largest step into a face, is 9000 x 0.001 = 9).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gp_Ax2.hxx>

#include "RZQMoBody.h"
#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQMoGeometryUtilities.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTSurface.h"
#include "VGTTopData.h"
#include "VGTVertex.h"

namespace
{
class RZQMoGeometryUtilitiesRelationPointsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    box = VGTMakeBodyFromShape(factory, RZQTestBox());
    top = RZQTestFaceAt(box, 5, 10, 30);
    bottom = RZQTestFaceAt(box, 5, 10, 0);
    left = RZQTestFaceAt(box, 0, 10, 15);
    topLeft = RZQTestEdgeAt(box, 0, 10, 30);
    alongX = RZQTestEdgeAt(box, 5, 0, 0);
    ASSERT_TRUE(top && bottom && left && topLeft && alongX);
  }

  static VGTListPtrVGTCell List(std::initializer_list<VGTCell*> cells)
  {
    VGTListPtrVGTCell list;
    for (VGTCell* cell : cells)
      list.Append(cell);
    return list;
  }

  // The face of the body on a cylinder.
  static VGTCell* WallOf(const VGTBody* body)
  {
    for (VGTCell* face : RZQTestCellsOf(body, 2))
      if (static_cast<VGTFace*>(face)->GetSurface()->IsATypeOf(VGTCylinderType))
        return face;
    return nullptr;
  }

  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTBody* box = nullptr;
  VGTFace* top = nullptr;    // z = 30
  VGTFace* bottom = nullptr; // z = 0
  VGTFace* left = nullptr;   // x = 0
  VGTEdge* topLeft = nullptr; // x = 0, z = 30, along y
  VGTEdge* alongX = nullptr;  // y = 0, z = 0
};

// Runs the estimate twice: the first run reads what the cells are made of
// (their loops, surfaces and curves come into the factory as they are first
// asked for); the second must leave the factory as it found it.
template <class Estimate>
void ExpectNothingLeft(VGTGeoFactory* factory, Estimate&& estimate, const std::string& what)
{
  estimate();
  const std::string census = RZQTestCensus(factory);
  estimate();
  EXPECT_EQ(RZQTestCensus(factory), census) << what;
}

void ExpectNear(const VGTMathPoint& actual, const VGTMathPoint& expected, const std::string& what, double tol = 1e-6)
{
  EXPECT_NEAR(actual.DistanceTo(expected), 0.0, tol)
    << what << ": (" << actual.GetX() << ", " << actual.GetY() << ", " << actual.GetZ() << ")";
}
}  // namespace

TEST_F(RZQMoGeometryUtilitiesRelationPointsTest, FilterKeepsTheBodysCellsAndFilterCellsTheKind)
{
  VGTBody* other = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTCell* foreign = RZQTestCellsOf(other, 2)[0];
  VGTVertex* corner = RZQTestVertexAt(box, VGTMathPoint(0, 0, 0));
  VGTListPtrVGTCell cells = List({top, foreign, nullptr, alongX, corner, left});
  VGTListPtrVGTCell out = List({foreign});
  RZQMoGeometryUtilities::Filter(cells, box, out);
  EXPECT_EQ(out, List({top, alongX, corner, left}));
  RZQMoGeometryUtilities::Filter(cells, nullptr, out);
  EXPECT_EQ(out.Size(), 0);

  const struct
  {
    const char* name;
    unsigned int type;
    VGTListPtrVGTCell kept;
  } cases[] = {
    {"faces", VGTFaceType, List({top, foreign, nullptr, left})},
    {"edges", VGTEdgeType, List({nullptr, alongX})},
    {"vertices", VGTVertexType, List({nullptr, corner})},
    {"every cell", VGTCellType, cells},
    {"bodies", VGTBodyType, List({nullptr})},
  };
  for (const auto& c : cases)
  {
    VGTListPtrVGTCell filtered = cells;
    RZQMoGeometryUtilities::FilterCells(filtered, static_cast<int>(c.type));
    EXPECT_EQ(filtered, c.kept) << c.name;
  }
}

TEST_F(RZQMoGeometryUtilitiesRelationPointsTest, FindEdgeAndFindFaceGiveTheCellAPointLiesInside)
{
  const struct
  {
    const char* name;
    VGTMathPoint point;
    VGTEdge* edge;
    VGTFace* face;
  } cases[] = {
    {"inside the top face", {5, 10, 30}, nullptr, top},
    {"inside the left face", {0, 3, 7}, nullptr, left},
    {"on the edge along x", {2, 0, 0}, alongX, nullptr},
    {"on the top left edge", {0, 15, 30}, topLeft, nullptr},
    {"inside the solid", {5, 10, 15}, nullptr, nullptr},
    {"beside the box", {5, 10, 31}, nullptr, nullptr},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(RZQMoGeometryUtilities::FindEdge(config, box, c.point), c.edge) << c.name;
    EXPECT_EQ(RZQMoGeometryUtilities::FindFace(config, box, c.point), c.face) << c.name;
  }
  // A corner counts as on its edges (the edge classification's rule): the
  // first of them is found, and no face.
  VGTVertex* corner = RZQTestVertexAt(box, VGTMathPoint(0, 0, 0));
  VGTEdge* atCorner = RZQMoGeometryUtilities::FindEdge(config, box, VGTMathPoint(0, 0, 0));
  ASSERT_NE(atCorner, nullptr);
  VGTVertex* start = nullptr;
  VGTVertex* end = nullptr;
  atCorner->GetVertices(start, end);
  EXPECT_TRUE(start == corner || end == corner);
  EXPECT_EQ(RZQMoGeometryUtilities::FindFace(config, box, VGTMathPoint(0, 0, 0)), nullptr);
  EXPECT_EQ(RZQMoGeometryUtilities::FindEdge(config, nullptr, VGTMathPoint(2, 0, 0)), nullptr);
  EXPECT_EQ(RZQMoGeometryUtilities::FindFace(config, nullptr, VGTMathPoint(5, 10, 30)), nullptr);
}

TEST_F(RZQMoGeometryUtilitiesRelationPointsTest, GetBodyFindsTheFirstBodyHoldingTheCell)
{
  VGTBody* other = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTListPtrVGTBody bodies;
  bodies.Append(nullptr);
  bodies.Append(other);
  bodies.Append(box);
  EXPECT_EQ(RZQMoGeometryUtilities::GetBody(top, bodies), box);
  EXPECT_EQ(RZQMoGeometryUtilities::GetBody(RZQTestCellsOf(other, 1)[0], bodies), other);
  EXPECT_EQ(RZQMoGeometryUtilities::GetBody(nullptr, bodies), nullptr);
  bodies.RemoveValue(box);
  EXPECT_EQ(RZQMoGeometryUtilities::GetBody(top, bodies), nullptr);
}

TEST_F(RZQMoGeometryUtilitiesRelationPointsTest, TheEquivalentFaceOfACloneIsFoundOnlyByNearness)
{
  VGTBody* clone = RZQMoBody::Clone(box, nullptr, factory, 0);
  ASSERT_NE(clone, nullptr);
  VGTFace* cloneTop = RZQTestFaceAt(clone, 5, 10, 30);
  VGTFace* cloneLeft = RZQTestFaceAt(clone, 0, 10, 15);
  ASSERT_TRUE(cloneTop && cloneLeft);
  ASSERT_NE(cloneTop->GetSurface(), top->GetSurface());

  VGTListPtrVGTFace candidates;
  EXPECT_EQ(RZQMoGeometryUtilities::GetEquivalentFaceInBody(top, clone, candidates, false), nullptr);
  // The candidates were filled with the clone's faces, for the next call.
  EXPECT_EQ(candidates.Size(), 6);
  EXPECT_EQ(RZQMoGeometryUtilities::GetEquivalentFaceInBody(top, clone, candidates, true), cloneTop);
  EXPECT_EQ(RZQMoGeometryUtilities::GetEquivalentFaceInBody(left, clone, candidates, true), cloneLeft);
  EXPECT_EQ(RZQMoGeometryUtilities::GetEquivalentFaceInBody(top, box, candidates, false), top);
  EXPECT_EQ(RZQMoGeometryUtilities::GetEquivalentFaceInBody(nullptr, clone, candidates, true), nullptr);
  EXPECT_EQ(RZQMoGeometryUtilities::GetEquivalentFaceInBody(top, nullptr, candidates, true), nullptr);

  VGTListPtrVGTFace faces;
  faces.Append(top);
  faces.Append(nullptr);
  faces.Append(cloneLeft);
  VGTListPtrVGTFace out;
  out.Append(top);
  RZQMoGeometryUtilities::GetEquivalentFacesInBody(box, faces, out);
  ASSERT_EQ(out.Size(), 3);
  EXPECT_EQ(out[1], top);
  EXPECT_EQ(out[2], nullptr);
  EXPECT_EQ(out[3], left);
}

TEST_F(RZQMoGeometryUtilitiesRelationPointsTest, TheEquivalentFaceOnTheSameSurfaceIsTheOneOrTheNearestPiece)
{
  // A slot across the top, y from 4 to 6, z from 25 up: the top falls into
  // two pieces on its own plane, y in [0, 4] (centre y = 2) and [6, 20]
  // (centre y = 13); the left face is notched, still one face on its plane.
  VGTBody* slot = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(gp_Pnt(-1, 4, 25), 12, 2, 10).Shape());
  VGTTopData context(config);
  VGTBody* cut = RZQMoBody::Boolean(&context, box, slot, VGTDynRemoval);
  ASSERT_NE(cut, nullptr);
  VGTFace* far = RZQTestFaceAt(cut, 5, 2, 30);
  VGTFace* near = RZQTestFaceAt(cut, 5, 13, 30);
  ASSERT_TRUE(far && near);
  ASSERT_EQ(near->GetSurface(), top->GetSurface());
  VGTListPtrVGTFace candidates;
  EXPECT_EQ(RZQMoGeometryUtilities::GetEquivalentFaceInBody(top, cut, candidates, false), near);
  VGTFace* notched = RZQMoGeometryUtilities::GetEquivalentFaceInBody(left, cut, candidates, false);
  ASSERT_NE(notched, nullptr);
  EXPECT_EQ(notched->GetSurface(), left->GetSurface());
  EXPECT_FALSE(box->Contains(notched));
}

TEST_F(RZQMoGeometryUtilitiesRelationPointsTest, TheCentreOfAFaceLiesOnIt)
{
  ExpectNear(RZQMoGeometryUtilities::EstimateCenter(config, top), VGTMathPoint(5, 10, 30), "top");
  ExpectNear(RZQMoGeometryUtilities::EstimateCenter(config, alongX), VGTMathPoint(5, 0, 0), "edge");
  ExpectNear(RZQMoGeometryUtilities::EstimateCenter(config, nullptr), VGTMathPoint(), "null");

  // The box centre of a cylinder's wall lies on its axis, off the wall: the
  // centre comes from the wall's section through it, at mid height.
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTCell* wall = WallOf(cylinder);
  ASSERT_NE(wall, nullptr);
  VGTMathPoint centre;
  ExpectNothingLeft(factory, [&] { centre = RZQMoGeometryUtilities::EstimateCenter(config, wall); }, "wall");
  EXPECT_NEAR(std::hypot(centre.GetX(), centre.GetY()), 5.0, 1e-6);
  EXPECT_NEAR(centre.GetZ(), 5.0, 1e-6);
}

TEST_F(RZQMoGeometryUtilitiesRelationPointsTest, TheNearestCellIsJudgedOnItsSamples)
{
  // The edge along x from (0, 0, 0) to (10, 0, 0) has samples at x = 5 and
  // at 1.25 and 9.25 (or 8.75 and 0.75 when it runs the other way); the
  // edge x = 10, z = 0 likewise along y.
  VGTEdge* alongY = RZQTestEdgeAt(box, 10, 10, 0);
  ASSERT_NE(alongY, nullptr);
  VGTListPtrVGTCell faces = List({bottom, top});
  VGTListPtrVGTCell edges = List({alongX, nullptr, alongY});
  const struct
  {
    const char* name;
    VGTListPtrVGTCell& cells;
    VGTMathPoint point;
    VGTCell* nearest;
  } cases[] = {
    {"above the top", faces, {5, 10, 40}, top},
    {"below the bottom", faces, {5, 10, -1}, bottom},
    {"near a corner of the top", faces, {9.5, 19, 31}, top},
    {"beside the edge along x", edges, {8, -1, 0}, alongX},
    {"beside the edge along y", edges, {11, 3, 0}, alongY},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RZQMoGeometryUtilities::EstimateNearestCell(c.cells, c.point), c.nearest) << c.name;
  VGTListPtrVGTCell one = List({left});
  EXPECT_EQ(RZQMoGeometryUtilities::EstimateNearestCell(one, VGTMathPoint(1e9, 0, 0)), left);
  VGTListPtrVGTCell none;
  EXPECT_EQ(RZQMoGeometryUtilities::EstimateNearestCell(none, VGTMathPoint()), nullptr);
}

TEST_F(RZQMoGeometryUtilitiesRelationPointsTest, FacesSharingAnEdgeGetPointsMovedOffItsMiddle)
{
  // The common edge x = 0, z = 30 runs along y. The plane square to it at
  // the edge point crosses the top's far edge x = 10 (10 away: a third,
  // 10 / 3) and the left face's bottom edge z = 0 (30 away, beyond 3D = 27:
  // D = 9).
  VGTVertex* start = nullptr;
  VGTVertex* end = nullptr;
  topLeft->GetVertices(start, end);
  const double y0 = RZQTestPointOf(start).GetY();
  const double y1 = RZQTestPointOf(end).GetY();
  const struct
  {
    const char* name;
    int kind;
    double at;         // the edge point's position along the edge
    double intoTop;    // along x
    double intoLeft;   // down from z = 30
  } cases[] = {
    {"kind 0", 0, 0.5, 10.0 / 3.0, 9.0},
    {"kind 1", 1, 0.6, 10.0 / 3.0, 9.0},
    {"kind -1", -1, 0.4, 10.0 / 3.0, 9.0},
    {"kind -2 halves the step", -2, 0.5, 10.0 / 6.0, 4.5},
  };
  for (const auto& c : cases)
  {
    VGTListPtrVGTCell a = List({top});
    VGTListPtrVGTCell b = List({left});
    VGTListValVGTMathPoint points;
    points.Append(VGTMathPoint(7, 7, 7));
    VGTMathPoint position(1, 1, 1);
    VGTMathVector direction;
    ExpectNothingLeft(
      factory, [&] { RZQMoGeometryUtilities::EstimateRelationPoints(c.kind, a, b, points, position, direction); },
      c.name);
    const double y = y0 + c.at * (y1 - y0);
    ExpectNear(position, VGTMathPoint(0, y, 30), c.name);
    EXPECT_NEAR(std::fabs(direction.GetY()), 1.0, 1e-9) << c.name;
    EXPECT_NEAR(direction.GetY() * (y1 - y0), 20.0, 1e-6) << c.name;
    ASSERT_EQ(points.Size(), 2) << c.name;
    ExpectNear(points[1], VGTMathPoint(c.intoTop, y, 30), c.name);
    ExpectNear(points[2], VGTMathPoint(0, y, 30 - c.intoLeft), c.name);
  }
}

TEST_F(RZQMoGeometryUtilitiesRelationPointsTest, ParallelFacesApartPlaceThePositionHalfTheGapBeyond)
{
  VGTListPtrVGTCell a = List({top});
  VGTListPtrVGTCell b = List({bottom});
  VGTListValVGTMathPoint points;
  VGTMathPoint position;
  VGTMathVector direction;
  ExpectNothingLeft(
    factory, [&] { RZQMoGeometryUtilities::EstimateRelationPoints(0, a, b, points, position, direction); }, "apart");
  // The plane of the crossings holds the top's normal: it is vertical, and
  // it crosses both faces' boundaries in lines 30 apart; the nearest pair
  // of crossings lies one above the other, and the position half the gap
  // above the top's one.
  EXPECT_NEAR(direction.Norm(), 1.0, 1e-9);
  EXPECT_NEAR(direction.GetZ(), 0.0, 1e-9);
  EXPECT_NEAR(position.GetZ(), 45.0, 1e-6);
  const double x = position.GetX();
  const double y = position.GetY();
  EXPECT_TRUE(std::fabs(x) < 1e-6 || std::fabs(x - 10) < 1e-6 || std::fabs(y) < 1e-6 || std::fabs(y - 20) < 1e-6)
    << x << ", " << y;
  ASSERT_EQ(points.Size(), 2);
  EXPECT_EQ(RZQMoGeometryUtilities::FindFace(config, box, points[1]), top);
  EXPECT_EQ(RZQMoGeometryUtilities::FindFace(config, box, points[2]), bottom);
}

TEST_F(RZQMoGeometryUtilitiesRelationPointsTest, CoaxialCylindersGiveASectionPointAndItsFoot)
{
  // Walls of radius 5 over z in [0, 10] and of radius 8 over [5, 15]: the
  // first wall is cut at z = 7.5, the middle of the overlap.
  VGTBody* inner = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTBody* outer = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 5), gp::DZ()), 8, 10).Shape());
  VGTListPtrVGTCell a = List({WallOf(inner)});
  VGTListPtrVGTCell b = List({WallOf(outer)});
  VGTListValVGTMathPoint points;
  VGTMathPoint position;
  VGTMathVector direction;
  ExpectNothingLeft(
    factory, [&] { RZQMoGeometryUtilities::EstimateRelationPoints(-1, a, b, points, position, direction); },
    "co-axial");
  ASSERT_EQ(points.Size(), 2);
  const VGTMathPoint q = points[1];
  const VGTMathPoint foot = points[2];
  EXPECT_NEAR(std::hypot(q.GetX(), q.GetY()), 5.0, 1e-6);
  EXPECT_NEAR(q.GetZ(), 7.5, 1e-6);
  ExpectNear(foot, VGTMathPoint(q.GetX() * 1.6, q.GetY() * 1.6, 7.5), "foot");
  ExpectNear(position, VGTMathPoint(), "position");
  EXPECT_EQ(direction, VGTMathVector(0, 0, 1));
}

TEST_F(RZQMoGeometryUtilitiesRelationPointsTest, WithoutTwoFacesTheCentresOfTheFirstCellsStand)
{
  VGTListPtrVGTCell faces = List({top, left});
  VGTListPtrVGTCell edges = List({alongX});
  VGTListPtrVGTCell none;
  const struct
  {
    const char* name;
    VGTListPtrVGTCell& a;
    VGTListPtrVGTCell& b;
    std::vector<VGTMathPoint> points;
  } cases[] = {
    {"no cells", none, none, {}},
    {"no second cells", faces, none, {{5, 10, 30}}},
    {"no first cells", none, faces, {{5, 10, 30}}},
    {"an edge and faces", edges, faces, {{5, 0, 0}, {5, 10, 30}}},
  };
  for (const auto& c : cases)
  {
    VGTListValVGTMathPoint points;
    points.Append(VGTMathPoint(7, 7, 7));
    VGTMathPoint position(1, 1, 1);
    VGTMathVector direction(1, 0, 0);
    RZQMoGeometryUtilities::EstimateRelationPoints(0, c.a, c.b, points, position, direction);
    ASSERT_EQ(points.Size(), static_cast<int>(c.points.size())) << c.name;
    for (int i = 1; i <= points.Size(); ++i)
      ExpectNear(points[i], c.points[static_cast<std::size_t>(i - 1)], c.name);
    ExpectNear(position, VGTMathPoint(), c.name);
    EXPECT_EQ(direction, VGTMathVector(0, 0, 1)) << c.name;
  }
}
