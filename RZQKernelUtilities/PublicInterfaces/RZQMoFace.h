#ifndef RZQMoFace_H
#define RZQMoFace_H

#include "VGTListPtrVGTFace.h"

class VGTBody;
class VGTFace;

// Utilities of the library on the modeler's faces.
class RZQMoFace
{
public:
  // Writes clones of the faces into a new modeler stream file at the path
  // (RZQMoYDNContainer::Save): 1 when the file was written, 0 otherwise.
  static int Save(VGTListPtrVGTFace& objects, const char* path);
  static int Save(VGTFace* object, const char* path);

  // A sheet body on the face: a new body named "Unknown" in the face's
  // factory, with one new shell that holds the face itself (not a copy)
  // with orientation +1, completed. The face stays in its own body too. The
  // sheet is the caller's, who removes it from the factory when done (the
  // face stays with its body). Null for a null face or a face in no factory
  // (a removed one). A modeler error on the way is dropped: the body made
  // so far is completed and returned (null when no body was made).
  static VGTBody* MakeSheet(VGTFace* face);
};

#endif
