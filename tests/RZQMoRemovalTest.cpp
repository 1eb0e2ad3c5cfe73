// What removal leaves in a factory, counted kind by kind: a body removed
// with flag 0 goes with the domains and cells that only it held, so chains
// of booleans, the removal of body lists and copies leave nothing behind
// but what live bodies still use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RZQMoBody.h"
#include "RZQMoGeometryUtilities.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"

namespace
{
// The census of a factory that holds nothing.
std::string Empty()
{
  RZQTestFactory empty;
  return RZQTestCensus(empty);
}

// Whether the body and every domain and cell of it are alive and answer.
void ExpectWholeAndAlive(VGTBody* body, double volume)
{
  EXPECT_TRUE(RZQMoBody::IsValidObject(body));
  EXPECT_NEAR(RZQTestVolume(body), volume, 1e-6);
  for (int i = 1; i <= body->GetNbDomains(); ++i)
  {
    VGTDomain* domain = body->GetDomain(i);
    ASSERT_FALSE(domain->IsNull());
    EXPECT_GT(domain->GetNbCells(), 0);
  }
  for (int dimension = 0; dimension <= 3; ++dimension)
    for (VGTCell* cell : RZQTestCellsOf(body, dimension))
    {
      ASSERT_FALSE(cell->IsNull());
      EXPECT_TRUE(body->Contains(cell));
    }
  for (VGTCell* face : RZQTestCellsOf(body, 2))
    EXPECT_NE(static_cast<VGTFace*>(face)->GetSurface(), nullptr);
  for (VGTCell* edge : RZQTestCellsOf(body, 1))
  {
    VGTListPtrVGTFace faces;
    body->GetEdgeFaces(static_cast<VGTEdge*>(edge), faces);
    EXPECT_EQ(faces.Size(), 2);
  }
}
}  // namespace

// A plate 10 x 20 x (10 n + 10) cut by n slots of 4 x 20 x 10 one after the
// other (RZQMoBody::Boolean over the tools): every intermediate result goes,
// and once the last is removed with flag 0 the factory holds exactly what
// it held before the chain, kind by kind.
TEST(RZQMoRemovalTest, ACutChainLeavesNothingOnceItsResultIsRemoved)
{
  for (int n : {1, 5, 20})
  {
    SCOPED_TRACE("cuts: " + std::to_string(n));
    RZQTestFactory factory;
    RZQTestConfiguration config;
    VGTTopData context(config);
    const double length = 10.0 * n + 10.0;
    VGTBody* plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, length, 20, 10));
    VGTListPtrVGTBody tools;
    for (int k = 0; k < n; ++k)
      tools.Append(VGTMakeBodyFromShape(factory, RZQTestCuboid(10 * k + 8, -5, 5, 10 * k + 12, 25, 15)));
    const std::string before = RZQTestCensus(factory);

    VGTBody* result = RZQMoBody::Boolean(&context, VGTDynRemoval, plate, tools);
    ASSERT_NE(result, nullptr);
    EXPECT_NEAR(RZQTestVolume(result), length * 20 * 10 - n * 4 * 20 * 5, 1e-6);
    EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), n + 2);
    ASSERT_TRUE(factory->Remove(result, 0));

    EXPECT_EQ(RZQTestCensus(factory), before);
    EXPECT_TRUE(RZQMoBody::IsValidObject(plate));
    EXPECT_NEAR(RZQTestVolume(plate), length * 20 * 10, 1e-6);
  }
}

// The removal of a list of bodies (flag 0) takes everything of a box that
// nothing else uses: its lump, volume, shell, faces, edges and vertices.
TEST(RZQMoRemovalTest, RemoveBodiesOfABoxLeavesNothingOfIt)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(RZQTestCountOf(factory, VGTGeometryType), 30);
  VGTListPtrVGTBody bodies;
  bodies.Append(box);
  RZQMoGeometryUtilities::RemoveBodies(bodies);
  EXPECT_TRUE(box->IsNull());
  EXPECT_EQ(RZQTestCensus(factory), Empty());
}

// A copy holds the very domains of its source (RZQMoBody::CopyBody).
// Removed with flag 0 while the source lives, it goes alone: the source,
// its domains and all its cells still answer. The source removed after it
// takes the rest.
TEST(RZQMoRemovalTest, ACopyRemovedWhileItsSourceLivesLeavesTheSourceWhole)
{
  RZQTestFactory factory;
  VGTBody* source = VGTMakeBodyFromShape(
    factory, RZQTestCompound({RZQTestCuboid(0, 0, 0, 10, 10, 10), RZQTestCuboid(20, 0, 0, 30, 10, 10)}));
  ASSERT_EQ(source->GetNbDomains(), 2);
  const std::string before = RZQTestCensus(factory);

  VGTBody_var copy = RZQMoBody::CopyBody(VGTBody_var(source));
  ASSERT_TRUE(copy);
  ASSERT_NE(static_cast<VGTBody*>(copy), source);
  EXPECT_EQ(copy->GetDomain(1), source->GetDomain(1));
  EXPECT_EQ(copy->GetDomain(2), source->GetDomain(2));
  ASSERT_TRUE(factory->Remove(copy, 0));

  EXPECT_TRUE(copy->IsNull());
  EXPECT_EQ(RZQTestCensus(factory), before);
  ExpectWholeAndAlive(source, 2000.0);

  ASSERT_TRUE(factory->Remove(source, 1));
  EXPECT_EQ(RZQTestCensus(factory), Empty());
}
