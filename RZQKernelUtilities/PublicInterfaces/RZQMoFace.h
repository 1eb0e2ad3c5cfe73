#ifndef RZQMoFace_H
#define RZQMoFace_H

#include "VGTListPtrVGTFace.h"

class VGTFace;

// Utilities of the library on the modeler's faces.
class RZQMoFace
{
public:
  // Writes clones of the faces into a new modeler stream file at the path
  // (RZQMoYDNContainer::Save): 1 when the file was written, 0 otherwise.
  static int Save(VGTListPtrVGTFace& objects, const char* path);
  static int Save(VGTFace* object, const char* path);
};

#endif
