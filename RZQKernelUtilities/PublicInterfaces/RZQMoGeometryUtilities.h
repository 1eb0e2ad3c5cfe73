#ifndef RZQMoGeometryUtilities_H
#define RZQMoGeometryUtilities_H

#include "VGTListPtrVGTBody.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTFace.h"
#include "VGTMathLine.h"
#include "VGTMathOBB.h"
#include "VGTMathPoint.h"
#include "VGTMathPointf.h"
#include "VGTMathVector.h"
#include "VGTMathVectorf.h"
#include "VGTUnicodeString.h"

class VGTBody;
class VGTCell;
class VGTEdge;
class VGTFace;
class VGTSoftwareConfiguration;

// Shared modelling functions of the library.
class RZQMoGeometryUtilities
{
public:
  // Throws the bodies away: each body listed (once, however often it is
  // listed) is removed from its own factory with flag 0, with the domains
  // and cells that nothing else uses; the domains, cells and geometry that
  // other bodies hold stay. Null entries are passed over; the list is
  // emptied.
  static void RemoveBodies(VGTListPtrVGTBody& bodies);

  // The n-th field (counted from 1) of `text` cut at `separator`.
  // Returns the empty text when n < 1 or when the text has fewer than n
  // fields. Only a separator after the first character cuts: a text that
  // begins with the separator is not cut there, so ".a.b" cut at "." is one
  // field. An empty separator never cuts.
  static VGTUnicodeString DecodeXMLPath(const VGTUnicodeString& text, const VGTUnicodeString& separator, int n);

  // Cuts `text` at "." into the caller's array of three strings. Returns true
  // when the text has exactly three fields. Fields are stored from the first
  // entry on; entries that no field reaches keep their content; with four or
  // more fields the first three are stored and the rest is dropped. A null
  // array gives false.
  static bool DecodeXMLPath(const VGTUnicodeString& text, VGTUnicodeString* const fields);

  // Where the two lines meet, each limited to parameters within plus or
  // minus the model size. `tolerance` is how close they must come; it is
  // raised to the model resolution when smaller (so a negative one means the
  // model resolution). On a meeting: true, `point` on line1, and when
  // `params` is given, params[0] the parameter on line1 and params[1] the
  // one on line2. Lines that lie on each other count as meeting (at the
  // start of their common stretch). Otherwise false, outputs untouched.
  static bool Intersect(const VGTMathLine& line1, const VGTMathLine& line2, VGTMathPoint& point, double* params,
                        double tolerance);

  // The distance between the two lines. `point` is first set to line1's
  // origin and `distance` is always written. When the lines have a single
  // closest pair (they cross or are skew): true, `point` the closest point
  // of line1, `param1` its parameter on line1 and `param2` the parameter of
  // the closest point on line2 (each when given). Parallel lines: false.
  static bool DistanceTo(const VGTMathLine& line1, const VGTMathLine& line2, VGTMathPoint& point, double& distance,
                         double* param1, double* param2);

  // The circular arc that leaves p1 along t1 and reaches p2 along t2.
  // radius and startAngle are set to 0 first; startAngle stays 0. On
  // success: true, the centre, the unit normal about which the arc turns
  // (right-hand rule), the radius, the unit direction from the centre to p1
  // and endAngle, the arc's sweep in radians (pi for a half circle, more
  // than pi for an arc longer than half a turn). False when a tangent is not
  // longer than the length tolerance, when the tangents and points fit no
  // circle (the normals of the tangents meet nowhere, the radius is not
  // above the model resolution, or p2 lies 0.1 or more off the circle
  // through p1), or when no arc runs along both tangents (a circle touches
  // both but the tangents run against each other around it, as two equal
  // parallel tangents square to the chord do). A failure may leave the
  // centre, and with it the normal, radius and start direction, written.
  static bool GetArcData(const VGTMathPoint& p1, const VGTMathVector& t1, const VGTMathPoint& p2,
                         const VGTMathVector& t2, VGTMathPoint& centre, VGTMathVector& normal, double& radius,
                         VGTMathVector& startDirection, double& startAngle, double& endAngle);

  // The same arc in single precision, for a corner given by two lines: the
  // arc leaves p0 along p0 - p1 and reaches p2 along p3 - p2. The outputs
  // are first set to centre (0, 0, 0), normal (0, 0, 1), start direction
  // (1, 0, 0), radius and angles 0, and keep those values on failure.
  static bool GetArcData(const VGTMathPoint& p0, const VGTMathPoint& p1, const VGTMathPoint& p2,
                         const VGTMathPoint& p3, VGTMathPointf& centre, VGTMathVectorf& normal, float& radius,
                         VGTMathVectorf& startDirection, float& startAngle, float& endAngle);

  // Appends to `out` (which is not emptied) n points of the cubic Bezier
  // curve from p0 to p1 that leaves p0 along t0 and reaches p1 along t1, its
  // handles a third of the chord long, at evenly spaced parameters from 0 to
  // 1. n < 1 appends nothing; n = 1 appends p0 only.
  static void GetBezierTessellation(const VGTMathPoint& p0, const VGTMathVector& t0, const VGTMathPoint& p1,
                                    const VGTMathVector& t1, int n, VGTListValVGTMathPoint& out);

  // A conic-like blend from the line p1 -> p0 into the line p2 -> p3: two
  // Bezier arcs, p0 to a shoulder point and the shoulder point to p2, 31
  // points appended to `out`. rho places the shoulder between the chord's
  // middle (0) and the meeting point of the two tangents (1). Returns 0 when
  // the blend was appended, 0x80004005 (nothing appended) when the two
  // tangents give no arc or meet nowhere.
  static long GetConicalProfile(const VGTMathPoint& p0, const VGTMathPoint& p1, const VGTMathPoint& p2,
                                const VGTMathPoint& p3, double rho, VGTListValVGTMathPoint& out);

  // A curvature-continuous blend from p0 to p2, leaving p0 along p0 - p1 and
  // reaching p2 along p3 - p2, as one cubic Bezier of 16 points. `out` is
  // emptied first. The handles grow with the turn between the two tangents,
  // |p1 - p0| and `factor`. Returns 0, or 0x80004005 when fewer than two
  // points were made.
  static long GetG2Profile(const VGTMathPoint& p0, const VGTMathPoint& p1, const VGTMathPoint& p2,
                           const VGTMathPoint& p3, double factor, VGTListValVGTMathPoint& out);

  // Moves `moving` and `extension` along the line through them. With u the
  // unit vector from `moving` to `extension` and L their distance, taken
  // negative when moving - anchor runs against u: `moving` moves by
  // (shift - L) / ratio along u, and `extension` becomes the moved point
  // plus |shift| u. A shift smaller than the model resolution is raised to
  // it, keeping its sign (0 counts as negative); a ratio below almost zero
  // counts as 1. Nothing moves when `moving` and `extension` are no farther
  // apart than almost zero.
  static void LinearShift(double shift, double ratio, const VGTMathPoint& anchor, VGTMathPoint& moving,
                          VGTMathPoint& extension);

  // The point of the list nearest to `point`: of equally near points the
  // first; the search stops at the first one within the length tolerance.
  // An empty list gives `point` itself.
  static VGTMathPoint GetNearestPoint(const VGTMathPoint& point, const VGTListValVGTMathPoint& list);

  // ---- Optimal oriented bounding box
  //
  // A small oriented box of the n points: the frame of three rotation
  // angles whose box of the points has the least volume (each extent
  // counted as at least 0.001 while searching, so that flat and linear sets
  // still compare), found by the modeler's minimiser from several start
  // angles, the first of them (0, 0, 0). The frame is written into
  // axes[0..2] (unit vectors, a direct frame); the box has those axes, the
  // points' half extents along them and its centre in model coordinates.
  // The points are read, never copied or changed.
  // A single point, or points that no rotation changes, gives the frame of
  // the angles (0, 0, 0): axes (0, 0, 1), (1, 0, 0), (0, 1, 0). No points
  // (n < 1 or null points) gives that frame and a box of no extent at the
  // origin. Null axes give the default box and nothing is written.
  static VGTMathOBB ComputeOptimalOBB(VGTMathVector* axes, const VGTMathPoint* points, int n);

  // ---- Cell filters, equivalent faces and relation points
  //
  // `out` is emptied, then receives the non-null cells of the list that
  // belong to the body, in order; nothing without a body.
  static void Filter(VGTListPtrVGTCell& cells, VGTBody* body, VGTListPtrVGTCell& out);
  // Removes in place every non-null cell that fails the modeler's type test
  // with the code (the codes of VGTGeometricType.h: a face passes 0x8012005
  // and the cell code); null cells and passing cells keep their order.
  static void FilterCells(VGTListPtrVGTCell& cells, int type);
  // The first edge of the body, in the body's order, inside which the
  // point lies (RZQMoEdge::EdgePointInside answers -1; a point at a vertex
  // is inside no edge); null when none holds it or without a body.
  static VGTEdge* FindEdge(VGTSoftwareConfiguration* config, VGTBody* body, const VGTMathPoint& point);
  // The first face of the body, in the body's order, inside which the point
  // lies (RZQMoFace::FacePointInside on the surface's whole extent answers
  // -1; a point on an edge is inside no face); null when none holds it.
  static VGTFace* FindFace(VGTSoftwareConfiguration* config, VGTBody* body, const VGTMathPoint& point);
  // The first body of the list that holds the cell; null for a null cell.
  static VGTBody* GetBody(VGTCell* cell, VGTListPtrVGTBody& bodies);

  // The face of the body that stands for the face: the face itself when the
  // body holds it; else, of the candidates (filled with the body's faces
  // when empty, so that the caller may keep them for the next call), the
  // one face on the very same surface object, or of several such the one
  // whose centre estimate lies nearest to the face's. With none on that
  // surface: null, or with `nearest` the candidate whose centre estimate
  // lies nearest (the first of equally near ones). Null without a face or
  // a body.
  static VGTFace* GetEquivalentFaceInBody(VGTFace* face, VGTBody* body, VGTListPtrVGTFace& candidates,
                                          bool nearest);
  // `out` is emptied, then gets one entry per face of the list: its
  // equivalent in the body, nearest flag set (null for a null face or
  // without a body).
  static void GetEquivalentFacesInBody(VGTBody* body, VGTListPtrVGTFace& faces, VGTListPtrVGTFace& out);

  // A central point of the cell: its centre estimate (VGTCell); for a face
  // whose centre estimate lies off it, the centre estimate of the nearest
  // edge of the face's section through that point (RZQMoFace::Slice, the
  // plane holding the surface normal at a point of the face). The origin
  // for a null cell.
  static VGTMathPoint EstimateCenter(VGTSoftwareConfiguration* config, VGTCell* cell);
  // The cell of the list nearest to the point, judged on a few samples of
  // each: its centre estimate, for an edge the points at 0.125 and 0.925 of
  // its range, for a face the surface points 5 % inside the high and the
  // low corners of its parameter box. A list of one cell gives it without
  // measuring; an empty list, or one of null cells, gives null.
  static VGTCell* EstimateNearestCell(VGTListPtrVGTCell& cells, const VGTMathPoint& point);

  // Relation points of two sets of cells: points on a face of each set (the
  // pair whose centre estimates lie nearest), a reference position and a
  // direction, as the application relates the two sets by. `kind` shapes
  // the estimate: -1 first tries a pair of co-axial cylinders; -2 halves
  // the step into the faces; the points move off the common edge at 0.5 of
  // it (0.6 for kinds of 1 and more, 0.4 for the other negative kinds but
  // -2) and sideways (0.75 of the step for kinds of 1 and more, -0.75 for
  // the other negative kinds but -2).
  //   - Faces with a common edge: position the edge's point there, direction
  //     its tangent; each point lies a third of the way (at most 9000 x the
  //     model resolution) from it towards the nearest crossing of the
  //     plane square to the edge with the face's other edges, or as far
  //     the other way when that leaves the face.
  //   - Faces apart: direction the unit normal of the plane through the
  //     first face's point that holds its surface normal and the second
  //     face's point; each point moves into its face from the extremity of
  //     the plane's crossings with that face's edges nearest to the other
  //     face; position where the two lines of crossings come nearest (half
  //     the gap beyond the first face when they are parallel).
  //   - Otherwise, and when nothing is found: the centre estimates of the
  //     first cell of each set (EstimateCenter).
  // `points` is emptied first, `position` set to the origin and `direction`
  // to (0, 0, 1); nothing more when both sets are empty. Temporary planes
  // and sections go from their factory before the function returns.
  static void EstimateRelationPoints(int kind, VGTListPtrVGTCell& cellsA, VGTListPtrVGTCell& cellsB,
                                     VGTListValVGTMathPoint& points, VGTMathPoint& position,
                                     VGTMathVector& direction);
};

#endif
