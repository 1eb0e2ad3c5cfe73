#ifndef VGTTopologicalFillType_H
#define VGTTopologicalFillType_H

// The kinds of fill of the modeler's automatic fill
// (VGTZKTCreateTopologicalAutomaticFill). This platform makes one: the
// sheet bounded by a closed wire.
enum VGTTopologicalFillType : int
{
  VGTTopologicalFillBoundedByWires = 6
};

#endif
