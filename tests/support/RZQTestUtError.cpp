/*
 * Copies a thrown error's details into a value that outlives it.
 */
#include "RZQTestUtError.h"

#include "RZQUtError.h"

RZQTestRaised RZQTestCatchUtError(const std::function<void()>& body)
{
  RZQTestRaised raised;
  try
  {
    body();
  }
  catch (RZQUtError* error)
  {
    raised.code = error->GetCode();
    raised.line = error->GetLine();
    // Assigning a null pointer to std::string is undefined, so null becomes empty.
    raised.file = error->GetFile() ? error->GetFile() : "";
    Flush(error);
  }
  return raised;
}
