// The library's booleans on bodies of another factory (cloned into the
// first input's factory for the run, the clones removed after), the
// tracker that reads only the items of its own boolean, and the failures
// that leave their message on the debug output.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <ShapeFix_ShapeTolerance.hxx>

#include "RZQMoBody.h"
#include "RZQMoBooleanTracker.h"
#include "RZQTestDebugOutput.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTTopData.h"
#include "VGTYDNJournalList.h"

namespace
{
// Bodies in two factories: a = [0, 10]^3, b = [5, 15] x [0, 10] x [0, 10],
// c = [10, 20] x [0, 10] x [0, 10] and e = [0, 10] x [0, 10] x [5, 10];
// each of b, c, e also in the other factory (b2, c2, e2), and a box inside
// a there (inner2 = [2, 4]^3). A context with a journal.
class RZQMoBodyBooleanInputsTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  RZQMoBodyBooleanInputsTest()
  {
    a = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    b = VGTMakeBodyFromShape(factory, RZQTestCuboid(5, 0, 0, 15, 10, 10));
    c = VGTMakeBodyFromShape(factory, RZQTestCuboid(10, 0, 0, 20, 10, 10));
    b2 = VGTMakeBodyFromShape(other, RZQTestCuboid(5, 0, 0, 15, 10, 10));
    c2 = VGTMakeBodyFromShape(other, RZQTestCuboid(10, 0, 0, 20, 10, 10));
    e2 = VGTMakeBodyFromShape(other, RZQTestCuboid(0, 0, 5, 10, 10, 10));
    inner2 = VGTMakeBodyFromShape(other, RZQTestCuboid(2, 2, 2, 4, 4, 4));
    bodies = Bodies(factory);
    otherBodies = Bodies(other);
  }
  static int Bodies(VGTGeoFactory* in) { return RZQTestCountOf(in, VGTBodyType); }
  static bool In(VGTBody* body, VGTGeoFactory* in)
  {
    return body && body->GetContainer(1, 8) == static_cast<VGTIYDNContainer*>(in);
  }
  // The other factory keeps its bodies, unchanged.
  void ExpectOtherFactoryUntouched() const
  {
    EXPECT_EQ(otherBodies, Bodies(other));
    EXPECT_NEAR(1000.0, RZQTestVolume(b2), 1.0e-6);
    EXPECT_NEAR(8.0, RZQTestVolume(inner2), 1.0e-6);
  }

  RZQTestFactory factory;
  RZQTestFactory other;
  VGTBody *a = nullptr, *b = nullptr, *c = nullptr;
  VGTBody *b2 = nullptr, *c2 = nullptr, *e2 = nullptr, *inner2 = nullptr;
  int bodies = 0;
  int otherBodies = 0;
};
}  // namespace

TEST_F(RZQMoBodyBooleanInputsTest, TheBooleanOfTwoBodiesRunsOnAClonedSecondBody)
{
  const struct
  {
    const char* name;
    VGTBody* second;
    VGTDynBooleanType type;
    double volume;
  } cases[] = {{"union", b2, VGTDynUnion, 1500.0},
               {"intersection", b2, VGTDynIntersection, 500.0},
               {"removal", b2, VGTDynRemoval, 500.0},
               // The modeler answers the clone itself: a copy stays.
               {"intersection with a box inside", inner2, VGTDynIntersection, 8.0}};
  for (const auto& k : cases)
  {
    SCOPED_TRACE(k.name);
    VGTBody* result = RZQMoBody::Boolean(&context, a, k.second, k.type);
    ASSERT_NE(nullptr, result);
    EXPECT_TRUE(In(result, factory));
    EXPECT_TRUE(RZQMoBody::IsValidObject(result));
    EXPECT_NEAR(k.volume, RZQTestVolume(result), 1.0e-6);
    // The result alone is new: the clone went.
    EXPECT_EQ(bodies + 1, Bodies(factory));
    ExpectOtherFactoryUntouched();
    ASSERT_TRUE(factory->Remove(result, 0));
  }
  // A first body of the other factory: the first body's factory holds the
  // result.
  VGTBody* result = RZQMoBody::Boolean(&context, b2, a, VGTDynRemoval);
  ASSERT_NE(nullptr, result);
  EXPECT_TRUE(In(result, other));
  EXPECT_NEAR(500.0, RZQTestVolume(result), 1.0e-6);
  EXPECT_EQ(bodies, Bodies(factory));
  EXPECT_EQ(otherBodies + 1, Bodies(other));
}

TEST_F(RZQMoBodyBooleanInputsTest, TheChainsRunOnClonedBodies)
{
  const struct
  {
    const char* name;
    bool tools;  // the chain of tools on a; else the chain over the list
    VGTDynBooleanType type;
    std::vector<VGTBody*> list;  // a comes first in a list chain
    double volume;
  } cases[] = {
    {"union of a, b2, c", false, VGTDynUnion, {b2, c}, 2000.0},
    {"intersection of a, b2, e2", false, VGTDynIntersection, {b2, e2}, 250.0},
    {"removal of b2 and e2 from a", true, VGTDynRemoval, {b2, e2}, 250.0},
    {"union of a with c2, then b", true, VGTDynUnion, {c2, b}, 2000.0},
  };
  for (const auto& k : cases)
  {
    SCOPED_TRACE(k.name);
    VGTListPtrVGTBody list;
    if (!k.tools)
      list.Append(a);
    for (VGTBody* body : k.list)
      list.Append(body);
    VGTBody* result = k.tools ? RZQMoBody::Boolean(&context, k.type, a, list) : RZQMoBody::Boolean(&context, k.type, list);
    ASSERT_NE(nullptr, result);
    EXPECT_TRUE(In(result, factory));
    EXPECT_NEAR(k.volume, RZQTestVolume(result), 1.0e-6);
    // The last result alone stays: the steps' results and the clones went.
    EXPECT_EQ(bodies + 1, Bodies(factory));
    ExpectOtherFactoryUntouched();
    ASSERT_TRUE(factory->Remove(result, 0));
  }
}

TEST_F(RZQMoBodyBooleanInputsTest, TheMergeTakesABodyOfAnotherFactoryIn)
{
  VGTListPtrVGTBody list;
  list.Append(a);
  list.Append(b2);
  list.Append(c);
  VGTListPtrVGTBody merged;
  VGTBody_var result = RZQMoBody::BooleanMerge(list, &context, merged);
  ASSERT_NE(nullptr, static_cast<VGTBody*>(result));
  EXPECT_TRUE(In(result, factory));
  EXPECT_NEAR(2000.0, RZQTestVolume(result), 1.0e-6);
  // The caller's bodies are listed, never the clone; the first union stays.
  ASSERT_EQ(4, merged.Size());
  EXPECT_EQ(a, merged[1]);
  EXPECT_EQ(b2, merged[2]);
  EXPECT_TRUE(In(merged[3], factory));
  EXPECT_NEAR(1500.0, RZQTestVolume(merged[3]), 1.0e-6);
  EXPECT_EQ(c, merged[4]);
  EXPECT_EQ(bodies + 2, Bodies(factory));
  ExpectOtherFactoryUntouched();
}

TEST_F(RZQMoBodyBooleanInputsTest, TheTrackerOfAClonedBodyAnswersInTheCallersCells)
{
  // The same union with b of the first factory and with b2: the tracker
  // tells of the faces of b2 what it tells of the same faces of b.
  RZQMoBooleanTracker same, cloned;
  VGTBody* sameResult = RZQMoBody::Boolean(&context, a, b, VGTDynUnion, &same);
  VGTBody* clonedResult = RZQMoBody::Boolean(&context, a, b2, VGTDynUnion, &cloned);
  ASSERT_NE(nullptr, sameResult);
  ASSERT_NE(nullptr, clonedResult);
  EXPECT_EQ(b2, cloned.GetSecondOperand());
  const std::vector<VGTCell*> faces = RZQTestCellsOf(b, 2);
  const std::vector<VGTCell*> faces2 = RZQTestCellsOf(b2, 2);
  ASSERT_EQ(faces.size(), faces2.size());
  const RZQMoBooleanTracker::Qualifier_e qualifiers[] = {
    RZQMoBooleanTracker::Absorbed, RZQMoBooleanTracker::Subdivided, RZQMoBooleanTracker::Modified};
  int told = 0;
  for (std::size_t i = 0; i < faces.size(); ++i)
    for (RZQMoBooleanTracker::Qualifier_e q : qualifiers)
    {
      VGTListPtrVGTCell children, children2;
      same.GetChild(q, faces[i], children);
      cloned.GetChild(q, faces2[i], children2);
      EXPECT_EQ(children.Size(), children2.Size()) << "face " << i << ", qualifier " << q;
      for (VGTCell* child : children2)
      {
        EXPECT_TRUE(clonedResult->Contains(child));
        EXPECT_TRUE(RZQTestFaceLiesOn(child, faces2[i]));
      }
      told += children2.Size();
    }
  EXPECT_GT(told, 0);
}

TEST_F(RZQMoBodyBooleanInputsTest, ATrackerReadsOnlyTheItemsOfItsOwnBoolean)
{
  // Two tracked unions on one context: the second knows nothing of the
  // first's operands, and the context's journal keeps both operations'
  // items.
  RZQMoBooleanTracker first, second;
  ASSERT_NE(nullptr, RZQMoBody::Boolean(&context, a, b, VGTDynUnion, &first));
  const int firstItems = journal->GetNumberOfReports();
  VGTBody* far = VGTMakeBodyFromShape(factory, RZQTestCuboid(50, 0, 0, 60, 10, 10));
  VGTBody* farther = VGTMakeBodyFromShape(factory, RZQTestCuboid(55, 0, 0, 65, 10, 10));
  ASSERT_NE(nullptr, RZQMoBody::Boolean(&context, far, farther, VGTDynUnion, &second));
  EXPECT_GT(journal->GetNumberOfReports(), firstItems);
  EXPECT_GT(firstItems, 0);
  const RZQMoBooleanTracker::Qualifier_e qualifiers[] = {
    RZQMoBooleanTracker::Absorbed, RZQMoBooleanTracker::Subdivided, RZQMoBooleanTracker::Modified};
  for (VGTBody* operand : {a, b})
    for (VGTCell* face : RZQTestCellsOf(operand, 2))
      for (RZQMoBooleanTracker::Qualifier_e q : qualifiers)
      {
        VGTListPtrVGTCell children;
        second.GetChild(q, face, children);
        EXPECT_EQ(0, children.Size()) << "qualifier " << q;
      }
  // The second tracker still tells its own boolean.
  int told = 0;
  for (VGTCell* face : RZQTestCellsOf(far, 2))
    for (RZQMoBooleanTracker::Qualifier_e q : qualifiers)
    {
      VGTListPtrVGTCell children;
      second.GetChild(q, face, children);
      told += children.Size();
    }
  EXPECT_GT(told, 0);
}

TEST_F(RZQMoBodyBooleanInputsTest, AFailedBooleanWritesOneLineNamingTheOperation)
{
  VGTBody* removed = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 1, 1, 1));
  factory->Remove(removed, 1);
  VGTListPtrVGTBody chain;
  chain.Append(a);
  chain.Append(removed);
  VGTListPtrVGTBody merge;
  merge.Append(a);
  merge.Append(removed);
  merge.Append(b);
  const struct
  {
    const char* name;
    std::function<bool()> run;  // whether the failure value came back
    const char* operation;
    const char* says;
  } cases[] = {
    {"an unknown type",
     [&] { return !RZQMoBody::Boolean(&context, a, b, static_cast<VGTDynBooleanType>(4)); }, "RZQMoBody::Boolean: ",
     "could not be made"},
    {"a chain whose step fails", [&] { return !RZQMoBody::Boolean(&context, VGTDynUnion, chain); },
     "RZQMoBody::Boolean of a list: ", "0x20001"},
    {"a merge whose step fails",
     [&] {
       VGTListPtrVGTBody merged;
       VGTBody_var result = RZQMoBody::BooleanMerge(merge, &context, merged);
       // The step is skipped: the union of a and b.
       return std::abs(RZQTestVolume(result) - 1500.0) < 1.0e-6;
     },
     "RZQMoBody::BooleanMerge: ", "0x20001"},
  };
  for (const auto& k : cases)
  {
    SCOPED_TRACE(k.name);
    RZQTestDebugOutput output;
    EXPECT_TRUE(k.run());
    const std::string& text = output.Text();
    EXPECT_EQ(0u, text.find(k.operation)) << text;
    EXPECT_NE(std::string::npos, text.find(k.says)) << text;
    // One line.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.size() - 1, text.find('\n')) << text;
  }
}

TEST_F(RZQMoBodyBooleanInputsTest, ABooleanWhoseResultOCCTReportsBrokenFailsWithOCCTsWarning)
{
  // A 10-cube whose tolerances are 0.0005 and a slab whose bottom lies
  // 0.00075 below the cube's top: OCCT makes edges without a valid range
  // and leaves faces out of the solids it builds.
  TopoDS_Shape wide = RZQTestCuboid(0, 0, 0, 10, 10, 10);
  ShapeFix_ShapeTolerance().SetTolerance(wide, 0.0005);
  VGTBody* cube = VGTMakeBodyFromShape(factory, wide);
  VGTBody* slab = VGTMakeBodyFromShape(factory, RZQTestCuboid(-1, -1, 10 - 0.00075, 11, 11, 15));
  ASSERT_NE(nullptr, cube);
  ASSERT_NE(nullptr, slab);
  const int before = Bodies(factory);
  for (VGTDynBooleanType type : {VGTDynUnion, VGTDynIntersection, VGTDynRemoval})
  {
    SCOPED_TRACE(type);
    RZQTestDebugOutput output;
    const int items = journal->GetNumberOfReports();
    EXPECT_EQ(nullptr, RZQMoBody::Boolean(&context, cube, slab, type));
    EXPECT_EQ(0u, output.Text().find("RZQMoBody::Boolean: ")) << output.Text();
    EXPECT_NE(std::string::npos, output.Text().find("BOPAlgo_AlertSolidBuilderUnusedFaces")) << output.Text();
    EXPECT_EQ(before, Bodies(factory));
    EXPECT_EQ(items, journal->GetNumberOfReports());
  }
}
