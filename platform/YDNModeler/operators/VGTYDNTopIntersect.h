#ifndef VGTYDNTopIntersect_H
#define VGTYDNTopIntersect_H

#include "VGTYDNOperator.h"

// The topological intersection of two bodies of its factory: where their
// faces, edges and vertices meet (OCCT's BRepAlgoAPI_Section, with curves
// approximated where OCCT needs it and p-curves computed on both inputs, in
// non-destructive mode: the inputs stay as they were). Two sheets, or a
// sheet and a solid's skin, meet along section edges; an edge crossing a
// face meets it at vertices.
//
// Result. A new body in the factory holding the section: the edges that
// join end to end as wires (one wire domain each), and the vertices that
// lie on no section edge as vertex domains. Bodies that do not meet give no
// body: the result query answers null after a successful run.
//
// Journal. When the context has a journal, the run appends what OCCT's
// history of the section tells (VGTYDNHistoryWriter): the section edges and
// vertices as creations from the input faces and edges they were generated
// from; every input cell as deleted or kept (a section holds none of them
// but vertices and edges that lie in it).
//
// A run fails with a VGTOperatorError when an input has been removed or
// lies in another factory, or when OCCT's section reports an error.
class VGTYDNTopIntersect : public VGTYDNOperator
{
private:
  friend VGTYDNTopIntersect* VGTYDNCreateTopIntersect(VGTGeoFactory*, VGTTopData*, VGTBody*, VGTBody*);
  VGTYDNTopIntersect(VGTGeoFactory* factory, VGTTopData* context, VGTBody* first, VGTBody* second);
  ~VGTYDNTopIntersect() override = default;
  void DoRun() override;

  VGTBody_var m_first;
  VGTBody_var m_second;
};

// The intersection of `first` and `second` in `factory` under `context`
// (may be null; its journal, when it has one, receives the operation's).
// The caller holds its reference. Null for a null or closed factory and a
// body that is null or removed.
VGTYDNTopIntersect* VGTYDNCreateTopIntersect(VGTGeoFactory* factory, VGTTopData* context, VGTBody* first,
                                             VGTBody* second);

#endif
