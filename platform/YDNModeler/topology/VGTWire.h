#ifndef VGTWire_H
#define VGTWire_H

#include "VGTDomain.h"

class VGTMathVector;
class VGTVertex;

// {176F1CC1-27C8-4163-A52C-F0694955B77D}
extern const IID IID_VGTWire;

// A wire: an OCCT wire, or an edge that lies in no wire, taken as a domain (VGTDomain).
class VGTWire : public VGTDomain
{
  VGTDeclareClass(VGTWire)

  unsigned int GetTypeCode() const override;

  // The vertex where the wire starts: the vertex at which its first edge
  // (VGTDomain::GetCell(1)) begins in the wire's direction (the edge's
  // start vertex when it runs along the wire, its end vertex otherwise).
  // Null for a wire without edges or whose first edge's orientation in the
  // wire is not determined.
  VGTVertex* GetFirstVertex() const;

  // The wire's extremities: the vertex where its first edge begins and the
  // vertex where its last edge ends, each in the wire's direction (the same
  // vertex on a closed wire). The tangents, when asked, are the unit
  // tangents of those edges there, pointing along the wire (untouched where
  // the edge has no curve or no tangent). Both vertices null for a wire
  // without edges or with an edge whose orientation in it is undetermined.
  void GetExtremities(VGTVertex*& start, VGTVertex*& end, VGTMathVector* startTangent = nullptr,
                      VGTMathVector* endTangent = nullptr) const;

  explicit VGTWire(VGTDomainImpl* impl) : VGTDomain(impl) {}

protected:
  ~VGTWire() override = default;
};

VGTDeclareHandle(VGTWire);

#endif
