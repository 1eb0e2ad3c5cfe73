#ifndef VGTYDNTopAssemble_H
#define VGTYDNTopAssemble_H

#include <vector>

#include "VGTBody.h"
#include "VGTListPtrVGTBody.h"
#include "VGTYDNOperator.h"

// The assemble operator of wires: the edges of the wire bodies of the list
// joined end to end into chains (OCCT's ShapeAnalysis_FreeBounds), each
// chain one wire domain of the result, the chains in the order of their
// first edges. An edge lies in one chain only; a chain stops where no
// further edge meets its head or its tail (at a branch the rest forms
// further chains). Edges that share a vertex go into the chains as they
// are: the result's edges are the inputs' own edge cells. The inputs stay
// as they were.
//
// Option (SetOption): 0, the default, joins edges only where they share a
// vertex; 1 also joins chains whose ends lie within the factory's
// resolution of one another: their end vertices become one vertex, so the
// edges that end there are new edges on the same curves.
//
// Journal (through the history writer): the kept edges and vertices are
// kept; an edge or vertex replaced by option 1 is modified into its new
// one; the result's wires are created.
//
// A run fails with a VGTOperatorError when an input has been removed or
// lies in another factory, when the inputs hold no edge outside faces, and
// when OCCT's connection fails.
class VGTYDNTopAssemble : public VGTYDNOperator
{
public:
  // 0 or 1 (other values raise a VGTOperatorError).
  void SetOption(int option);
  int GetOption() const { return m_option; }

private:
  friend VGTYDNTopAssemble* VGTYDNCreateTopAssemble(VGTGeoFactory*, VGTTopData*, const VGTListPtrVGTBody&);
  VGTYDNTopAssemble(VGTGeoFactory* factory, VGTTopData* context, const VGTListPtrVGTBody& bodies);
  ~VGTYDNTopAssemble() override = default;
  void DoRun() override;

  std::vector<VGTBody_var> m_bodies;
  int m_option = 0;
};

// The assemble operator on the wire bodies of the list, in `factory` under
// `context` (may be null); the caller holds its reference. Null for a null
// or closed factory, an empty list, and a null or removed body in it.
VGTYDNTopAssemble* VGTYDNCreateTopAssemble(VGTGeoFactory* factory, VGTTopData* context,
                                           const VGTListPtrVGTBody& bodies);

#endif
