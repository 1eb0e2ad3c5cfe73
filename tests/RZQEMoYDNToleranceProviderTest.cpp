// The tolerance provider that the object modeler makes for modeler objects:
// what it answers for containers, objects in them and other objects, and how
// the extension lives with the object that it extends; the slot order of
// its virtual operations.
#include <gtest/gtest.h>

#include "RZQEMoYDNToleranceProvider.h"
#include "RZQIMoPatternOptimizer.h"
#include "RZQTestFactory.h"
#include "RZQTestModelerObjects.h"
#include "RZQTestVirtualSlots.h"
#include "RZQTestShapes.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTDomain.h"
#include "VGTLine.h"
#include "VGTOCCTBridge.h"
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
  // With constructor and destructor private, objects come from Create and end through Release,
  // never on the stack.
  OtherComponentObject() = default;
  ~OtherComponentObject() override = default;
};
}  // namespace

// The component name differs from VGTYDNObject, the component that the provider extends, and this
// is what makes the query on such an object fail.
VGTImplementClass(OtherComponentObject, VGTBaseUnknown, "RZQTestOtherComponent", "Tests", IID_NULL)

class RZQEMoYDNToleranceProviderTest : public ::testing::Test
{
protected:
  // Builds one object for each situation the provider has to tell apart: a container, an object
  // inside it, a modeler object without a container and an object that is neither.
  void SetUp() override
  {
    container = RZQTestContainer::Create(0.01);
    inner = RZQTestObject::Create(container);
    loose = RZQTestObject::Create(nullptr);
    foreign = RZQTestForeignObject::Create();
  }
  void TearDown() override
  {
    // Gives back the one reference that each Create call left with the fixture, in reverse order
    // of creation. Tests must therefore return every further reference they take themselves.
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
    // Null stands for an object that no tolerance governs; the provider itself must still exist in
    // that case.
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
    // The handle queries the object for the interface and releases the extension at the end of
    // each pass.
    const RZQIUtToleranceProvider_var provider(c.object);
    ASSERT_TRUE(provider);
    // Compares addresses: the provider must hand out the container's own tolerance object, not
    // another one with an equal resolution.
    EXPECT_EQ(provider->FindTolerance(), c.expected);
    // Both operations must agree, also where the answer is null.
    EXPECT_EQ(provider->GetTolerance(), provider->FindTolerance());
  }
  // The resolution is the value that SetUp gave to the container.
  EXPECT_DOUBLE_EQ(container->GetToleranceObject()->GetResolution(), 0.01);
}

TEST_F(RZQEMoYDNToleranceProviderTest, ObjectIsAskedForItsOwnerAndTheReferenceOnItGoesBack)
{
  const RZQIUtToleranceProvider_var provider(inner);
  ASSERT_TRUE(provider);
  // Counted after the provider is made, so that just the effect of FindTolerance shows in the
  // comparison at the end.
  const unsigned long before = RZQTestReferences(container);
  EXPECT_EQ(provider->FindTolerance(), container->GetToleranceObject());
  // The test object records the arguments of its last owner query. A 0 here means the owner was
  // not asked for without a reference, so the provider has one to give back.
  EXPECT_EQ(inner->LastNoReference(), 0);
  EXPECT_EQ(inner->LastKind(), 8);
  // An unreturned reference would leave the count one higher here and keep the container alive
  // after TearDown.
  EXPECT_EQ(RZQTestReferences(container), before);
}

TEST_F(RZQEMoYDNToleranceProviderTest, ExtensionAnswersForItsObjectAndGoesWithItsLastReference)
{
  // The baseline is taken before any extension exists; the inner scope then ends the handles so
  // that the count can be compared again.
  const unsigned long alone = RZQTestReferences(container);
  {
    const RZQIUtToleranceProvider_var provider(container);
    ASSERT_TRUE(provider);
    EXPECT_EQ(RZQTestReferences(provider), 1u);         // the handle's only
    EXPECT_EQ(RZQTestReferences(container), alone + 1);  // the extension holds one
    // The extension names the extended object as its implementation, and equality holds when asked
    // from either side.
    EXPECT_EQ(provider->GetImpl(), container);
    EXPECT_TRUE(provider->IsEqual(container));
    EXPECT_TRUE(container->IsEqual(provider));
    // A query that the extension cannot answer itself goes to its object.
    const VGTIYDNContainer_var back(static_cast<RZQIUtToleranceProvider*>(provider));
    EXPECT_EQ(static_cast<VGTIYDNContainer*>(back), container);
    // Each query makes an extension of its own, equal to the first.
    const RZQIUtToleranceProvider_var second(container);
    // The addresses differ because the extension is not cached on the object; IsEqual still holds
    // since both stand for the same container.
    EXPECT_NE(static_cast<RZQIUtToleranceProvider*>(second), static_cast<RZQIUtToleranceProvider*>(provider));
    EXPECT_TRUE(second->IsEqual(provider));
  }
  // Leaving the scope destroys the handles, the extensions go with their last reference and each
  // gives back its hold on the container.
  EXPECT_EQ(RZQTestReferences(container), alone);
}

TEST_F(RZQEMoYDNToleranceProviderTest, FoundByTheInterfaceName)
{
  void* answer = nullptr;
  ASSERT_EQ(inner->QueryInterface("RZQIUtToleranceProvider", &answer), S_OK);
  // The untyped address is read back as VGTBaseUnknown first and cast down from there, because a
  // void pointer may only be turned back into the type it was stored from.
  auto* provider = static_cast<RZQIUtToleranceProvider*>(static_cast<VGTBaseUnknown*>(answer));
  EXPECT_EQ(provider->GetTolerance(), container->GetToleranceObject());
  // A raw query result carries a reference that no handle gives back.
  provider->Release();
}

TEST(RZQEMoYDNToleranceProvider, ObjectsOfAnotherComponentHaveNone)
{
  OtherComponentObject* object = OtherComponentObject::Create();
  // Starts as a non-null address, so that the null found afterwards proves that the failed query
  // cleared the output itself.
  void* answer = &answer;
  EXPECT_EQ(object->QueryInterface(IID_RZQIUtToleranceProvider, &answer), E_NOINTERFACE);
  EXPECT_EQ(answer, nullptr);
  // A handle built from an object without the interface ends up null instead of failing.
  EXPECT_FALSE(RZQIUtToleranceProvider_var(object));
  object->Release();
}

TEST(RZQEMoYDNToleranceProvider, MetaClassDescribesADataExtensionOfModelerObjects)
{
  VGTMetaClass* meta = RZQEMoYDNToleranceProvider::MetaObject();
  ASSERT_NE(meta, nullptr);
  EXPECT_STREQ(meta->GetClassName(), "RZQEMoYDNToleranceProvider");
  EXPECT_EQ(meta->GetClassKind(), 4);
  // The base is the interface's meta object, so the extension counts as a kind of that interface.
  EXPECT_EQ(meta->GetBaseMetaObject(), RZQIUtToleranceProvider::MetaObject());
  EXPECT_STREQ(meta->GetComponent(), "VGTYDNObject");
  EXPECT_STREQ(meta->GetFramework(), "RZQKernelUtilities");
  EXPECT_EQ(meta->GetObjectSize(), sizeof(RZQEMoYDNToleranceProvider));
  // The lookup by name must lead to the same meta object, not to a second description of the
  // class.
  EXPECT_EQ(VGTMetaClass::Find("RZQEMoYDNToleranceProvider"), meta);
}

TEST_F(RZQEMoYDNToleranceProviderTest, ExtensionNamesItsClassAndItsKinds)
{
  // The extended object is a RZQTestObject, yet the extension answers false for that name below:
  // kinds follow the extension's own base classes and not the object it extends.
  const RZQIUtToleranceProvider_var provider(inner);
  ASSERT_TRUE(provider);
  EXPECT_EQ(provider->GetMetaObject(), RZQEMoYDNToleranceProvider::MetaObject());
  EXPECT_STREQ(provider->IsA(), "RZQEMoYDNToleranceProvider");
  const struct
  {
    const char* name;
    // The empty and the null name must be answered with false as well.
    bool kind;
  } cases[] = {{"RZQEMoYDNToleranceProvider", true}, {"RZQIUtToleranceProvider", true}, {"VGTBaseUnknown", true},
               {"VGTIYDNObject", false}, {"RZQTestObject", false}, {"", false}, {nullptr, false}};
  for (const auto& c : cases)
  {
    // The trace needs a readable text, so the null name is replaced before it gets there.
    SCOPED_TRACE(c.name ? c.name : "null");
    EXPECT_EQ(provider->IsAKindOf(c.name), c.kind);
  }
}

TEST_F(RZQEMoYDNToleranceProviderTest, CreateFunctionMakesOrHandsOnABoundExtension)
{
  // Without an object to extend there is nothing to bind to, and the result is null.
  EXPECT_EQ(CreateBOARZQIUtToleranceProviderRZQEMoYDNToleranceProvider(nullptr, nullptr), nullptr);

  // A null second argument asks for a new extension. The test owns the reference that comes with
  // it.
  VGTBaseUnknown* made = CreateBOARZQIUtToleranceProviderRZQEMoYDNToleranceProvider(inner, nullptr);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetImpl(), inner);
  EXPECT_EQ(made->GetMetaObject(), RZQEMoYDNToleranceProvider::MetaObject());
  EXPECT_EQ(static_cast<RZQIUtToleranceProvider*>(made)->FindTolerance(), container->GetToleranceObject());

  // An extension already made for that object is handed on with a reference.
  EXPECT_EQ(CreateBOARZQIUtToleranceProviderRZQEMoYDNToleranceProvider(inner, made), made);
  // One reference from the creation and one from handing it on. The Release that follows brings
  // the count back to 1.
  EXPECT_EQ(RZQTestReferences(made), 2u);
  made->Release();
  // One made for another object is refused.
  EXPECT_EQ(CreateBOARZQIUtToleranceProviderRZQEMoYDNToleranceProvider(loose, made), nullptr);
  // A refusal must leave the count of the extension passed in untouched, so the last Release below
  // still ends it.
  EXPECT_EQ(RZQTestReferences(made), 1u);
  made->Release();
}

// Callers compiled against these classes reach a virtual operation by its position, so reordering
// or inserting one would make them call the wrong function. The base class fills slots 0 to 16,
// and the first operation a directly derived interface adds takes 17, which is why GetTolerance
// and Optimize share that number.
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
    {"QueryInterface", RZQTestVirtualSlot(static_cast<HRESULT (Base::*)(const IID&, void**)>(&Base::QueryInterface)),
     0},
    {"AddRef", RZQTestVirtualSlot(&Base::AddRef), 1},
    {"Release", RZQTestVirtualSlot(&Base::Release), 2},
    {"GetTypeInfoCount", RZQTestVirtualSlot(&Base::GetTypeInfoCount), 3},
    {"GetTypeInfo", RZQTestVirtualSlot(&Base::GetTypeInfo), 4},
    {"GetIDsOfNames", RZQTestVirtualSlot(&Base::GetIDsOfNames), 5},
    {"Invoke", RZQTestVirtualSlot(&Base::Invoke), 6},
    {"QueryInterface by name",
     RZQTestVirtualSlot(static_cast<HRESULT (Base::*)(const char*, void**)>(&Base::QueryInterface)), 7},
    {"GetMetaObject", RZQTestVirtualSlot(&Base::GetMetaObject), 10},
    {"IsA", RZQTestVirtualSlot(&Base::IsA), 11},
    {"IsAKindOf", RZQTestVirtualSlot(&Base::IsAKindOf), 12},
    {"GetImpl", RZQTestVirtualSlot(&Base::GetImpl), 13},
    {"IsNull", RZQTestVirtualSlot(&Base::IsNull), 14},
    {"IsEqual", RZQTestVirtualSlot(&Base::IsEqual), 15},
    {"ChangeComponentState", RZQTestVirtualSlot(&Base::ChangeComponentState), 16},
    {"GetTolerance", RZQTestVirtualSlot(&RZQEMoYDNToleranceProvider::GetTolerance), 17},
    {"FindTolerance", RZQTestVirtualSlot(&RZQEMoYDNToleranceProvider::FindTolerance), 18},
    {"Optimize", RZQTestVirtualSlot(&RZQIMoPatternOptimizer::Optimize), 17},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.slot, c.expected);
  }
}

TEST(RZQEMoYDNToleranceProviderRealObjectsTest, FactoryAndItsCurveAnswerTheFactoryTolerance)
{
  // Repeats the checks on a real factory and a real curve in place of the test doubles.
  RZQTestFactory factory(0.01);
  VGTLine* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  ASSERT_TRUE(line);
  // Taken once the line exists, so that references held for the line itself do not count as a
  // leak.
  const unsigned long before = RZQTestReferences(factory);
  // The casts give both pointers one common type, which the initializer list needs.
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
  // The provider was made before the removal and still has to answer null afterwards, so it must
  // look up the owner at each call rather than remember it.
  ASSERT_TRUE(factory->Remove(line));
  EXPECT_EQ(provider->GetTolerance(), nullptr);
}

// Bodies, domains and cells of two factories each answer their own factory's
// tolerance, also a body built in the second factory; a removed body none.
TEST(RZQEMoYDNToleranceProviderRealObjectsTest, BodiesDomainsAndCellsAnswerTheirFactorysTolerance)
{
  // Two factories with separate tolerance objects expose an answer that comes from the wrong one.
  RZQTestFactory coarse(0.01);
  RZQTestFactory fine(0.0001);
  VGTBody* box = VGTMakeBodyFromShape(coarse, RZQTestBox());
  VGTBody* cylinder = VGTMakeBodyFromShape(fine, RZQTestCylinder());
  ASSERT_TRUE(box && cylinder);
  VGTBody* built = fine->CreateBody(1, "Unknown");
  ASSERT_TRUE(built);
  // The new body takes over a domain of the cylinder, which lives in the same factory, so the
  // expected answer for it is the fine tolerance.
  built->AddDomain(cylinder->GetDomain(1));
  built->Complete();
  VGTListPtrVGTCell boxFaces, cylinderEdges;
  // The second argument is the dimension of the wanted cells: 2 gives faces, and 1 in the next
  // call gives edges.
  box->GetAllCells(boxFaces, 2);
  cylinder->GetAllCells(cylinderEdges, 1);
  const struct
  {
    const char* what;
    VGTBaseUnknown* object;
    // The factory whose tolerance object the case must answer.
    VGTGeoFactory* factory;
  } cases[] = {
    {"box", box, coarse},
    {"box lump", box->GetDomain(1), coarse},
    {"box face", boxFaces[1], coarse},
    {"cylinder", cylinder, fine},
    {"cylinder edge", cylinderEdges[1], fine},
    {"built body", built, fine},
  };
  // Both baselines follow the last creation, so the loop alone can change them; its handles are
  // gone again after each pass.
  const unsigned long coarseBefore = RZQTestReferences(coarse);
  const unsigned long fineBefore = RZQTestReferences(fine);
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const RZQIUtToleranceProvider_var provider(c.object);
    ASSERT_TRUE(provider);
    EXPECT_EQ(provider->FindTolerance(), c.factory->GetToleranceObject());
  }
  EXPECT_EQ(RZQTestReferences(coarse), coarseBefore);
  EXPECT_EQ(RZQTestReferences(fine), fineBefore);

  const RZQIUtToleranceProvider_var provider(built);
  // As with the curve, a provider made beforehand must notice that its body has left the factory.
  ASSERT_TRUE(fine->Remove(built));
  EXPECT_EQ(provider->FindTolerance(), nullptr);
}
