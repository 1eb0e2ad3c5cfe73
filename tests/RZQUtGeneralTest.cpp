// The application's base services: switches, soft assertions, debug output,
// error records and tolerances.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RZQTestDebugOutput.h"
#include "RZQUtAssertFailure.h"
#include "RZQUtDebugVariableBool.h"
#include "RZQUtErrorData.h"
#include "RZQUtNoScaleTolerance.h"
#include "RZQUtTolerance.h"
#include "RZQUtTraceTime.h"
#include "VGTError.h"

TEST(RZQUtDebugVariableBool, ReadsItsDefaultAndCanBeFoundAndSetByName)
{
  RZQUtDebugVariableBool local("Test: Local Switch", true, __FILE__, __LINE__);
  EXPECT_TRUE(local);
  RZQUtDebugVariableBool* found = RZQUtDebugVariableBool::Find("Test: Local Switch");
  // Find returns the switch itself and not a copy, so the Set below is seen through `local`.
  ASSERT_EQ(found, &local);
  found->Set(false);
  EXPECT_FALSE(local);
  // Reset goes back to the default given to the constructor, here true, and not to the value
  // before the last Set.
  local.Reset();
  EXPECT_TRUE(local);
  EXPECT_EQ(RZQUtDebugVariableBool::Find("Test: Local Switch "), nullptr);  // names are exact
}

TEST(RZQUtDebugVariableBool, GoneFromTheRegistryWhenDestroyed)
{
  {
    // The switch lives only inside this block. If its destructor left it registered, the second
    // Find would return a pointer to a dead object.
    RZQUtDebugVariableBool scoped("Test: Scoped Switch", false, __FILE__, __LINE__);
    EXPECT_NE(RZQUtDebugVariableBool::Find("Test: Scoped Switch"), nullptr);
  }
  EXPECT_EQ(RZQUtDebugVariableBool::Find("Test: Scoped Switch"), nullptr);
}

TEST(RZQUtDebugVariableBool, EnvironmentSetsSwitchesByTheirExactNames)
{
  // Entries are separated by semicolons, and the name is everything before the equals sign, blanks
  // included. The variable must be set before the switches are built, as they take their values
  // from it. Test: Env A appears twice, both times switching it on.
  ASSERT_EQ(setenv("RZQ_DEBUG_SWITCHES", "Test: Env A=1;Test: Env B =off;Test: Env C=maybe;Test: Env A=true", 1), 0);
  RZQUtDebugVariableBool a("Test: Env A", false, __FILE__, __LINE__);
  RZQUtDebugVariableBool b("Test: Env B ", true, __FILE__, __LINE__);  // trailing blank is part of the name
  RZQUtDebugVariableBool bWithoutBlank("Test: Env B", true, __FILE__, __LINE__);
  RZQUtDebugVariableBool c("Test: Env C", true, __FILE__, __LINE__);  // unreadable value: default stays
  // Cleared before the switches are read: their values must hold without the variable, and later
  // tests must not find it set.
  unsetenv("RZQ_DEBUG_SWITCHES");
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
  EXPECT_TRUE(bWithoutBlank);
  EXPECT_TRUE(c);
}

TEST(RZQUtAssertFailure, ReportsAFalseConditionAndReturns)
{
  RZQTestDebugOutput output;
  RZQUtAssertFailure(true, "x != 0", "never reported", "file.cpp", 1);
  EXPECT_TRUE(output.Text().empty());
  // A false condition writes its message and the place as file:line, then returns. The checks
  // below run only because it neither throws nor ends the program.
  RZQUtAssertFailure(false, "journal", "null journal", "RZQMoJournalList.cpp", 42);
  EXPECT_NE(output.Text().find("null journal"), std::string::npos);
  EXPECT_NE(output.Text().find("RZQMoJournalList.cpp:42"), std::string::npos);
  EXPECT_EQ(RZQGetVGTDevelopmentStage(), 0);
}

TEST(RZQUtErrorData, TakesOverACaughtErrorAndReleasesItOnce)
{
  auto* error = new VGTError("boolean failed");
  error->SetSeverity(2);
  error->SetMessageKey("RZQUiBoolean.Failed.Message");
  RZQUtErrorData data;
  data.Set(error);  // the reference passes to the record
  EXPECT_EQ(data.GetError(), error);
  EXPECT_EQ(data.GetSeverity(), 2);
  EXPECT_STREQ(data.GetNLSMessage().CastToCharPtr(), "boolean failed");
  EXPECT_STREQ(data.GetMessageKey().CastToCharPtr(), "RZQUiBoolean.Failed.Message");

  // Both records now refer to the same error. Clearing `data` gives back only its own reference,
  // so the error that `copy` holds stays alive.
  RZQUtErrorData copy = data;  // shares the error
  data = RZQUtErrorData();     // assigning an empty record clears it
  EXPECT_TRUE(data.IsEmpty());
  EXPECT_EQ(copy.GetError(), error);
  copy.Set(nullptr);  // resets
  EXPECT_TRUE(copy.IsEmpty());
}

TEST(RZQUtErrorData, UserLevelErrorReadsItsKey)
{
  RZQUtErrorData data;
  data.SetSeverity(3);
  data.SetCatalogName("RZQUiFillet");
  data.SetMessageKey("RZQUiFillet.NeedEdges.Message");
  EXPECT_EQ(data.GetSeverity(), 3);
  // With no caught error to supply a text, the message is made of the catalog name, a colon and a
  // blank, and the key.
  EXPECT_STREQ(data.GetNLSMessage().CastToCharPtr(), "RZQUiFillet: RZQUiFillet.NeedEdges.Message");
}

TEST(RZQUtTolerance, LengthsArePositiveAndSquaresMatch)
{
  const RZQUtTolerance tol;
  EXPECT_DOUBLE_EQ(tol.ModelResolution(), 0.001);
  EXPECT_DOUBLE_EQ(tol.ModelResolutionSq(), tol.ModelResolution() * tol.ModelResolution());
  EXPECT_DOUBLE_EQ(tol.LengthTolSq(), tol.LengthTol() * tol.LengthTol());
  EXPECT_DOUBLE_EQ(tol.TessellationTolSq(), tol.TessellationTol() * tol.TessellationTol());
  EXPECT_GT(tol.AlmostZero(), 0.0);
  // A model resolution of 0.001 has the square 1e-6. AlmostZero has to lie below it, so that a
  // squared length of the size of the resolution does not count as zero.
  EXPECT_LT(tol.AlmostZero(), tol.ModelResolutionSq());
  EXPECT_GT(tol.ModelSize(), 1.0e5);
  // Infinity must exceed the model size, so that no length inside the model reaches it.
  EXPECT_GT(tol.Infinity(), tol.ModelSize());
  const RZQUtNoScaleTolerance angles;
  EXPECT_GT(angles.ZeroAngle(), 0.0);
  EXPECT_LT(angles.ZeroAngle(), 0.5);
  EXPECT_GT(angles.DoubleMaxVal(), 1.0e300);
}

TEST(RZQUtTraceTime, PerformanceModeIsOffUnlessSet)
{
  // The mode is a static setting shared by the whole program, so this holds only while no earlier
  // test has left it on.
  EXPECT_FALSE(RZQUtTraceTime::ActivateFeatureSetPerformance());
  RZQUtTraceTime::SetFeatureSetPerformance(true);
  EXPECT_TRUE(RZQUtTraceTime::ActivateFeatureSetPerformance());
  // Switched back off so that tests that run later find the default.
  RZQUtTraceTime::SetFeatureSetPerformance(false);
}

TEST(RZQUtErrorData, MadeFromACaughtErrorHoldsItAndReadsItsMessage)
{
  auto* error = new VGTError("the operator could not be made");
  error->SetSeverity(3);
  const RZQUtErrorData data(error);  // the reference passes to the record
  EXPECT_EQ(data.GetError(), error);
  EXPECT_EQ(data.GetSeverity(), 3);
  EXPECT_STREQ(data.GetNLSMessage().CastToCharPtr(), "the operator could not be made");
  // A null error gives an empty record, just as Set(nullptr) leaves one.
  EXPECT_TRUE(RZQUtErrorData(nullptr).IsEmpty());
}
