// Utilities of the library on the modeler's cells.

#include "RZQMoCell.h"

#include "RZQMoYDNContainer.h"
#include "VGTCell.h"

int RZQMoCell::Save(VGTListPtrVGTCell& objects, const char* path)
{
  return RZQMoYDNContainer::SaveList(objects, path);
}

int RZQMoCell::Save(VGTCell* object, const char* path)
{
  return RZQMoYDNContainer::SaveOne(object, path);
}
