// The library's booleans over lists on real solids: the chain over a list,
// the chain of tools on a body and the merge, with what each leaves in the
// factory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RZQMoBody.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"

namespace
{
// Three 10-cubes along the diagonal, each moved by (5, 5, 5) from the one
// before (a and c meet only at a point), a cube far from them all, a body
// removed from the factory and one never completed (both invalid).
class RZQMoBodyBooleanChainTest : public ::testing::Test
{
protected:
  RZQMoBodyBooleanChainTest() : config(VGTCreateSoftwareConfiguration()), context(config)
  {
    a = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    b = VGTMakeBodyFromShape(factory, RZQTestCuboid(5, 5, 5, 15, 15, 15));
    c = VGTMakeBodyFromShape(factory, RZQTestCuboid(10, 10, 10, 20, 20, 20));
    far = VGTMakeBodyFromShape(factory, RZQTestCuboid(50, 0, 0, 60, 10, 10));
    removed = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 1, 1, 1));
    factory->Remove(removed, 1);
    open = factory->CreateBody(0, "open");
    bodiesBefore = Bodies();
  }
  ~RZQMoBodyBooleanChainTest() override { config->Release(); }

  int Bodies() const { return RZQTestCountOf(factory, VGTBodyType); }
  static VGTListPtrVGTBody List(std::initializer_list<VGTBody*> bodies)
  {
    VGTListPtrVGTBody list;
    for (VGTBody* body : bodies)
      list.Append(body);
    return list;
  }
  bool IsInput(VGTBody* body) const { return body == a || body == b || body == c || body == far; }

  RZQTestFactory factory;
  VGTSoftwareConfiguration* config;
  VGTTopData context;
  VGTBody *a = nullptr, *b = nullptr, *c = nullptr, *far = nullptr, *removed = nullptr, *open = nullptr;
  int bodiesBefore = 0;
};

struct ChainCase
{
  const char* name;
  int type;
  std::vector<int> bodies;  // indices into a, b, c, far, removed, open, null
  double volume;            // of the result; 0 for null
  int newBodies;
};
}  // namespace

TEST_F(RZQMoBodyBooleanChainTest, ChainOverAList)
{
  VGTBody* const pick[] = {a, b, c, far, removed, open, nullptr};
  // a u b u c: 3000 less the two overlaps of 125. a - b - c: c does not meet
  // a - b, so the second step hands back the first step's result. a - far:
  // the modeler hands a back; the chain answers a copy.
  const ChainCase cases[] = {
    {"union of three", 1, {0, 1, 2}, 2750.0, 1},
    {"removal where the second step changes nothing", 3, {0, 1, 2}, 875.0, 1},
    {"intersection of two", 2, {0, 1}, 125.0, 1},
    {"the first body handed back", 3, {0, 3}, 1000.0, 1},
    {"a failing last step leaves nothing", 1, {0, 1, 4}, 0.0, 0},
    {"a null later body fails its step", 1, {0, 6, 1}, 0.0, 0},
    {"a later body not completed is refused", 1, {0, 5, 1}, 0.0, 0},
    {"an empty intersection on the way ends the chain", 2, {0, 3, 1}, 0.0, 0},
    {"an empty last intersection leaves nothing", 2, {0, 1, 3}, 0.0, 0},
    {"one body", 1, {0}, 0.0, 0},
    {"no body", 1, {}, 0.0, 0},
    {"an invalid first body", 1, {5, 0}, 0.0, 0},
    {"a null first body", 1, {6, 0}, 0.0, 0},
  };
  for (const ChainCase& k : cases)
  {
    VGTListPtrVGTBody bodies;
    for (int i : k.bodies)
      bodies.Append(pick[i]);
    VGTBody* result = RZQMoBody::Boolean(&context, static_cast<VGTDynBooleanType>(k.type), bodies);
    EXPECT_EQ(bodiesBefore + k.newBodies, Bodies()) << k.name;
    if (k.volume == 0.0)
    {
      EXPECT_EQ(nullptr, result) << k.name;
      continue;
    }
    ASSERT_NE(nullptr, result) << k.name;
    EXPECT_FALSE(IsInput(result)) << k.name;
    EXPECT_NEAR(k.volume, RZQTestVolume(result), 1.0e-6) << k.name;
    factory->Remove(result, 1);
  }
  VGTListPtrVGTBody two = List({a, b});
  EXPECT_EQ(nullptr, RZQMoBody::Boolean(nullptr, VGTDynUnion, two));
  EXPECT_EQ(bodiesBefore, Bodies());
  // The two forms refuse a body that is not completed the same way.
  VGTListPtrVGTBody withOpen = List({a, open});
  EXPECT_EQ(nullptr, RZQMoBody::Boolean(&context, a, open, VGTDynUnion));
  EXPECT_EQ(nullptr, RZQMoBody::Boolean(&context, VGTDynUnion, withOpen));
  EXPECT_EQ(bodiesBefore, Bodies());
}

TEST_F(RZQMoBodyBooleanChainTest, ChainOfToolsOnABody)
{
  VGTBody* const pick[] = {a, b, c, far, removed, open, nullptr};
  const struct
  {
    const char* name;
    int body;
    std::vector<int> tools;
    double volume;  // 0: null
    int newBodies;
    bool itself;  // the body itself is answered
  } cases[] = {
    {"two tools", 0, {1, 2}, 875.0, 1, false},
    {"invalid tools are passed over", 0, {4, 6, 1, 5}, 875.0, 1, false},
    {"all tools invalid: the body itself", 0, {4, 5, 6}, 1000.0, 0, true},
    {"a tool that does not meet the body: a copy", 0, {3}, 1000.0, 1, false},
    {"no tool", 0, {}, 0.0, 0, false},
    {"an invalid body", 5, {1}, 0.0, 0, false},
    {"a null body", 6, {1}, 0.0, 0, false},
  };
  for (const auto& k : cases)
  {
    VGTListPtrVGTBody tools;
    for (int i : k.tools)
      tools.Append(pick[i]);
    VGTBody* result = RZQMoBody::Boolean(&context, VGTDynRemoval, pick[k.body], tools);
    EXPECT_EQ(bodiesBefore + k.newBodies, Bodies()) << k.name;
    if (k.volume == 0.0)
    {
      EXPECT_EQ(nullptr, result) << k.name;
      continue;
    }
    ASSERT_NE(nullptr, result) << k.name;
    EXPECT_EQ(k.itself, result == pick[k.body]) << k.name;
    EXPECT_NEAR(k.volume, RZQTestVolume(result), 1.0e-6) << k.name;
    if (!k.itself)
      factory->Remove(result, 1);
  }
  VGTListPtrVGTBody tools = List({b});
  EXPECT_EQ(nullptr, RZQMoBody::Boolean(nullptr, VGTDynRemoval, a, tools));
}

TEST_F(RZQMoBodyBooleanChainTest, BooleanMerge)
{
  VGTBody* const pick[] = {a, b, c, far, removed, open, nullptr};
  enum
  {
    FirstUnion = -1  // in `merged`: the union of the first two bodies
  };
  const struct
  {
    const char* name;
    std::vector<int> bodies;
    double volume;  // of the union; 0 for an empty handle
    std::vector<int> merged;
    int newBodies;  // the unions made on the way stay
  } cases[] = {
    {"three bodies", {0, 1, 2}, 2750.0, {0, 1, FirstUnion, 2}, 2},
    {"the second removed: the first and the third", {0, 4, 1}, 1875.0, {0, 1}, 1},
    {"a null body is passed over", {0, 6, 1}, 1875.0, {0, 1}, 1},
    {"one body: itself", {0}, 1000.0, {}, 0},
    {"no body", {}, 0.0, {}, 0},
    {"a null first body", {6, 0}, 0.0, {}, 0},
  };
  for (const auto& k : cases)
  {
    VGTListPtrVGTBody bodies;
    for (int i : k.bodies)
      bodies.Append(pick[i]);
    VGTListPtrVGTBody merged = List({far});  // appended to
    VGTBody_var result = RZQMoBody::BooleanMerge(bodies, &context, merged);
    EXPECT_EQ(bodiesBefore + k.newBodies, Bodies()) << k.name;
    if (k.volume == 0.0)
    {
      EXPECT_EQ(nullptr, static_cast<VGTBody*>(result)) << k.name;
      EXPECT_EQ(1, merged.Size()) << k.name;
      continue;
    }
    ASSERT_NE(nullptr, static_cast<VGTBody*>(result)) << k.name;
    EXPECT_NEAR(k.volume, RZQTestVolume(result), 1.0e-6) << k.name;
    ASSERT_EQ(static_cast<int>(k.merged.size()) + 1, merged.Size()) << k.name;
    EXPECT_EQ(far, merged[1]);
    for (std::size_t i = 0; i < k.merged.size(); ++i)
    {
      VGTBody* entry = merged[static_cast<int>(i) + 2];
      const bool expected = k.merged[i] == FirstUnion ? !IsInput(entry) : entry == pick[k.merged[i]];
      EXPECT_TRUE(expected) << k.name << " " << i;
    }
    EXPECT_EQ(k.bodies.size() == 1, a == static_cast<VGTBody*>(result)) << k.name;
    // What the merge made goes again: the unions on the way and the last.
    for (int i = 2; i <= merged.Size(); ++i)
      if (!IsInput(merged[i]))
        factory->Remove(merged[i], 1);
    if (!IsInput(result))
      factory->Remove(result, 1);
  }
  VGTListPtrVGTBody bodies = List({a, b}), merged;
  EXPECT_EQ(nullptr, static_cast<VGTBody*>(RZQMoBody::BooleanMerge(bodies, nullptr, merged)));
  EXPECT_EQ(0, merged.Size());
}
