// The modeler's errors and its try context: what is caught, what passes on,
// and that nothing leaks either way (the suite runs under LeakSanitizer).
#include <gtest/gtest.h>

#include "RZQUtError.h"
#include "VGTError.h"
#include "VGTResourceError.h"
#include "YDNTkCompatCtx.h"

namespace
{
// Runs small bodies of code through YDNTkCompatCtx::Run, most of which raise an error on purpose
// with this helper. Run answers true when the body reaches its end and false when it caught a
// modeler error, which it first shows to the handler if there is one. Errors are heap objects
// thrown by pointer, so someone has to release each of them: the handler by Flush, the context
// when the handler leaves the error there, or the outer catch once the error has left Run.
[[noreturn]] void ThrowModelerError(const char* text)
{
  VGTError::Throw(new VGTError(text, __FILE__, __LINE__));
}
}  // namespace

TEST(VGTTryContext, BodyThatRunsToItsEndReportsTrue)
{
  int steps = 0;
  EXPECT_TRUE(YDNTkCompatCtx::Run([&] { ++steps; }));
  EXPECT_EQ(steps, 1);
}

TEST(VGTTryContext, CaughtErrorIsReadAndFlushedAndTheCallerGoesOn)
{
  std::string message;
  int after = 0;
  const bool ran = YDNTkCompatCtx::Run(
    [&] {
      ThrowModelerError("operator failed on face 3");
      ++after;  // never reached
    },
    [&](VGTXHContextCxx& caught) {
      // The text is copied into a std::string before the flush, because the context no longer
      // holds the error afterwards.
      message = caught.GetMessage().CastToCharPtr();
      caught.Flush();
      EXPECT_EQ(caught.GetError(), nullptr);
    });
  EXPECT_FALSE(ran);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(message, "operator failed on face 3");
}

TEST(VGTTryContext, ErrorThatTheHandlerNeitherFlushesNorTakesIsStillReleased)
{
  // LeakSanitizer fails the suite if the error object stays behind.
  EXPECT_FALSE(YDNTkCompatCtx::Run([] { ThrowModelerError("dropped"); }, [](VGTXHContextCxx&) {}));
}

// Without a handler the caller learns of the error only through the false result; the context
// releases the object.
TEST(VGTTryContext, CommonFormDropsTheError)
{
  EXPECT_FALSE(YDNTkCompatCtx::Run([] { ThrowModelerError("dropped"); }));
}

TEST(VGTTryContext, ErrorRaisedWhileACaughtErrorIsHandledReachesTheCaller)
{
  VGTError* reached = nullptr;
  try
  {
    // The handler throws while the context still holds the first error. The second one must leave
    // Run as an ordinary VGTError pointer, and the first must not replace it.
    YDNTkCompatCtx::Run([] { ThrowModelerError("first"); },
                        [](VGTXHContextCxx&) { ThrowModelerError("raised in the handler"); });
  }
  catch (VGTError* error)
  {
    reached = error;
  }
  ASSERT_NE(reached, nullptr);
  EXPECT_STREQ(reached->GetNLSMessage().CastToCharPtr(), "raised in the handler");
  Flush(reached);  // the first error was released by its catch context
}

TEST(VGTTryContext, HandlerMayRethrowTheCaughtErrorToItsCaller)
{
  VGTError* reached = nullptr;
  try
  {
    // Take hands the error over to the handler, so the context does not release it on the way out.
    // Throwing the pointer from GetError instead would leave the outer catch with an object the
    // context still owns.
    YDNTkCompatCtx::Run([] { ThrowModelerError("passed on"); },
                        [](VGTXHContextCxx& caught) { VGTError::Throw(caught.Take()); });
  }
  catch (VGTError* error)
  {
    reached = error;
  }
  ASSERT_NE(reached, nullptr);
  EXPECT_STREQ(reached->GetNLSMessage().CastToCharPtr(), "passed on");
  Flush(reached);
}

TEST(VGTTryContext, NestedContextCatchesItsOwnErrorAndTheOuterBodyGoesOn)
{
  int outerSteps = 0;
  const bool outer = YDNTkCompatCtx::Run([&] {
    // The inner context consumes its error, so the outer body sees just a false result and runs on
    // to the increment.
    EXPECT_FALSE(YDNTkCompatCtx::Run([] { ThrowModelerError("inner"); }));
    ++outerSteps;
  });
  EXPECT_TRUE(outer);
  EXPECT_EQ(outerSteps, 1);
}

TEST(VGTTryContext, ErrorsThatAreNotTheModelersPassThrough)
{
  EXPECT_THROW(YDNTkCompatCtx::Run([] { throw std::runtime_error("not a modeler error"); }), std::runtime_error);
}

TEST(VGTError, EachKindIsCaughtAsItselfAndAsAModelerError)
{
  try
  {
    // C++ matches a thrown pointer by its static type, so this catch clause is reached only if
    // Throw throws the error as its own class and not as a plain VGTError pointer.
    VGTError::Throw(new VGTResourceError(VGTResourceError::OperatorNotCreated, "RZQMoBody", 6790));
  }
  catch (VGTResourceError* error)
  {
    EXPECT_EQ(error->GetCode(), 0x20001u);
    EXPECT_EQ(error->GetLine(), 6790);
    EXPECT_STREQ(error->GetFile(), "RZQMoBody");
    EXPECT_STREQ(error->GetErrorKind(), "VGTResourceError");
    Flush(error);
  }

  bool caughtAsModelerError = false;
  YDNTkCompatCtx::Run([] { RZQUtError::Raise(RZQUtError::NoItem, __FILE__, __LINE__); },
                      [&](VGTXHContextCxx& caught) {
                        auto* containerError = dynamic_cast<RZQUtError*>(caught.GetError());
                        // A failed ASSERT leaves only this lambda, not the test. The flag is set
                        // after it, so the check behind Run also fails if the handler was never
                        // called or stopped here.
                        ASSERT_NE(containerError, nullptr);
                        EXPECT_EQ(containerError->GetCode(), 0x80000001u);
                        caughtAsModelerError = true;
                        caught.Flush();
                      });
  EXPECT_TRUE(caughtAsModelerError);
}

TEST(VGTError, ThrowWithoutAnErrorStillThrowsAModelerError)
{
  VGTError* reached = nullptr;
  try
  {
    // A null argument must not end in a thrown null pointer: the catch has to receive a real
    // object, which is then flushed like any other.
    VGTError::Throw(nullptr);
  }
  catch (VGTError* error)
  {
    reached = error;
  }
  ASSERT_NE(reached, nullptr);
  Flush(reached);
  Flush(nullptr);  // accepted
}
