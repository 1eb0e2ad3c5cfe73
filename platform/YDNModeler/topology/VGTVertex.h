#ifndef VGTVertex_H
#define VGTVertex_H

#include "VGTCell.h"

class VGTPoint;

// {B532D747-78A6-4BC4-8B49-5BCDED586999}
extern const IID IID_VGTVertex;

// A vertex: an OCCT vertex without its orientation.
class VGTVertex : public VGTCell
{
  VGTDeclareClass(VGTVertex)

  unsigned int GetTypeCode() const override;

  // The vertex's geometric point: a point object of the factory, the same
  // one at every call while the vertex lives.
  VGTPoint* GetPoint() const;

  explicit VGTVertex(VGTCellImpl* impl) : VGTCell(impl) {}

protected:
  ~VGTVertex() override = default;
};

VGTDeclareHandle(VGTVertex);

#endif
