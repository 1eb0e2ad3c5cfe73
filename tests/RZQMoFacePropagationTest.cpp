// Face propagation and nearest edges on real solids: the smooth groups of
// faces, the non-planar smooth walk, the breadth-first walk under filters,
// and the nearest boundary edges of two face sets.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <BRepAdaptor_Surface.hxx>
#include <TopoDS.hxx>

#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "RZQUtTolerance.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"
#include "VGTTopData.h"

#include <BRepPrimAPI_MakeBox.hxx>

namespace
{
std::vector<VGTFace*> FacesOf(VGTBody* body)
{
  std::vector<VGTFace*> faces;
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
    faces.push_back(static_cast<VGTFace*>(cell));
  return faces;
}

VGTMathBox BoxOf(VGTCell* cell)
{
  VGTMathBox box;
  static_cast<VGTFace*>(cell)->GetBoundingBox(box);
  return box;
}

// The face of the body whose bounding box is centred at the point (within
// 0.01), or null.
VGTFace* FaceCentredAt(VGTBody* body, const VGTMathPoint& centre)
{
  for (VGTFace* face : FacesOf(body))
    if (BoxOf(face).GetCenter().SquareDistanceTo(centre) < 1e-4)
      return face;
  return nullptr;
}

// Whether OCCT sees the face's surface as a plane.
bool IsPlane(VGTFace* face)
{
  return BRepAdaptor_Surface(TopoDS::Face(VGTShapeOf(face))).GetType() == GeomAbs_Plane;
}

// The faces of the body that pass the test.
std::set<VGTFace*> FacesWhere(VGTBody* body, const std::function<bool(VGTFace*)>& test)
{
  std::set<VGTFace*> faces;
  for (VGTFace* face : FacesOf(body))
    if (test(face))
      faces.insert(face);
  return faces;
}

template <class List>
std::set<typename List::value_type> SetOf(const List& list)
{
  return {list.begin(), list.end()};
}

template <class List>
List ListOf(std::initializer_list<typename List::value_type> items)
{
  List list;
  for (auto item : items)
    list.Append(item);
  return list;
}

// The side faces of RZQTestRoundedBox (flat sides and rounds): those that
// run the whole height of 30.
bool IsLateral(VGTFace* face)
{
  const VGTMathBox box = BoxOf(face);
  return box.GetHigh().GetZ() - box.GetLow().GetZ() > 29.9;
}
bool Any(VGTFace*)
{
  return true;
}
bool NotPlane(VGTFace* face)
{
  return !IsPlane(face);
}

// Faces of RZQTestRoundedBox by the centres of their boxes: the flat sides
// on x = 0 and y = 0, the rounds at the vertical edges (0, 0), (0, 20) and
// (10, 20), the top.
const VGTMathPoint SideX0(0.0, 10.0, 15.0);
const VGTMathPoint SideY0(5.0, 0.0, 15.0);
const VGTMathPoint SideY20(5.0, 20.0, 15.0);
const VGTMathPoint Round00(1.0, 1.0, 15.0);
const VGTMathPoint Round020(1.0, 19.0, 15.0);
const VGTMathPoint Round1020(9.0, 19.0, 15.0);
const VGTMathPoint Top(5.0, 10.0, 30.0);

// A walk's answer: the seed first, no face twice, the expected faces.
template <class List, class Cell>
void ExpectWalk(const List& found, Cell* seed, const std::set<Cell*>& expected)
{
  ASSERT_GT(found.Size(), 0);
  EXPECT_EQ(found[1], seed);
  EXPECT_EQ(SetOf(found).size(), static_cast<std::size_t>(found.Size())) << "a face came twice";
  EXPECT_EQ(SetOf(found), expected);
}

// A walk from a face of a real solid: the faces of the solid that pass
// `expected`, or the seed alone when it is null.
struct SolidCase
{
  const char* name;
  TopoDS_Shape (*make)();
  VGTMathPoint seed;
  bool (*expected)(VGTFace*);
};

using FaceWalk = void (*)(VGTSoftwareConfiguration*, VGTBody*, VGTFace*, VGTListPtrVGTFace&);

class RZQMoFacePropagationTest : public ::testing::Test
{
protected:
  RZQTestConfiguration config;
  RZQTestFactory factory;
  VGTBody* Make(const TopoDS_Shape& shape) { return VGTMakeBodyFromShape(factory, shape); }

  template <std::size_t N>
  void RunWalk(const SolidCase (&cases)[N], FaceWalk walk)
  {
    for (const auto& c : cases)
    {
      SCOPED_TRACE(c.name);
      VGTBody* body = Make(c.make());
      VGTFace* seed = FaceCentredAt(body, c.seed);
      ASSERT_NE(seed, nullptr);
      VGTListPtrVGTFace faces;
      walk(config, body, seed, faces);
      ExpectWalk(faces, seed, c.expected ? FacesWhere(body, c.expected) : std::set<VGTFace*>{seed});
    }
  }
};
}  // namespace

TEST_F(RZQMoFacePropagationTest, SmoothGroupOfOneFace)
{
  const SolidCase cases[] = {
    // Every edge of a box is sharp.
    {"box side", RZQTestBox, VGTMathPoint(0.0, 10.0, 15.0), nullptr},
    // Four flat sides and four rounds, all tangent to each other.
    {"rounded box side", RZQTestRoundedBox, SideX0, IsLateral},
    {"rounded box round", RZQTestRoundedBox, Round00, IsLateral},
    // The top meets the sides and rounds at sharp edges.
    {"rounded box top", RZQTestRoundedBox, Top, nullptr},
    // Every edge is tangent: the whole body.
    {"fully rounded box top", RZQTestFullyRoundedBox, Top, Any},
  };
  RunWalk(cases, RZQMoFace::Propagate);
}

TEST_F(RZQMoFacePropagationTest, FacesAlreadyListedAreNeitherAddedNorCrossed)
{
  VGTBody* body = Make(RZQTestRoundedBox());
  VGTFace* blocking1 = FaceCentredAt(body, Round00);
  VGTFace* blocking2 = FaceCentredAt(body, Round1020);
  VGTFace* seed = FaceCentredAt(body, SideX0);
  VGTListPtrVGTFace faces = ListOf<VGTListPtrVGTFace>({blocking1, blocking2});
  RZQMoFace::Propagate(config, body, seed, faces);
  // From x = 0 the walk can only go round the corner at (0, 20) as far as
  // the side y = 20: both rounds beyond are listed already.
  ASSERT_EQ(faces.Size(), 5);
  EXPECT_EQ(faces[1], blocking1);
  EXPECT_EQ(faces[2], blocking2);
  EXPECT_EQ(faces[3], seed);
  EXPECT_EQ(SetOf(faces), (std::set<VGTFace*>{blocking1, blocking2, seed, FaceCentredAt(body, Round020),
                                               FaceCentredAt(body, SideY20)}));
}

TEST_F(RZQMoFacePropagationTest, SmoothGroupsOfAList)
{
  VGTBody* body = Make(RZQTestRoundedBox());
  VGTFace* side = FaceCentredAt(body, SideX0);
  VGTFace* top = FaceCentredAt(body, Top);
  VGTFace* other = FaceCentredAt(body, SideY0);
  VGTListPtrVGTFace faces = ListOf<VGTListPtrVGTFace>({side, nullptr, top, other, top});
  RZQMoFace::Propagate(config, body, faces);
  // The lateral group once, seeded by the first side, then the top alone.
  ASSERT_EQ(faces.Size(), 9);
  EXPECT_EQ(faces[1], side);
  EXPECT_EQ(faces[9], top);
  VGTListPtrVGTFace lateral = faces;
  lateral.RemovePosition(9);
  EXPECT_EQ(SetOf(lateral), FacesWhere(body, IsLateral));

  // Without a body or a configuration nothing can grow: the list stays.
  VGTListPtrVGTFace given = ListOf<VGTListPtrVGTFace>({side, nullptr, side});
  const VGTListPtrVGTFace copy = given;
  RZQMoFace::Propagate(config, nullptr, given);
  EXPECT_EQ(given, copy);
  RZQMoFace::Propagate(nullptr, body, given);
  EXPECT_EQ(given, copy);
}

TEST_F(RZQMoFacePropagationTest, SingleFaceFormsWithoutInputAddNothing)
{
  VGTBody* body = Make(RZQTestRoundedBox());
  VGTFace* side = FaceCentredAt(body, SideX0);
  const std::function<void(VGTListPtrVGTFace&)> calls[] = {
    [&](VGTListPtrVGTFace& f) { RZQMoFace::Propagate(nullptr, body, side, f); },
    [&](VGTListPtrVGTFace& f) { RZQMoFace::Propagate(config, nullptr, side, f); },
    [&](VGTListPtrVGTFace& f) { RZQMoFace::Propagate(config, body, nullptr, f); },
    [&](VGTListPtrVGTFace& f) { RZQMoFace::PropagateNonPlanarG2(nullptr, body, side, f); },
    [&](VGTListPtrVGTFace& f) { RZQMoFace::PropagateNonPlanarG2(config, nullptr, side, f); },
    [&](VGTListPtrVGTFace& f) { RZQMoFace::PropagateNonPlanarG2(config, body, nullptr, f); },
  };
  for (const auto& call : calls)
  {
    VGTListPtrVGTFace faces;
    faces.Append(side);
    call(faces);
    EXPECT_EQ(faces.Size(), 1);
  }
}

TEST_F(RZQMoFacePropagationTest, NonPlanarSmoothWalk)
{
  const SolidCase cases[] = {
    // Its neighbours across tangent edges are the planar sides.
    {"rounded box round", RZQTestRoundedBox, Round00, nullptr},
    // A planar seed goes into its two rounds, and no further: the rounds'
    // other neighbours are planes.
    {"rounded box side", RZQTestRoundedBox, SideX0,
     [](VGTFace* face) {
       const VGTMathBox box = BoxOf(face);
       return box.GetLow().GetX() < 1.0 && (!IsPlane(face) || box.GetHigh().GetX() < 0.01);
     }},
    // From one round through the corner blends to every round: the 12
    // rounds and 8 blends, no plane.
    {"fully rounded box round", RZQTestFullyRoundedBox, Round00, NotPlane},
    // The seed is the only plane taken.
    {"fully rounded box top", RZQTestFullyRoundedBox, Top,
     [](VGTFace* face) { return !IsPlane(face) || BoxOf(face).GetLow().GetZ() > 29.9; }},
    {"box side", RZQTestBox, VGTMathPoint(0.0, 10.0, 15.0), nullptr},
  };
  RunWalk(cases, RZQMoFace::PropagateNonPlanarG2);
  // The fully rounded box has the 26 faces the walk above relies on.
  VGTBody* rounded = Make(RZQTestFullyRoundedBox());
  EXPECT_EQ(FacesOf(rounded).size(), 26u);
  EXPECT_EQ(FacesWhere(rounded, NotPlane).size(), 20u);
}

TEST_F(RZQMoFacePropagationTest, BreadthFirstWalkUnderFilters)
{
  VGTBody* body = Make(RZQTestRoundedBox());
  const auto at = [&](const VGTMathPoint& centre) { return static_cast<VGTCell*>(FaceCentredAt(body, centre)); };
  VGTCell* seed = at(SideX0);
  // The two edges where the side x = 0 meets its rounds.
  VGTListPtrVGTEdge tangentEdges;
  for (VGTEdge* edge : RZQTestEdgesOf(body))
  {
    VGTListPtrVGTFace around;
    body->GetEdgeFaces(edge, around);
    if (around.Locate(static_cast<VGTFace*>(seed)) && RZQMoEdge::GetConvexity(edge, body, config) == 0)
      tangentEdges.Append(edge);
  }
  ASSERT_EQ(tangentEdges.Size(), 2);

  const auto list = ListOf<VGTListPtrVGTCell>;
  VGTListPtrVGTCell excluded = list({at(Round00), at(Round1020)});
  VGTListPtrVGTCell allowed = list({at(Round00), at(SideY0)});
  const struct
  {
    const char* name;
    VGTListPtrVGTCell* allowed;
    VGTListPtrVGTCell* excluded;
    VGTListPtrVGTEdge* stops;
    bool continuity;
    std::set<VGTCell*> expected;
  } cases[] = {
    {"tangent faces", nullptr, nullptr, nullptr, true, {}},
    {"all faces", nullptr, nullptr, nullptr, false, {}},
    // Not into an excluded face, nor beyond it through that face.
    {"excluded rounds", nullptr, &excluded, nullptr, true, {seed, at(Round020), at(SideY20)}},
    // The seed need not be allowed itself.
    {"allowed faces", &allowed, nullptr, nullptr, false, {seed, at(Round00), at(SideY0)}},
    {"stop edges", nullptr, nullptr, &tangentEdges, true, {seed}},
  };
  std::set<VGTCell*> lateral, all;
  for (VGTFace* face : FacesOf(body))
  {
    all.insert(face);
    if (IsLateral(face))
      lateral.insert(face);
  }
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTTopData context(config);
    VGTListPtrVGTCell cells = list({at(Top)});  // emptied first
    RZQMoFace::GetContinuousFacesInBody(static_cast<VGTFace*>(seed), &context, body, cells, c.allowed, c.excluded,
                                        c.stops, c.continuity);
    ExpectWalk(cells, seed, !c.expected.empty() ? c.expected : (c.continuity ? lateral : all));
  }

  // Without a face or a body the list is left alone.
  VGTListPtrVGTCell cells = list({at(Top)});
  RZQMoFace::GetContinuousFacesInBody(nullptr, nullptr, body, cells, nullptr, nullptr, nullptr, false);
  RZQMoFace::GetContinuousFacesInBody(static_cast<VGTFace*>(seed), nullptr, nullptr, cells, nullptr, nullptr,
                                      nullptr, false);
  EXPECT_EQ(cells, list({at(Top)}));
}

TEST_F(RZQMoFacePropagationTest, BreadthFirstOrderOnABox)
{
  VGTBody* body = Make(RZQTestBox());
  VGTFace* bottom = FaceCentredAt(body, VGTMathPoint(5.0, 10.0, 0.0));
  VGTFace* top = FaceCentredAt(body, VGTMathPoint(5.0, 10.0, 30.0));
  VGTListPtrVGTCell cells;
  RZQMoFace::GetContinuousFacesInBody(bottom, nullptr, body, cells, nullptr, nullptr, nullptr, false);
  // The bottom, its four neighbours, and the top, reached only through
  // them, last.
  ASSERT_EQ(cells.Size(), 6);
  EXPECT_EQ(cells[1], bottom);
  EXPECT_EQ(cells[6], top);
  RZQMoFace::GetContinuousFacesInBody(bottom, nullptr, body, cells, nullptr, nullptr, nullptr, true);
  EXPECT_EQ(cells.Size(), 1);
}

namespace
{
// The boundary edge of the list whose mid point is the point, or null.
VGTEdge* EdgeWithMiddle(VGTBody* body, const VGTMathPoint& middle)
{
  for (VGTEdge* edge : RZQTestEdgesOf(body))
  {
    VGTMathPoint at;
    if (RZQMoEdge::GetPoint(edge, 0.5, at) && at.SquareDistanceTo(middle) < 1e-12)
      return edge;
  }
  return nullptr;
}

// What the face-set estimate hands back, edges starting null.
struct Nearest
{
  VGTEdge* edgeA = nullptr;
  VGTEdge* edgeB = nullptr;
  VGTMathPoint points[2];
  VGTCrvParam params[2];
  double distance = 0.0;
};

Nearest EstimateNearest(const VGTListPtrVGTFace& a, const VGTListPtrVGTFace& b)
{
  Nearest found;
  found.distance = RZQMoFace::EstimateNearestEdges(a, b, found.edgeA, found.edgeB, found.points, found.params);
  return found;
}

// A box of 10 x 10 x 10 with its low corner at the point.
TopoDS_Shape CubeAt(double x, double y, double z)
{
  return BRepPrimAPI_MakeBox(gp_Pnt(x, y, z), 10.0, 10.0, 10.0).Shape();
}
}  // namespace

TEST_F(RZQMoFacePropagationTest, NearestEdgesOfTwoFaceSets)
{
  // Two cubes 5 apart along x, the second shifted by (4, 2) in y and z:
  // [0, 10]^3 and [15, 25] x [4, 14] x [2, 12]. Its face x = 15 is sampled
  // at 0.01, 2.505, 5, 7.495 and 9.99 along each edge; the first set's
  // edges are represented by their mid points.
  VGTBody* first = Make(CubeAt(0.0, 0.0, 0.0));
  VGTBody* second = Make(CubeAt(15.0, 4.0, 2.0));
  VGTFace* x10 = FaceCentredAt(first, VGTMathPoint(10.0, 5.0, 5.0));
  VGTFace* z10 = FaceCentredAt(first, VGTMathPoint(5.0, 5.0, 10.0));
  VGTFace* x15 = FaceCentredAt(second, VGTMathPoint(15.0, 9.0, 7.0));
  ASSERT_TRUE(x10 && z10 && x15);
  const struct
  {
    const char* name;
    VGTListPtrVGTFace a;
    VGTMathPoint middleA;  // the mid point of the nearest edge of the first set
    VGTMathPoint sample;   // the winning sample on the second set's edge
    VGTMathPoint middleB;  // the mid point of that edge
  } cases[] = {
    // The top edge of x = 10, mid point (10, 5, 10), against the edge
    // y = 4 of x = 15 at z = 9.495: 25 + 1 + 0.505^2 = 26.255025; the next
    // pair is farther by more than 3.
    {"one face", ListOf<VGTListPtrVGTFace>({x10}), {10.0, 5.0, 10.0}, {15.0, 4.0, 9.495}, {15.0, 4.0, 7.0}},
    // With the top face in the set that edge is inner and drops out: the
    // bottom edge of x = 10, (10, 5, 0), against z = 2 at y = 4.01:
    // 25 + 0.99^2 + 4 = 29.9801, before the corner sample (15, 4, 2.01)
    // at 30.0401.
    {"two faces", ListOf<VGTListPtrVGTFace>({x10, z10}), {10.0, 5.0, 0.0}, {15.0, 4.01, 2.0}, {15.0, 9.0, 2.0}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const Nearest found = EstimateNearest(c.a, ListOf<VGTListPtrVGTFace>({x15}));
    VGTEdge* edgeA = found.edgeA;
    VGTEdge* edgeB = found.edgeB;
    const VGTMathPoint* points = found.points;
    const VGTCrvParam* params = found.params;
    const double distance = found.distance;
    EXPECT_NEAR(distance, c.sample.DistanceTo(c.middleA), 1e-9);
    EXPECT_EQ(edgeA, EdgeWithMiddle(first, c.middleA));
    EXPECT_EQ(edgeB, EdgeWithMiddle(second, c.middleB));
    ASSERT_NE(edgeA, nullptr);
    ASSERT_NE(edgeB, nullptr);
    EXPECT_LT(points[0].SquareDistanceTo(c.middleA), 1e-18);
    EXPECT_LT(points[1].SquareDistanceTo(c.sample), 1e-18);
    EXPECT_DOUBLE_EQ(params[0].GetParam(), RZQMoEdge::GetParameter(edgeA, 0.5).GetParam());
    EXPECT_LT(edgeB->GetCurve()->EvalPoint(params[1]).SquareDistanceTo(c.sample), 1e-18);

    // The one-face form gives the same for one face each.
    if (c.a.Size() == 1)
    {
      VGTEdge* faceEdgeA = nullptr;
      VGTEdge* faceEdgeB = nullptr;
      EXPECT_DOUBLE_EQ(RZQMoFace::EstimateNearestEdges(x10, x15, faceEdgeA, faceEdgeB, nullptr, nullptr), distance);
      EXPECT_EQ(faceEdgeA, edgeA);
      EXPECT_EQ(faceEdgeB, edgeB);
    }
  }
}

TEST_F(RZQMoFacePropagationTest, NearestEdgesThatTouchOrCannotBeMeasured)
{
  VGTBody* cube = Make(CubeAt(0.0, 0.0, 0.0));
  VGTFace* x10 = FaceCentredAt(cube, VGTMathPoint(10.0, 5.0, 5.0));
  VGTFace* z10 = FaceCentredAt(cube, VGTMathPoint(5.0, 5.0, 10.0));
  VGTEdge* shared = EdgeWithMiddle(cube, VGTMathPoint(10.0, 5.0, 10.0));
  ASSERT_TRUE(x10 && z10 && shared);

  // Face sets that share a boundary edge: that edge twice, its mid point.
  const VGTListPtrVGTFace a = ListOf<VGTListPtrVGTFace>({x10}), none;
  const Nearest touching = EstimateNearest(a, ListOf<VGTListPtrVGTFace>({z10}));
  EXPECT_EQ(touching.distance, 0.0);
  EXPECT_EQ(touching.edgeA, shared);
  EXPECT_EQ(touching.edgeB, shared);
  for (const VGTMathPoint& point : touching.points)
    EXPECT_LT(point.SquareDistanceTo(VGTMathPoint(10.0, 5.0, 10.0)), 1e-18);
  for (const VGTCrvParam& param : touching.params)
    EXPECT_DOUBLE_EQ(param.GetParam(), RZQMoEdge::GetParameter(shared, 0.5).GetParam());

  VGTEdge* edgeA = nullptr;
  VGTEdge* edgeB = nullptr;
  VGTMathPoint points[2];
  VGTCrvParam params[2];

  // Two faces with a common edge: that edge, 0, the points untouched.
  const VGTMathPoint untouched(-1.0, -2.0, -3.0);
  points[0] = points[1] = untouched;
  EXPECT_EQ(RZQMoFace::EstimateNearestEdges(x10, z10, edgeA, edgeB, points, params), 0.0);
  EXPECT_EQ(edgeA, shared);
  EXPECT_EQ(edgeB, shared);
  EXPECT_EQ(points[0].SquareDistanceTo(untouched), 0.0);

  // Nothing to sample: Infinity, the caller's edges kept by the set form,
  // cleared by the face form.
  const double infinity = RZQUtTolerance().Infinity();
  edgeA = edgeB = shared;
  EXPECT_EQ(RZQMoFace::EstimateNearestEdges(a, none, edgeA, edgeB, points, params), infinity);
  EXPECT_EQ(edgeA, shared);
  EXPECT_EQ(edgeB, shared);
  EXPECT_EQ(RZQMoFace::EstimateNearestEdges(nullptr, z10, edgeA, edgeB, nullptr, nullptr), infinity);
  EXPECT_EQ(edgeA, nullptr);
  EXPECT_EQ(edgeB, nullptr);
  EXPECT_EQ(RZQMoFace::EstimateNearestEdges(x10, nullptr, edgeA, edgeB, nullptr, nullptr), infinity);
}

TEST_F(RZQMoFacePropagationTest, TenThousandFacesInConstantStackDepth)
{
  // 10 000 bands, each tangent to the next, in one chain: a walk that
  // recursed once per face would go 10 000 frames deep. The bands are the
  // faces of the outer side that are not planar.
  constexpr int count = 10000;
  VGTBody* body = Make(RZQTestTubeOfBands(count));
  const std::set<VGTFace*> sides =
    FacesWhere(body, [](VGTFace* face) { return BoxOf(face).GetHigh().GetX() > 9.9 && !IsPlane(face); });
  ASSERT_EQ(sides.size(), static_cast<std::size_t>(count));
  VGTFace* seed = *sides.begin();

  VGTListPtrVGTFace smooth, nonPlanar;
  RZQMoFace::Propagate(config, body, seed, smooth);
  EXPECT_EQ(SetOf(smooth), sides);
  RZQMoFace::PropagateNonPlanarG2(config, body, seed, nonPlanar);
  EXPECT_EQ(SetOf(nonPlanar), sides);
  EXPECT_EQ(nonPlanar.Size(), count);
  VGTTopData context(config);
  VGTListPtrVGTCell cells;
  RZQMoFace::GetContinuousFacesInBody(seed, &context, body, cells, nullptr, nullptr, nullptr, true);
  EXPECT_EQ(cells.Size(), count);
}
