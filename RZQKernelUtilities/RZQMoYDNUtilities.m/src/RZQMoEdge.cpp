// Utilities of the library on the modeler's edges.

#include "RZQMoEdge.h"

#include "RZQMoYDNContainer.h"
#include "VGTEdge.h"

int RZQMoEdge::Save(VGTListPtrVGTEdge& objects, const char* path)
{
  return RZQMoYDNContainer::SaveList(objects, path);
}

int RZQMoEdge::Save(VGTEdge* object, const char* path)
{
  VGTListPtrVGTEdge objects;
  objects.Append(object);
  return RZQMoYDNContainer::SaveList(objects, path);
}
