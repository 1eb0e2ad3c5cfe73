/*
 * Turns a thrown modeler error into the name of its kind, copied before Flush gives the error up,
 * and tells whether a factory holds an object.
 */
#include "RZQTestFactory.h"

#include "VGTError.h"
#include "VGTGeometry.h"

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

bool RZQTestInFactory(VGTGeometry* object, VGTGeoFactory* factory)
{
  return object && object->GetContainer(1, 8) == static_cast<VGTIYDNContainer*>(factory);
}
