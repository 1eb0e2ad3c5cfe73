#ifndef RZQMoEdge_H
#define RZQMoEdge_H

#include "VGTCrvParam.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTMathVector.h"

class VGTBody;
class VGTEdge;
class VGTFace;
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
  // ---- Edge convexity
  // The edge convexity code: how the two faces of the edge meet in the
  // body. The modeler's convexity of the edge between its first and second
  // face (1 convex, -1 concave, 0 smooth, judged under 0.5 degree) times the
  // orientation of the first face in its shell. -2 when the edge has one
  // face in the body (laminar), -3 when it has more than two, -4 when it has
  // none; -5 without an edge, a body or a configuration, for an edge that is
  // not the body's, for a modeler error and when the first face's
  // orientation in its shell is not 1 or -1. `smooth`, when given, starts
  // false and is set true when the modeler reports the edge smooth.
  static int GetConvexity(VGTEdge* edge, VGTBody* body, VGTSoftwareConfiguration* config, bool* smooth = nullptr);
  // The same code, asked of the modeler once per edge: later calls for the
  // edge answer the stored code, whatever body and configuration they name.
  // -5 (no answer) is not stored, so a call with the wrong body does not
  // hide the edge's code from later calls; -2, -3 and -4 describe the edge
  // and are stored. The store is process-wide and holds a reference on each
  // stored edge, so an edge of a later factory never takes the place (and
  // the code) of a stored one. A call with a null configuration, edge or
  // body empties the store and answers -5. One modelling thread only.
  static int GetConvexityWithCache(VGTSoftwareConfiguration* config, VGTEdge* edge, VGTBody* body);
  // ---- Edge continuity and the faces at an edge
  // The continuity order of two edges at their common ends, for the start
  // (`startOrder`) and the end (`endOrder`) of the first edge: -1 where it
  // meets no end of the second, else RZQMoCurve::IsGn of the two curves
  // there (0 a corner, 1 tangent, 2 curvature-continuous), under the first
  // edge's factory's angular resolution, with its model size as the scale
  // beyond which a radius counts as flat. Ends meet when they are the same
  // vertex (`byVertex`), else when their points lie closer than the
  // factory's resolution. `sameEdge` tells whether the edges are one (both
  // orders then stay -1); it is left untouched for a null edge. A vertex
  // without a point or an edge without a curve leaves both orders -1.
  static void GetContinuity(VGTEdge* edge1, VGTEdge* edge2, int& startOrder, int& endOrder, bool& sameEdge,
                            bool byVertex);
  // The outward normals of the edge's two faces in the body at the point of
  // the edge's curve at `parameter` (not made unit): normals[0] for `face`
  // when it is one of the two, else for the edge's first face, normals[1]
  // for the other. 0 unless the body holds the edge with exactly two faces
  // and the edge has a curve.
  static unsigned char GetFaceOutwardNormals(VGTEdge* edge, const VGTCrvParam& parameter, VGTBody* body,
                                             VGTMathVector normals[2], VGTFace* face, bool firstOnly);
  // The unit bisector of the two outward normals and the angle between the
  // faces: pi minus the angle between the normals (pi where the faces go on
  // smoothly, pi/2 for perpendicular faces, convex or concave alike).
  static unsigned char GetOutwardBisectingNormal(VGTEdge* edge, const VGTCrvParam& parameter, VGTBody* body,
                                                 VGTMathVector& bisector, VGTMathVector normals[2], double& angle,
                                                 VGTFace* face);
  static unsigned char GetAngle(VGTEdge* edge, const VGTCrvParam& parameter, VGTBody* body, double& angle);
};

#endif
