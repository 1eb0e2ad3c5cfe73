#ifndef RZQMoCell_H
#define RZQMoCell_H

#include "VGTListPtrVGTCell.h"

class VGTCell;

// Utilities of the library on the modeler's cells.
class RZQMoCell
{
public:
  // Writes clones of the cells into a new modeler stream file at the path
  // (RZQMoYDNContainer::Save): 1 when the file was written, 0 otherwise.
  static int Save(VGTListPtrVGTCell& objects, const char* path);
  static int Save(VGTCell* object, const char* path);
};

#endif
