// Throwing away a list of bodies: each once, from its own factory, with
// flag 0 (what other bodies share stays), null entries passed over.
#include <gtest/gtest.h>

#include "RZQMoBody.h"
#include "RZQMoGeometryUtilities.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTDomain.h"
#include "VGTOCCTBridge.h"

TEST(RZQMoRemoveBodiesTest, RemovesEachBodyOnceFromItsOwnFactoryAndEmptiesTheList)
{
  RZQTestFactory factory;
  RZQTestFactory other;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* copy = factory->CreateBody(1, "Unknown");
  copy->AddDomain(box->GetDomain(1));
  copy->Complete();
  VGTBody* cylinder = VGTMakeBodyFromShape(other, RZQTestCylinder());
  ASSERT_TRUE(box && copy && cylinder);
  const VGTBody_var held(copy);

  VGTListPtrVGTBody bodies;
  bodies.Append(copy);
  bodies.Append(nullptr);
  bodies.Append(copy);
  bodies.Append(cylinder);
  RZQMoGeometryUtilities::RemoveBodies(bodies);

  EXPECT_EQ(bodies.Size(), 0);
  EXPECT_TRUE(held->IsNull());
  EXPECT_TRUE(cylinder->IsNull());
  // Flag 0: the shared lump and the box's cells stay with the box; the
  // cylinder's domain and cells, which nothing else uses, go with it.
  EXPECT_TRUE(RZQMoBody::IsValidObject(box));
  EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), 1);
  EXPECT_EQ(RZQTestCountOf(factory, VGTDomainType), 2);
  EXPECT_EQ(RZQTestCountOf(factory, VGTFaceType), 6);
  EXPECT_EQ(RZQTestCountOf(other, VGTBodyType), 0);
  EXPECT_EQ(RZQTestCountOf(other, VGTDomainType), 0);
  EXPECT_EQ(RZQTestCountOf(other, VGTFaceType), 0);

  // A list of a removed body and nulls only: nothing happens, the list
  // ends empty.
  bodies.Append(nullptr);
  bodies.Append(held);
  RZQMoGeometryUtilities::RemoveBodies(bodies);
  EXPECT_EQ(bodies.Size(), 0);
  EXPECT_TRUE(RZQMoBody::IsValidObject(box));
  RZQMoGeometryUtilities::RemoveBodies(bodies);
  EXPECT_EQ(bodies.Size(), 0);
}
