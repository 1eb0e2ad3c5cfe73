// Sheets of faces, discs, intersections of bodies and the slice of a face
// by a plane, on a 10 x 20 x 30 box: the sheet holds the box's very faces,
// and nothing made on the way stays in the factory.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>

#include "RZQMoBody.h"
#include "RZQMoFace.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTMathConstants.h"
#include "VGTMathPlane.h"
#include "VGTOCCTBridge.h"
#include "VGTTopData.h"
#include "VGTVertex.h"

namespace
{
class RZQMoFaceSliceTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    box = VGTMakeBodyFromShape(factory, RZQTestBox());
    left = RZQTestFaceAt(box, 0, 10, 15);
    top = RZQTestFaceAt(box, 5, 10, 30);
    ASSERT_TRUE(left && top);
  }

  // The end points of the body's edges, each edge's pair in the order of
  // its vertices.
  static std::vector<VGTMathPoint> EndsOf(const VGTBody* body)
  {
    std::vector<VGTMathPoint> ends;
    for (VGTEdge* edge : RZQTestEdgesOf(body))
    {
      VGTVertex* start = nullptr;
      VGTVertex* end = nullptr;
      edge->GetVertices(start, end);
      ends.push_back(RZQTestPointOf(start));
      ends.push_back(RZQTestPointOf(end));
    }
    return ends;
  }

  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTBody* box = nullptr;
  VGTFace* left = nullptr; // x = 0: 20 wide along y, 30 high along z
  VGTFace* top = nullptr;  // z = 30
};

bool Near(const VGTMathPoint& a, const VGTMathPoint& b)
{
  return a.DistanceTo(b) < 1e-6;
}
}  // namespace

TEST_F(RZQMoFaceSliceTest, TheSheetOfTwoAdjacentFacesHoldsThoseVeryFaces)
{
  const std::vector<VGTCell*> boxFaces = RZQTestCellsOf(box, 2);
  VGTTopData context(config);
  VGTListPtrVGTCell cells;
  cells.Append(left);
  cells.Append(top);
  VGTBody* sheet = RZQMoFace::MakeSheetFromFaces(cells, factory, &context);
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(RZQMoBody::IsValidObject(sheet));
  EXPECT_EQ(RZQMoBody::Type(sheet), RZQMoBody::SheetBody);
  EXPECT_EQ(sheet->GetName(), VGTString("Unknown"));
  EXPECT_EQ(RZQTestCellsOf(sheet, 2), (std::vector<VGTCell*>{left, top}));
  ASSERT_EQ(sheet->GetNbDomains(), 1);
  // The faces keep the sides they have on the box: their common edge runs
  // both ways in the sheet's shell, which is one surface of 1100.
  for (VGTFace* face : {left, top})
  {
    short onBox = 0;
    box->GetFaceShell(face, &onBox);
    EXPECT_EQ(sheet->GetDomain(1)->GetOrientation(face), onBox);
  }
  EXPECT_NEAR(RZQTestProperties(sheet, 2).Mass(), 600.0 + 200.0, 1e-6);

  // The box is as it was, before and after the sheet goes.
  EXPECT_EQ(RZQTestCellsOf(box, 2), boxFaces);
  EXPECT_TRUE(RZQMoBody::IsValidObject(box));
  ASSERT_TRUE(factory->Remove(sheet, 0));
  EXPECT_EQ(RZQTestCellsOf(box, 2), boxFaces);
  EXPECT_NEAR(RZQTestVolume(box), 6000.0, 1e-6);
  EXPECT_TRUE(RZQMoBody::IsValidObject(box));
}

TEST_F(RZQMoFaceSliceTest, TheFaceListFormTakesTheOrientationsGiven)
{
  VGTTopData context(config);
  VGTListPtrVGTFace faces;
  faces.Append(left);
  faces.Append(top);
  VGTRawCollint orientations;
  orientations.Append(1);
  orientations.Append(-1);
  VGTBody* sheet = RZQMoFace::MakeSheetFromFaces(&context, factory, faces, orientations);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->GetDomain(1)->GetOrientation(left), 1);
  EXPECT_EQ(sheet->GetDomain(1)->GetOrientation(top), -1);
}

TEST_F(RZQMoFaceSliceTest, NoSheetLeavesTheFactoryAsItWas)
{
  VGTTopData context(config);
  VGTListPtrVGTFace one;
  one.Append(left);
  VGTListPtrVGTFace withNull;
  withNull.Append(left);
  withNull.Append(nullptr);
  const VGTListPtrVGTFace none;
  VGTRawCollint noOrientations;
  VGTRawCollint twoOrientations;
  twoOrientations.Append(1);
  twoOrientations.Append(1);
  const struct
  {
    const char* name;
    VGTTopData* context;
    VGTGeoFactory* factory;
    const VGTListPtrVGTFace& faces;
    VGTRawCollint& orientations;
  } cases[] = {
    {"no context", nullptr, factory, one, noOrientations},
    {"no factory", &context, nullptr, one, noOrientations},
    {"no faces", &context, factory, none, noOrientations},
    {"a null face", &context, factory, withNull, noOrientations},
    {"orientations that do not match the faces", &context, factory, one, twoOrientations},
  };
  for (const auto& c : cases)
  {
    const std::string census = RZQTestCensus(factory);
    VGTListPtrVGTFace faces = c.faces;
    EXPECT_EQ(RZQMoFace::MakeSheetFromFaces(c.context, c.factory, faces, c.orientations), nullptr) << c.name;
    EXPECT_EQ(RZQTestCensus(factory), census) << c.name;
  }
}

TEST_F(RZQMoFaceSliceTest, APlaneAcrossTheFaceGivesItsSectionEdge)
{
  const struct
  {
    const char* name;
    VGTMathPoint point;
    VGTMathVector normal;
    VGTMathPoint start, end; // either way round
  } cases[] = {
    {"across the width at mid height", {0, 10, 15}, {0, 0, 1}, {0, 0, 15}, {0, 20, 15}},
    {"along the height at mid width", {3, 10, 7}, {0, 1, 0}, {0, 10, 0}, {0, 10, 30}},
    {"slanting: y + z = 25", {0, 10, 15}, {0, 1, 1}, {0, 0, 25}, {0, 20, 5}},
  };
  for (const auto& c : cases)
  {
    VGTBody* section = RZQMoFace::Slice(config, left, c.point, c.normal);
    ASSERT_NE(section, nullptr) << c.name;
    EXPECT_TRUE(RZQTestInFactory(section, factory)) << c.name;
    EXPECT_TRUE(RZQMoBody::IsValidObject(section)) << c.name;
    EXPECT_EQ(RZQMoBody::Type(section), RZQMoBody::WireBody) << c.name;
    ASSERT_EQ(RZQTestEdgesOf(section).size(), 1u) << c.name;
    const std::vector<VGTMathPoint> ends = EndsOf(section);
    EXPECT_TRUE((Near(ends[0], c.start) && Near(ends[1], c.end)) || (Near(ends[0], c.end) && Near(ends[1], c.start)))
      << c.name;
    EXPECT_NEAR(RZQTestLength(section), c.start.DistanceTo(c.end), 1e-6) << c.name;
    // The section's edge is new: the box is as it was.
    EXPECT_FALSE(box->Contains(RZQTestEdgesOf(section)[0])) << c.name;
    ASSERT_TRUE(factory->Remove(section, 1));
  }
}

TEST_F(RZQMoFaceSliceTest, APlaneThatMissesTheFaceGivesNone)
{
  EXPECT_EQ(RZQMoFace::Slice(config, left, VGTMathPoint(0, 10, 40), VGTMathVector(0, 0, 1)), nullptr);
  // The plane of the face itself holds no section curve across it either.
  EXPECT_EQ(RZQMoFace::Slice(config, left, VGTMathPoint(5, 10, 15), VGTMathVector(1, 0, 0)), nullptr);
  EXPECT_EQ(RZQMoFace::Slice(config, nullptr, VGTMathPoint(), VGTMathVector(0, 0, 1)), nullptr);
  EXPECT_EQ(RZQMoFace::Slice(config, left, VGTMathPoint(), VGTMathVector(0, 0, 0)), nullptr);
  EXPECT_EQ(RZQMoFace::Slice(nullptr, left, VGTMathPoint(0, 10, 15), VGTMathVector(0, 0, 1)), nullptr);
}

TEST_F(RZQMoFaceSliceTest, NoSheetOrDiscOfTheSliceStays)
{
  // A first slice reads what the box's face is made of; after it only the
  // section is new, and without it the factory is as it was.
  const VGTMathPoint middle(0, 10, 15);
  const VGTMathVector up(0, 0, 1);
  ASSERT_TRUE(factory->Remove(RZQMoFace::Slice(config, left, middle, up), 1));
  for (const VGTMathPoint& point : {middle, VGTMathPoint(0, 10, 40)})
  {
    const std::string census = RZQTestCensus(factory);
    const int bodies = RZQTestCountOf(factory, VGTBodyType);
    VGTBody* section = RZQMoFace::Slice(config, left, point, up);
    EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), bodies + (section ? 1 : 0));
    if (section)
    {
      ASSERT_TRUE(factory->Remove(section, 1));
    }
    EXPECT_EQ(RZQTestCensus(factory), census);
  }
}

TEST_F(RZQMoFaceSliceTest, ADiscIsTheFlatSheetOfItsCircle)
{
  const VGTMathPlane plane(VGTMathPoint(1, 2, 3), VGTMathVector(0, 0, 1));
  const std::string census = RZQTestCensus(factory);
  EXPECT_EQ(RZQMoBody::MakeDisc(config, factory, plane, factory->GetResolution(), 0.0), nullptr);
  EXPECT_EQ(RZQMoBody::MakeDisc(nullptr, factory, plane, 5.0, 0.0), nullptr);
  EXPECT_EQ(RZQMoBody::MakeDisc(config, nullptr, plane, 5.0, 0.0), nullptr);
  EXPECT_EQ(RZQTestCensus(factory), census);

  for (double thickness : {0.0, 2.0})
  {
    VGTBody* disc = RZQMoBody::MakeDisc(config, factory, plane, 5.0, thickness);
    ASSERT_NE(disc, nullptr) << thickness;
    EXPECT_EQ(RZQMoBody::Type(disc), RZQMoBody::SheetBody) << thickness;
    EXPECT_NEAR(RZQTestProperties(disc, 2).Mass(), 25.0 * VGTPI, 1e-6) << thickness;
    const gp_Pnt centre = RZQTestProperties(disc, 2).CentreOfMass();
    EXPECT_NEAR(centre.Distance(gp_Pnt(1, 2, 3)), 0.0, 1e-9) << thickness;
    // The circle and its wire are gone: the factory holds the disc alone.
    ASSERT_TRUE(factory->Remove(disc, 1));
    EXPECT_EQ(RZQTestCensus(factory), census) << thickness;
  }
}

TEST_F(RZQMoFaceSliceTest, IntersectGivesTheCommonVolumeOrTheSection)
{
  VGTBody* shifted = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(gp_Pnt(5, 5, 5), 10, 10, 10).Shape());
  VGTBody* inner = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(gp_Pnt(1, 1, 1), 2, 2, 2).Shape());
  VGTBody* apart = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(gp_Pnt(50, 0, 0), 1, 1, 1).Shape());
  // Box [0,10]x[0,20]x[0,30] and box [5,15]^3: common [5,10]x[5,15]x[5,15].
  VGTBody* common = RZQMoBody::Intersect(config, box, shifted);
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(RZQMoBody::Type(common), RZQMoBody::SolidBody);
  EXPECT_NEAR(RZQTestVolume(common), 5.0 * 10.0 * 10.0, 1e-6);
  // A solid wholly inside is its own common volume: a copy comes back.
  VGTBody* copy = RZQMoBody::Intersect(config, box, inner);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, inner);
  EXPECT_NEAR(RZQTestVolume(copy), 8.0, 1e-6);
  EXPECT_EQ(RZQMoBody::Intersect(config, box, apart), nullptr);
  EXPECT_EQ(RZQMoBody::Intersect(nullptr, box, shifted), nullptr);
  EXPECT_EQ(RZQMoBody::Intersect(config, nullptr, shifted), nullptr);

  // A disc across the box meets its skin along the rectangle 10 x 20.
  VGTBody* disc = RZQMoBody::MakeDisc(config, factory, VGTMathPlane(VGTMathPoint(5, 10, 15), VGTMathVector(0, 0, 1)),
                                      100.0, 0.0);
  ASSERT_NE(disc, nullptr);
  VGTBody* section = RZQMoBody::Intersect(config, disc, box);
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(RZQMoBody::Type(section), RZQMoBody::WireBody);
  EXPECT_EQ(RZQTestEdgesOf(section).size(), 4u);
  EXPECT_NEAR(RZQTestLength(section), 60.0, 1e-6);
  ASSERT_EQ(section->GetNbDomains(), 1);
  EXPECT_TRUE(section->GetDomain(1)->IsClosed());
}
