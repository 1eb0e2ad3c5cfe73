#ifndef VGTYDNTopShellFromClosedWire_H
#define VGTYDNTopShellFromClosedWire_H

#include "VGTYDNOperator.h"

// The shell-from-closed-wire operator: a sheet of one face bounded by a
// closed wire. The wire is copied first (OCCT's BRepBuilderAPI_Copy,
// geometry included) and the face made on the copy, because OCCT's face
// builder puts the wire's own edges into the face: so the sheet holds new
// cells and the wire body stays as it was. A wire that lies in a plane
// gets a face on that plane (BRepBuilderAPI_MakeFace); any other a surface
// fitted through its edges (BRepOffsetAPI_MakeFilling).
//
// Result. A new sheet body in the factory: one shell domain of one face.
//
// Journal. Under a context with a journal, the run appends, through the
// history writer (VGTYDNHistoryWriter), the creation of each sheet edge
// from its wire edge and of each sheet vertex from its wire vertex, the
// creation of the face from the wire's edges, and a deletion for each wire
// edge and vertex (none of them is a cell of the sheet).
//
// A run fails with a VGTOperatorError when the wire body has been removed,
// lies in another factory, does not hold one closed wire, or cannot be
// filled.
class VGTYDNTopShellFromClosedWire : public VGTYDNOperator
{
private:
  friend VGTYDNTopShellFromClosedWire* VGTYDNCreateTopShellFromClosedWire(VGTGeoFactory*, VGTTopData*, VGTBody*);
  VGTYDNTopShellFromClosedWire(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire);
  ~VGTYDNTopShellFromClosedWire() override = default;
  void DoRun() override;

  VGTBody_var m_wire;
};

// The shell bounded by the closed wire of `wire` (a wire body of one wire
// domain), in `factory` under `context` (may be null). The caller holds its
// reference. Null for a null or closed factory or a null or removed body.
VGTYDNTopShellFromClosedWire* VGTYDNCreateTopShellFromClosedWire(VGTGeoFactory* factory, VGTTopData* context,
                                                                 VGTBody* wire);

#endif
