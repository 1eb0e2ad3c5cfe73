#ifndef RZQMoEdge_H
#define RZQMoEdge_H

#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTEdge.h"

#include "VGTCrvLimits.h"
#include "VGTCrvParam.h"
#include "VGTEdge.h"
#include "VGTMathDirection.h"
#include "VGTMathPoint.h"
#include "VGTMathVector.h"
#include "VGTRawColldouble.h"

class VGTBody;
class VGTCurve;
class VGTMathCircle;
class VGTMathLine;
class VGTMathPlane;
class VGTSoftwareConfiguration;
class VGTSurface;
class VGTTopology;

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
};

#endif
