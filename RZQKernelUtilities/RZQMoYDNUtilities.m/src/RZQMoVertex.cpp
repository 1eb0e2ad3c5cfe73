// Utilities of the library on the modeler's vertices.

#include "RZQMoVertex.h"

#include "RZQMoYDNContainer.h"
#include "VGTPoint.h"
#include "VGTVertex.h"

int RZQMoVertex::Save(VGTListPtrVGTVertex& objects, const char* path)
{
  return RZQMoYDNContainer::SaveList(objects, path);
}

int RZQMoVertex::Save(VGTVertex* object, const char* path)
{
  return RZQMoYDNContainer::SaveOne(object, path);
}

// Gets the coordinates through the vertex's point object. For a null vertex or one without a point
// it answers false and leaves `point` as the caller had it.
bool RZQMoVertex::GetPoint(VGTVertex* vertex, VGTMathPoint& point)
{
  VGTPoint* geometric = vertex ? vertex->GetPoint() : nullptr;
  if (!geometric)
    return false;
  point = geometric->GetMathPoint();
  return true;
}
