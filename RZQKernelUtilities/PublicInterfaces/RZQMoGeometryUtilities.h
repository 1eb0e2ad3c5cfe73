#ifndef RZQMoGeometryUtilities_H
#define RZQMoGeometryUtilities_H

#include "VGTListPtrVGTBody.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTVertex.h"
#include "VGTMathLine.h"
#include "VGTMathOBB.h"
#include "VGTMathPoint.h"
#include "VGTMathPointf.h"
#include "VGTMathVector.h"
#include "VGTMathVectorf.h"
#include "VGTUnicodeString.h"

class VGTBody;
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

  // ---- Same-convexity edge propagation
  // The edges grown along their tangent-continuous neighbours
  // (RZQMoEdge::Propagate in the body), then cut into chains that keep one
  // edge convexity code. The cut is made at stop vertices: the vertices at
  // which edges of the grown set with different codes
  // (RZQMoEdge::GetConvexityWithCache) meet. Each seed that no earlier chain
  // took starts a chain, which runs through the grown set both ways until
  // each end rests on a stop vertex or nothing more connects; the list
  // becomes the chains in the order of their seeds (edges no seed reaches
  // without crossing a stop vertex are dropped, null seeds start nothing).
  // Without a stop vertex, or when nothing was grown, the list keeps the
  // grown set (the seeds first). No cell is made or removed.
  static void PropagateSameConvexityEdges(VGTSoftwareConfiguration* config, VGTListPtrVGTEdge& edges,
                                          VGTBody* body);
  // The same over several bodies: for each body in order, the edges of the
  // list that it holds (and no earlier body held) are propagated as above
  // and the chains appended to the list, which is then made unique. The
  // list keeps its edges in their order; an edge of no listed body stays
  // without being propagated.
  static void PropagateSameConvexityEdges(VGTSoftwareConfiguration* config, VGTListPtrVGTEdge& edges,
                                          VGTListPtrVGTBody& bodies);

private:
  friend struct RZQMoGeometryUtilitiesInternals;

  // One connected chain. Without stop vertices: RZQMoEdge::GetConnected
  // grows `chain` by the edges of `edges` connected to it, `edges` stays,
  // and the answer is false. Otherwise the first of `edges` is the seed (a
  // null seed: false, nothing changed): it is appended to `chain` and,
  // scanning the rest from the first after every join, each edge that
  // meets a free end of the chain at a vertex that is not a stop vertex
  // joins it and moves that end on; an end on a stop vertex stays. `edges`
  // keeps the edges not taken, in order. True when a probe found an end of
  // the chain on a stop vertex (the ends reached by the join of the last
  // remaining edge are not probed again).
  static bool GetOneConnected(VGTListPtrVGTEdge& edges, VGTListPtrVGTVertex& stops, VGTListPtrVGTEdge& chain);
};

#endif
