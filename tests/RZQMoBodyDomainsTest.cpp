// Bodies made of the domains and cells of other bodies, on a 10 x 20 x 30
// box: they hold the very domains and cells, and every refusal leaves the
// factory as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>

#include "RZQMoBody.h"
#include "RZQMoFace.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTDomain.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTTopData.h"

namespace
{
// GoogleTest builds a new fixture for each test, so a test may remove bodies or add domains
// without affecting the box another test sees.
class RZQMoBodyDomainsTest : public ::testing::Test
{
protected:
  void SetUp() override { box = VGTMakeBodyFromShape(factory, RZQTestBox()); }

  // The body's cells of every dimension, as sets.
  static std::vector<std::vector<VGTCell*>> CellSets(const VGTBody* body)
  {
    // The index is the dimension, so entry 2 holds the faces and entry 3 the volumes. Later tests
    // rely on this when they compare faces alone.
    std::vector<std::vector<VGTCell*>> sets;
    for (int dimension = 0; dimension <= 3; ++dimension)
    {
      sets.push_back(RZQTestCellsOf(body, dimension));
      // Sorting by address makes the comparison independent of the order in which a body lists its
      // cells. Equality then means the very same cell objects, not cells of equal shape.
      std::sort(sets.back().begin(), sets.back().end());
    }
    return sets;
  }

  // A sheet of one square face at the height, apart from the box.
  VGTBody* Sheet(double z)
  {
    // The square spans x 50 to 55 and y 0 to 5, while the box ends at x = 10, so a sheet has no
    // geometry in common with it at any height.
    return VGTMakeBodyFromShape(factory, BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(50, 0, z), gp::DZ()), 0, 5, 0, 5).Face());
  }

  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTBody* box = nullptr;
};
}  // namespace

TEST_F(RZQMoBodyDomainsTest, TheBodyOfTheBoxsLumpHoldsItsVeryCells)
{
  VGTBody* body = RZQMoBody::MakeBody(box->GetDomain(1));
  ASSERT_NE(body, nullptr);
  EXPECT_NE(body, box);
  EXPECT_TRUE(RZQMoBody::IsValidObject(body));
  EXPECT_EQ(body->GetName(), VGTString("Unknown"));
  EXPECT_EQ(body->GetDomain(1), box->GetDomain(1));
  EXPECT_NEAR(RZQTestVolume(body), 6000.0, 1e-6);
  EXPECT_EQ(CellSets(body), CellSets(box));
  // Removing with 0 must spare the lump and cells that the box still uses, which the two checks on
  // the box confirm. Other tests remove with 1 when they want a domain or cell to be dead
  // afterwards.
  ASSERT_TRUE(factory->Remove(body, 0));
  EXPECT_TRUE(RZQMoBody::IsValidObject(box));
  EXPECT_NEAR(RZQTestVolume(box), 6000.0, 1e-6);
}

TEST_F(RZQMoBodyDomainsTest, TheBodyOfAListTakesItsValidDomains)
{
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTBody* doomed = VGTMakeBodyFromShape(factory, RZQTestSphere());
  // The handle is taken before the removal, so that the dead domain can still be passed to
  // MakeBody afterwards.
  const VGTDomain_var dead(doomed->GetDomain(1));
  ASSERT_TRUE(factory->Remove(doomed, 1));
  RZQTestFactory other;
  VGTBody* elsewhere = VGTMakeBodyFromShape(other, RZQTestBox());

  VGTListPtrVGTDomain domains;
  // A valid domain has to come first, because a null or dead first entry refuses the whole list.
  // Further on, null, dead and foreign entries are merely skipped.
  domains.Append(box->GetDomain(1));
  domains.Append(nullptr);
  domains.Append(dead);
  domains.Append(elsewhere->GetDomain(1));
  domains.Append(cylinder->GetDomain(1));
  VGTBody* both = RZQMoBody::MakeBody(domains);
  ASSERT_NE(both, nullptr);
  // Three of the five entries drop out, and the two left are numbered 1 and 2 in list order,
  // without gaps.
  ASSERT_EQ(both->GetNbDomains(), 2);
  EXPECT_EQ(both->GetDomain(1), box->GetDomain(1));
  EXPECT_EQ(both->GetDomain(2), cylinder->GetDomain(1));
  EXPECT_NEAR(RZQTestVolume(both), 6000.0 + 250.0 * VGTPI, 1e-6);

  // A first domain that is null or dead gives nothing, whatever follows.
  for (VGTDomain* first : {static_cast<VGTDomain*>(nullptr), static_cast<VGTDomain*>(dead)})
  {
    VGTListPtrVGTDomain list;
    list.Append(first);
    list.Append(box->GetDomain(1));
    // The census is taken once the inputs exist, so an equal census after the call shows that the
    // refusal left no half-made body behind.
    const std::string census = RZQTestCensus(factory);
    EXPECT_EQ(RZQMoBody::MakeBody(list), nullptr);
    EXPECT_EQ(RZQTestCensus(factory), census);
  }
  VGTListPtrVGTDomain none;
  EXPECT_EQ(RZQMoBody::MakeBody(none), nullptr);
  // The cast picks the overload that takes a single domain; the call above takes a list.
  EXPECT_EQ(RZQMoBody::MakeBody(static_cast<VGTDomain*>(nullptr)), nullptr);
  EXPECT_EQ(RZQMoBody::MakeBody(static_cast<VGTDomain*>(dead)), nullptr);
}

TEST_F(RZQMoBodyDomainsTest, AddLumpsGathersTheKindsAsked)
{
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTBody* low = Sheet(0);
  VGTBody* high = Sheet(10);
  VGTBody* wire = VGTMakeBodyFromShape(factory, RZQTestSquareWire());
  const struct
  {
    const char* name;
    std::vector<VGTBody*> bodies;
    // Passed to AddLumps as its second and third arguments, these flags admit sheets and wires,
    // while solids need neither. The box, sheet and wire together give three domains with 1, 1 but
    // only the box's lump with 0, 0.
    unsigned char shells, wires;
    int domains; // -1: an empty handle
  } cases[] = {
    {"two solids", {box, cylinder}, 0, 0, 2},
    {"two sheets without shells", {low, high}, 0, 0, -1},
    {"two sheets with shells", {low, high}, 1, 0, 2},
    {"a solid, a sheet and a wire, all kinds", {box, low, wire}, 1, 1, 3},
    {"a solid, a sheet and a wire, lumps only", {box, low, wire}, 0, 0, 1},
    {"a null body among them", {box, nullptr, cylinder}, 1, 1, -1},
    {"a null first body", {nullptr, box}, 1, 1, -1},
  };
  for (const auto& c : cases)
  {
    VGTListPtrVGTBody bodies;
    for (VGTBody* body : c.bodies)
      bodies.Append(body);
    const std::string census = RZQTestCensus(factory);
    const VGTBody_var gathered = RZQMoBody::AddLumps(bodies, c.shells, c.wires);
    if (c.domains < 0)
    {
      // Gathering nothing gives an empty handle, not a body without domains. A null body refuses
      // the call wherever it stands, unlike a null domain later in a MakeBody list.
      EXPECT_FALSE(gathered) << c.name;
      EXPECT_EQ(RZQTestCensus(factory), census) << c.name;
      // The cases with a null body must leave here, since the search below dereferences each input
      // body.
      continue;
    }
    ASSERT_TRUE(gathered) << c.name;
    EXPECT_EQ(gathered->GetNbDomains(), c.domains) << c.name;
    EXPECT_TRUE(RZQMoBody::IsValidObject(gathered)) << c.name;
    // Domains count from 1. Each input body has a single domain, so looking at its first is enough
    // to prove that the gathered domain is shared and not copied.
    for (int i = 1; i <= gathered->GetNbDomains(); ++i)
      EXPECT_TRUE(std::any_of(c.bodies.begin(), c.bodies.end(),
                              [&](VGTBody* body) { return body->GetDomain(1) == gathered->GetDomain(i); }))
        << c.name;
  }
  VGTListPtrVGTBody one;
  one.Append(box);
  // A single body comes back as itself, so a caller can't assume that the result is a new object
  // it may change or remove.
  EXPECT_EQ(static_cast<VGTBody*>(RZQMoBody::AddLumps(one, 0, 0)), box);
  VGTListPtrVGTBody none;
  EXPECT_FALSE(RZQMoBody::AddLumps(none, 1, 1));
}

TEST_F(RZQMoBodyDomainsTest, AddToDomainMakesCellsDomainsOfTheBody)
{
  VGTTopData context(config);
  // The body is not completed, and AddToDomain accepts that; CopyShell refuses a body in this
  // state.
  VGTBody* body = factory->CreateBody(1, "Unknown");
  VGTListPtrVGTCell cells;
  // The top face and the side at x = 0 meet along an edge, and the two go into one shell with two
  // cells rather than two domains.
  cells.Append(RZQTestFaceAt(box, 5, 10, 30));
  cells.Append(RZQTestFaceAt(box, 0, 10, 15));
  EXPECT_EQ(RZQMoBody::AddToDomain(body, cells, &context), 1);
  ASSERT_EQ(body->GetNbDomains(), 1);
  EXPECT_TRUE(body->GetDomain(1)->IsATypeOf(VGTShellType));
  EXPECT_EQ(body->GetDomain(1)->GetNbCells(), 2);

  // A dead cell makes the run fail: the body is as it was.
  VGTBody* doomed = VGTMakeBodyFromShape(factory, RZQTestSphere());
  const VGTCell_var dead(RZQTestCellsOf(doomed, 2)[0]);
  ASSERT_TRUE(factory->Remove(doomed, 1));
  VGTListPtrVGTCell withDead;
  // A good face goes ahead of the dead one, so the run has a usable cell before it fails, and the
  // checks show that none of it stays in the body.
  withDead.Append(RZQTestFaceAt(box, 5, 10, 0));
  withDead.Append(dead);
  const std::string census = RZQTestCensus(factory);
  EXPECT_EQ(RZQMoBody::AddToDomain(body, withDead, &context), 0);
  EXPECT_EQ(body->GetNbDomains(), 1);
  EXPECT_EQ(RZQTestCensus(factory), census);
  VGTListPtrVGTCell none;
  EXPECT_EQ(RZQMoBody::AddToDomain(body, none, &context), 0);
  EXPECT_EQ(RZQMoBody::AddToDomain(nullptr, cells, &context), 0);
  EXPECT_EQ(RZQMoBody::AddToDomain(body, cells, nullptr), 0);
}

TEST_F(RZQMoBodyDomainsTest, TheSkinOfTheBoxClosesBackIntoItsSolid)
{
  VGTTopData context(config);
  VGTBody* skin = RZQMoBody::RemoveVolume(&context, box);
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(RZQMoBody::Type(skin), RZQMoBody::SheetBody);
  EXPECT_TRUE(RZQTestCellsOf(skin, 3).empty());
  ASSERT_EQ(skin->GetNbDomains(), 1);
  EXPECT_TRUE(skin->GetDomain(1)->IsATypeOf(VGTShellType));
  EXPECT_TRUE(skin->GetDomain(1)->IsClosed());
  // The area of the six faces is 2 * (10 * 20 + 10 * 30 + 20 * 30) = 2200.
  EXPECT_NEAR(RZQTestProperties(skin, 2).Mass(), 2200.0, 1e-6);
  // The skin holds the box's own faces, so changing one of them through the skin would change the
  // box too.
  EXPECT_EQ(CellSets(skin)[2], CellSets(box)[2]);

  // A shell that is already closed needs no force. The result is a new solid with one volume,
  // bounded by the same six faces.
  VGTBody* solid = RZQMoBody::CloseShell(skin, &context, false);
  ASSERT_NE(solid, nullptr);
  EXPECT_EQ(RZQMoBody::Type(solid), RZQMoBody::SolidBody);
  EXPECT_NEAR(RZQTestVolume(solid), 6000.0, 1e-6);
  EXPECT_EQ(CellSets(solid)[2], CellSets(box)[2]);
  EXPECT_EQ(RZQTestCellsOf(solid, 3).size(), 1u);
  // The skin and the box are as they were.
  EXPECT_TRUE(RZQTestCellsOf(skin, 3).empty());
  EXPECT_NEAR(RZQTestVolume(box), 6000.0, 1e-6);

  // Neither a sheet nor a wire has a volume to remove.
  for (VGTBody* body : {Sheet(0), VGTMakeBodyFromShape(factory, RZQTestSquareWire())})
  {
    // Both bodies of the loop exist before its first pass, so the census already counts them and
    // only RemoveVolume could change it.
    const std::string census = RZQTestCensus(factory);
    EXPECT_EQ(RZQMoBody::RemoveVolume(&context, body), nullptr);
    EXPECT_EQ(RZQTestCensus(factory), census);
  }
  EXPECT_EQ(RZQMoBody::RemoveVolume(&context, nullptr), nullptr);
}

TEST_F(RZQMoBodyDomainsTest, AnOpenBoxDoesNotClose)
{
  VGTTopData context(config);
  VGTBody* open = VGTMakeBodyFromShape(factory, RZQTestOpenBox());
  // Forcing does not help against a missing face: both settings refuse and leave nothing behind.
  for (bool force : {false, true})
  {
    const std::string census = RZQTestCensus(factory);
    EXPECT_EQ(RZQMoBody::CloseShell(open, &context, force), nullptr) << force;
    EXPECT_EQ(RZQTestCensus(factory), census) << force;
  }
  EXPECT_EQ(RZQMoBody::CloseShell(box, nullptr, true), nullptr);
  EXPECT_EQ(RZQMoBody::CloseShell(nullptr, &context, true), nullptr);
}

TEST_F(RZQMoBodyDomainsTest, CopyShellSharesTheFacesEachTime)
{
  // RemoveVolume works without a context here, whereas AddToDomain, CloseShell and the context
  // form of InvertBodyDomains refuse a null one.
  VGTBody* skin = RZQMoBody::RemoveVolume(nullptr, box);
  ASSERT_NE(skin, nullptr);
  VGTDomain* shell = skin->GetDomain(1);
  VGTBody* body = factory->CreateBody(1, "Unknown");
  // CopyShell takes only a valid body, and a created body becomes valid once completed; the
  // uncompleted one below is refused.
  body->Complete();
  EXPECT_TRUE(RZQMoBody::CopyShell(body, shell));
  // Copying the same shell again is no error and is not merged with the first copy: it adds a
  // second domain over the same six faces.
  EXPECT_TRUE(RZQMoBody::CopyShell(body, shell));
  ASSERT_EQ(body->GetNbDomains(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    VGTDomain* copy = body->GetDomain(i);
    EXPECT_NE(copy, shell);
    ASSERT_EQ(copy->GetNbCells(), 6);
    for (int j = 1; j <= 6; ++j)
    {
      short orientation = 0;
      short original = 0;
      // The copy is a new domain but keeps the cells, their order and the orientation of each, so
      // position j means the same face in both.
      EXPECT_EQ(copy->GetCell(j, &orientation), shell->GetCell(j, &original));
      EXPECT_EQ(orientation, original);
    }
  }
  // A lump is no shell; an invalid body takes none.
  EXPECT_FALSE(RZQMoBody::CopyShell(body, box->GetDomain(1)));
  EXPECT_FALSE(RZQMoBody::CopyShell(factory->CreateBody(1, "Unknown"), shell));
  EXPECT_FALSE(RZQMoBody::CopyShell(nullptr, shell));
  EXPECT_FALSE(RZQMoBody::CopyShell(body, nullptr));
  EXPECT_EQ(body->GetNbDomains(), 2);
  // The body made for the refusal above is the only new object.
  EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), 4);
}

TEST_F(RZQMoBodyDomainsTest, AnInvertedCopyLooksInwardAndTheBoxStaysAsItWas)
{
  VGTTopData context(config);
  // The normals are recorded before any inversion and compared at the end by position, which
  // relies on the box listing its faces in the same order both times.
  std::vector<VGTMathDirection> outward;
  for (VGTCell* face : RZQTestCellsOf(box, 2))
    outward.push_back(RZQMoFace::GetNormalOutward(box, static_cast<VGTFace*>(face)));
  // Form 0 passes the context and form 1 the configuration; both overloads must give the same
  // result.
  for (int form = 0; form < 2; ++form)
  {
    const VGTBody_var copy =
      form == 0 ? RZQMoBody::InvertBodyDomains(&context, box) : RZQMoBody::InvertBodyDomains(config, box);
    ASSERT_TRUE(copy) << form;
    EXPECT_TRUE(RZQMoBody::IsValidObject(copy)) << form;
    // The computed volume is signed by the way the faces look, so six faces turned inward give
    // -6000 instead of 6000.
    EXPECT_NEAR(RZQTestVolume(copy), -6000.0, 1e-6) << form;
    const std::vector<VGTCell*> faces = RZQTestCellsOf(copy, 2);
    ASSERT_EQ(faces.size(), 6u) << form;
    for (VGTCell* face : faces)
    {
      // Inversion makes new faces, unlike MakeBody or RemoveVolume, which share them; that is why
      // the box can keep its own orientation.
      EXPECT_FALSE(box->Contains(face)) << form;
      // The copy's face lies where a face of the box lies, and looks the
      // other way.
      const gp_Pnt at = RZQTestProperties(face, 2).CentreOfMass();
      VGTFace* original = RZQTestFaceAt(box, at.X(), at.Y(), at.Z());
      ASSERT_NE(original, nullptr) << form;
      const VGTMathDirection inward = RZQMoFace::GetNormalOutward(copy, static_cast<VGTFace*>(face));
      // The product of two directions is their dot product: -1 for opposite normals, and 1 if the
      // face had not been turned.
      EXPECT_NEAR(inward * RZQMoFace::GetNormalOutward(box, original), -1.0, 1e-9) << form;
    }
  }
  EXPECT_NEAR(RZQTestVolume(box), 6000.0, 1e-6);
  std::vector<VGTMathDirection> after;
  for (VGTCell* face : RZQTestCellsOf(box, 2))
    after.push_back(RZQMoFace::GetNormalOutward(box, static_cast<VGTFace*>(face)));
  EXPECT_EQ(after, outward);

  const std::string census = RZQTestCensus(factory);
  // The cast selects the context overload, which a bare null pointer would not name clearly.
  EXPECT_FALSE(RZQMoBody::InvertBodyDomains(static_cast<VGTTopData*>(nullptr), box));
  EXPECT_FALSE(RZQMoBody::InvertBodyDomains(&context, nullptr));
  EXPECT_EQ(RZQTestCensus(factory), census);
}
