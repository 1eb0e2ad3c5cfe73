// The object modeler: identifiers, interface queries, handles, meta classes,
// the dictionary with its extensions, and the modules whose tables fill it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "RZQTestThreads.h"
#include "VGTBaseUnknown.h"
#include "VGTFillDictionary.h"
#include "VGTMetaClass.h"
#include "VGTOMModule.h"

// ---------------------------------------------------------------------------
// A small component of shapes: a shape class, a circle derived from it, an
// area extension of every shape (unless the shape refuses it), a roundness
// extension of circles only, and an object of another component.
// ---------------------------------------------------------------------------

// {EC347DE5-B693-411A-B274-1E00BB46E87C}
const IID IID_VGTTestShape = {0xec347de5, 0xb693, 0x411a, {0xb2, 0x74, 0x1e, 0x00, 0xbb, 0x46, 0xe8, 0x7c}};
// {C5F311B0-B549-4E04-B79E-54A9744ADD1F}
const IID IID_VGTTestCircle = {0xc5f311b0, 0xb549, 0x4e04, {0xb7, 0x9e, 0x54, 0xa9, 0x74, 0x4a, 0xdd, 0x1f}};
// {0BD8E4E7-482B-4C2F-9E55-EDAC0612897E}
const IID IID_VGTTestIArea = {0x0bd8e4e7, 0x482b, 0x4c2f, {0x9e, 0x55, 0xed, 0xac, 0x06, 0x12, 0x89, 0x7e}};
// {DAB63AF1-1A05-4484-BFB7-79D4285224D2}
const IID IID_VGTTestIRound = {0xdab63af1, 0x1a05, 0x4484, {0xbf, 0xb7, 0x79, 0xd4, 0x28, 0x52, 0x24, 0xd2}};
// No interface has it.
const IID IID_VGTTestUnknown = {0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};

class VGTTestShape : public VGTBaseUnknown
{
  VGTDeclareClass(VGTTestShape)
  static VGTTestShape* Create(double side, bool refusesArea = false) { return new VGTTestShape(side, refusesArea); }
  double side;
  bool refusesArea;

protected:
  VGTTestShape(double s, bool refuses) : side(s), refusesArea(refuses) {}
  ~VGTTestShape() override = default;
};
VGTDeclareHandle(VGTTestShape);

class VGTTestCircle : public VGTTestShape
{
  VGTDeclareClass(VGTTestCircle)
  static VGTTestCircle* Create(double diameter) { return new VGTTestCircle(diameter); }

private:
  explicit VGTTestCircle(double diameter) : VGTTestShape(diameter, false) {}
  ~VGTTestCircle() override = default;
};
VGTDeclareHandle(VGTTestCircle);

class VGTTestOther : public VGTBaseUnknown
{
  VGTDeclareClass(VGTTestOther)
  static VGTTestOther* Create() { return new VGTTestOther; }

private:
  VGTTestOther() = default;
  ~VGTTestOther() override = default;
};

class VGTTestIArea : public VGTBaseUnknown
{
  VGTDeclareInterface(VGTTestIArea)
  virtual double Area() = 0;
};
VGTDeclareHandle(VGTTestIArea);

class VGTTestIRound : public VGTBaseUnknown
{
  VGTDeclareInterface(VGTTestIRound)
  virtual bool IsRound() = 0;
};
VGTDeclareHandle(VGTTestIRound);

// The square of the side of the shape that it extends.
class VGTTestAreaExtension : public VGTTestIArea
{
  VGTDeclareClass(VGTTestAreaExtension)
  double Area() override
  {
    const VGTTestShape* shape = static_cast<VGTTestShape*>(GetImpl());
    return shape->side * shape->side;
  }
};

class VGTTestRoundExtension : public VGTTestIRound
{
  VGTDeclareClass(VGTTestRoundExtension)
  bool IsRound() override { return true; }
};

VGTImplementClass(VGTTestShape, VGTBaseUnknown, "VGTTestShapes", "Tests", IID_VGTTestShape)
VGTImplementClass(VGTTestCircle, VGTTestShape, "VGTTestShapes", "Tests", IID_VGTTestCircle)
VGTImplementClass(VGTTestOther, VGTBaseUnknown, nullptr, "Tests", IID_NULL)
VGTImplementInterface(VGTTestIArea, VGTBaseUnknown, IID_VGTTestIArea, "Tests")
VGTImplementInterface(VGTTestIRound, VGTBaseUnknown, IID_VGTTestIRound, "Tests")
VGTImplementExtension(VGTTestAreaExtension, VGTTestIArea, "VGTTestShapes", "Tests")
// Extends the class VGTTestCircle only, not the whole component.
VGTImplementExtension(VGTTestRoundExtension, VGTTestIRound, "VGTTestCircle", "Tests")

static VGTBaseUnknown* NewAreaExtension() { return new VGTTestAreaExtension; }
static VGTBaseUnknown* NewRoundExtension() { return new VGTTestRoundExtension; }
static VGTBaseUnknown* NoExtension() { return nullptr; }

static VGTBaseUnknown* CreateArea(VGTBaseUnknown* extended, VGTBaseUnknown* extension)
{
  return ToCreateBOA(extended, extension, VGTTestAreaExtension::MetaObject(), IID_VGTTestIArea, NewAreaExtension);
}
static VGTBaseUnknown* CreateRound(VGTBaseUnknown* extended, VGTBaseUnknown* extension)
{
  return ToCreateBOA(extended, extension, VGTTestRoundExtension::MetaObject(), IID_VGTTestIRound, NewRoundExtension);
}
static int AreaApplies(VGTBaseUnknown* object, const IID&)
{
  return !static_cast<VGTTestShape*>(object)->refusesArea;
}

// The test program's own module, filled on the dictionary's first look-up.
static VGTOMModule* RegisterArea();
static VGTOMModule* RegisterRound();
__attribute__((section("qvfom"), used)) static const VGTOMModuleEntry sTestTable[4] = {nullptr, RegisterArea,
                                                                                       RegisterRound, nullptr};
static VGTOMModule sTestModule __attribute__((init_priority(101)))(VGTOMModuleInfo{&sTestTable[0], &sTestTable[3]});
static VGTOMModule* RegisterArea()
{
  VGTFillDictionary::Register(VGTTestAreaExtension::MetaObject(), VGTTestIArea::MetaObject(), CreateArea, AreaApplies,
                              1);
  return &sTestModule;
}
static VGTOMModule* RegisterRound()
{
  VGTFillDictionary::Register(VGTTestRoundExtension::MetaObject(), VGTTestIRound::MetaObject(), CreateRound, nullptr,
                              1);
  return &sTestModule;
}

static unsigned long References(VGTBaseUnknown* object)
{
  object->AddRef();
  return object->Release();
}

// ---------------------------------------------------------------------------

TEST(VGTObjectModeler, IdentifiersAreEqualOnlyWhenEveryFieldIs)
{
  const IID base = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  const IID differing[] = {
    {9, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}}, {1, 9, 3, {4, 5, 6, 7, 8, 9, 10, 11}},
    {1, 2, 9, {4, 5, 6, 7, 8, 9, 10, 11}}, {1, 2, 3, {9, 5, 6, 7, 8, 9, 10, 11}},
    {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 9}},
  };
  const IID same = base;
  EXPECT_TRUE(base == same);
  EXPECT_FALSE(base != same);
  for (const IID& other : differing)
  {
    EXPECT_FALSE(base == other);
    EXPECT_TRUE(base != other);
  }
}

TEST(VGTObjectModeler, QueryAnswersTheObjectForEachIdentifierOfItsClassChain)
{
  VGTTestCircle* circle = VGTTestCircle::Create(2.0);
  const struct
  {
    const char* what;
    const IID* iid;
    HRESULT status;
  } cases[] = {
    {"its class", &IID_VGTTestCircle, S_OK},      {"its base class", &IID_VGTTestShape, S_OK},
    {"the root", &IID_VGTBaseUnknown, S_OK},      {"IUnknown", &IID_IUnknown, S_OK},
    {"the null identifier", &IID_NULL, E_NOINTERFACE}, {"an unknown one", &IID_VGTTestUnknown, E_NOINTERFACE},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    void* answer = &answer;
    EXPECT_EQ(circle->QueryInterface(*c.iid, &answer), c.status);
    EXPECT_EQ(answer, c.status == S_OK ? static_cast<VGTBaseUnknown*>(circle) : nullptr);
    if (answer)
    {
      EXPECT_EQ(References(circle), 2u);
      static_cast<VGTBaseUnknown*>(answer)->Release();
    }
  }
  EXPECT_EQ(circle->QueryInterface(IID_VGTTestShape, nullptr), E_FAIL);
  EXPECT_EQ(References(circle), 1u);
  circle->Release();
}

TEST(VGTObjectModeler, QueryByNameAnswersOwnClassesThenInterfacesOfTheDictionary)
{
  VGTTestShape* shape = VGTTestShape::Create(3.0);
  const struct
  {
    const char* name;
    bool answered;
    bool itself;
  } cases[] = {
    {"VGTTestShape", true, true},   {"VGTBaseUnknown", true, true}, {"VGTTestIArea", true, false},
    {"VGTTestCircle", false, false}, {"VGTTestNothing", false, false}, {nullptr, false, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name ? c.name : "null");
    void* answer = nullptr;
    EXPECT_EQ(shape->QueryInterface(c.name, &answer), c.answered ? S_OK : E_NOINTERFACE);
    ASSERT_EQ(answer != nullptr, c.answered);
    VGTBaseUnknown* object = static_cast<VGTBaseUnknown*>(answer);
    if (!object)
      continue;
    EXPECT_EQ(object == shape, c.itself);
    EXPECT_TRUE(object->IsEqual(shape));
    object->Release();
  }
  EXPECT_EQ(References(shape), 1u);
  shape->Release();
}

TEST(VGTObjectModeler, HandlesHoldOneReferenceEach)
{
  VGTTestShape* shape = VGTTestShape::Create(1.0);
  {
    VGTTestShape_var first(shape);
    EXPECT_EQ(References(shape), 2u);
    VGTTestShape_var copy(first);
    EXPECT_EQ(References(shape), 3u);
    VGTTestShape_var moved(static_cast<VGTTestShape_var&&>(copy));
    EXPECT_EQ(References(shape), 3u);
    EXPECT_FALSE(copy);
    first = nullptr;
    EXPECT_EQ(References(shape), 2u);
    first = moved;
    EXPECT_EQ(References(shape), 3u);
    VGTTestShape_var& same = first;
    first = same;  // assigning a handle to itself keeps its reference
    EXPECT_EQ(References(shape), 3u);
    EXPECT_EQ(static_cast<VGTTestShape*>(first), shape);
    EXPECT_DOUBLE_EQ(first->side, 1.0);
    shape->AddRef();
    VGTTestShape_var attached;
    attached.Attach(shape);  // takes over the reference just added
    EXPECT_EQ(References(shape), 4u);
  }
  EXPECT_EQ(References(shape), 1u);
  shape->Release();
}

TEST(VGTObjectModeler, HandlesOfAnotherTypeQueryTheirOwnIdentifier)
{
  VGTTestCircle* circle = VGTTestCircle::Create(2.0);
  VGTTestShape* square = VGTTestShape::Create(3.0);
  {
    const VGTBaseUnknown_var base(circle);  // a base class: no query
    const VGTTestShape_var shape(base);     // down again, by the shape's identifier
    EXPECT_EQ(static_cast<VGTTestShape*>(shape), circle);
    const VGTTestCircle_var notACircle(square);
    EXPECT_FALSE(notACircle);
    VGTTestIArea_var area(square);  // an extension of the square
    ASSERT_TRUE(area);
    EXPECT_DOUBLE_EQ(area->Area(), 9.0);
    const VGTTestShape_var back(area);  // the extension answers for its object
    EXPECT_EQ(static_cast<VGTTestShape*>(back), square);
    area = circle;  // assignment queries too
    EXPECT_DOUBLE_EQ(area->Area(), 4.0);
    VGTTestCircle_var cast;
    cast.__CastTo(static_cast<VGTBaseUnknown*>(base));
    EXPECT_EQ(static_cast<VGTTestCircle*>(cast), circle);
    cast.__CastTo(square);
    EXPECT_FALSE(cast);
  }
  EXPECT_EQ(References(circle), 1u);
  EXPECT_EQ(References(square), 1u);
  square->Release();
  circle->Release();
}

TEST(VGTObjectModeler, MetaClassesDescribeTheirClassAndItsBases)
{
  VGTMetaClass* circle = VGTTestCircle::MetaObject();
  ASSERT_NE(circle, nullptr);
  EXPECT_STREQ(circle->GetClassName(), "VGTTestCircle");
  EXPECT_EQ(circle->GetClassKind(), VGTMetaClass::Implementation);
  EXPECT_EQ(circle->GetBaseMetaObject(), VGTTestShape::MetaObject());
  EXPECT_STREQ(circle->GetComponent(), "VGTTestShapes");
  EXPECT_STREQ(circle->GetFramework(), "Tests");
  EXPECT_EQ(circle->GetObjectSize(), sizeof(VGTTestCircle));
  EXPECT_TRUE(circle->GetIID() == IID_VGTTestCircle);
  EXPECT_EQ(VGTMetaClass::Find("VGTTestCircle"), circle);
  EXPECT_EQ(VGTMetaClass::Find("VGTTestNoSuchClass"), nullptr);

  VGTMetaClass* root = VGTBaseUnknown::MetaObject();
  EXPECT_STREQ(root->GetClassName(), "VGTBaseUnknown");
  EXPECT_EQ(root->GetClassKind(), VGTMetaClass::Interface);
  EXPECT_EQ(root->GetBaseMetaObject(), nullptr);
  EXPECT_TRUE(root->GetIID() == IID_VGTBaseUnknown);
  EXPECT_STREQ(VGTTestOther::MetaObject()->GetComponent(), "VGTTestOther");  // its own when none is given
  EXPECT_STREQ(VGTTestAreaExtension::MetaObject()->GetComponent(), "VGTTestShapes");
  EXPECT_EQ(VGTTestAreaExtension::MetaObject()->GetClassKind(), VGTMetaClass::DataExtension);

  VGTTestCircle* object = VGTTestCircle::Create(1.0);
  EXPECT_STREQ(object->IsA(), "VGTTestCircle");
  const struct
  {
    const char* name;
    bool kind;
  } cases[] = {{"VGTTestCircle", true}, {"VGTTestShape", true}, {"VGTBaseUnknown", true},
               {"VGTTestShapes", false}, {"VGTTestIArea", false}, {nullptr, false}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name ? c.name : "null");
    EXPECT_EQ(object->IsAKindOf(c.name), c.kind);
  }
  object->Release();
}

TEST(VGTObjectModeler, MetaClassIsMadeOnceWhenThreadsAskTogether)
{
  static std::atomic<VGTMetaClass*> slot{nullptr};
  std::atomic<int> made{0};
  constexpr int kThreads = 8;
  std::vector<VGTMetaClass*> seen(kThreads, nullptr);
  RZQTestRunTogether(kThreads, [&](int t) {
    seen[t] = qvf::internal::fct_MetaObjectOnce(slot, [&] {
      ++made;
      std::this_thread::yield();  // leave the others time to race
      return qvf::internal::fct_RetrieveMetaObject("VGTTestMadeOnce", VGTMetaClass::Implementation,
                                                   VGTBaseUnknown::MetaObject(), nullptr, "Tests", 8);
    });
  });
  EXPECT_EQ(made.load(), 1);
  for (VGTMetaClass* meta : seen)
    EXPECT_EQ(meta, VGTMetaClass::Find("VGTTestMadeOnce"));
}

TEST(VGTObjectModeler, ClassAllocatorGivesZeroFilledMemory)
{
  constexpr std::size_t kSize = 256;
  unsigned char* memory = static_cast<unsigned char*>(VGTBaseUnknown::operator new(kSize));
  ASSERT_NE(memory, nullptr);
  for (std::size_t i = 0; i < kSize; ++i)
    ASSERT_EQ(memory[i], 0) << i;
  VGTBaseUnknown::operator delete(memory);
}

TEST(VGTObjectModeler, ExtensionHoldsItsObjectWhileItLives)
{
  VGTTestShape* shape = VGTTestShape::Create(5.0);
  void* answer = nullptr;
  ASSERT_EQ(shape->QueryInterface(IID_VGTTestIArea, &answer), S_OK);
  VGTTestIArea* area = static_cast<VGTTestIArea*>(static_cast<VGTBaseUnknown*>(answer));
  EXPECT_EQ(References(area), 1u);
  EXPECT_EQ(References(shape), 2u);
  EXPECT_EQ(area->GetImpl(), shape);
  EXPECT_EQ(shape->GetImpl(), shape);
  EXPECT_TRUE(area->IsEqual(shape));
  EXPECT_TRUE(shape->IsEqual(area));
  EXPECT_FALSE(shape->IsEqual(nullptr));
  shape->Release();  // the extension still holds it
  EXPECT_DOUBLE_EQ(area->Area(), 25.0);
  area->Release();  // both go: leak detection watches
}

TEST(VGTObjectModeler, ComponentClassAndConditionDecideWhichObjectsAreExtended)
{
  VGTTestShape* shape = VGTTestShape::Create(1.0);
  VGTTestShape* refusing = VGTTestShape::Create(1.0, true);
  VGTTestCircle* circle = VGTTestCircle::Create(1.0);
  VGTTestOther* other = VGTTestOther::Create();
  const struct
  {
    const char* what;
    VGTBaseUnknown* object;
    bool area;
    bool round;
  } cases[] = {
    {"a shape", shape, true, false},
    {"a shape that refuses the area", refusing, false, false},
    {"a circle (the component's and its class's)", circle, true, true},
    {"an object of another component", other, false, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(static_cast<bool>(VGTTestIArea_var(c.object)), c.area);
    EXPECT_EQ(static_cast<bool>(VGTTestIRound_var(c.object)), c.round);
    EXPECT_EQ(References(c.object), 1u);
  }
  other->Release();
  circle->Release();
  refusing->Release();
  shape->Release();
}

TEST(VGTObjectModeler, ToCreateBOAGivesNullForWhatItCannotBind)
{
  VGTTestShape* shape = VGTTestShape::Create(2.0);
  VGTTestShape* another = VGTTestShape::Create(2.0);
  VGTBaseUnknown* bound = CreateArea(shape, nullptr);
  ASSERT_NE(bound, nullptr);
  VGTMetaClass* area = VGTTestAreaExtension::MetaObject();
  const struct
  {
    const char* what;
    VGTBaseUnknown* extended;
    VGTBaseUnknown* extension;
    VGTMetaClass* meta;
    const IID* iid;
    VGTExtensionCreator creator;
  } cases[] = {
    {"no extended object", nullptr, nullptr, area, &IID_VGTTestIArea, NewAreaExtension},
    {"no meta class", shape, nullptr, nullptr, &IID_VGTTestIArea, NewAreaExtension},
    {"no creator", shape, nullptr, area, &IID_VGTTestIArea, nullptr},
    {"a creator that gives null", shape, nullptr, area, &IID_VGTTestIArea, NoExtension},
    {"a creator of another class", shape, nullptr, area, &IID_VGTTestIArea, NewRoundExtension},
    {"an interface the extension lacks", shape, nullptr, area, &IID_VGTTestIRound, NewAreaExtension},
    {"an extension bound to another object", another, bound, area, &IID_VGTTestIArea, NewAreaExtension},
    {"an extension of another class", shape, bound, VGTTestRoundExtension::MetaObject(), &IID_VGTTestIArea,
     NewAreaExtension},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ToCreateBOA(c.extended, c.extension, c.meta, *c.iid, c.creator), nullptr);
  }
  EXPECT_EQ(ToCreateBOA(shape, bound, area, IID_VGTTestIArea, nullptr), bound);
  EXPECT_EQ(References(bound), 2u);
  bound->Release();
  bound->Release();
  EXPECT_EQ(References(shape), 1u);  // refused extensions went with their reference on it
  another->Release();
  shape->Release();
}

TEST(VGTObjectModeler, RegisterRefusesIncompleteOrConflictingEntries)
{
  VGTMetaClass* extension = VGTTestAreaExtension::MetaObject();
  VGTMetaClass* itf = VGTTestIArea::MetaObject();
  VGTMetaClass* noComponent = qvf::internal::fct_RetrieveMetaObject(
    "VGTTestNoComponent", VGTMetaClass::DataExtension, itf, nullptr, "Tests", 8);
  VGTMetaClass* rival = qvf::internal::fct_RetrieveMetaObject("VGTTestRivalArea", VGTMetaClass::DataExtension, itf,
                                                              "VGTTestShapes", "Tests", 8);
  VGTMetaClass* noIdentifier =
    qvf::internal::fct_InitMetaObjectItf(IID_NULL, VGTBaseUnknown::MetaObject(), "VGTTestINoIdentifier", "Tests");
  VGTTestShape* shape = VGTTestShape::Create(1.0);
  VGTOMModule::FillPendingModules();  // this program's table registered the area extension
  const struct
  {
    const char* what;
    VGTMetaClass* extension;
    VGTMetaClass* itf;
    VGTCreateFunction create;
    HRESULT status;
  } cases[] = {
    {"no extension", nullptr, itf, CreateArea, E_FAIL},
    {"no interface", extension, nullptr, CreateArea, E_FAIL},
    {"no create function", extension, itf, nullptr, E_FAIL},
    {"a class for the interface", extension, VGTTestShape::MetaObject(), CreateArea, E_FAIL},
    {"an interface without identifier", extension, noIdentifier, CreateArea, E_FAIL},
    {"an extension of no component", noComponent, itf, CreateArea, E_FAIL},
    {"a rival of the registered extension", rival, itf, CreateRound, E_FAIL},
    {"the registered extension again", extension, itf, CreateArea, S_OK},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(VGTFillDictionary::Register(c.extension, c.itf, c.create, nullptr, 1), c.status);
  }
  EXPECT_DOUBLE_EQ(VGTTestIArea_var(shape)->Area(), 1.0);  // the first registration stands

  EXPECT_EQ(VGTFillDictionary::Register(IID_VGTTestIArea, itf), S_OK);
  EXPECT_EQ(VGTFillDictionary::Register(IID_VGTTestIArea, nullptr), E_FAIL);
  EXPECT_EQ(VGTFillDictionary::Register(IID_NULL, itf), E_FAIL);
  EXPECT_EQ(VGTFillDictionary::Register(IID_VGTTestIRound, itf), E_FAIL);  // not its identifier
  EXPECT_EQ(VGTFillDictionary::FindInterface(IID_VGTTestIArea), itf);
  EXPECT_EQ(VGTFillDictionary::FindInterface("VGTTestIArea"), itf);
  shape->Release();
}

namespace
{
int sCalls[3];
VGTOMModule* First()
{
  ++sCalls[0];
  return nullptr;
}
VGTOMModule* Second()
{
  ++sCalls[1];
  return nullptr;
}
VGTOMModule* Third()
{
  ++sCalls[2];
  return nullptr;
}
}  // namespace

TEST(VGTObjectModeler, FillCallsEachEntryStrictlyBetweenTheMarkers)
{
  const VGTOMModuleEntry table[] = {nullptr, First, nullptr, Second, nullptr, Third};
  const struct
  {
    const char* what;
    VGTOMModuleInfo info;
    int called;
    int first, second, third;
  } cases[] = {
    {"two entries and a null slot", {&table[0], &table[4]}, 2, 1, 1, 0},
    {"no entry", {&table[0], &table[0]}, 0, 0, 0, 0},
    {"the empty table", {&table[2], &table[4]}, 1, 0, 1, 0},
    {"a begin marker that is not null", {&table[1], &table[4]}, 0, 0, 0, 0},
    {"an end marker that is not null", {&table[0], &table[5]}, 0, 0, 0, 0},
    {"the end before the begin", {&table[4], &table[0]}, 0, 0, 0, 0},
    {"no begin", {nullptr, &table[4]}, 0, 0, 0, 0},
    {"no end", {&table[0], nullptr}, 0, 0, 0, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    sCalls[0] = sCalls[1] = sCalls[2] = 0;
    EXPECT_EQ(VGTFillDictionary::Fill(c.info), c.called);
    EXPECT_EQ(sCalls[0], c.first);
    EXPECT_EQ(sCalls[1], c.second);
    EXPECT_EQ(sCalls[2], c.third);
  }
}

TEST(VGTObjectModeler, ModulesAreKnownAndFilledBeforeTheFirstLookUp)
{
  int modules = 0;
  bool found = false;
  for (VGTOMModule* module = VGTOMModule::GetFirst(); module; module = module->GetNext())
  {
    ++modules;
    found = found || module == &sTestModule;
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(modules, 2);  // this program's and the library's
  EXPECT_EQ(sTestModule.GetInfo().begin, &sTestTable[0]);
  EXPECT_EQ(sTestModule.GetInfo().end, &sTestTable[3]);
  // A look-up fills every module; afterwards there is nothing left to fill.
  EXPECT_EQ(VGTFillDictionary::FindInterface("VGTTestIRound"), VGTTestIRound::MetaObject());
  EXPECT_EQ(sTestModule.FillDictionary(), 0);
  EXPECT_EQ(RegisterArea(), &sTestModule);
}
