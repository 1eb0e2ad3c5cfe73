// The library's body classification and validity test on real OCCT shapes
// brought in through the bridge: the body type and the tests built on it,
// the shell and wire tests that read the domains, and the validity test.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Solid.hxx>

#include "RZQMoBody.h"
#include "RZQTestFactory.h"
#include "RZQTestModelerObjects.h"
#include "RZQTestShapes.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTTopologyImpl.hxx"
#include "VGTWire.h"

namespace
{
TopoDS_Shape FirstFace(const TopoDS_Shape& shape)
{
  return TopExp_Explorer(shape, TopAbs_FACE).Current();
}

TopoDS_Shape EmptySolid()
{
  TopoDS_Solid solid;
  BRep_Builder().MakeSolid(solid);
  return solid;
}

TopoDS_Shape Vertex()
{
  return BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Shape();
}

// A face of a box that lies in no shell, and the box after it: the first
// shell met is open.
TopoDS_Shape SheetThenSolid()
{
  return RZQTestCompound({FirstFace(RZQTestBox()), RZQTestBox()});
}
}  // namespace

TEST(RZQMoBodyTest, TypeAndTheTestsBuiltOnIt)
{
  const struct
  {
    const char* name;
    TopoDS_Shape shape;
    RZQMoBody::BodyType type;
    unsigned char shell;       // IsShell, closedOnly 0
    unsigned char closedShell; // IsShell, closedOnly 1
  } cases[] = {
    {"solid", RZQTestBox(), RZQMoBody::SolidBody, 1, 1},
    {"solid with a hole", RZQTestPlateWithHole(), RZQMoBody::SolidBody, 1, 1},
    {"one-face sheet", FirstFace(RZQTestBox()), RZQMoBody::SheetBody, 1, 0},
    {"closed sheet (a sphere's face)", FirstFace(RZQTestSphere()), RZQMoBody::SheetBody, 1, 1},
    {"closed wire", RZQTestSquareWire(), RZQMoBody::WireBody, 0, 0},
    {"open wire", RZQTestOpenWire(), RZQMoBody::WireBody, 0, 0},
    {"solid and wire", RZQTestCompound({RZQTestBox(), RZQTestSquareWire()}), RZQMoBody::MixedBody, 1, 1},
    {"open sheet before a solid", SheetThenSolid(), RZQMoBody::MixedBody, 1, 0},
    // A lump none of whose volumes has a shell counts for nothing ...
    {"lump without shell", EmptySolid(), RZQMoBody::UnknownBody, 0, 0},
    // ... yet its dimension still makes the body mixed once a wire counts.
    {"lump without shell and wire", RZQTestCompound({EmptySolid(), RZQTestSquareWire()}), RZQMoBody::MixedBody, 0,
     0},
    {"lump without shell and sheet", RZQTestCompound({EmptySolid(), FirstFace(RZQTestBox())}),
     RZQMoBody::MixedBody, 1, 0},
    {"vertices only", RZQTestCompound({Vertex()}), RZQMoBody::UnknownBody, 0, 0},
    {"no domain", RZQTestCompound({}), RZQMoBody::UnknownBody, 0, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    RZQTestFactory factory;
    VGTBody* body = VGTMakeBodyFromShape(factory, c.shape);
    ASSERT_NE(body, nullptr);
    const unsigned long references = RZQTestReferences(body);
    EXPECT_EQ(RZQMoBody::Type(body), c.type);
    EXPECT_EQ(RZQTestReferences(body), references);
    EXPECT_EQ(RZQMoBody::IsSolid(body), c.type == RZQMoBody::SolidBody ? 1 : 0);
    EXPECT_EQ(RZQMoBody::IsSheet(body), c.type == RZQMoBody::SheetBody ? 1 : 0);
    EXPECT_EQ(RZQMoBody::IsShell(body, 0), c.shell);
    EXPECT_EQ(RZQMoBody::IsShell(body, 1), c.closedShell);
    EXPECT_TRUE(RZQMoBody::IsValidObject(body));
  }
}

TEST(RZQMoBodyTest, InvalidBodiesAreOfNoType)
{
  RZQTestFactory factory;
  VGTBody* removed = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody_var held(removed);
  ASSERT_TRUE(factory->Remove(removed, 1));
  VGTBody* open = VGTTopologyInternals::ReadBody(factory, RZQTestCylinder(), false);
  VGTBody_var orphan;
  {
    RZQTestFactory closed;
    orphan = VGTMakeBodyFromShape(closed, RZQTestBox());
  }
  // The shell and wire tests read the domains without the validity test:
  // a body that is not completed answers them; a removed one has no
  // domains left, and no error comes out.
  const struct
  {
    const char* name;
    VGTBody* body;
    unsigned char shell;
  } cases[] = {
    {"null", nullptr, 0},
    {"removed", held, 0},
    {"not completed", open, 1},
    {"of a closed factory", orphan, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RZQMoBody::Type(c.body), RZQMoBody::UnknownBody);
    EXPECT_EQ(RZQMoBody::IsSolid(c.body), 0);
    EXPECT_EQ(RZQMoBody::IsSheet(c.body), 0);
    EXPECT_FALSE(RZQMoBody::IsValidObject(c.body));
    EXPECT_EQ(RZQMoBody::IsShell(c.body, 1), c.shell);
    EXPECT_EQ(RZQMoBody::IsWire(c.body, nullptr, true), 0);
    EXPECT_EQ(RZQMoBody::GetWire(c.body, nullptr, true), nullptr);
  }
  EXPECT_EQ(RZQMoBody::IsShell(nullptr, 0), 0);
  unsigned char closed = 1;
  EXPECT_EQ(RZQMoBody::IsWire(nullptr, &closed, true), 0);
  EXPECT_EQ(closed, 0);
  closed = 1;
  EXPECT_EQ(RZQMoBody::GetWire(nullptr, &closed, false), nullptr);
  EXPECT_EQ(closed, 0);
}

TEST(RZQMoBodyTest, WireTests)
{
  const struct
  {
    const char* name;
    TopoDS_Shape shape;
    bool several;
    unsigned char wire;
    unsigned char closed;
  } cases[] = {
    {"closed wire", RZQTestSquareWire(), false, 1, 1},
    {"open wire", RZQTestOpenWire(), false, 1, 0},
    {"two wires", RZQTestCompound({RZQTestOpenWire(), RZQTestSquareWire()}), false, 0, 0},
    // With several domains allowed the first decides.
    {"two wires, several allowed", RZQTestCompound({RZQTestOpenWire(), RZQTestSquareWire()}), true, 1, 0},
    {"closed wire first, several allowed", RZQTestCompound({RZQTestSquareWire(), RZQTestBox()}), true, 1, 1},
    {"solid first, several allowed", RZQTestCompound({RZQTestBox(), RZQTestSquareWire()}), true, 0, 0},
    {"solid", RZQTestBox(), false, 0, 0},
    {"no domain", RZQTestCompound({}), true, 0, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    RZQTestFactory factory;
    VGTBody* body = VGTMakeBodyFromShape(factory, c.shape);
    unsigned char closed = 7;
    EXPECT_EQ(RZQMoBody::IsWire(body, &closed, c.several), c.wire);
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(RZQMoBody::IsWire(body, nullptr, c.several), c.wire);
    closed = 7;
    VGTWire* wire = RZQMoBody::GetWire(body, &closed, c.several);
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(wire, c.wire ? body->GetDomain(1) : nullptr);
    EXPECT_EQ(RZQMoBody::GetWire(body, nullptr, c.several), wire);
  }
}

TEST(RZQMoBodyTest, ValidityOfAnyModelerObject)
{
  RZQTestFactory factory;
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTListPtrVGTCell faces;
  body->GetAllCells(faces, 2);
  VGTPoint* point = factory->CreatePoint(1, 2, 3);
  VGTPoint_var removed(factory->CreatePoint(4, 5, 6));
  factory->Remove(removed);
  // An object of the object modeler that is none of the modeler's own.
  RZQTestObject* stranger = RZQTestObject::Create(nullptr);
  const struct
  {
    const char* name;
    VGTIYDNUnknown* object;
    bool valid;
  } cases[] = {
    {"null", nullptr, false},
    {"factory", static_cast<VGTGeoFactory*>(factory), true},
    {"body", body, true},
    {"face", faces[1], true},
    {"point", point, true},
    {"removed point", removed, false},
    {"object of no factory", stranger, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RZQMoBody::IsValidObject(c.object), c.valid);
  }
  stranger->Release();
}
