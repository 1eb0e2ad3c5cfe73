#ifndef VGTYDNTopDisconnect_H
#define VGTYDNTopDisconnect_H

#include "VGTBody.h"
#include "VGTYDNOperator.h"

// The disconnect operator: a wire body cut at the vertices of a second
// body (OCCT's splitter, BRepAlgoAPI_Splitter, the wire its object and the
// vertices its tools, non-destructive, the factory's resolution as its
// fuzzy value). An edge that a vertex lies on, inside it, becomes two edges
// that meet at a new vertex there; the other edges and vertices are the
// wire's own. The result is a new wire body; the inputs stay as they were.
// A vertex that lies on no edge, or on a vertex of the wire, cuts nothing.
//
// The mode is accepted for the modeler's form of the call (0).
//
// Journal (through the history writer, from OCCT's history of the split):
// a cut edge is subdivided into its pieces, the rest is kept, the new
// vertices are created.
//
// A run fails with a VGTOperatorError when an input has been removed or
// lies in another factory, when the first body holds no edge, and when
// OCCT's splitter fails.
class VGTYDNTopDisconnect : public VGTYDNOperator
{
private:
  friend VGTYDNTopDisconnect* VGTYDNCreateTopDisconnect(VGTGeoFactory*, VGTTopData*, VGTBody*, VGTBody*, int);
  VGTYDNTopDisconnect(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire, VGTBody* cutter);
  ~VGTYDNTopDisconnect() override = default;
  void DoRun() override;

  VGTBody_var m_wire;
  VGTBody_var m_cutter;
};

// The disconnect operator of the wire body by the vertices of the cutting
// body, in `factory` under `context` (may be null); the caller holds its
// reference. Null for a null or closed factory and a body that is null or
// not alive in that factory.
VGTYDNTopDisconnect* VGTYDNCreateTopDisconnect(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire,
                                               VGTBody* cutter, int mode);

#endif
