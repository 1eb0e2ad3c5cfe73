// Utilities of the library on the modeler's faces.

#include "RZQMoFace.h"

#include "RZQMoYDNContainer.h"
#include "VGTFace.h"

int RZQMoFace::Save(VGTListPtrVGTFace& objects, const char* path)
{
  return RZQMoYDNContainer::SaveList(objects, path);
}

int RZQMoFace::Save(VGTFace* object, const char* path)
{
  VGTListPtrVGTFace objects;
  objects.Append(object);
  return RZQMoYDNContainer::SaveList(objects, path);
}
