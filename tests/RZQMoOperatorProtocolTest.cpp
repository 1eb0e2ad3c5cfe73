// The steps the library's operations take around a modeler operator:
// validation, the factory of the first input, the context, and the run that
// releases the operator on every path.

#include <gtest/gtest.h>

#include <stdexcept>

#include <BRepPrimAPI_MakeBox.hxx>
#include <Standard_Failure.hxx>

#include "../RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoOperatorProtocol.h"
#include "RZQTestFactory.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNOperator.h"

namespace
{
// Starts from null and asks for the next object until null comes back. The tests compare this
// number before and after a run to see whether anything was left in the factory.
int CountObjects(VGTGeoFactory* factory)
{
  int count = 0;
  for (VGTIYDNObject* o = factory->Next(nullptr, VGTGeometryType); o; o = factory->Next(o, VGTGeometryType))
    ++count;
  return count;
}

// An operator that makes a box body in its factory and then, as asked,
// succeeds, fails as OCCT fails, or throws something that is not the
// modeler's.
class BoxThenThrow : public VGTYDNOperator
{
public:
  enum How
  {
    Succeed,
    OCCT,
    Foreign
  };
  // The counter goes up here and down in the destructor, so 0 after a run means that the operator
  // was made and destroyed equally often. The counter must outlive the operator.
  BoxThenThrow(VGTGeoFactory* factory, VGTTopData* context, VGTBody* input, How how, int* alive)
    : VGTYDNOperator("BoxThenThrow", factory, context, {input}), m_how(how), m_alive(alive)
  {
    ++*m_alive;
  }

private:
  // Private, so a test can neither put this operator on the stack nor delete it through its own
  // type. Destruction has to come through the base class.
  ~BoxThenThrow() override { --*m_alive; }
  void DoRun() override
  {
    // The box is made and set as result before either throw, so a failing run already has a new
    // body in the factory that must be cleaned up.
    SetResult(VGTMakeBodyFromShape(GetFactory(), BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape()));
    if (m_how == OCCT)
      throw Standard_Failure("cannot");
    if (m_how == Foreign)
      throw std::runtime_error("not the modeler's");
  }
  How m_how;
  int* m_alive;
};
} // namespace

TEST(RZQMoOperatorProtocolTest, ValidatesAndTakesTheFirstInputsFactory)
{
  RZQTestFactory factory;
  RZQTestFactory other;
  VGTBody* a = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape());
  VGTBody* b = VGTMakeBodyFromShape(other, BRepPrimAPI_MakeBox(2.0, 2.0, 2.0).Shape());
  VGTBody* removed = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(3.0, 3.0, 3.0).Shape());
  // The handle is taken before the removal, so the removed body can still be passed to the checks
  // below.
  VGTBody_var held(removed);
  ASSERT_TRUE(factory->Remove(removed, 1));
  EXPECT_TRUE(RZQMoOperatorProtocol::AreValid({a, b}));
  EXPECT_FALSE(RZQMoOperatorProtocol::AreValid({a, nullptr}));
  // The bad entry comes first here and last in the null case above, so neither position may be
  // skipped by the check.
  EXPECT_FALSE(RZQMoOperatorProtocol::AreValid({removed, a}));
  EXPECT_EQ(static_cast<VGTGeoFactory*>(factory), RZQMoOperatorProtocol::FactoryOf(a));
  EXPECT_EQ(static_cast<VGTGeoFactory*>(other), RZQMoOperatorProtocol::FactoryOf(b));
  EXPECT_EQ(nullptr, RZQMoOperatorProtocol::FactoryOf(nullptr));
  EXPECT_EQ(nullptr, RZQMoOperatorProtocol::FactoryOf(removed));
}

TEST(RZQMoOperatorProtocolTest, ContextsWrapAConfigurationOrPassAContextOn)
{
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  VGTYDNJournalList* journal = new VGTYDNJournalList(config);
  VGTTopData given(config, journal);
  {
    // The inner scope ends both contexts before the journal and the configuration are released.
    RZQMoOperatorProtocol::Context wrapped(config);
    EXPECT_EQ(config, wrapped.Get()->GetSoftwareConfiguration());
    EXPECT_EQ(nullptr, wrapped.Get()->GetJournal());
    RZQMoOperatorProtocol::Context passed(&given);
    // The same address is expected, not an equal copy.
    EXPECT_EQ(&given, passed.Get());
  }
  journal->Release();
  config->Release();
}

TEST(RZQMoOperatorProtocolTest, TheOperatorIsReleasedOnEveryPathAndAFailedRunLeavesNothing)
{
  RZQTestFactory factory;
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  VGTBody* input = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(5.0, 5.0, 5.0).Shape());
  // The input box is already counted, so the later comparisons show just what a run added.
  const int before = CountObjects(factory);
  RZQMoOperatorProtocol::Context context(config);
  struct Case
  {
    const char* name;
    BoxThenThrow::How how;
    RZQMoOperatorProtocol::Outcome outcome;
    // One flag stands for three facts that go together: a result was obtained, the code after the
    // run was reached, and the factory grew.
    bool result;
  };
  const Case cases[] = {
    {"success", BoxThenThrow::Succeed, RZQMoOperatorProtocol::Ran, true},
    {"OCCT failure", BoxThenThrow::OCCT, RZQMoOperatorProtocol::Failed, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    int alive = 0;
    VGTBody* result = nullptr;
    bool after = false;
    const RZQMoOperatorProtocol::Outcome outcome = RZQMoOperatorProtocol::Run(
      [&] { return new BoxThenThrow(factory, context.Get(), input, c.how, &alive); },
      [&](BoxThenThrow& op) {
        EXPECT_EQ(config, op.GetTopData().GetSoftwareConfiguration());
        op.Run();
        // Reached when the run returns normally. A throw skips this line and the next, so the
        // result stays null and the flag false.
        result = op.GetResult(1);
        after = true;
      });
    EXPECT_EQ(c.outcome, outcome);
    // The operator is gone as soon as the protocol returns, while on success its result body stays
    // in the factory.
    EXPECT_EQ(0, alive);
    EXPECT_EQ(c.result, result != nullptr);
    EXPECT_EQ(c.result, after);
    EXPECT_EQ(c.result, CountObjects(factory) > before);
    if (result)
    {
      // Takes the successful result away again, so the next case starts from the same count.
      EXPECT_TRUE(factory->Remove(result, 1));
    }
    EXPECT_EQ(before, CountObjects(factory));
  }

  // An error that is not the modeler's passes on; the operator is released
  // all the same, and what it made is gone.
  int alive = 0;
  EXPECT_THROW(RZQMoOperatorProtocol::Run(
                 [&] { return new BoxThenThrow(factory, context.Get(), input, BoxThenThrow::Foreign, &alive); },
                 [&](BoxThenThrow& op) { op.Run(); }),
               std::runtime_error);
  EXPECT_EQ(0, alive);
  EXPECT_EQ(before, CountObjects(factory));
  config->Release();
}

TEST(RZQMoOperatorProtocolTest, AnOperatorThatCannotBeMade)
{
  bool used = false;
  // The cast gives the lambda the operator's pointer type, which a bare nullptr would not.
  const auto none = [] { return static_cast<BoxThenThrow*>(nullptr); };
  const auto use = [&](BoxThenThrow&) { used = true; };
  EXPECT_EQ(RZQMoOperatorProtocol::NotMade, RZQMoOperatorProtocol::Run(none, use));
  // Asked to, the protocol raises the resource error 0x20001 and catches it.
  unsigned int code = 0;
  const bool ran = YDNTkCompatCtx::Run(
    [&] {
      // The same null operator gives Failed here and NotMade above, because this call asks for the
      // error to be raised.
      EXPECT_EQ(RZQMoOperatorProtocol::Failed, RZQMoOperatorProtocol::Run(none, use, true, "here.cpp", 12));
    },
    [&](VGTXHContextCxx& caught) {
      // Runs if the error escapes the protocol, and would then store its code.
      code = static_cast<VGTResourceError*>(caught.GetError())->GetCode();
      caught.Flush();
    });
  EXPECT_TRUE(ran);
  // The code is still 0, so the handler stored no error and the raised one stayed inside the
  // protocol.
  EXPECT_EQ(0u, code);
  // Covers both calls: without an operator the second function is not entered.
  EXPECT_FALSE(used);
}
