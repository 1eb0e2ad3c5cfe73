#ifndef VGTHQWLengthFromBodyOnWire_H
#define VGTHQWLengthFromBodyOnWire_H

#include "VGTSkillValue.h"
#include "VGTVertex.h"
#include "VGTWire.h"
#include "VGTYDNOperator.h"

// The length along a wire from one of its vertices to another: the sum of
// the lengths (GCPnts_AbscissaPoint::Length) of the edges met in the
// wire's order from the edge that leaves the first vertex to the edge that
// reaches the second; on a closed wire the walk goes on past the last edge
// to the first. From a vertex to itself the length is 0.
//
//   op->Run();  op->GetLength();
class VGTHQWLengthFromBodyOnWire : public VGTYDNOperator
{
public:
  // After a run, the length; 0 before.
  double GetLength() const { return m_length; }

private:
  friend VGTHQWLengthFromBodyOnWire* VGTHQWCreateLengthFromBodyOnWire(VGTGeoFactory*, VGTTopData*, VGTVertex*,
                                                                      VGTVertex*, VGTWire*, VGTSkillValue);
  VGTHQWLengthFromBodyOnWire(VGTGeoFactory* factory, VGTTopData* context, VGTVertex* from, VGTVertex* to,
                             VGTWire* wire);
  ~VGTHQWLengthFromBodyOnWire() override = default;
  void DoRun() override;

  VGTVertex_var m_from;
  VGTVertex_var m_to;
  VGTWire_var m_wire;
  double m_length = 0.0;
};

// The length operator between the two vertices along the wire, in
// `factory` under `context` (may be null); the caller holds its reference.
// Null for a null or closed factory, and for a vertex or a wire that is
// null or not alive in that factory. The run fails when a vertex is not
// one of the wire's, when an edge's orientation in the wire is not
// determined, or when the walk from the first vertex ends on an open wire
// before the second. The skill is accepted for the modeler's form of the
// call.
VGTHQWLengthFromBodyOnWire* VGTHQWCreateLengthFromBodyOnWire(VGTGeoFactory* factory, VGTTopData* context,
                                                             VGTVertex* from, VGTVertex* to, VGTWire* wire,
                                                             VGTSkillValue skill);

#endif
