// The pattern-optimizer interface: its identity, and the casts through its
// identifier that the pattern operations make on the handle they receive.
#include <gtest/gtest.h>

#include "RZQIMoPatternOptimizer.h"
#include "RZQTestModelerObjects.h"
#include "VGTFillDictionary.h"
#include "VGTMetaClass.h"

namespace
{
// An application's optimizer: counts its calls and appends nothing.
class CountingOptimizer : public RZQIMoPatternOptimizer
{
  VGTDeclareClass(CountingOptimizer)
  static CountingOptimizer* Create() { return new CountingOptimizer; }

  HRESULT Optimize(VGTIHQWTopPattern* patternOperator, VGTListPtrVGTMathTransformation& transformations) override
  {
    ++calls;
    lastOperator = patternOperator;
    lastListSize = transformations.Size();
    return S_OK;
  }

  int calls = 0;
  VGTIHQWTopPattern* lastOperator = nullptr;
  int lastListSize = -1;

private:
  CountingOptimizer() = default;
  ~CountingOptimizer() override = default;
};
}  // namespace

VGTImplementClass(CountingOptimizer, RZQIMoPatternOptimizer, nullptr, "Tests", IID_NULL)

TEST(RZQIMoPatternOptimizer, IdentifiedByItsIdentifierAndName)
{
  const IID expected = {0x3D761746, 0x5EDB, 0x4284, {0x99, 0x64, 0x8D, 0x6A, 0x99, 0xE5, 0xE3, 0xF2}};
  EXPECT_TRUE(RZQIMoPatternOptimizer::ClassId() == expected);
  EXPECT_TRUE(IID_RZQIMoPatternOptimizer == expected);
  EXPECT_STREQ(RZQIMoPatternOptimizer::ClassName(), "RZQIMoPatternOptimizer");

  VGTMetaClass* meta = RZQIMoPatternOptimizer::MetaObject();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta, RZQIMoPatternOptimizer::MetaObject());
  EXPECT_EQ(meta->GetClassKind(), VGTMetaClass::Interface);
  EXPECT_EQ(meta->GetBaseMetaObject(), VGTBaseUnknown::MetaObject());
  EXPECT_STREQ(meta->GetFramework(), "RZQKernelUtilities");
  EXPECT_TRUE(meta->GetIID() == expected);
  // Known to the dictionary by identifier and by name.
  EXPECT_EQ(VGTFillDictionary::FindInterface(expected), meta);
  EXPECT_EQ(VGTFillDictionary::FindInterface("RZQIMoPatternOptimizer"), meta);
}

TEST(RZQIMoPatternOptimizer, HandleCastsThroughTheIdentifier)
{
  CountingOptimizer* optimizer = CountingOptimizer::Create();
  RZQTestContainer* container = RZQTestContainer::Create(0.001);
  const struct
  {
    const char* what;
    IUnknown* object;
    RZQIMoPatternOptimizer* expected;
  } cases[] = {
    {"an optimizer", optimizer, optimizer},
    {"another object", container, nullptr},
    {"null", nullptr, nullptr},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQIMoPatternOptimizer_var handle;
    handle.__CastTo(c.object);
    EXPECT_EQ(static_cast<RZQIMoPatternOptimizer*>(handle), c.expected);
  }
  EXPECT_EQ(RZQTestReferences(optimizer), 1u);  // every cast handle gave its reference back

  // What a pattern operation does with the handle it receives.
  const VGTBaseUnknown_var received(optimizer);
  const RZQIMoPatternOptimizer_var handle(received);
  ASSERT_TRUE(handle);
  VGTListPtrVGTMathTransformation transformations;
  handle->Optimize(nullptr, transformations);
  EXPECT_EQ(optimizer->calls, 1);
  EXPECT_EQ(optimizer->lastListSize, 0);

  container->Release();
  optimizer->Release();
}
