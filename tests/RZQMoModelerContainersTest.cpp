// The container instances over the modeler's own types: geometry to
// geometry lists, surface limits, journals and transformations.
#include <gtest/gtest.h>

#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "RZQTestUtError.h"
#include "RZQUtMap.h"
#include "RZQUtSet.h"
#include "RZQUtVector.h"
#include "VGTListPtrVGTGeometry.h"
#include "VGTMathPlane.h"
#include "VGTMathTransformation.h"
#include "VGTPlane.h"
#include "VGTPoint.h"
#include "VGTSurLimits.h"
#include "VGTYDNJournalList.h"

// Exercises the map, set and vector templates with modeler types as elements, both pointers and
// plain values. The tests are independent of each other and look at lookup, copying, growth,
// duplicates, use counts and indexes out of range, the last through the error code that
// RZQTestUtErrorCode returns.
TEST(RZQMoModelerContainersTest, GeometryToGeometryListsFindTheirLists)
{
  RZQTestFactory factory;
  VGTGeometry* a = factory->CreatePoint(0, 0, 0);
  VGTGeometry* b = factory->CreatePoint(1, 0, 0);
  VGTGeometry* c = factory->CreatePlane(VGTMathPlane());
  RZQUtMap<VGTGeometry*, VGTListPtrVGTGeometry> map;
  // The first use of a key makes an empty list and the second finds it again, so three appends
  // give two entries.
  map[a].Append(b);
  map[a].Append(c);
  map[c].Append(a);

  VGTListPtrVGTGeometry* found = FindMapValue(a, map);
  ASSERT_TRUE(found);
  ASSERT_EQ(found->Size(), 2);
  // The list counts from 1, while the vectors below count from 0.
  EXPECT_EQ((*found)[1], b);
  EXPECT_EQ((*found)[2], c);
  // b is only ever a value. Looking it up must not add it as a key, which the size below confirms.
  EXPECT_EQ(FindMapValue(b, map), nullptr);
  EXPECT_EQ(map.Size(), 2);
}

TEST(RZQMoModelerContainersTest, VectorOfSurfaceLimitsCopiesItsBoxes)
{
  RZQUtVector<VGTSurLimits> boxes;
  boxes.PushBack(VGTSurLimits(0, 1, 2, 3));
  boxes.Resize(3);
  boxes.At(2) = VGTSurLimits(-1, -1, 1, 1);
  const RZQUtVector<VGTSurLimits> copy(boxes);
  // No box holds a 9, so an output left unwritten would show.
  double u1 = 9, v1 = 9, u2 = 9, v2 = 9;
  copy.At(0).GetExtremities(u1, v1, u2, v2);
  EXPECT_EQ(u1, 0);
  EXPECT_EQ(v1, 1);
  EXPECT_EQ(u2, 2);
  EXPECT_EQ(v2, 3);
  copy.At(1).GetExtremities(u1, v1, u2, v2);
  EXPECT_EQ(u2 - u1 + v2 - v1, 0.0) << "appended boxes are empty";
  EXPECT_EQ(RZQTestUtErrorCode([&] { copy.At(3); }), 0x80000000u);
}

TEST(RZQMoModelerContainersTest, JournalSetsAndStacksHoldEachJournalAsGiven)
{
  auto* first = new VGTYDNJournalList;
  auto* second = new VGTYDNJournalList;
  RZQUtSet<VGTYDNJournalList*> held;
  EXPECT_TRUE(held.Insert(first).second);
  EXPECT_TRUE(held.Insert(second).second);
  EXPECT_FALSE(held.Insert(first).second);
  EXPECT_EQ(held.Size(), 2);
  EXPECT_EQ(first->GetUseCount(), 1) << "the set takes no use";

  RZQUtVector<VGTYDNJournalList*> stack;
  stack.PushBack(first);
  stack.PushBack(second);
  EXPECT_EQ(stack.At(1), second);
  // The containers hold bare pointers, so the test gives back the use each journal was made with,
  // and nothing reads the containers afterwards.
  first->Release();
  second->Release();
}

TEST(RZQMoModelerContainersTest, VectorOfTransformationsGrowsWithIdentities)
{
  RZQUtVector<VGTMathTransformation> placements;
  placements.PushBack(VGTMathTransformation(VGTMathVector(1, 2, 3)));
  placements.Resize(3);
  ASSERT_EQ(placements.Size(), 3);
  EXPECT_FALSE(placements.At(0).IsIdentity());
  EXPECT_TRUE(placements.At(1).IsIdentity());
  EXPECT_TRUE(placements.At(2).IsIdentity());
  RZQExpectNear(placements.At(0) * VGTMathPoint(0, 0, 0), VGTMathPoint(1, 2, 3));
  // One past the end, far past it, and the largest index, which would slip through a check that
  // adds one or converts to a signed type.
  for (std::size_t i : {std::size_t(3), std::size_t(100), static_cast<std::size_t>(-1)})
    EXPECT_EQ(RZQTestUtErrorCode([&] { placements.At(i); }), 0x80000000u) << i;
}
