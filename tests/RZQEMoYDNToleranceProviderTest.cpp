// The tolerance provider that the object modeler makes for modeler objects:
// what it answers for containers, objects in them and other objects, and how
// the extension lives with the object that it extends; the slot order of
// its virtual operations.
#include <gtest/gtest.h>

#include <cstring>

#include "RZQEMoYDNToleranceProvider.h"
#include "RZQIMoPatternOptimizer.h"
#include "RZQTestFactory.h"
#include "RZQTestModelerObjects.h"
#include "VGTLine.h"
#include "VGTMathPoint.h"
#include "VGTTolerance.h"
#include "VGTMetaClass.h"

namespace
{
// An object of a component that no extension extends.
class OtherComponentObject : public VGTBaseUnknown
{
  VGTDeclareClass(OtherComponentObject)
  static OtherComponentObject* Create() { return new OtherComponentObject; }

private:
  OtherComponentObject() = default;
  ~OtherComponentObject() override = default;
};
}  // namespace

VGTImplementClass(OtherComponentObject, VGTBaseUnknown, "RZQTestOtherComponent", "Tests", IID_NULL)

class RZQEMoYDNToleranceProviderTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    container = RZQTestContainer::Create(0.01);
    inner = RZQTestObject::Create(container);
    loose = RZQTestObject::Create(nullptr);
    foreign = RZQTestForeignObject::Create();
  }
  void TearDown() override
  {
    foreign->Release();
    loose->Release();
    inner->Release();
    container->Release();
  }

  RZQTestContainer* container = nullptr;
  RZQTestObject* inner = nullptr;
  RZQTestObject* loose = nullptr;
  RZQTestForeignObject* foreign = nullptr;
};

TEST_F(RZQEMoYDNToleranceProviderTest, AnswersTheToleranceThatGovernsEachObject)
{
  const struct
  {
    const char* what;
    VGTBaseUnknown* object;
    const VGTTolerance* expected;
  } cases[] = {
    {"a container: its own", container, container->GetToleranceObject()},
    {"an object in a container: the container's", inner, container->GetToleranceObject()},
    {"a modeler object in no container: none", loose, nullptr},
    {"neither a container nor a modeler object: none", foreign, nullptr},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const RZQIUtToleranceProvider_var provider(c.object);
    ASSERT_TRUE(provider);
    EXPECT_EQ(provider->FindTolerance(), c.expected);
    EXPECT_EQ(provider->GetTolerance(), provider->FindTolerance());
  }
  EXPECT_DOUBLE_EQ(container->GetToleranceObject()->GetResolution(), 0.01);
}

TEST_F(RZQEMoYDNToleranceProviderTest, ObjectIsAskedForItsOwnerAndTheReferenceOnItGoesBack)
{
  const RZQIUtToleranceProvider_var provider(inner);
  ASSERT_TRUE(provider);
  const unsigned long before = RZQTestReferences(container);
  EXPECT_EQ(provider->FindTolerance(), container->GetToleranceObject());
  EXPECT_EQ(inner->LastNoReference(), 0);
  EXPECT_EQ(inner->LastKind(), 8);
  EXPECT_EQ(RZQTestReferences(container), before);
}

TEST_F(RZQEMoYDNToleranceProviderTest, ExtensionAnswersForItsObjectAndGoesWithItsLastReference)
{
  const unsigned long alone = RZQTestReferences(container);
  {
    const RZQIUtToleranceProvider_var provider(container);
    ASSERT_TRUE(provider);
    EXPECT_EQ(RZQTestReferences(provider), 1u);         // the handle's only
    EXPECT_EQ(RZQTestReferences(container), alone + 1);  // the extension holds one
    EXPECT_EQ(provider->GetImpl(), container);
    EXPECT_TRUE(provider->IsEqual(container));
    EXPECT_TRUE(container->IsEqual(provider));
    // A query that the extension cannot answer itself goes to its object.
    const VGTIYDNContainer_var back(static_cast<RZQIUtToleranceProvider*>(provider));
    EXPECT_EQ(static_cast<VGTIYDNContainer*>(back), container);
    // Each query makes an extension of its own, equal to the first.
    const RZQIUtToleranceProvider_var second(container);
    EXPECT_NE(static_cast<RZQIUtToleranceProvider*>(second), static_cast<RZQIUtToleranceProvider*>(provider));
    EXPECT_TRUE(second->IsEqual(provider));
  }
  EXPECT_EQ(RZQTestReferences(container), alone);
}

TEST_F(RZQEMoYDNToleranceProviderTest, FoundByTheInterfaceName)
{
  void* answer = nullptr;
  ASSERT_EQ(inner->QueryInterface("RZQIUtToleranceProvider", &answer), S_OK);
  auto* provider = static_cast<RZQIUtToleranceProvider*>(static_cast<VGTBaseUnknown*>(answer));
  EXPECT_EQ(provider->GetTolerance(), container->GetToleranceObject());
  provider->Release();
}

TEST(RZQEMoYDNToleranceProvider, ObjectsOfAnotherComponentHaveNone)
{
  OtherComponentObject* object = OtherComponentObject::Create();
  void* answer = &answer;
  EXPECT_EQ(object->QueryInterface(IID_RZQIUtToleranceProvider, &answer), E_NOINTERFACE);
  EXPECT_EQ(answer, nullptr);
  EXPECT_FALSE(RZQIUtToleranceProvider_var(object));
  object->Release();
}

TEST(RZQEMoYDNToleranceProvider, MetaClassDescribesADataExtensionOfModelerObjects)
{
  VGTMetaClass* meta = RZQEMoYDNToleranceProvider::MetaObject();
  ASSERT_NE(meta, nullptr);
  EXPECT_STREQ(meta->GetClassName(), "RZQEMoYDNToleranceProvider");
  EXPECT_EQ(meta->GetClassKind(), 4);
  EXPECT_EQ(meta->GetBaseMetaObject(), RZQIUtToleranceProvider::MetaObject());
  EXPECT_STREQ(meta->GetComponent(), "VGTYDNObject");
  EXPECT_STREQ(meta->GetFramework(), "RZQKernelUtilities");
  EXPECT_EQ(meta->GetObjectSize(), sizeof(RZQEMoYDNToleranceProvider));
  EXPECT_EQ(VGTMetaClass::Find("RZQEMoYDNToleranceProvider"), meta);
}

TEST_F(RZQEMoYDNToleranceProviderTest, ExtensionNamesItsClassAndItsKinds)
{
  const RZQIUtToleranceProvider_var provider(inner);
  ASSERT_TRUE(provider);
  EXPECT_EQ(provider->GetMetaObject(), RZQEMoYDNToleranceProvider::MetaObject());
  EXPECT_STREQ(provider->IsA(), "RZQEMoYDNToleranceProvider");
  const struct
  {
    const char* name;
    bool kind;
  } cases[] = {{"RZQEMoYDNToleranceProvider", true}, {"RZQIUtToleranceProvider", true}, {"VGTBaseUnknown", true},
               {"VGTIYDNObject", false}, {"RZQTestObject", false}, {"", false}, {nullptr, false}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name ? c.name : "null");
    EXPECT_EQ(provider->IsAKindOf(c.name), c.kind);
  }
}

TEST_F(RZQEMoYDNToleranceProviderTest, CreateFunctionMakesOrHandsOnABoundExtension)
{
  EXPECT_EQ(CreateBOARZQIUtToleranceProviderRZQEMoYDNToleranceProvider(nullptr, nullptr), nullptr);

  VGTBaseUnknown* made = CreateBOARZQIUtToleranceProviderRZQEMoYDNToleranceProvider(inner, nullptr);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetImpl(), inner);
  EXPECT_EQ(made->GetMetaObject(), RZQEMoYDNToleranceProvider::MetaObject());
  EXPECT_EQ(static_cast<RZQIUtToleranceProvider*>(made)->FindTolerance(), container->GetToleranceObject());

  // An extension already made for that object is handed on with a reference.
  EXPECT_EQ(CreateBOARZQIUtToleranceProviderRZQEMoYDNToleranceProvider(inner, made), made);
  EXPECT_EQ(RZQTestReferences(made), 2u);
  made->Release();
  // One made for another object is refused.
  EXPECT_EQ(CreateBOARZQIUtToleranceProviderRZQEMoYDNToleranceProvider(loose, made), nullptr);
  EXPECT_EQ(RZQTestReferences(made), 1u);
  made->Release();
}

namespace
{
// The slot of a virtual operation in its class's table of virtual
// operations, as the Itanium C++ ABI (GCC and Clang here) encodes a pointer
// to a virtual member: one plus the slot's byte offset.
template <class Member>
long Slot(Member member)
{
  struct
  {
    long pointer;
    long adjustment;
  } raw;
  static_assert(sizeof(member) == sizeof(raw));
  std::memcpy(&raw, &member, sizeof raw);
  return (raw.pointer - 1) / static_cast<long>(sizeof(void*));
}
}  // namespace

TEST(RZQEMoYDNToleranceProvider, VirtualOperationsKeepTheirSlotOrder)
{
  using Base = VGTBaseUnknown;
  // The destructor takes slots 8 and 9 (the complete and the deleting one).
  const struct
  {
    const char* what;
    long slot;
    long expected;
  } cases[] = {
    {"QueryInterface", Slot(static_cast<HRESULT (Base::*)(const IID&, void**)>(&Base::QueryInterface)), 0},
    {"AddRef", Slot(&Base::AddRef), 1},
    {"Release", Slot(&Base::Release), 2},
    {"GetTypeInfoCount", Slot(&Base::GetTypeInfoCount), 3},
    {"GetTypeInfo", Slot(&Base::GetTypeInfo), 4},
    {"GetIDsOfNames", Slot(&Base::GetIDsOfNames), 5},
    {"Invoke", Slot(&Base::Invoke), 6},
    {"QueryInterface by name", Slot(static_cast<HRESULT (Base::*)(const char*, void**)>(&Base::QueryInterface)), 7},
    {"GetMetaObject", Slot(&Base::GetMetaObject), 10},
    {"IsA", Slot(&Base::IsA), 11},
    {"IsAKindOf", Slot(&Base::IsAKindOf), 12},
    {"GetImpl", Slot(&Base::GetImpl), 13},
    {"IsNull", Slot(&Base::IsNull), 14},
    {"IsEqual", Slot(&Base::IsEqual), 15},
    {"ChangeComponentState", Slot(&Base::ChangeComponentState), 16},
    {"GetTolerance", Slot(&RZQEMoYDNToleranceProvider::GetTolerance), 17},
    {"FindTolerance", Slot(&RZQEMoYDNToleranceProvider::FindTolerance), 18},
    {"Optimize", Slot(&RZQIMoPatternOptimizer::Optimize), 17},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.slot, c.expected);
  }
}

TEST(RZQEMoYDNToleranceProviderRealObjectsTest, FactoryAndItsCurveAnswerTheFactoryTolerance)
{
  RZQTestFactory factory(0.01);
  VGTLine* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  ASSERT_TRUE(line);
  const unsigned long before = RZQTestReferences(factory);
  for (VGTBaseUnknown* object : {static_cast<VGTBaseUnknown*>(line), static_cast<VGTBaseUnknown*>(factory)})
  {
    const RZQIUtToleranceProvider_var provider(object);
    ASSERT_TRUE(provider);
    EXPECT_EQ(provider->GetTolerance(), factory->GetToleranceObject());
    EXPECT_DOUBLE_EQ(provider->GetTolerance()->GetResolution(), 0.01);
  }
  EXPECT_EQ(RZQTestReferences(factory), before);

  // A removed curve lies in no factory any more.
  const RZQIUtToleranceProvider_var provider(line);
  ASSERT_TRUE(factory->Remove(line));
  EXPECT_EQ(provider->GetTolerance(), nullptr);
}
