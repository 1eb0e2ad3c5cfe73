#ifndef VGTEdge_H
#define VGTEdge_H

#include "VGTCell.h"
#include "VGTCrvParam.h"
#include "VGTMathVector.h"

class VGTBody;
class VGTEdgeCurve;
class VGTFace;
class VGTTopData;
class VGTVertex;

// {95DFBE66-2564-4D01-8B0C-2695849AF6B6}
extern const IID IID_VGTEdge;

// An edge: an OCCT edge without its orientation. It runs along its curve
// from its start vertex, at the first parameter of OCCT's range, to its end
// vertex, at the last; a closed edge has one vertex at both ends.
class VGTEdge : public VGTCell
{
  VGTDeclareClass(VGTEdge)

  unsigned int GetTypeCode() const override;

  // The edge's curve (VGTEdgeCurve): its 3-D curve over the edge's range,
  // with its p-curves on the faces it bounds. The same object at every call
  // while the edge lives; null for an edge without a 3-D curve. The
  // orientation of the edge relative to the curve, when asked, is 1.
  VGTEdgeCurve* GetCurve(short* orientation = nullptr) const;
  // The parameters of the edge's start and end on its curve (start below
  // end).
  void GetLimits(VGTCrvParam& start, VGTCrvParam& end) const;
  // The start and end vertices (null where OCCT gives none).
  void GetVertices(VGTVertex*& start, VGTVertex*& end) const;

  // The unit tangent of the edge at the curve parameter, along the edge:
  // OCCT's tangent of the edge's 3-D curve there, taken from the higher
  // derivatives where the first one vanishes. `option` is accepted for the
  // modeler's form of the call (1). True with the tangent written; false,
  // tangent untouched, for a removed edge, an edge without a 3-D curve and
  // where OCCT finds no tangent.
  bool GetTangent(const VGTCrvParam& param, VGTMathVector& tangent, int option = 1) const;

  // The edge's side in the face: its orientation in the face's loop, as
  // OCCT has it in the face taken FORWARD (1 or -1). An edge that bounds
  // the face twice (a seam) answers its first occurrence in OCCT's order of
  // the face (VGTBody::GetEdgeFaces gives both). 0 when the edge does not
  // bound the face or lies inside it (INTERNAL or EXTERNAL).
  short GetSide(const VGTFace* face) const;

  // The edge's face count in the body: how many times it bounds a face of
  // the body, as VGTBody::GetEdgeFaces lists them (a seam counts its face
  // twice). 1 marks an edge on the body's free boundary; 0 for a null body
  // and an edge that is not the body's.
  int GetFaceCount(const VGTBody* body) const;

  // The edge's length along its 3-D curve (GCPnts_AbscissaPoint::Length
  // over the edge's range); 0 for a removed edge and one without a 3-D
  // curve.
  double GetLength() const;

  // The modeler's convexity of the edge between two faces that it bounds in
  // the body: OCCT's connection type of the two faces as they occur in
  // their shells (ChFi3d::DefineConnectType, under the angular tolerance in
  // radians), times the orientation of the first face in its shell.
  // `convexity` gets 1 (convex), -1 (concave) or 0 (smooth, within the
  // tolerance), and `sharpness` 0 for a smooth edge, else 1. The two faces
  // may be one (a seam). The context is accepted for the modeler's form of
  // the call (nothing is journalled). Raises a VGTGeometryError when the
  // body does not hold the edge, or the faces do not bound it there, when a
  // face's orientation in its shell is not determined, or when OCCT finds no
  // connection type.
  void GetConvexity(VGTTopData* context, const VGTBody* body, const VGTFace* first, const VGTFace* second,
                    short& sharpness, short& convexity, double angularTolerance) const;

  // ---- Loop queries: the edges before and after this one in a face's loop
  // The edge that follows (GetFollowingEdge) or precedes (GetPrecedingEdge)
  // this one in the loop of the face that holds it with the side `side` (its
  // orientation in the loop, 1 or -1: a seam is in its loop twice, once with
  // each). The loop runs in its stored order, BRepTools_WireExplorer's on the
  // face taken FORWARD, and wraps round from its last edge to its first; a
  // loop of one edge answers that edge. `otherSide`, when given, gets the
  // side of the answer in the loop (0 with no answer). Null for a null or
  // removed face, a side other than 1 or -1, and an edge that is not in the
  // face's loops with that side.
  VGTEdge* GetFollowingEdge(short side, const VGTFace* face, short* otherSide = nullptr) const;
  VGTEdge* GetPrecedingEdge(short side, const VGTFace* face, short* otherSide = nullptr) const;

  explicit VGTEdge(VGTCellImpl* impl) : VGTCell(impl) {}

protected:
  ~VGTEdge() override = default;
};

VGTDeclareHandle(VGTEdge);

#endif
