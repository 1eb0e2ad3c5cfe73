#include "RZQTestFactory.h"

#include "VGTError.h"

std::string RZQTestModelerErrorKind(const std::function<void()>& body)
{
  try
  {
    body();
  }
  catch (VGTError* error)
  {
    std::string kind = error->GetErrorKind();
    Flush(error);
    return kind;
  }
  return std::string();
}
