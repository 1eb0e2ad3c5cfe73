// Bodies built from the domains and cells of other bodies: a one-face sheet
// and a lump body sharing a box's cells, wires, shells filled after they
// were added, names, the refusals of the building calls, and removal that
// keeps what a live body still shares.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include "RZQMoBody.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTHQWTopTools.h"
#include "VGTLoop.h"
#include "VGTOCCTBridge.h"
#include "VGTShell.h"
#include "VGTSurParam.h"
#include "VGTSurface.h"
#include "VGTWire.h"

namespace
{

double VolumeOf(VGTBody* body)
{
  GProp_GProps props;
  BRepGProp::VolumeProperties(VGTShapeOf(body), props);
  return props.Mass();
}

double AreaOf(VGTBody* body)
{
  GProp_GProps props;
  BRepGProp::SurfaceProperties(VGTShapeOf(body), props);
  return props.Mass();
}


int SubShapes(VGTBody* body, TopAbs_ShapeEnum kind)
{
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(VGTShapeOf(body), kind, map);
  return map.Extent();
}

// A one-face sheet of the face, built as the sheet functions build it.
VGTBody* SheetOf(VGTGeoFactory* factory, VGTFace* face)
{
  VGTBody* sheet = factory->CreateBody(1, "Unknown");
  VGTShell* shell = sheet->CreateShell(3);
  shell->AddCell(face, 1);
  sheet->AddDomain(shell, 3);
  sheet->Complete();
  return sheet;
}

// The box of 10 x 20 x 30 and its first face, the one at x = 0 (20 x 30).
struct BoxAndFace
{
  explicit BoxAndFace(VGTGeoFactory* factory)
    : box(VGTMakeBodyFromShape(factory, RZQTestBox())), face(static_cast<VGTFace*>(RZQTestCellsOf(box, 2)[0]))
  {
  }
  VGTBody* box;
  VGTFace* face;
};
}  // namespace

TEST(VGTBodyBuildingTest, OneFaceSheetHoldsTheVeryFaceAndGoesWithoutHarmingTheBox)
{
  RZQTestFactory factory;
  BoxAndFace b(factory);
  VGTBody* sheet = SheetOf(factory, b.face);
  ASSERT_TRUE(sheet);

  EXPECT_TRUE(RZQMoBody::IsValidObject(sheet));
  EXPECT_EQ(RZQMoBody::Type(sheet), RZQMoBody::SheetBody);
  EXPECT_EQ(sheet->GetName(), VGTString("Unknown"));
  ASSERT_EQ(sheet->GetNbDomains(), 1);
  short orientation = 0;
  EXPECT_EQ(sheet->GetDomain(1)->GetCell(1, &orientation), b.face);
  EXPECT_EQ(orientation, 1);
  EXPECT_EQ(RZQTestCellsOf(sheet, 2), std::vector<VGTCell*>{b.face});
  // The face's four edges are the box's own edge cells.
  const std::vector<VGTCell*> edges = RZQTestCellsOf(sheet, 1);
  ASSERT_EQ(edges.size(), 4u);
  for (VGTCell* edge : edges)
    EXPECT_TRUE(b.box->Contains(edge));
  EXPECT_NEAR(AreaOf(sheet), 20.0 * 30.0, 1e-9);
  EXPECT_EQ(sheet->GetFaceShell(b.face), sheet->GetDomain(1));

  VGTSurface* surface = b.face->GetSurface();
  const VGTBody_var held(sheet);
  VGTDomain* shell = sheet->GetDomain(1);
  ASSERT_TRUE(factory->Remove(sheet, 0));
  EXPECT_FALSE(RZQMoBody::IsValidObject(held));
  // The shell, which only the sheet held, goes with it; the face stays.
  EXPECT_TRUE(shell->IsNull());
  EXPECT_FALSE(b.face->IsNull());

  EXPECT_TRUE(RZQMoBody::IsValidObject(b.box));
  EXPECT_EQ(RZQTestCellsOf(b.box, 2).size(), 6u);
  EXPECT_TRUE(BRepCheck_Analyzer(VGTShapeOf(b.box)).IsValid());
  EXPECT_NEAR(VolumeOf(b.box), 6000.0, 1e-9);
  ASSERT_EQ(b.face->GetSurface(), surface);
  const VGTMathPoint point = surface->EvalPoint(VGTSurParam(0.0, 0.0));
  EXPECT_NEAR(point.GetX(), 0.0, 1e-12);
}

TEST(VGTBodyBuildingTest, LumpBodyHasTheBoxsVolumeAndSharesItsCells)
{
  RZQTestFactory factory;
  BoxAndFace b(factory);
  VGTBody* lump = VGTHQWTopTools::CreateBodyWithTheSameTypeOf(b.box, nullptr, 1);
  ASSERT_TRUE(lump);
  EXPECT_FALSE(RZQMoBody::IsValidObject(lump));
  lump->AddDomain(b.box->GetDomain(1), 3);
  lump->AddDomain(b.box->GetDomain(1), 3);
  lump->Complete(true, "Lump");

  EXPECT_TRUE(RZQMoBody::IsValidObject(lump));
  EXPECT_EQ(RZQMoBody::Type(lump), RZQMoBody::SolidBody);
  EXPECT_EQ(lump->GetName(), VGTString("Lump"));
  ASSERT_EQ(lump->GetNbDomains(), 1);
  EXPECT_EQ(lump->GetDomain(1), b.box->GetDomain(1));
  EXPECT_NEAR(VolumeOf(lump), 6000.0, 1e-9);
  for (int dimension = 0; dimension <= 3; ++dimension)
    EXPECT_EQ(RZQTestCellsOf(lump, dimension), RZQTestCellsOf(b.box, dimension)) << dimension;
  // Reading the built body's shape gives the body back.
  EXPECT_EQ(VGTMakeBodyFromShape(factory, VGTShapeOf(lump)), lump);

  lump->SetName("Renamed");
  EXPECT_EQ(lump->GetName(), VGTString("Renamed"));
  lump->Complete();
  EXPECT_EQ(lump->GetName(), VGTString("Renamed"));
}

TEST(VGTBodyBuildingTest, SameKindBodyGoesIntoTheGivenFactory)
{
  RZQTestFactory factory;
  RZQTestFactory other;
  BoxAndFace b(factory);
  VGTBody* made = VGTHQWTopTools::CreateBodyWithTheSameTypeOf(b.box, other, 1);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetContainer(1, 8), static_cast<VGTIYDNContainer*>(other));
  EXPECT_EQ(made->GetNbDomains(), 0);
  EXPECT_EQ(VGTHQWTopTools::CreateBodyWithTheSameTypeOf(nullptr, factory, 1), nullptr);

  // A handle keeps the closed factory.
  VGTGeoFactory* raw = VGTCreateYDNContainer();
  const VGTGeoFactory_var closed(raw);
  VGTCloseYDNContainer(raw);
  EXPECT_EQ(VGTHQWTopTools::CreateBodyWithTheSameTypeOf(b.box, closed, 1), nullptr);
}

TEST(VGTBodyBuildingTest, WireOfAFacesLoopEdges)
{
  RZQTestFactory factory;
  BoxAndFace b(factory);
  VGTDomain* loop = b.face->GetDomain(1);
  VGTBody* body = factory->CreateBody(1, "Unknown");
  VGTWire* wire = body->CreateWire();
  for (int i = 1; i <= loop->GetNbCells(); ++i)
  {
    short orientation = 0;
    VGTCell* edge = loop->GetCell(i, &orientation);
    wire->AddCell(edge, orientation, i);
  }
  body->AddDomain(wire);
  body->Complete();
  unsigned char closed = 0;
  EXPECT_EQ(RZQMoBody::Type(body), RZQMoBody::WireBody);
  EXPECT_EQ(RZQMoBody::IsWire(body, &closed), 1);
  EXPECT_EQ(closed, 1);
  ASSERT_EQ(wire->GetNbCells(), loop->GetNbCells());
  for (int i = 1; i <= loop->GetNbCells(); ++i)
    EXPECT_EQ(wire->GetCell(i), loop->GetCell(i));
  // A position inside the wire inserts there.
  VGTBody* second = factory->CreateBody(1, "Unknown");
  VGTWire* two = second->CreateWire();
  two->AddCell(loop->GetCell(1));
  two->AddCell(loop->GetCell(2), 1, 1);
  EXPECT_EQ(two->GetCell(1), loop->GetCell(2));
  EXPECT_EQ(two->GetCell(2), loop->GetCell(1));
}

// A shell added first and filled afterwards (as a shell is copied into a
// body): the body follows; two shells filled from one domain share its
// faces.
TEST(VGTBodyBuildingTest, ShellFilledAfterItWasAddedAndTwoShellsSharingFaces)
{
  RZQTestFactory factory;
  BoxAndFace b(factory);
  VGTBody* sheet = SheetOf(factory, b.face);
  ASSERT_EQ(RZQTestCellsOf(sheet, 2).size(), 1u);
  VGTDomain* boxShell = RZQTestCellsOf(b.box, 3)[0]->GetDomain(1);
  for (int copy = 0; copy < 2; ++copy)
  {
    VGTShell* shell = sheet->CreateShell();
    sheet->AddDomain(shell);
    for (int i = 1; i <= boxShell->GetNbCells(); ++i)
    {
      short orientation = 0;
      VGTCell* face = boxShell->GetCell(i, &orientation);
      shell->AddCell(face, orientation);
    }
  }
  EXPECT_TRUE(RZQMoBody::IsValidObject(sheet));
  ASSERT_EQ(sheet->GetNbDomains(), 3);
  EXPECT_EQ(RZQTestCellsOf(sheet, 2), RZQTestCellsOf(b.box, 2));
  EXPECT_EQ(SubShapes(sheet, TopAbs_SHELL), 3);
  EXPECT_EQ(SubShapes(sheet, TopAbs_FACE), 6);
  EXPECT_TRUE(sheet->GetDomain(2)->IsClosed());
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(sheet->GetDomain(2)->GetCell(i), sheet->GetDomain(3)->GetCell(i));
}

TEST(VGTBodyBuildingTest, BuildingCallsRefuseWhatTheyCannotDo)
{
  RZQTestFactory factory;
  RZQTestFactory other;
  BoxAndFace b(factory);
  VGTBody* foreign = VGTMakeBodyFromShape(other, RZQTestCylinder());
  VGTBody* body = factory->CreateBody(1, "Unknown");
  VGTShell* shell = body->CreateShell();
  VGTEdge* edge = static_cast<VGTEdge*>(RZQTestCellsOf(b.box, 1)[0]);
  VGTDomain* boxLump = b.box->GetDomain(1);
  const struct
  {
    const char* what;
    std::function<void()> call;
  } cases[] = {
    {"a domain read from a shape takes no cells", [&] { RZQTestCellsOf(b.box, 3)[0]->GetDomain(1)->AddCell(b.face); }},
    {"a shell takes no edge", [&] { shell->AddCell(edge); }},
    {"a null cell", [&] { shell->AddCell(nullptr); }},
    {"orientation 0", [&] { shell->AddCell(b.face, 0); }},
    {"a cell of another factory", [&] { shell->AddCell(RZQTestCellsOf(foreign, 2)[0]); }},
    {"a null domain", [&] { body->AddDomain(nullptr); }},
    {"a face's loop", [&] { body->AddDomain(b.face->GetDomain(1)); }},
    {"a domain of another factory", [&] { body->AddDomain(foreign->GetDomain(1)); }},
    {"location code 2", [&] { body->AddDomain(boxLump, 2); }},
    {"a new shell with code 2", [&] { body->CreateShell(2); }},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RZQTestModelerErrorKind(c.call), "VGTGeometryError");
  }
  EXPECT_EQ(body->GetNbDomains(), 0);
  EXPECT_EQ(shell->GetNbCells(), 0);

  // A removed body builds nothing and has no name.
  const VGTBody_var held(body);
  ASSERT_TRUE(factory->Remove(body));
  EXPECT_EQ(RZQTestModelerErrorKind([&] { held->AddDomain(boxLump); }), "VGTGeometryError");
  EXPECT_EQ(RZQTestModelerErrorKind([&] { held->Complete(); }), "VGTGeometryError");
  EXPECT_EQ(held->GetName(), VGTString());

  // A handle keeps the closed factory.
  VGTGeoFactory* raw = VGTCreateYDNContainer();
  const VGTGeoFactory_var closed(raw);
  VGTCloseYDNContainer(raw);
  EXPECT_EQ(closed->CreateBody(1, "Unknown"), nullptr);
}

// The box and a sheet of one of its faces, one of them removed first with
// each flag: the shared face, its edges and its surface stay with the other.
TEST(VGTBodyBuildingTest, RemovalKeepsTheSharedFaceForTheBodyThatStays)
{
  const struct
  {
    bool boxFirst;
    int flag;
  } cases[] = {{true, 0}, {true, 1}, {false, 0}, {false, 1}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::string(c.boxFirst ? "box first" : "sheet first") + ", flag " + std::to_string(c.flag));
    RZQTestFactory factory;
    BoxAndFace b(factory);
    VGTBody* sheet = SheetOf(factory, b.face);
    VGTSurface* surface = b.face->GetSurface();
    VGTBody* first = c.boxFirst ? b.box : sheet;
    VGTBody* stays = c.boxFirst ? sheet : b.box;
    ASSERT_TRUE(factory->Remove(first, c.flag));

    EXPECT_TRUE(RZQMoBody::IsValidObject(stays));
    EXPECT_FALSE(b.face->IsNull());
    EXPECT_FALSE(surface->IsNull());
    EXPECT_EQ(b.face->GetSurface(), surface);
    EXPECT_TRUE(stays->Contains(b.face));
    for (VGTCell* edge : RZQTestCellsOf(stays, 1))
    {
      EXPECT_FALSE(edge->IsNull());
      EXPECT_TRUE(static_cast<VGTEdge*>(edge)->GetCurve());
    }
    EXPECT_TRUE(BRepCheck_Analyzer(VGTShapeOf(stays)).IsValid());
    EXPECT_EQ(RZQTestCountOf(factory, VGTFaceType), c.boxFirst ? 1 : 6);

    // The second removal takes along every domain and cell; with flag 1
    // the geometry too.
    ASSERT_TRUE(factory->Remove(stays, c.flag));
    EXPECT_EQ(RZQTestCountOf(factory, VGTFaceType), 0);
    EXPECT_EQ(RZQTestCountOf(factory, VGTEdgeType), 0);
    EXPECT_EQ(RZQTestCountOf(factory, VGTVertexType), 0);
    EXPECT_EQ(RZQTestCountOf(factory, VGTDomainType), 0);
    EXPECT_EQ(RZQTestCountOf(factory, VGTSurfaceType), c.flag == 1 ? 0 : 1);
    EXPECT_EQ(surface->IsNull(), c.flag == 1);
  }
}
