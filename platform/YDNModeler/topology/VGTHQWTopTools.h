#ifndef VGTHQWTopTools_H
#define VGTHQWTopTools_H

class VGTBody;
class VGTGeoFactory;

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
};

#endif
