// The topological intersection: two sheets meet along section edges made
// anew, joined into wires; the journal tells which faces they come from.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>

#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTTopData.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNTopIntersect.h"

namespace
{
// Runs the intersection of the two bodies: the result body, null when the
// run made none; `failed` tells whether the run raised.
VGTBody* Section(VGTGeoFactory* factory, VGTTopData* context, VGTBody* first, VGTBody* second, bool& failed)
{
  VGTYDNTopIntersect* intersect = VGTYDNCreateTopIntersect(factory, context, first, second);
  if (!intersect)
    return nullptr;
  failed = !RZQTestModelerErrorKind([&] { intersect->Run(); }).empty();
  VGTBody* result = intersect->GetResult(1);
  intersect->Release();
  return result;
}
}  // namespace

TEST(VGTYDNTopIntersectTest, ASheetAcrossABoxMeetsItAlongAClosedWireOfNewEdges)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  // The plane z = 15 over [-5, 15] x [-5, 25] holds the box's section.
  VGTBody* sheet = VGTMakeBodyFromShape(
    factory, BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 15), gp::DZ()), -5.0, 15.0, -5.0, 25.0).Face());
  VGTTopData context(nullptr);
  VGTYDNJournalList* journal = new VGTYDNJournalList(nullptr);
  context.SetJournal(journal);
  journal->Release();
  bool failed = false;
  VGTBody* section = Section(factory, &context, sheet, box, failed);
  EXPECT_FALSE(failed);
  ASSERT_NE(section, nullptr);
  ASSERT_EQ(section->GetNbDomains(), 1);
  EXPECT_TRUE(section->GetDomain(1)->IsATypeOf(VGTWireType));
  EXPECT_TRUE(section->GetDomain(1)->IsClosed());
  ASSERT_EQ(RZQTestEdgesOf(section).size(), 4u);
  EXPECT_NEAR(RZQTestLength(section), 60.0, 1e-6);
  for (VGTEdge* edge : RZQTestEdgesOf(section))
    EXPECT_FALSE(box->Contains(edge) || sheet->Contains(edge));
  // The four section edges are created (from the faces they cross).
  EXPECT_EQ((RZQTestCountItems(journal)[{21, 1}]), 4);
}

TEST(VGTYDNTopIntersectTest, BodiesApartGiveNoResultAndNoFailure)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* sheet = VGTMakeBodyFromShape(
    factory, BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 40), gp::DZ()), -5.0, 15.0, -5.0, 25.0).Face());
  const std::string census = RZQTestCensus(factory);
  bool failed = true;
  EXPECT_EQ(Section(factory, nullptr, sheet, box, failed), nullptr);
  EXPECT_FALSE(failed);
  EXPECT_EQ(RZQTestCensus(factory), census);

  RZQTestFactory other;
  VGTBody* elsewhere = VGTMakeBodyFromShape(other, RZQTestBox());
  EXPECT_EQ(Section(factory, nullptr, sheet, elsewhere, failed), nullptr);
  EXPECT_TRUE(failed);
  EXPECT_EQ(VGTYDNCreateTopIntersect(factory, nullptr, sheet, nullptr), nullptr);
  EXPECT_EQ(VGTYDNCreateTopIntersect(nullptr, nullptr, sheet, box), nullptr);
}
