#ifndef RZQMoEdge_H
#define RZQMoEdge_H

#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTEdge.h"

class VGTBody;
class VGTEdge;
class VGTFace;
class VGTMathPoint;
class VGTMathVector;
class VGTSoftwareConfiguration;

// Utilities of the library on the modeler's edges.
class RZQMoEdge
{
public:
  // Writes clones of the edges into a new modeler stream file at the path
  // (RZQMoYDNContainer::Save): 1 when the file was written, 0 otherwise.
  static int Save(VGTListPtrVGTEdge& objects, const char* path);
  static int Save(VGTEdge* object, const char* path);

  // Whether the edge is laminar in the body: 1 when it bounds exactly one
  // face there (a face that it bounds twice, along a seam, counts twice),
  // else 0. The faces are asked inside the modeler's try context; a modeler
  // error there is dropped and gives 0. `faces`, when given, is replaced by
  // the faces of the edge in the body (in the body's order, a seam's face
  // twice), unless the edge or the body is null or the query failed. An
  // edge that is not the body's has no face there.
  static unsigned char IsLaminar(VGTEdge* edge, VGTBody* body, VGTListPtrVGTCell* faces = nullptr);

  // The frame of a face along an edge.
  //
  // At the edge's mid parameter, or at the projection of `nearPoint` on
  // the edge's curve within the edge's ends when one is given: the curve
  // point, the face's outward normal there (RZQMoFace::FaceOutwardNormal,
  // `resetLimits` passed on), the unit tangent of the edge, running
  // clockwise about the face seen from outside, and side = tangent x
  // normal, which lies in the face's tangent plane, square to the edge, and
  // points into the face. 0; 1 when
  // the near point could not be projected (the frame is then at the mid
  // parameter); E_FAIL (0x80004005), outputs untouched, for a null input,
  // an edge without curve or with an undetermined orientation or side, a
  // face that bounds no shell of the body or has no surface.
  static long EvalFaceAtEdgeMidPoint(VGTSoftwareConfiguration* config, VGTEdge* edge, VGTFace* face, VGTBody* body,
                                     VGTMathPoint& point, VGTMathVector& normal, VGTMathVector& tangent,
                                     VGTMathVector& side, VGTMathPoint* nearPoint, bool resetLimits);
  // The frame above without the normal, the tangent turned so that
  // ((-side) x reference) . tangent is not negative. False for a null face,
  // edge or body, or a failed frame.
  static unsigned char GetNormalVector(VGTSoftwareConfiguration* config, VGTEdge* edge, VGTBody* body,
                                       VGTFace* face, const VGTMathVector& reference, VGTMathPoint& point,
                                       VGTMathVector& tangent, VGTMathVector& side, VGTMathPoint* nearPoint,
                                       bool resetLimits);
};

#endif
