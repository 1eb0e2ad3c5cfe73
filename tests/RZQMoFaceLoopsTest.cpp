// The loops of a face on a plate 100 x 100 x 10 drilled through at (50, 50)
// with radius 10: outer and inner loops, the outer loop walked with its
// vertices and directions, a loop's edges walked and read from its stored
// order, and the vertex nearest to a point.
//
// Worked by hand: a loop walk runs clockwise about the face's outward
// normal. Seen from above (+z) the top face's outer walk therefore runs
// (0, 0) -> (0, 100) -> (100, 100) -> (100, 0), and the bottom face's (its
// normal is -z) (0, 0) -> (100, 0) -> (100, 100) -> (0, 100). The hole's rim
// runs the other way round its face: counter-clockwise about +z on the top,
// clockwise on the bottom.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>

#include "RZQMoFace.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCrvParam.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTLoop.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"
#include "VGTShell.h"
#include "VGTVertex.h"

namespace
{
struct Plate
{
  RZQTestFactory factory;
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestPlateWithHole());
};

VGTFace* FaceAt(VGTBody* body, double x, double y, double z)
{
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
  {
    VGTMathBox box;
    static_cast<VGTFace*>(cell)->GetBoundingBox(box);
    if (box.GetCenter().DistanceTo(VGTMathPoint(x, y, z)) < 1e-6)
      return static_cast<VGTFace*>(cell);
  }
  return nullptr;
}

std::string Corner(VGTVertex* vertex)
{
  const VGTMathPoint p = RZQTestPointOf(vertex);
  return std::to_string(static_cast<int>(std::lround(p.GetX()))) + "," +
         std::to_string(static_cast<int>(std::lround(p.GetY())));
}

// The walk's start and end vertices of an edge run with the orientation.
VGTVertex* WalkStart(VGTEdge* edge, int orientation)
{
  VGTVertex *start = nullptr, *end = nullptr;
  edge->GetVertices(start, end);
  return orientation == 1 ? start : end;
}
VGTVertex* WalkEnd(VGTEdge* edge, int orientation)
{
  return WalkStart(edge, -orientation);
}

short ShellOrientation(VGTBody* body, VGTFace* face)
{
  return RZQMoFace::GetShell(face, body)->GetOrientation(face);
}

// Checks a walk of the outer loop: four edges, each run from the corner
// where the previous one stopped, the corners in the expected succession.
void ExpectWalk(const VGTListPtrVGTEdge& edges, const VGTRawCollint& orientations,
                const std::map<std::string, std::string>& next, const std::string& what)
{
  ASSERT_EQ(edges.Size(), 4) << what;
  ASSERT_EQ(orientations.Size(), 4) << what;
  for (int i = 1; i <= 4; ++i)
  {
    const int j = i % 4 + 1;
    const std::string from = Corner(WalkStart(edges[i], orientations[i]));
    EXPECT_EQ(Corner(WalkEnd(edges[i], orientations[i])), next.at(from)) << what << ", edge " << i;
    EXPECT_EQ(WalkEnd(edges[i], orientations[i]), WalkStart(edges[j], orientations[j])) << what << ", edge " << i;
  }
}

const std::map<std::string, std::string> kClockwiseFromAbove = {
  {"0,0", "0,100"}, {"0,100", "100,100"}, {"100,100", "100,0"}, {"100,0", "0,0"}};
const std::map<std::string, std::string> kCounterClockwiseFromAbove = {
  {"0,0", "100,0"}, {"100,0", "100,100"}, {"100,100", "0,100"}, {"0,100", "0,0"}};

// Whether the rim circle, run with the orientation, turns counter-clockwise
// about +z: (start - centre) x (tangent along the run) points up.
bool RimRunsCounterClockwiseFromAbove(VGTEdge* rim, int orientation)
{
  VGTCrvParam start, end;
  rim->GetLimits(start, end);
  VGTMathVector tangent;
  EXPECT_TRUE(rim->GetTangent(start, tangent));
  VGTVertex *first = nullptr, *last = nullptr;
  rim->GetVertices(first, last);
  const VGTMathVector radial = RZQTestPointOf(first) - VGTMathPoint(50, 50, RZQTestPointOf(first).GetZ());
  return (radial ^ (tangent * orientation)).GetZ() > 0;
}
}  // namespace

TEST(RZQMoFaceLoops, TopFaceHasAnOuterLoopOfFourAndTheRimInside)
{
  Plate plate;
  VGTFace* top = FaceAt(plate.body, 50, 50, 10);
  ASSERT_NE(top, nullptr);
  VGTLoop* outer = nullptr;
  VGTListPtrVGTDomain inners;
  inners.Append(nullptr);  // emptied first
  ASSERT_TRUE(RZQMoFace::GetFaceOuterAndInnerLoops(top, outer, inners));
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->GetNbEdges(), 4);
  ASSERT_EQ(inners.Size(), 1);
  auto* rim = static_cast<VGTLoop*>(inners[1]);
  ASSERT_EQ(rim->GetNbEdges(), 1);
  EXPECT_NEAR(rim->GetEdge(1)->GetLength(), 20 * M_PI, 1e-6);

  VGTListPtrVGTDomain loops;
  EXPECT_EQ(RZQMoFace::GetFaceLoops(top, loops), 0);
  ASSERT_EQ(loops.Size(), 2);
  EXPECT_EQ(loops[1], outer);
  EXPECT_EQ(loops[2], rim);
  EXPECT_EQ(RZQMoFace::GetFaceLoops(VGTFace_var(), loops), static_cast<long>(E_FAIL));
  EXPECT_EQ(loops.Size(), 2);
  EXPECT_FALSE(RZQMoFace::GetFaceOuterAndInnerLoops(nullptr, outer, inners));
}

// The outer walk with the body, per face; without the body the face counts
// as oriented with its shell, so a face reversed in its shell is walked the
// other way round.
TEST(RZQMoFaceLoops, OuterLoopWalksClockwiseAboutTheOutwardNormal)
{
  Plate plate;
  struct Case
  {
    const char* name;
    double z;
    const std::map<std::string, std::string>* withBody;
    const std::map<std::string, std::string>* reversed;
  };
  const std::vector<Case> cases = {
    {"top", 10, &kClockwiseFromAbove, &kCounterClockwiseFromAbove},
    {"bottom", 0, &kCounterClockwiseFromAbove, &kClockwiseFromAbove},
  };
  for (const Case& c : cases)
  {
    VGTFace* face = FaceAt(plate.body, 50, 50, c.z);
    ASSERT_NE(face, nullptr) << c.name;
    for (VGTBody* body : {plate.body, static_cast<VGTBody*>(nullptr)})
    {
      const std::string what = std::string(c.name) + (body ? " with the body" : " without a body");
      VGTLoop* loop = nullptr;
      VGTListPtrVGTEdge edges;
      VGTListPtrVGTVertex vertices;
      VGTRawCollint orientations;
      ASSERT_EQ(RZQMoFace::GetFaceOuterLoop(face, body, loop, edges, vertices, orientations), 0) << what;
      VGTLoop* outer = nullptr;
      VGTListPtrVGTDomain inners;
      RZQMoFace::GetFaceOuterAndInnerLoops(face, outer, inners);
      EXPECT_EQ(loop, outer) << what;
      const bool asWithBody = body || ShellOrientation(plate.body, face) == 1;
      ExpectWalk(edges, orientations, asWithBody ? *c.withBody : *c.reversed, what);
      ASSERT_EQ(vertices.Size(), 4) << what;
      for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(vertices[i], WalkStart(edges[i], orientations[i])) << what << ", the vertex where edge " << i
                                                                      << " starts";
    }
  }
}

TEST(RZQMoFaceLoops, OuterLoopRefusesAndLeavesTheListsAlone)
{
  Plate plate;
  VGTLoop* loop = nullptr;
  VGTListPtrVGTEdge edges;
  VGTListPtrVGTVertex vertices;
  VGTRawCollint orientations;
  VGTListPtrVGTEdge firstEdges;
  ASSERT_EQ(RZQMoFace::GetFaceOuterLoop(FaceAt(plate.body, 50, 50, 10), plate.body, loop, firstEdges, vertices,
                                        orientations),
            0);
  ASSERT_NE(loop, nullptr);
  vertices.RemoveAll();
  orientations.RemoveAll();
  EXPECT_EQ(RZQMoFace::GetFaceOuterLoop(nullptr, plate.body, loop, edges, vertices, orientations),
            static_cast<long>(E_FAIL));
  EXPECT_EQ(loop, nullptr);
  EXPECT_EQ(edges.Size() + vertices.Size() + orientations.Size(), 0);
}

// Both loop walks on every loop of the top and the bottom face: they list the
// same cycle as the outer walk, and the rim the other way round its face.
TEST(RZQMoFaceLoops, LoopEdgesWalkedAndReadFromTheStoredOrderAgree)
{
  Plate plate;
  struct Case
  {
    const char* name;
    double z;
    const std::map<std::string, std::string>* outer;
    bool rimCounterClockwiseFromAbove;
  };
  const std::vector<Case> cases = {
    {"top", 10, &kClockwiseFromAbove, true},
    {"bottom", 0, &kCounterClockwiseFromAbove, false},
  };
  for (const Case& c : cases)
  {
    VGTFace* face = FaceAt(plate.body, 50, 50, c.z);
    VGTLoop* outer = nullptr;
    VGTListPtrVGTDomain inners;
    RZQMoFace::GetFaceOuterAndInnerLoops(face, outer, inners);
    ASSERT_EQ(inners.Size(), 1) << c.name;
    for (const bool fromData : {false, true})
    {
      const std::string what = std::string(c.name) + (fromData ? " from the data" : " walked");
      const auto run = [&](VGTLoop* loop, VGTListPtrVGTEdge& edges, VGTRawCollint& orientations) {
        return fromData ? RZQMoFace::GetLoopEdgesFromData(plate.body, face, loop, edges, orientations)
                        : RZQMoFace::GetLoopEdges(plate.body, face, loop, edges, orientations);
      };
      VGTListPtrVGTEdge edges;
      VGTRawCollint orientations;
      ASSERT_EQ(run(outer, edges, orientations), 0) << what;
      ExpectWalk(edges, orientations, *c.outer, what);
      EXPECT_EQ(edges[1], outer->GetEdge(1)) << what << ": the walk starts at the loop's first edge";

      VGTListPtrVGTEdge rim;
      VGTRawCollint rimOrientation;
      ASSERT_EQ(run(static_cast<VGTLoop*>(inners[1]), rim, rimOrientation), 0) << what;
      ASSERT_EQ(rim.Size(), 1) << what;
      EXPECT_EQ(RimRunsCounterClockwiseFromAbove(rim[1], rimOrientation[1]), c.rimCounterClockwiseFromAbove)
        << what;
    }
  }
}

TEST(RZQMoFaceLoops, LoopWalksRefuseFacesOutsideTheBody)
{
  Plate plate;
  RZQTestFactory elsewhere;
  VGTBody* box = VGTMakeBodyFromShape(elsewhere, BRepPrimAPI_MakeBox(1, 1, 1).Shape());
  VGTFace* top = FaceAt(plate.body, 50, 50, 10);
  VGTLoop* outer = nullptr;
  VGTListPtrVGTDomain inners;
  RZQMoFace::GetFaceOuterAndInnerLoops(top, outer, inners);
  struct Case
  {
    const char* name;
    VGTBody* body;
    VGTFace* face;
    VGTLoop* loop;
  };
  const std::vector<Case> cases = {
    {"a face of another body", box, top, outer},
    {"no body", nullptr, top, outer},
    {"no face", plate.body, nullptr, outer},
    {"no loop", plate.body, top, nullptr},
  };
  for (const Case& c : cases)
  {
    VGTListPtrVGTEdge edges;
    VGTRawCollint orientations;
    EXPECT_EQ(RZQMoFace::GetLoopEdges(c.body, c.face, c.loop, edges, orientations), static_cast<long>(E_FAIL))
      << c.name;
    EXPECT_EQ(RZQMoFace::GetLoopEdgesFromData(c.body, c.face, c.loop, edges, orientations),
              static_cast<long>(E_FAIL))
      << c.name;
    EXPECT_EQ(edges.Size() + orientations.Size(), 0) << c.name;
  }
}

// The vertex nearest to a point: a corner of the box's top face; of the four
// corners equally near its centre, the last one; none on the rounded box's
// top, whose eight vertices are all tangent junctions of a line and an arc,
// unless the point lies on one.
TEST(RZQMoFaceHitVertex, NearestCornerUnlessItIsATangentJunction)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* rounded = VGTMakeBodyFromShape(factory, RZQTestRoundedBox());
  VGTListPtrVGTFace boxTop, roundedTop;
  boxTop.Append(FaceAt(box, 5, 10, 30));
  roundedTop.Append(FaceAt(rounded, 5, 10, 30));
  ASSERT_NE(roundedTop[1], nullptr);
  VGTListPtrVGTCell corners;
  boxTop[1]->GetAllCells(corners, 0);
  ASSERT_EQ(corners.Size(), 4);

  EXPECT_EQ(static_cast<VGTVertex*>(RZQMoFace::HitVertex(box, boxTop, VGTMathPoint(10.5, 21, 31))),
            RZQTestVertexAt(box, VGTMathPoint(10, 20, 30)))
    << "the nearest corner, however far";
  EXPECT_EQ(static_cast<VGTVertex*>(RZQMoFace::HitVertex(box, boxTop, VGTMathPoint(5, 10, 30))), corners[4])
    << "of equally near corners the later";
  EXPECT_EQ(static_cast<VGTVertex*>(RZQMoFace::HitVertex(rounded, roundedTop, VGTMathPoint(5, 10, 30))), nullptr);
  VGTVertex* junction = RZQTestVertexAt(rounded, VGTMathPoint(0, 2, 30));
  ASSERT_NE(junction, nullptr);
  EXPECT_EQ(static_cast<VGTVertex*>(RZQMoFace::HitVertex(rounded, roundedTop, VGTMathPoint(0, 2.001, 30))),
            junction)
    << "within twice the resolution";
  EXPECT_EQ(static_cast<VGTVertex*>(RZQMoFace::HitVertex(nullptr, roundedTop, VGTMathPoint(0, 2, 30))), nullptr);
  EXPECT_EQ(static_cast<VGTVertex*>(RZQMoFace::HitVertex(rounded, VGTListPtrVGTFace(), VGTMathPoint(0, 2, 30))),
            nullptr);
}
