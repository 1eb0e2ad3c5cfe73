#ifndef VGTHQWTopTools_H
#define VGTHQWTopTools_H

class VGTBody;
class VGTCell;
class VGTGeoFactory;
class VGTShell;

// Topological tools of the modeler.
class VGTHQWTopTools
{
public:
  // A new empty body of the same kind as `input` (the modeler has one kind
  // of body), named "Unknown", not completed, in `factory`, or in the
  // input's factory when `factory` is null. `mode` is accepted for the
  // modeler's form of the call. Null for a null or removed input, or a
  // closed factory.
  static VGTBody* CreateBodyWithTheSameTypeOf(const VGTBody* input, VGTGeoFactory* factory, int mode);

  // Shell search.
  // The shell of the body that holds the face `cell`, with the face's
  // orientation in it (1 or -1). Null, with orientation 0, for a null or
  // removed body, a cell that is not a face, or a face the body does not
  // hold.
  static VGTShell* GetShell(const VGTBody* body, const VGTCell* cell, short& orientation);
};

#endif
