#ifndef RZQMoEdge_H
#define RZQMoEdge_H

#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTFace.h"

#include "VGTCrvLimits.h"
#include "VGTCrvParam.h"
#include "VGTEdge.h"
#include "VGTMathDirection.h"
#include "VGTMathPoint.h"
#include "VGTMathVector.h"
#include "VGTRawColldouble.h"
#include "VGTRawCollint.h"

class VGTBody;
class VGTCurve;
class VGTFace;
class VGTMathCircle;
class VGTMathLine;
class VGTMathPlane;
class VGTShell;
class VGTSoftwareConfiguration;
class VGTSurface;
class VGTTopology;
class VGTVertex;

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

  // ---- Edge evaluation and geometry.
  //
  // The edge as a piece of its curve, between its start parameter and its
  // end parameter (the start may be the larger one). A normalized position
  // t stands for the curve parameter start + (end - start) x t: 0 the
  // start, 1 the end, 0.5 the middle; positions outside [0, 1] lie beyond
  // the ends and are not clamped. The functions read the model only: the
  // operators they use are released before they return. Optional outputs
  // may be null. Status values are 0 for success and 0x80004005 for
  // failure.

  // The point, unit tangent, unit curvature direction and curvature at the
  // position, the derivatives taken along the edge. The tangent and the
  // curvature direction are the edge's own: reversed with the edge when it
  // runs against its curve, the curvature direction pointing to the centre
  // of curvature either way; the curvature is |N| / |D1|^2 (1 / radius), N
  // being the part of the second derivative square to the tangent. Where
  // the curve is straight the curvature direction stays (0, 0, 0). False
  // for a null edge, an edge without curve or whose orientation relative
  // to it is not determined; false also when the curvature is asked where
  // the first derivative is shorter than the absolute tolerance (what was
  // written before stays written).
  static unsigned char Evaluate(VGTEdge* edge, double t, VGTMathPoint* point, VGTMathVector* tangent,
                                VGTMathVector* curvatureDirection, double* curvature);
  // The modeler's unit tangent of the edge at its start (atStart) or end
  // parameter, along the edge: 0, or 0x80004005 (tangent untouched) for a
  // null edge and where the modeler gives none.
  static long EvalTangentAtEnd(VGTEdge* edge, bool atStart, VGTMathVector& tangent);
  // The tangents of two edges at the end they share: t1 leaves the first
  // edge through it, t2 enters the second from it (equal for two edges that
  // go on smoothly). The shared end is the first common vertex of: end of
  // edge1 and start of edge2, end and end, start and start, start and end;
  // without a common vertex, the pair of nearest vertices (start-start
  // first, then start-end, else the end of edge1 with the nearer end of
  // edge2, ties to its end). 0, or 0x80004005 for a null edge and where a
  // tangent is not found (t1 is written before t2 is looked for).
  static long GetTangentsAtCommonEnd(VGTEdge* edge1, VGTEdge* edge2, VGTMathVector& t1, VGTMathVector& t2);

  // The curve parameter at the position; a default parameter for a null
  // edge.
  static VGTCrvParam GetParameter(VGTEdge* edge, double t);
  // The parameter on the edge of the point: the parameter the curve knows
  // for a point that lies on it (a line, a conic), else that of the
  // point's projection on the edge; a parameter beyond the edge's ends
  // becomes the end nearer to the point (the end on a tie). `t` gets its
  // position and `distance` the distance from the point to the curve point
  // there. On failure (a null edge, an edge without curve, a point that
  // neither lies on the curve nor projects onto the edge, a degenerate edge
  // whose two parameters coincide) the result is a default parameter with t
  // 0.5 and the distance RZQUtTolerance::ModelSize.
  static VGTCrvParam GetParameter(VGTSoftwareConfiguration* config, VGTEdge* edge, const VGTMathPoint& point,
                                  double& t, double* distance);
  // The curve point at the position: 1, or 0 (point untouched) for a null
  // edge or one without curve.
  static unsigned char GetPoint(VGTEdge* edge, double t, VGTMathPoint& point);
  // The curve points at the start and at the end parameter: 1, or 0 (both
  // untouched) for a null edge or one without curve.
  static unsigned char GetPoints(VGTEdge* edge, VGTMathPoint& start, VGTMathPoint& end);
  // The squared distances from the curve point at the position to the
  // start point (distances[0]) and to the end point (distances[1]). Both
  // are set to 0 first; 0, or 1 for a null edge or one without curve.
  static int SquareDistanceFromEnd(double t, VGTEdge* edge, double distances[2]);
  // Appends max(count, 2) points at equally spaced positions from the start
  // (0) to the end (1), both ends included. 0; 0 with nothing added for a
  // null edge; 0x80004005, reported by a soft assertion, for an edge
  // without curve.
  static long GetSamplePointsOnEdge(VGTEdge* edge, const int& count, VGTListValVGTMathPoint& points);
  // The tessellation of the edge's range (RZQMoCurve::GetTessellation): a
  // new array of x, y, z triples from the low end of the range to its high
  // end, none of whose chords strays farther than `step` from the curve,
  // which the caller releases with delete[]; the number of points. 0 and a
  // null array for a null edge or one without curve.
  static int GetTessellation(VGTEdge* edge, float*& points, float step);

  // The minimum distance from the point to the edge (its curve within the
  // edge's range, the ends included): the distance, the curve parameter of
  // the nearest point and, when asked, that point.
  // RZQUtTolerance::Infinity, outputs untouched, for a null configuration
  // or edge, an edge without curve, and when the modeler fails (its error
  // is caught and dropped).
  static double Distance(VGTSoftwareConfiguration* config, VGTEdge* edge, const VGTMathPoint& point,
                         VGTCrvParam& parameter, VGTMathPoint* nearest);
  // The projection of the point on the edge's curve
  // (RZQMoCurve::GetProjection): within the edge's range with `withinEdge`,
  // else within `limits` when given, else on the whole curve; along the
  // direction when one is given. 1 with the foot (and its parameter)
  // written, 0 when there is none and for a null edge or one without
  // curve.
  static unsigned char GetProjection(VGTSoftwareConfiguration* config, VGTEdge* edge, const VGTMathPoint& point,
                                     VGTMathPoint& foot, double* parameter, VGTMathDirection* direction,
                                     bool withinEdge, VGTCrvLimits* limits);
  // The point against the edge, within `tolerance` (the model resolution
  // when below RZQUtTolerance::AlmostZero), as the point classification
  // code: -1 on the edge (`cell` the edge), 2 at one of its vertices (`cell`
  // that vertex), 10 for bad input and for a point that is not on the
  // edge. The nearest point is searched on the edge's whole 3-D curve; the
  // point is at a vertex when that nearest point lies beyond the edge's end
  // by less than the tolerance (in curve parameters), on the edge between
  // and at the two ends. `cell`, when given, is set to null first;
  // `parameter` gets the curve parameter of the nearest point unless the
  // point is off the edge.
  static short EdgePointInside(VGTSoftwareConfiguration* config, VGTEdge* edge, const VGTMathPoint& point,
                               VGTTopology** cell, double* parameter, double tolerance);

  // The intersections of the curve with the edge's curve over the edge's
  // range: the parameters on the curve of the points where they meet, then
  // the start and end of each piece where they run together, appended to
  // `parameters`. The size of `parameters`, earlier entries included; it is
  // left as it was for a null edge, an edge without curve or a null curve.
  static int Intersect(VGTEdge* edge, VGTCurve* curve, VGTRawColldouble& parameters);
  // The intersections of the edge with the surface (within the surface's
  // current limits): `points` is emptied, then gets the point of each, in
  // the order of their curve parameters, which are appended to `parameters`
  // when given (it is not emptied). The number of points; 0 for a null edge
  // or one without curve.
  static int Intersect(VGTSoftwareConfiguration* config, VGTEdge* edge, VGTSurface* surface,
                       VGTListValVGTMathPoint& points, VGTRawColldouble* parameters);

  // Whether the edge is straight (RZQMoCurve::IsLinear on its curve), its
  // line to `line` when asked. 0 for a null edge.
  static unsigned char IsLinear(VGTSoftwareConfiguration* config, VGTEdge* edge, VGTMathLine* line);
  // Whether the edge is a circle or an arc of one
  // (RZQMoCurve::CurveIsCircular on its curve, to the factory's
  // resolution). `circle`, when given, is set from the recogniser's centre,
  // directions and radius whatever it answers (an unrecognised edge gives a
  // circle of radius -1 at the origin). True when the recogniser answers 1
  // with a radius it has computed (above 0); false for a null handle and an
  // edge in no factory.
  static bool IsCircular(const VGTEdge_var& edge, VGTMathCircle* circle);
  // Whether the edges lie in one plane. One edge on a line or a conic:
  // true at once, nothing written. Otherwise the modeler's affine support
  // of their curves decides: a plane gives true and the plane to `plane`;
  // a line (collinear straight edges) gives true and the line to `line`
  // when a line is asked for, false otherwise; a point or the whole space
  // false. False for a null configuration, an empty list, a null edge in
  // the list, a first edge without curve, and when the modeler fails.
  static unsigned char ArePlanar(VGTSoftwareConfiguration* config, const VGTListPtrVGTEdge& edges,
                                 VGTMathPlane* plane, VGTMathLine* line);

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

  // ---- Edge faces, loops and ordering
  //
  // An edge among the faces it bounds and the loops it lies in. Sides are
  // the modeler's orientation of an edge in a face's loop (1 or -1); a
  // face's orientation in its shell is 1 or -1. A loop is walked as its face
  // is seen from its shell (counter-clockwise about the outward normal); the
  // `reversed` flag turns the walk round. These functions read the model
  // only. Statuses are 0 for success and E_FAIL (0x80004005) for failure.

  // The first face of the body, in the body's order, on which the edge has
  // the side; null without an edge or a body, for an edge that is not the
  // body's, and when none has that side. The faces are asked inside the
  // modeler's try context (an error there gives null).
  static VGTFace* GetFace(VGTEdge* edge, VGTBody* body, short side);
  // GetFace with the side 1.
  static VGTFace* GetLeftFace(VGTEdge* edge, VGTBody* body);
  // As GetFace, the side seen from the shell: 1 and -1 are exchanged for a
  // face that is not oriented with its shell (a face without a shell counts
  // as oriented). The body's membership of the edge is not tested.
  static VGTFace* GetFaceInShellContext(VGTEdge* edge, VGTBody* body, short side);
  // The faces that the edge bounds in the body, in the body's order (a
  // seam's face twice): `faces` is emptied, then filled; it stays empty
  // without an edge or a body, for an edge that is not the body's and on a
  // modeler error.
  static void GetFaces(VGTEdge* edge, VGTBody* body, VGTListPtrVGTFace& faces);
  // The faces of each listed edge, appended to `faces`, which is then made
  // unique (what it held before stays, made unique too).
  static void GetFaces(VGTBody* body, VGTListPtrVGTEdge& edges, VGTListPtrVGTFace& faces);

  // The edge after (GetNextInLoop) or before (GetPreviousInLoop) this one in
  // the face's loop, walked as seen from the shell (`shell`, or the face's
  // shell in the body when none is given), against that walk with
  // `reversed`. Null without an edge or a face, without a shell, when the
  // edge's side in the face or the face's orientation in the shell is not 1
  // or -1, and when the modeler gives no edge.
  static VGTEdge* GetNextInLoop(VGTEdge* edge, VGTFace* face, VGTBody* body, VGTShell* shell, bool reversed);
  static VGTEdge* GetPreviousInLoop(VGTEdge* edge, VGTFace* face, VGTBody* body, VGTShell* shell, bool reversed);
  // The edge's first and last vertex as the walk of GetNextInLoop runs it,
  // and that run's orientation: 1 when it runs the edge from its start
  // vertex to its end vertex, -1 the other way. `start` and `end` are set to
  // null first. E_FAIL without an edge, a face or a body, without a shell,
  // for a side or a shell orientation other than 1 or -1, and for an edge
  // without both vertices.
  static long GetStartEndVertexInLoop(VGTEdge* edge, VGTFace* face, VGTBody* body, VGTShell* shell, bool reversed,
                                      VGTVertex*& start, VGTVertex*& end, short& orientation);
  // On a sheet of one domain, from a free edge of the face: the next free
  // edge round the end of this one, walking the loops as GetNextInLoop does
  // and crossing to the neighbouring face at every edge that has one. The
  // free edge, its face, its vertices and orientation as in
  // GetStartEndVertexInLoop. The outputs start null (orientation 2). E_FAIL
  // without an edge, a face, a body or a shell, for a body that is not a
  // sheet of one domain, an edge with other than one face, a side or a shell
  // orientation other than 1 or -1 on the way, and when the walk has not
  // ended after as many steps as the body has edges (a non-manifold or
  // inconsistently oriented sheet). 0 with the outputs still null when the
  // walk comes back to the given edge.
  static long GetSheetNextBoundaryEdge(VGTEdge* edge, VGTFace* face, VGTBody* body, VGTShell* shell, bool reversed,
                                       VGTEdge*& next, VGTFace*& nextFace, VGTVertex*& start, VGTVertex*& end,
                                       short& orientation);
  // The edges where two face sets meet: the boundary edges of the first set
  // (RZQMoFace::GetBoundaryEdges) that also bound the second set less the
  // faces of the first, in the first boundary's order. `edges` is emptied
  // first.
  static void GetSharedBoundaryEdges(const VGTListPtrVGTFace& faces1, const VGTListPtrVGTFace& faces2,
                                     VGTListPtrVGTEdge& edges);

  // Orders the edges into chains of edges that share vertices, each edge
  // with its orientation along its chain (1 when the chain runs it from its
  // start vertex to its end vertex, -1 the other way), parallel to the
  // ordered list. With `oneChain` false every chain is built, one after the
  // other, and the answer is false only when the list holds a null edge;
  // with `oneChain` true one chain is built from the first edge and the
  // answer is false when it does not take every edge. On success the list
  // is replaced by the ordered edges and, when both `lengths` and `total`
  // are given, each edge's length is appended to `lengths` and summed into
  // `total`. On failure the list is left as it was and `orientations`
  // describes the edges placed so far. `orientations` and `lengths` are
  // emptied first, `total` set to 0. An empty list gives true.
  static bool GetOrderedEdges(VGTListPtrVGTEdge& edges, VGTRawCollint& orientations, VGTRawColldouble* lengths,
                              double* total, bool oneChain);
  // Grows the list with the candidates that connect to it through shared
  // vertices, directly or through other candidates: the listed edges first,
  // then the candidates in the order they are found. Candidates stay as
  // they are; no edge is added twice.
  static void GetConnected(VGTListPtrVGTEdge& edges, VGTListPtrVGTEdge& candidates);
  // The free ends of a chain of edges: the two vertices that end an odd
  // number of the edges, in the order met (true when both exist). A closed
  // chain gives true with the start vertex of its last edge twice; one free
  // vertex or more than two give false (both outputs then the start vertex
  // of the last edge).
  static bool GetEndVertices(VGTListPtrVGTEdge& edges, VGTVertex*& first, VGTVertex*& second);
  // Whether the two edges share a vertex, which goes to `vertex` (the first
  // shared one); with `tangentOnly`, only a shared vertex where the two go
  // on smoothly within 0.5 degree counts. `vertex` is set to null first.
  static bool IsConnected(VGTEdge* edge1, VGTEdge* edge2, bool tangentOnly, VGTVertex*& vertex);

  // The face's edge that the edge coincides with: the edge itself when it
  // is one of the face's edges; else, when every point of its tessellation
  // lies on the face's surface within ten model resolutions, the first edge
  // of the face within that distance of every point. Null otherwise.
  static VGTEdge* MatchedEdge(VGTEdge* edge, VGTFace* face);
  // The candidate whose mid point lies nearest to the edge's mid point, and
  // that distance (RZQUtTolerance::Infinity when none is measured); the
  // search stops at a candidate nearer than the model resolution. Null
  // without the edge or its curve, and for no measurable candidate.
  static VGTEdge* FindNearestEdgeToEdge(VGTEdge* edge, VGTListPtrVGTEdge& candidates, double& distance);
  // The boundary edge of the first face set whose mid point lies nearest to
  // a mid point of a boundary edge of the second set (of equally near ones,
  // the one nearest the end of the first boundary); null when either list
  // is empty or no edge is measured.
  static VGTEdge* GetNearestEdges(VGTListPtrVGTFace& faces1, VGTListPtrVGTFace& faces2);
};

#endif
