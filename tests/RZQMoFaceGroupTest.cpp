// Face groups on real solids: growth across smooth edges, the area, the
// boundary, the box and the domain of a group, caches refreshed when faces
// are added, the fillet-likeness of two groups and their deletion.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>

#include "RZQMoFaceGroup.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTLine.h"
#include "VGTMathBox.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTRawCollPV.h"

namespace
{
struct Solid
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTBody* body;
  explicit Solid(const TopoDS_Shape& shape) : body(VGTMakeBodyFromShape(factory, shape)) {}

  VGTFace* FaceAt(const VGTMathPoint& centre) const { return RZQTestFaceAt(body, centre); }
};

// OCCT's area of the face.
double AreaOf(VGTFace* face)
{
  GProp_GProps properties;
  BRepGProp::SurfaceProperties(VGTShapeOf(face), properties);
  return properties.Mass();
}

int CountLines(const VGTListPtrVGTEdge& edges)
{
  int lines = 0;
  for (VGTEdge* edge : edges)
    lines += edge->GetCurve()->GetBaseCurve()->IsATypeOf(VGTLineType) ? 1 : 0;
  return lines;
}

::testing::AssertionResult SameBox(const VGTMathBox& a, const VGTMathBox& b)
{
  if (a.GetLow().DistanceTo(b.GetLow()) < 1e-6 && a.GetHigh().DistanceTo(b.GetHigh()) < 1e-6)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "boxes differ";
}
}  // namespace

// The rounded box's sides and rounds meet along tangent lines; its top and
// bottom meet them along sharp edges. Grown from one flat side, the group
// takes the four sides and the four rounds and stops at the caps.
TEST(RZQMoFaceGroup, GrowsAcrossTheRoundsOfTheRoundedBox)
{
  Solid rounded(RZQTestRoundedBox());
  VGTFace* side = rounded.FaceAt({0, 10, 15});
  ASSERT_NE(side, nullptr);
  RZQMoFaceGroup group(rounded.config, side, rounded.body, true);
  ASSERT_EQ(group.GetFaces().Size(), 8);
  EXPECT_EQ(group.GetSeed(), side);
  EXPECT_EQ(group.GetBody(), rounded.body);
  EXPECT_FALSE(group.GetFaces().Locate(rounded.FaceAt({5, 10, 30})));
  EXPECT_FALSE(group.GetFaces().Locate(rounded.FaceAt({5, 10, 0})));

  // Two loops of four lines and four quarter arcs.
  const VGTListPtrVGTEdge& boundary = group.GetBoundary();
  EXPECT_EQ(boundary.Size(), 16);
  EXPECT_EQ(CountLines(boundary), 8);

  VGTMathBox whole;
  rounded.body->GetBoundingBox(whole);
  EXPECT_TRUE(SameBox(group.GetBoundingBox(), whole));
  EXPECT_TRUE(SameBox(group.GetBoundingBox(), VGTMathBox({0, 0, 0}, {10, 20, 30})));

  // Sides of 16 x 30 and 6 x 30, rounds of a quarter turn of radius 2 by 30.
  double sum = 0.0;
  for (VGTFace* face : group.GetFaces())
    sum += AreaOf(face);
  EXPECT_NEAR(sum, 2 * 480.0 + 2 * 180.0 + 4 * 30.0 * VGTPI, 1e-6);
  EXPECT_NEAR(group.GetArea(), sum, 1e-9);

  EXPECT_EQ(group.GetDomain(), rounded.body->GetDomain(1));
}

TEST(RZQMoFaceGroup, WithoutGrowthOrSmoothNeighboursTheSeedStandsAlone)
{
  Solid rounded(RZQTestRoundedBox());
  Solid box(RZQTestBox());
  const RZQMoFaceGroup seedOnly(rounded.config, rounded.FaceAt({0, 10, 15}), rounded.body, false);
  RZQMoFaceGroup boxFace(box.config, box.FaceAt({5, 10, 30}), box.body, true);
  EXPECT_EQ(const_cast<RZQMoFaceGroup&>(seedOnly).GetFaces().Size(), 1);
  EXPECT_EQ(boxFace.GetFaces().Size(), 1);
  EXPECT_EQ(boxFace.GetBoundary().Size(), 4);
  EXPECT_DOUBLE_EQ(boxFace.GetArea(), 200.0);
}

TEST(RZQMoFaceGroup, AnEmptyGroupHasNoSeedAreaOrDomain)
{
  Solid box(RZQTestBox());
  RZQMoFaceGroup group(box.config, VGTListPtrVGTFace(), box.body);
  EXPECT_EQ(group.GetSeed(), nullptr);
  EXPECT_EQ(group.GetArea(), 0.0);
  EXPECT_EQ(group.GetDomain(), nullptr);
  EXPECT_EQ(group.GetBoundary().Size(), 0);
  EXPECT_TRUE(group.GetBoundingBox().IsEmpty());
}

// What was computed for the group before is computed again after faces are
// added: the top of the rounded box closes the group's upper loop.
TEST(RZQMoFaceGroup, AddingFacesRefreshesAreaBoundaryAndBox)
{
  Solid rounded(RZQTestRoundedBox());
  VGTFace* top = rounded.FaceAt({5, 10, 30});
  RZQMoFaceGroup group(rounded.config, rounded.FaceAt({0, 10, 15}), rounded.body, true);
  const double sides = group.GetArea();
  ASSERT_EQ(group.GetBoundary().Size(), 16);

  VGTListPtrVGTFace more;
  more.Append(top);
  more.Append(group.GetSeed());
  group.AddFaces(more);
  EXPECT_EQ(group.GetFaces().Size(), 9) << "duplicates are removed";
  // The top: 10 x 20 less four corners of 2 x 2 less a quarter disc each.
  EXPECT_NEAR(AreaOf(top), 200.0 - 4.0 * (4.0 - VGTPI), 1e-6);
  EXPECT_NEAR(group.GetArea(), sides + AreaOf(top), 1e-9);
  EXPECT_EQ(group.GetBoundary().Size(), 8);
  EXPECT_TRUE(SameBox(group.GetBoundingBox(), VGTMathBox({0, 0, 0}, {10, 20, 30})));

  // A group made from one face and grown by AddFaces: its box is the new one.
  RZQMoFaceGroup single(rounded.config, top, rounded.body, false);
  EXPECT_NEAR(single.GetBoundingBox().GetLow().GetZ(), 30.0, 1e-9);
  VGTListPtrVGTFace bottom;
  bottom.Append(rounded.FaceAt({5, 10, 0}));
  single.AddFaces(bottom);
  EXPECT_NEAR(single.GetBoundingBox().GetLow().GetZ(), 0.0, 1e-9);
}

TEST(RZQMoFaceGroup, CopiesKeepWhatWasComputed)
{
  Solid box(RZQTestBox());
  RZQMoFaceGroup group(box.config, box.FaceAt({5, 10, 30}), box.body, false);
  EXPECT_DOUBLE_EQ(group.GetArea(), 200.0);
  RZQMoFaceGroup copy(group);
  EXPECT_EQ(copy.GetSeed(), group.GetSeed());
  EXPECT_DOUBLE_EQ(copy.GetArea(), 200.0);
  RZQMoFaceGroup assigned(box.config, VGTListPtrVGTFace(), nullptr);
  assigned = copy;
  EXPECT_EQ(assigned.GetBody(), box.body);
  EXPECT_EQ(assigned.GetBoundary().Size(), 4);
}

// The two flat sides of the rounded box at x = 0 and y = 0 lie across the
// round between them: the side at x = 0 spans [0, 0] x [2, 18] x [0, 30], the
// side at y = 0 has its corners at (2, 0, 0) and (8, 0, 30), at squared
// distances 2^2 + 2^2 = 8 and 8^2 + 2^2 = 68 from that box.
TEST(RZQMoFaceGroup, FilletLikelinessOfTwoGroups)
{
  Solid rounded(RZQTestRoundedBox());
  Solid box(RZQTestBox());
  auto single = [](Solid& solid, const VGTMathPoint& centre) {
    return RZQMoFaceGroup(solid.config, solid.FaceAt(centre), solid.body, false);
  };
  RZQMoFaceGroup sideX = single(rounded, {0, 10, 15});
  RZQMoFaceGroup sideY = single(rounded, {5, 0, 15});
  RZQMoFaceGroup top = single(box, {5, 10, 30});
  RZQMoFaceGroup bottom = single(box, {5, 10, 0});
  RZQMoFaceGroup front = single(box, {5, 0, 15});
  struct Case
  {
    const char* name;
    RZQMoFaceGroup* group;
    RZQMoFaceGroup* other;
    double threshold;
    bool likely;
  };
  const Case cases[] = {
    {"no other group", &top, nullptr, 0.0, true},
    {"parallel planes", &top, &bottom, 1e6, false},
    {"a shared boundary edge", &top, &front, 1e6, false},
    {"low corner within", &sideX, &sideY, 8.1, true},
    {"both corners beyond", &sideX, &sideY, 7.9, false},
    {"high corner within", &sideX, &sideY, 70.0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.group->IsFaceFilletLikely(c.other, c.threshold), c.likely) << c.name;
}

TEST(RZQMoFaceGroup, DeleteFaceGroupsEmptiesTheCollection)
{
  Solid box(RZQTestBox());
  VGTRawCollPV groups;
  groups.Append(new RZQMoFaceGroup(box.config, box.FaceAt({5, 10, 30}), box.body, true));
  groups.Append(nullptr);
  groups.Append(new RZQMoFaceGroup(box.config, VGTListPtrVGTFace(), box.body));
  RZQMoFaceGroup::DeleteFaceGroups(groups);
  EXPECT_EQ(groups.Size(), 0);
  VGTListPtrVGTEdge edges;
  VGTListPtrVGTFace faces;
  RZQMoFaceGroup::ProcessFaceGroups(box.config, box.body, edges, faces, true, groups);
  EXPECT_EQ(groups.Size(), 0);
}
