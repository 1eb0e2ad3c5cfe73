#ifndef VGTYDNCloseOperator_H
#define VGTYDNCloseOperator_H

#include "VGTYDNOperator.h"

// The close operator: the closed skin of a body made into a solid (OCCT's
// BRepBuilderAPI_MakeSolid on the body's shells, then BRepLib's
// OrientClosedSolid, so that the volume lies inside whatever way the faces
// were turned). The shells are the body's shell domains and the shells of
// its lumps' volumes, in domain order; the first one bounds the solid's
// outside and the others its voids. The result is a new body in the
// factory with one lump of one volume, bounded by those very shells and
// faces (shared: no cell is copied); the input stays as it was.
//
// Journal. Under a context with a journal, the run writes through the
// history writer (VGTYDNHistoryWriter): every cell of the input is kept, and
// the volume is created.
//
// A run fails with a VGTOperatorError when the body has been removed or
// lies in another factory, when it holds no shell, when a shell is open
// (its free edges named), or when OCCT makes no solid.
class VGTYDNCloseOperator : public VGTYDNOperator
{
private:
  friend VGTYDNCloseOperator* VGTYDNCreateCloseOperator(VGTGeoFactory*, VGTTopData*, VGTBody*);
  VGTYDNCloseOperator(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body);
  ~VGTYDNCloseOperator() override = default;
  void DoRun() override;

  VGTBody_var m_body;
};

// The close operator on the body in `factory` under `context` (may be
// null). The caller holds its reference. Null for a null or closed factory
// and a null or removed body.
VGTYDNCloseOperator* VGTYDNCreateCloseOperator(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body);

#endif
