// The platform's mass-properties and point-body distance operators: what
// their library callers read of them, on real shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <gp_Pln.hxx>

#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTEdge.h"
#include "VGTBody.h"
#include "VGTHQWDynMassProperties3D.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNDistancePointBody.h"

namespace
{
TopoDS_Shape Cube()
{
  return BRepPrimAPI_MakeBox(10, 10, 10).Shape();
}

// A 10 x 10 sheet at x from 50 to 60 in the plane z = 0.
TopoDS_Shape Sheet()
{
  // The numbers are the plane's u and v bounds. The sheet lies 40 clear of the cube, so it shares
  // no edge or vertex with it.
  return BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 50, 60, 0, 10).Shape();
}

TEST(VGTHQWDynMassProperties3DTest, SolidWithASheetTakesItsCentreFromTheSolid)
{
  RZQTestFactory factory;
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestCompound({Cube(), Sheet()}));
  VGTHQWDynMassProperties3D* op = VGTHQWDynCreateMassProperties3D(body);
  ASSERT_NE(op, nullptr);
  EXPECT_NEAR(op->GetVolume(), 1000.0, 1e-7);
  // Six cube faces of 100 and the sheet's 100, its area counted on one side only.
  EXPECT_NEAR(op->GetWetArea(), 700.0, 1e-7);
  // Twelve cube edges and four sheet edges, each of length 10 and counted once.
  EXPECT_NEAR(op->GetLength(), 160.0, 1e-7);
  // Weighting by area would move x to (600 x 5 + 100 x 55) / 700, about 12.1.
  EXPECT_NEAR(op->GetCenterOfGravity().DistanceTo(VGTMathPoint(5, 5, 5)), 0.0, 1e-7);
  // A cube's moment at unit density about an axis through its centre, m (a² + b²) / 12, about
  // 16667. About the origin it would be 66667.
  EXPECT_NEAR(op->GetInertiaMatrix().GetCoef(1, 1), 1000.0 * 200.0 / 12.0, 1e-6);
  op->Release();
}

// Creation succeeds for a lone vertex and the error comes only from the getters, whereas a null
// body gives no operator at all.
TEST(VGTHQWDynMassProperties3DTest, NothingToMeasureRaisesAtEveryGetter)
{
  RZQTestFactory factory;
  VGTBody* vertex = VGTMakeBodyFromShape(factory, BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Shape());
  VGTHQWDynMassProperties3D* op = VGTHQWDynCreateMassProperties3D(vertex);
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(RZQTestModelerErrorKind([&] { op->GetVolume(); }), "VGTOperatorError");
  EXPECT_EQ(RZQTestModelerErrorKind([&] { op->GetInertiaMatrix(); }), "VGTOperatorError");
  op->Release();
  EXPECT_EQ(VGTHQWDynCreateMassProperties3D(nullptr), nullptr);
}

TEST(VGTHQWDynMassProperties3DTest, CellStatisticsCountEachCellOnce)
{
  RZQTestFactory factory;
  // No count can be -1, so each value checked must have been written by the call.
  int volumes = -1, faces = -1, edges = -1, vertices = -1;
  VGTYDNGetCellStatistics(VGTMakeBodyFromShape(factory, Cube()), volumes, faces, edges, vertices);
  EXPECT_EQ(volumes, 1);
  EXPECT_EQ(faces, 6);
  EXPECT_EQ(edges, 12);
  EXPECT_EQ(vertices, 8);
  VGTYDNGetCellStatistics(nullptr, volumes, faces, edges, vertices);
  // The earlier counts add up to 27, so a null body must reset the outputs, not leave them alone.
  EXPECT_EQ(volumes + faces + edges + vertices, 0);
}

TEST(VGTHQWDynMassProperties3DTest, EdgeLengthsOfACylinder)
{
  // Radius 5, height 10: two circles of 10 pi and the seam of 10.
  RZQTestFactory factory;
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  std::vector<double> lengths;
  // Cells of dimension 1 are edges, which is what makes the cast valid.
  for (VGTCell* edge : RZQTestCellsOf(body, 1))
    lengths.push_back(VGTYDNGetEdgeLength(static_cast<VGTEdge*>(edge)));
  // Sorting frees the checks from the order of the cells: the seam comes first, then the two
  // circles of about 31.4.
  std::sort(lengths.begin(), lengths.end());
  ASSERT_EQ(lengths.size(), 3u);
  EXPECT_NEAR(lengths[0], 10.0, 1e-9);
  EXPECT_NEAR(lengths[1], 10.0 * 3.14159265358979323846, 1e-9);
  EXPECT_NEAR(lengths[2], 10.0 * 3.14159265358979323846, 1e-9);
  EXPECT_EQ(VGTYDNGetEdgeLength(nullptr), 0.0);
}

TEST(VGTYDNDistancePointBodyTest, DistanceAndClosestPointOrAnErrorWithoutPoint)
{
  RZQTestFactory factory;
  VGTBody* body = VGTMakeBodyFromShape(factory, Cube());
  VGTYDNDistancePointBody* op = VGTYDNCreateDistancePointBody(body, nullptr);
  ASSERT_NE(op, nullptr);
  // Straight above the top face at z = 10, so the distance is 13 - 10 = 3.
  op->SetPoint(VGTMathPoint(5, 5, 13));
  op->Run();
  EXPECT_NEAR(op->GetDistance(), 3.0, 1e-9);
  EXPECT_NEAR(op->GetClosestPoint().DistanceTo(VGTMathPoint(5, 5, 10)), 0.0, 1e-9);
  op->Release();

  VGTYDNDistancePointBody* bare = VGTYDNCreateDistancePointBody(body, nullptr);
  // Without SetPoint the operator can be created but not run, and it still has to be released.
  EXPECT_EQ(RZQTestModelerErrorKind([&] { bare->Run(); }), "VGTOperatorError");
  bare->Release();
  EXPECT_EQ(VGTYDNCreateDistancePointBody(nullptr, nullptr), nullptr);
}
}  // namespace
