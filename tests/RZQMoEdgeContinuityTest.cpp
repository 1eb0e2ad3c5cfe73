// How two edges continue each other, and the normals, bisector and angle of
// the two faces at an edge, on real wires and solids.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt.hxx>

#include "RZQMoEdge.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTListPtrVGTFace.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTSurParam.h"
#include "VGTSurface.h"

namespace
{
// A wire of the segment from (0, 0, 0) to (10, 0, 0) and a second edge
// from its end.
TopoDS_Shape SegmentThen(const TopoDS_Edge& second)
{
  BRepBuilderAPI_MakeWire wire(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge(), second);
  return wire.Wire();
}

TopoDS_Shape TwoSegmentsInLine()
{
  return SegmentThen(BRepBuilderAPI_MakeEdge(gp_Pnt(10, 0, 0), gp_Pnt(20, 0, 0)).Edge());
}

// The segment and a quarter circle of radius 5 that leaves its end
// tangentially.
TopoDS_Shape SegmentThenTangentArc()
{
  const Handle(Geom_TrimmedCurve) arc = GC_MakeArcOfCircle(gp_Pnt(10, 0, 0), gp_Vec(1, 0, 0), gp_Pnt(15, 5, 0)).Value();
  return SegmentThen(BRepBuilderAPI_MakeEdge(arc).Edge());
}

TopoDS_Shape SegmentThenCorner()
{
  return SegmentThen(BRepBuilderAPI_MakeEdge(gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0)).Edge());
}

VGTCrvParam MidParameter(VGTEdge* edge)
{
  VGTCrvParam start, end;
  edge->GetLimits(start, end);
  return VGTCrvParam(0.5 * (start.GetParam() + end.GetParam()));
}

gp_Pnt PointAt(VGTEdge* edge, const VGTCrvParam& parameter)
{
  double first = 0.0, last = 0.0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(VGTShapeOf(edge)), first, last);
  return curve->Value(parameter.GetParam());
}
}  // namespace

TEST(RZQMoEdgeContinuityTest, OrdersAtTheEndsWhereTwoEdgesMeet)
{
  const struct
  {
    const char* name;
    TopoDS_Shape (*make)();
    int order;
  } cases[] = {
    {"in line", TwoSegmentsInLine, 2},
    // A line is flat, the arc is not: tangent only.
    {"tangent arc", SegmentThenTangentArc, 1},
    {"corner", SegmentThenCorner, 0},
  };
  for (const auto& c : cases)
    for (bool byVertex : {true, false})
    {
      SCOPED_TRACE(std::string(c.name) + (byVertex ? " by vertex" : " by point"));
      RZQTestFactory factory;
      VGTBody* wire = VGTMakeBodyFromShape(factory, c.make());
      const std::vector<VGTEdge*> edges = RZQTestEdgesOf(wire);
      ASSERT_EQ(edges.size(), 2u);
      int atStart = 7, atEnd = 7;
      bool same = true;
      // The segment ends where the second edge starts.
      RZQMoEdge::GetContinuity(edges[0], edges[1], atStart, atEnd, same, byVertex);
      EXPECT_FALSE(same);
      EXPECT_EQ(atStart, -1);
      EXPECT_EQ(atEnd, c.order);
      // Seen from the second edge, the meeting is at its start.
      RZQMoEdge::GetContinuity(edges[1], edges[0], atStart, atEnd, same, byVertex);
      EXPECT_EQ(atStart, c.order);
      EXPECT_EQ(atEnd, -1);
    }
}

TEST(RZQMoEdgeContinuityTest, EdgesThatDoNotMeetOneEdgeAndNullInput)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* wire = VGTMakeBodyFromShape(factory, TwoSegmentsInLine());
  VGTEdge* boxEdge = RZQTestEdgesOf(box)[0];
  VGTEdge* wireEdge = RZQTestEdgesOf(wire)[0];
  int atStart = 7, atEnd = 7;
  bool same = true;
  RZQMoEdge::GetContinuity(boxEdge, boxEdge, atStart, atEnd, same, true);
  EXPECT_TRUE(same);
  EXPECT_EQ(atStart, -1);
  EXPECT_EQ(atEnd, -1);

  // Edges of two bodies have no vertex in common.
  atStart = atEnd = 7;
  RZQMoEdge::GetContinuity(wireEdge, boxEdge, atStart, atEnd, same, true);
  EXPECT_FALSE(same);
  EXPECT_EQ(atStart, -1);
  EXPECT_EQ(atEnd, -1);

  same = false;
  atStart = atEnd = 7;
  RZQMoEdge::GetContinuity(nullptr, boxEdge, atStart, atEnd, same, false);
  EXPECT_EQ(atStart, -1);
  EXPECT_EQ(atEnd, -1);
  EXPECT_FALSE(same);
  atStart = atEnd = 7;
  RZQMoEdge::GetContinuity(boxEdge, nullptr, atStart, atEnd, same, false);
  EXPECT_EQ(atStart, -1);
  EXPECT_EQ(atEnd, -1);
}

TEST(RZQMoEdgeContinuityTest, OutwardNormalsOfABoxEdgePointAwayFromTheBox)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  const gp_Pnt centre(5, 10, 15);
  for (VGTEdge* edge : RZQTestEdgesOf(box))
  {
    const VGTCrvParam mid = MidParameter(edge);
    const gp_Pnt p = PointAt(edge, mid);
    VGTListPtrVGTFace faces;
    box->GetEdgeFaces(edge, faces);
    ASSERT_EQ(faces.Size(), 2);
    for (VGTFace* given : {static_cast<VGTFace*>(nullptr), faces[1], faces[2]})
    {
      VGTMathVector normals[2];
      ASSERT_TRUE(RZQMoEdge::GetFaceOutwardNormals(edge, mid, box, normals, given, false));
      VGTFace* order[2] = {given == faces[2] ? faces[2] : faces[1], given == faces[2] ? faces[1] : faces[2]};
      for (int k = 0; k < 2; ++k)
      {
        VGTMathVector n = normals[k];
        ASSERT_TRUE(n.Normalize());
        // Away from the box's centre, and across the face's plane: the
        // face's points all lie at the same height along n.
        EXPECT_GT((p.X() - centre.X()) * n.GetX() + (p.Y() - centre.Y()) * n.GetY() +
                      (p.Z() - centre.Z()) * n.GetZ(),
                  0.0);
        EXPECT_NEAR(std::abs(n.GetX()) + std::abs(n.GetY()) + std::abs(n.GetZ()), 1.0, 1e-12);
        // The normal is the one of the face it is given for: moving along
        // it from the edge leaves that face's plane.
        const VGTMathVector surfaceNormal = [&] {
          VGTSurParam param;
          order[k]->GetSurface()->GetParam(VGTMathPoint(p.X(), p.Y(), p.Z()), param);
          VGTMathVector s = order[k]->GetSurface()->EvalNormal(param);
          s.Normalize();
          return s;
        }();
        EXPECT_NEAR(std::abs(surfaceNormal * n), 1.0, 1e-12);
      }
      double angle = 0.0;
      VGTMathVector bisector;
      VGTMathVector both[2];
      ASSERT_TRUE(RZQMoEdge::GetOutwardBisectingNormal(edge, mid, box, bisector, both, angle, given));
      EXPECT_NEAR(angle, VGTPIBY2, 1e-12);
      EXPECT_NEAR(bisector.Norm(), 1.0, 1e-12);
      VGTMathVector sum = both[0] + both[1];
      sum.Normalize();
      EXPECT_NEAR((sum - bisector).Norm(), 0.0, 1e-12);
    }
  }
}

TEST(RZQMoEdgeContinuityTest, AnglesAcrossSharpAndSmoothEdges)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  for (VGTEdge* edge : RZQTestEdgesOf(box))
  {
    double angle = 0.0;
    ASSERT_TRUE(RZQMoEdge::GetAngle(edge, MidParameter(edge), box, angle));
    EXPECT_NEAR(angle, VGTPIBY2, 1e-12);
  }

  // Across the tangent lines where a round meets a side: pi; across the
  // arcs at the top and bottom, pi/2.
  VGTBody* rounded = VGTMakeBodyFromShape(factory, RZQTestRoundedBox());
  RZQTestConfiguration config;
  int smooth = 0;
  for (VGTEdge* edge : RZQTestEdgesOf(rounded))
  {
    double angle = 0.0;
    ASSERT_TRUE(RZQMoEdge::GetAngle(edge, MidParameter(edge), rounded, angle));
    const bool isSmooth = RZQMoEdge::GetConvexity(edge, rounded, config) == 0;
    smooth += isSmooth ? 1 : 0;
    EXPECT_NEAR(angle, isSmooth ? VGTPI : VGTPIBY2, 1e-7);
  }
  EXPECT_EQ(smooth, 8);
}

TEST(RZQMoEdgeContinuityTest, NoNormalsWithoutTwoFaces)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTBody* wire = VGTMakeBodyFromShape(factory, TwoSegmentsInLine());
  VGTEdge* boxEdge = RZQTestEdgesOf(box)[0];
  const struct
  {
    const char* name;
    VGTEdge* edge;
    VGTBody* body;
  } cases[] = {
    {"no edge", nullptr, box},
    {"no body", boxEdge, nullptr},
    {"another body", boxEdge, cylinder},
    {"an edge without faces", RZQTestEdgesOf(wire)[0], wire},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTMathVector normals[2] = {VGTMathVector(7, 7, 7), VGTMathVector(7, 7, 7)};
    double angle = 7.0;
    EXPECT_FALSE(RZQMoEdge::GetFaceOutwardNormals(c.edge, VGTCrvParam(0.0), c.body, normals, nullptr, false));
    EXPECT_FALSE(RZQMoEdge::GetAngle(c.edge, VGTCrvParam(0.0), c.body, angle));
    EXPECT_EQ(normals[0], VGTMathVector(7, 7, 7));
    EXPECT_EQ(angle, 7.0);
  }
}
