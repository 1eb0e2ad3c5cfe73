#ifndef VGTFace_H
#define VGTFace_H

#include "VGTCell.h"

class VGTBody;
class VGTEdge;
class VGTLoop;
class VGTSurface;
class VGTSurLimits;
class VGTSurParam;
class VGTMathBox;

// {0BD0221E-D01F-4E64-AB4D-663AD4023760}
extern const IID IID_VGTFace;

// A face: an OCCT face without its orientation. Its domains are its loops
// (VGTCell::GetDomain), one per OCCT wire of the face.
class VGTFace : public VGTCell
{
  VGTDeclareClass(VGTFace)

  unsigned int GetTypeCode() const override;

  // The face's surface, with the face's location (BRep_Tool::Surface(F, L)):
  // faces on one OCCT surface under one location answer one VGTSurface,
  // which stays while a face on it lives.
  //
  // The orientation of the face relative to its surface, when asked, is -1
  // for every face. The modeler reads a face's material side from two
  // orientations: the material lies on the side the surface normal points
  // to when the face's orientation in its shell equals its orientation
  // relative to its surface, and on the other side when they differ. OCCT
  // keeps the surface normal as the face's own and gives a face the
  // material on the other side when it occurs FORWARD in its shell; with
  // the shell orientation taken from OCCT (FORWARD is 1), the surface
  // orientation that says the same is -1.
  VGTSurface* GetSurface(short* orientation = nullptr) const;

  // The loop's position in the face: 1 for the outer loop (OCCT's outer
  // wire), -1 for an inner one, 0 for a loop that is not the face's.
  short GetLoopPosition(const VGTLoop* loop) const;

  // The face's parameter box: the smallest box of its surface's parameters
  // (u, v) that holds the face (OCCT's BRepTools::UVBounds over its
  // boundary). Unlike the surface's limits, which faces on one surface
  // share, it is the face's own. False, and the box untouched, once the face
  // is removed; an OCCT failure raises a VGTGeometryError.
  bool GetParamBox(VGTSurLimits& box) const;

  // Face queries of the topology queries.
  // The smallest axis-aligned box of the face (its surface over the face's
  // limits, OCCT's tight box); empty for a removed face.
  void GetBoundingBox(VGTMathBox& box) const;
  // A parameter that lies inside the face (OCCT's point-in-face search,
  // BRepClass3d_SolidExplorer::FindAPointInTheFace); false, with `param`
  // untouched, when none is found.
  bool GetParamInFace(VGTSurParam& param) const;

  // ---- Bordered cells of two faces
  // The edges that bound both this face and `other`, each once, in this
  // face's order of edges (VGTCell::GetAllCells). The list is emptied
  // first; it stays empty for a null or removed face and for faces that
  // share no edge. A face against itself gives all its edges.
  void GetBorderedCells(const VGTFace* other, VGTListPtrVGTCell& cells) const;

  // ---- Neighbour across an edge
  // The face on the other side of the edge in the body, from the faces that
  // the edge bounds there (VGTBody::GetEdgeFaces): with this face and one
  // other, the other; this face itself when the edge is a seam of it; with
  // more than two faces (a non-manifold edge; OCCT keeps no order of the
  // faces about an edge), the first in the body's order that is not this
  // face. Null for a free edge (this face alone), for a null body, edge or
  // face, and when the edge does not bound this face in the body. `option`
  // is accepted for the modeler's form of the call (0).
  VGTFace* GetNeighbour(const VGTEdge* edge, const VGTBody* body, int option = 0) const;

  // Face shape queries.
  // The face's area (OCCT's BRepGProp::SurfaceProperties over the face); 0
  // for a removed face.
  double GetArea() const;

  explicit VGTFace(VGTCellImpl* impl) : VGTCell(impl) {}

protected:
  ~VGTFace() override = default;
};

VGTDeclareHandle(VGTFace);

#endif
