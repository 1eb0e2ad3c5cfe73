#ifndef VGTHQWTopIntersect_H
#define VGTHQWTopIntersect_H

#include "VGTYDNOperator.h"

// The intersection operator: the wire where the faces of a tool body cross
// the faces of a target body (OCCT's BRepAlgoAPI_Section in its
// non-destructive mode: both inputs stay as they were). The result is a new
// wire body in the factory whose edges are the section edges, joined into
// wires where they meet end to end; a tool that does not meet the target
// gives no body (the result query answers null after a successful run).
//
// Journal. When the context has a journal, the run appends one creation
// item per edge of the wire: its first objects are the face of the target
// and the face of the tool it lies on, in this order, as far as OCCT names
// them (an edge where a face of one input lies along an edge of the other
// has none). Nothing else is reported: the inputs are not changed.
//
// Tracking UUIDs. Each edge of the wire that lies on a face of the tool gets
// that face's tracking UUID, so that the traces it leaves on the target
// after the split tell which tool face made them. The wire also remembers
// the tool, which the compatible operator (VGTHQWCompatibleForYDN) orders
// the pieces of a split cell by.
//
// A run fails with a VGTOperatorError when an input has been removed or lies
// in another factory, or when OCCT's section fails.
class VGTHQWTopIntersect : public VGTYDNOperator
{
private:
  friend VGTHQWTopIntersect* VGTHQWCreateTopIntersect(VGTGeoFactory*, VGTTopData*, VGTBody*, VGTBody*);
  VGTHQWTopIntersect(VGTGeoFactory* factory, VGTTopData* context, VGTBody* target, VGTBody* tool);
  ~VGTHQWTopIntersect() override = default;
  void DoRun() override;

  VGTBody_var m_target;
  VGTBody_var m_tool;
};

// The intersection of `target` with `tool` in `factory` under `context`
// (may be null). The caller holds its reference. Null for a null or closed
// factory and a null or removed body.
VGTHQWTopIntersect* VGTHQWCreateTopIntersect(VGTGeoFactory* factory, VGTTopData* context, VGTBody* target,
                                             VGTBody* tool);

#endif
