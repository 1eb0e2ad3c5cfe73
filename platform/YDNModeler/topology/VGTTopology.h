#ifndef VGTTopology_H
#define VGTTopology_H

#include "VGTGeometry.h"

// {EB4282DC-5E1B-46F4-8F67-F9647882822C}
extern const IID IID_VGTTopology;

// The topology of a factory: cells (VGTCell), domains (VGTDomain) and
// bodies (VGTBody), read from OCCT shapes (VGTOCCTBridge.h).
//
// Identity. A cell or a domain stands for one OCCT sub-shape without its
// orientation (its TShape and location): the factory keeps one object per
// such sub-shape while it lives, however it is reached (from a body, from
// another cell, from a second body that shares the sub-shape). A face that
// OCCT carries unchanged into a result is the same VGTFace in the input and
// in the result.
//
// Orientations are shorts: 1 (OCCT's FORWARD), -1 (REVERSED), and 0 for
// "not determined" (OCCT's INTERNAL and EXTERNAL, or a cell that does not
// lie where it is asked about).
//
// Lifetime follows VGTGeometry: a body is built on its domains and cells,
// a cell on its geometry and the cells that bound it, so none of them can
// be removed while a live object is built on it, and a removal with flag 1
// takes along what nothing else uses. A removed object answers as an empty
// one: no domains, no cells, no neighbours, null links (a face's surface,
// an edge's curve and vertices), orientation 0; only the queries that
// compute on its OCCT data (an edge's limits, the convexity) raise a
// VGTGeometryError.
class VGTTopology : public VGTGeometry
{
  VGTDeclareClass(VGTTopology)

  unsigned int GetTypeCode() const override;

  explicit VGTTopology(VGTGeometryImpl* impl);

protected:
  ~VGTTopology() override = default;
};

VGTDeclareHandle(VGTTopology);

#endif
