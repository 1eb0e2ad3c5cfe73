// The shell of a face, its orientation flags and every form of its outward
// normal on real solids, checked against OCCT's solid classifier: a point
// just outside the face along the normal lies outside the solid, a point
// just inside lies inside. Also the frame of a face along an edge.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gp_Ax2.hxx>

#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQTestDebugOutput.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTListPtrVGTCell.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"
#include "VGTShell.h"
#include "VGTSurface.h"

namespace
{
// The plate [-10, 10] x [-10, 10] x [0, 5] with a through hole of radius 2
// about the z axis.
TopoDS_Shape PlateWithAxisHole()
{
  const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(-10, -10, 0), gp_Pnt(10, 10, 5)).Shape();
  // The drill runs from z = -1 to z = 6, one unit past the plate on both sides, so its caps are
  // not coplanar with the plate's faces and the wall spans the full height from 0 to 5.
  const TopoDS_Shape drill = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, -1), gp::DZ()), 2.0, 7.0).Shape();
  return BRepAlgoAPI_Cut(plate, drill).Shape();
}

TopAbs_State StateOf(const TopoDS_Shape& solid, const VGTMathPoint& p)
{
  // The tolerance of 1e-6 decides when a point counts as lying on a face. Such a point gets
  // TopAbs_ON, which is neither OUT nor IN, so the callers must step clearly farther than this.
  BRepClass3d_SolidClassifier classifier(solid, gp_Pnt(p.GetX(), p.GetY(), p.GetZ()), 1e-6);
  return classifier.State();
}

// Whether `normal` points out of the solid at `at`: a step along it leaves
// the solid, a step against it enters.
::testing::AssertionResult PointsOut(const TopoDS_Shape& solid, const VGTMathPoint& at, const VGTMathVector& normal)
{
  // The length is a divisor below, so a vector shorter than 1e-9 fails here with its own message.
  if (normal.Norm() < 1e-9)
    return ::testing::AssertionFailure() << "zero normal";
  // The step is 0.1 long whatever the length of the normal: (0, 0, 5) and (0, 0, 1) both give (0,
  // 0, 0.1). That is far above the classifier's tolerance, but `at` must lie on the face and the
  // solid must be thicker than 0.1 below it.
  const VGTMathVector step = normal * (0.1 / normal.Norm());
  if (StateOf(solid, at + step) != TopAbs_OUT)
    return ::testing::AssertionFailure() << "a step along the normal stays in the solid";
  if (StateOf(solid, at - step) != TopAbs_IN)
    return ::testing::AssertionFailure() << "a step against the normal leaves the solid";
  return ::testing::AssertionSuccess();
}

// The centre of the bounding box lies on the face for the flat rectangles of a box. It does not
// for a curved face: the hole wall of the plate would give (0, 0, 2.5), on the axis and 2 away
// from the wall.
VGTMathPoint CentreOf(VGTFace* face)
{
  VGTMathBox box;
  face->GetBoundingBox(box);
  return box.GetCenter();
}

VGTSurParam ParamAt(VGTFace* face, const VGTMathPoint& p)
{
  VGTSurParam param;
  face->GetSurface()->GetParam(p, param);
  return param;
}

// One solid in two forms: `shape` goes to the classifier, `body` to the calls under test. Members
// are initialised in the order they are declared, so `factory` must stay above `body`, which is
// built with it.
struct Solid
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  TopoDS_Shape shape;
  VGTBody* body;
  explicit Solid(const TopoDS_Shape& s) : shape(s), body(VGTMakeBodyFromShape(factory, s)) {}
};
}  // namespace

TEST(RZQMoFaceShell, BothFormsFindTheBoxShellAndTheOrientationFlags)
{
  Solid box(RZQTestBox());
  int oriented = 0;
  for (VGTCell* cell : RZQTestCellsOf(box.body, 2))
  {
    auto* face = static_cast<VGTFace*>(cell);
    // Both flags start true, so a false after the call was written by the call.
    bool withShell = true, reversed = true;
    VGTShell* shell = RZQMoFace::GetShell(box.body, face, &withShell, &reversed);
    // The shell is dereferenced below, so a null must end the test here.
    ASSERT_NE(shell, nullptr);
    // The short form takes the face first and the body second, the reverse of the long form.
    EXPECT_EQ(RZQMoFace::GetShell(face, box.body), shell);
    EXPECT_FALSE(reversed) << "every domain of the modeler reports +1";
    EXPECT_EQ(withShell, shell->GetOrientation(face) == 1);
    VGTShell* handed = nullptr;
    // The shell argument is null here, and the shell used comes back through the last argument.
    EXPECT_EQ(RZQMoFace::IsOrientedWithShell(box.body, face, nullptr, &handed), withShell);
    EXPECT_EQ(handed, shell);
    EXPECT_FALSE(RZQMoFace::IsOrientedWithSurface(face));
    oriented += withShell ? 1 : 0;
  }
  // Three faces report true and the other three false, so both values of the flag are met in this
  // loop.
  EXPECT_EQ(oriented, 3);
}

TEST(RZQMoFaceShell, FaceOfAnotherBodyOrNullGivesNull)
{
  Solid box(RZQTestBox());
  VGTBody* other = VGTMakeBodyFromShape(box.factory, BRepPrimAPI_MakeBox(1, 1, 1).Shape());
  // The unit box comes from the same factory as the first box, so this face differs in the body it
  // belongs to and not in where it was made.
  auto* foreign = static_cast<VGTFace*>(RZQTestCellsOf(other, 2).front());
  // Starting from true shows that a failed lookup clears both flags and does not just leave them.
  bool withShell = true, reversed = true;
  EXPECT_EQ(RZQMoFace::GetShell(box.body, foreign, &withShell, &reversed), nullptr);
  EXPECT_FALSE(withShell);
  EXPECT_FALSE(reversed);
  EXPECT_EQ(RZQMoFace::GetShell(foreign, box.body), nullptr);
  EXPECT_EQ(RZQMoFace::GetShell(nullptr, foreign, &withShell, nullptr), nullptr);
  EXPECT_EQ(RZQMoFace::GetShell(foreign, nullptr), nullptr);
  EXPECT_FALSE(RZQMoFace::IsOrientedWithSurface(nullptr));
}

// Every form of the outward normal at the centre of each face.
TEST(RZQMoFaceOutwardNormal, EveryFormPointsOutOfTheBoxOnAllSixFaces)
{
  Solid box(RZQTestBox());
  for (VGTCell* cell : RZQTestCellsOf(box.body, 2))
  {
    auto* face = static_cast<VGTFace*>(cell);
    const VGTMathPoint centre = CentreOf(face);
    const VGTSurParam param = ParamAt(face, centre);
    // The parameters are copied into plain variables because the direction form takes them by
    // address.
    double u = param.GetParamU(), v = param.GetParamV();
    const std::vector<std::pair<std::string, std::function<VGTMathVector()>>> forms = {
      {"parameter", [&] { return RZQMoFace::FaceOutwardNormal(box.body, face, param); }},
      {"point", [&] {
         // The point is moved off the face on purpose. On the top face (5, 10, 30) becomes (5.5,
         // 10.5, 30.5), which the call has to project back. The face is flat, so the normal there
         // still holds at the centre.
         VGTMathPoint p = centre + VGTMathVector(0.5, 0.5, 0.5);
         return RZQMoFace::FaceOutwardNormal(box.body, face, &p);
       }},
      {"configuration", [&] {
         // The call gets a copy because it takes a pointer to a point it may change, and `centre`
         // is still needed for the check.
         VGTMathPoint p = centre;
         return RZQMoFace::FaceOutwardNormal(box.config, box.body, face, &p, true);
       }},
      {"direction at (u, v)", [&] { return VGTMathVector(RZQMoFace::GetNormalOutward(box.body, face, &u, &v)); }},
      {"direction inside", [&] { return VGTMathVector(RZQMoFace::GetNormalOutward(box.body, face)); }},
      {"vector in the shell", [&] { return RZQMoFace::GetNormalOutward(face, param, box.body); }},
    };
    for (const auto& form : forms)
      EXPECT_TRUE(PointsOut(box.shape, centre, form.second())) << form.first << " at " << centre.GetX() << ", "
                                                               << centre.GetY() << ", " << centre.GetZ();
  }
}

TEST(RZQMoFaceOutwardNormal, HoleWallNormalPointsToTheAxis)
{
  Solid plate(PlateWithAxisHole());
  VGTFace* wall = nullptr;
  for (VGTCell* cell : RZQTestCellsOf(plate.body, 2))
    if (!static_cast<VGTFace*>(cell)->GetSurface()->IsATypeOf(0x06090004))
      wall = static_cast<VGTFace*>(cell);
  ASSERT_NE(wall, nullptr);
  // A point on the wall at half height. The material lies at a radius above 2, so outward from the
  // solid means towards the axis, which is (-1, 0, 0) here.
  VGTMathPoint p(2.0, 0.0, 2.5);
  const VGTMathVector n = RZQMoFace::FaceOutwardNormal(plate.body, wall, &p);
  // X is divided by the length, so the check holds for a normal of any length.
  EXPECT_NEAR(n.GetX() / n.Norm(), -1.0, 1e-9);
  EXPECT_NEAR(n.GetY(), 0.0, 1e-9);
  EXPECT_NEAR(n.GetZ(), 0.0, 1e-9);
  // With null for u and v the call gets no parameter. The normal of a cylinder turns from point to
  // point, so p is read after the call, to test the direction at the point that goes with it.
  const VGTMathDirection d = RZQMoFace::GetNormalOutward(plate.body, wall, nullptr, nullptr, &p);
  EXPECT_TRUE(PointsOut(plate.shape, p, d)) << "the direction at the wall's own parameter";
}

TEST(RZQMoFaceOutwardNormal, PointFormOverwritesThePointWithItsProjection)
{
  Solid box(RZQTestBox());
  for (VGTCell* cell : RZQTestCellsOf(box.body, 2))
  {
    auto* face = static_cast<VGTFace*>(cell);
    // Picks the top face: its centre is at z = 30, that of the bottom at 0 and those of the sides
    // at 15.
    if (std::abs(CentreOf(face).GetZ() - 30.0) > 1e-9)
      continue;
    // The point starts 7 above the top face, so only z may change, from 37 to 30.
    VGTMathPoint p(3.0, 4.0, 37.0);
    RZQMoFace::FaceOutwardNormal(box.body, face, &p);
    EXPECT_NEAR(p.DistanceTo(VGTMathPoint(3.0, 4.0, 30.0)), 0.0, 1e-9);
  }
}

TEST(RZQMoFaceOutwardNormal, BadInputGivesEachFormsDefault)
{
  Solid box(RZQTestBox());
  VGTBody* other = VGTMakeBodyFromShape(box.factory, BRepPrimAPI_MakeBox(1, 1, 1).Shape());
  auto* foreign = static_cast<VGTFace*>(RZQTestCellsOf(other, 2).front());
  const VGTSurParam param(0.5, 0.5);
  VGTMathPoint p(0.5, 0.5, 0.5);
  // The fallback depends on the form: (0, 0, 1) from FaceOutwardNormal, (1, 0, 0) from the
  // direction form and the zero vector from the form that takes the body last. The tolerance of
  // 0.0 asks for exact values.
  EXPECT_TRUE(RZQMoFace::FaceOutwardNormal(box.body, foreign, param).IsEqual(VGTMathVector(0, 0, 1), 0.0));
  EXPECT_TRUE(RZQMoFace::FaceOutwardNormal(nullptr, foreign, &p).IsEqual(VGTMathVector(0, 0, 1), 0.0));
  EXPECT_TRUE(RZQMoFace::FaceOutwardNormal(nullptr, box.body, foreign, &p, true).IsEqual(VGTMathVector(0, 0, 1), 0.0));
  EXPECT_TRUE(VGTMathVector(RZQMoFace::GetNormalOutward(box.body, nullptr)).IsEqual(VGTMathVector(1, 0, 0), 0.0));
  {
    RZQTestDebugOutput output;
    EXPECT_TRUE(RZQMoFace::GetNormalOutward(foreign, param, box.body).IsEqual(VGTMathVector(0, 0, 0), 0.0));
    EXPECT_NE(output.Text().find("Input face does not belong to body."), std::string::npos) << output.Text();
  }
  {
    // A fresh recorder in its own scope, so the report of the block above cannot show up in this
    // text.
    RZQTestDebugOutput output;
    EXPECT_TRUE(RZQMoFace::GetNormalOutward(foreign, param, nullptr).IsEqual(VGTMathVector(0, 0, 0), 0.0));
    EXPECT_EQ(output.Text(), "") << "no body: no report";
  }
}

// The frame along each of the box's 12 edges for each of its two faces.
TEST(RZQMoEdgeFaceFrame, NormalIsTheFacesAndSidePointsIntoTheFace)
{
  Solid box(RZQTestBox());
  int frames = 0;
  for (VGTCell* cell : RZQTestCellsOf(box.body, 1))
  {
    auto* edge = static_cast<VGTEdge*>(cell);
    VGTListPtrVGTFace faces;
    box.body->GetEdgeFaces(edge, faces);
    // In a closed box an edge borders exactly two faces, which gives the 24 frames counted at the
    // end.
    ASSERT_EQ(faces.Size(), 2);
    for (VGTFace* face : faces)
    {
      VGTMathPoint point;
      VGTMathVector normal, tangent, side;
      ASSERT_EQ(RZQMoEdge::EvalFaceAtEdgeMidPoint(box.config, edge, face, box.body, point, normal, tangent, side,
                                                  nullptr, true),
                0);
      const VGTMathPoint centre = CentreOf(face);
      // The normal is tested at the centre and not at the edge. From (5, 0, 30) on the top face a
      // step against the normal ends at (5, 0, 29.9), which lies on the side y = 0 and not inside
      // the solid.
      EXPECT_TRUE(PointsOut(box.shape, centre, normal));
      EXPECT_NEAR(tangent.Norm(), 1.0, 1e-12);
      EXPECT_NEAR(tangent * normal, 0.0, 1e-9);
      // For the top face and its edge y = 0 the vector from the edge to the centre is (0, 10, 0),
      // so a side vector that points into the face has a positive product with it.
      EXPECT_GT(side * (centre - point), 0.0) << "the side vector points into the face";
      // The tangent is turned by the reference, the side kept.
      VGTMathPoint p2;
      VGTMathVector t2, s2;
      // The body comes before the face here, the reverse of EvalFaceAtEdgeMidPoint.
      ASSERT_TRUE(RZQMoEdge::GetNormalVector(box.config, edge, box.body, face, -normal, p2, t2, s2, nullptr, true));
      EXPECT_TRUE(s2.IsEqual(side, 1e-12));
      // With the side along (0, 1, 0) and the normal along (0, 0, 1) the cross product is (0, -1,
      // 0) ^ (0, 0, -1) = (1, 0, 0), so t2 may not point towards -x.
      EXPECT_GE(((-s2) ^ (-normal)) * t2, 0.0);
      ++frames;
    }
  }
  EXPECT_EQ(frames, 24);
}

TEST(RZQMoEdgeFaceFrame, NearPointMovesTheFrameAndBadInputFails)
{
  Solid box(RZQTestBox());
  VGTEdge* edge = static_cast<VGTEdge*>(RZQTestCellsOf(box.body, 1).front());
  VGTListPtrVGTFace faces;
  box.body->GetEdgeFaces(edge, faces);
  VGTMathPoint start, end;
  VGTCrvParam s, e;
  edge->GetLimits(s, e);
  start = edge->GetCurve()->EvalPoint(s);
  end = edge->GetCurve()->EvalPoint(e);
  // A quarter of the way along and not half: on an edge of length 30 this is 7.5 from the start,
  // so a frame left at the mid point would be 7.5 off.
  VGTMathPoint near = start + (end - start) * 0.25;
  VGTMathPoint point;
  VGTMathVector normal, tangent, side;
  // These lists count from 1, so faces[1] is the first face of the edge.
  EXPECT_EQ(RZQMoEdge::EvalFaceAtEdgeMidPoint(box.config, edge, faces[1], box.body, point, normal, tangent, side,
                                              &near, true),
            0);
  EXPECT_NEAR(point.DistanceTo(near), 0.0, 1e-9);

  VGTBody* other = VGTMakeBodyFromShape(box.factory, BRepPrimAPI_MakeBox(1, 1, 1).Shape());
  auto* foreign = static_cast<VGTFace*>(RZQTestCellsOf(other, 2).front());
  const VGTMathPoint untouched(7, 7, 7);
  // The marker value shows after the two failing calls that neither wrote the point.
  point = untouched;
  EXPECT_LT(RZQMoEdge::EvalFaceAtEdgeMidPoint(box.config, edge, foreign, box.body, point, normal, tangent, side,
                                              nullptr, true),
            0);
  EXPECT_LT(RZQMoEdge::EvalFaceAtEdgeMidPoint(nullptr, edge, faces[1], box.body, point, normal, tangent, side,
                                              nullptr, true),
            0);
  EXPECT_TRUE(point.IsEqual(untouched, 0.0));
  // Without a body this form reports failure by false, where EvalFaceAtEdgeMidPoint returns a
  // negative number.
  EXPECT_FALSE(RZQMoEdge::GetNormalVector(box.config, edge, nullptr, faces[1], normal, point, tangent, side, nullptr,
                                          true));
}
