#ifndef VGTVertex_H
#define VGTVertex_H

#include "VGTCell.h"

class VGTEdge;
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

  // The continuity of two edges at this vertex: 2 when both end at it and
  // their tangents leaving it are opposite within `angle` (radians), so that
  // one edge goes on where the other stops; 0 otherwise (an edge that does
  // not end here, no tangent there, a removed cell).
  int GetContinuity(const VGTEdge* first, const VGTEdge* second, double angle) const;

  explicit VGTVertex(VGTCellImpl* impl) : VGTCell(impl) {}

protected:
  ~VGTVertex() override = default;
};

VGTDeclareHandle(VGTVertex);

#endif
