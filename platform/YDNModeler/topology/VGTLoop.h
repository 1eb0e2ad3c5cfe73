#ifndef VGTLoop_H
#define VGTLoop_H

#include "VGTDomain.h"

class VGTEdge;

// {C860B320-0A3E-4A13-AA4B-822AE2BC3867}
extern const IID IID_VGTLoop;

// A loop: a wire of a face taken as the face's domain (VGTDomain).
class VGTLoop : public VGTDomain
{
  VGTDeclareClass(VGTLoop)

  unsigned int GetTypeCode() const override;

  // ---- Indexed edges of the loop
  // The loop's edges as it stores them (VGTDomain's order: the order in
  // which they connect on the face taken FORWARD). An edge that the loop
  // runs twice (a seam) is counted and listed twice. `index` runs from 1;
  // out of range gives null, with `orientation` 0.
  int GetNbEdges() const;
  // The i-th edge with its orientation in the loop when asked: 1 when the
  // loop runs it from its start vertex to its end vertex, -1 the other way.
  VGTEdge* GetEdge(int index, short* orientation = nullptr) const;
  // The loop's orientation of one of its edges (1 or -1); 0 for an edge
  // that is not the loop's, or that it runs both ways (a seam).
  short GetEdgeOrientation(const VGTEdge* edge) const;

  // ---- Connected-face recognition: whether a loop holds an edge
  // Whether the edge is one of the loop's edges, with either orientation (a
  // seam included, which GetEdgeOrientation answers 0).
  bool HoldsEdge(const VGTEdge* edge) const;

  explicit VGTLoop(VGTDomainImpl* impl) : VGTDomain(impl) {}

protected:
  ~VGTLoop() override = default;
};

VGTDeclareHandle(VGTLoop);

#endif
