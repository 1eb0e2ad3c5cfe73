#ifndef RZQMoWire_H
#define RZQMoWire_H

#include "VGTBody.h"
#include "VGTCrvParam.h"
#include "VGTListPtrVGTBody.h"
#include "VGTListPtrVGTCurve.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTCell.h"
#include "VGTMathPoint.h"
#include "VGTMathVector.h"
#include "VGTRawColldouble.h"
#include "VGTRawCollint.h"

class VGTBody;
class VGTEdge;
class VGTFace;
class VGTGeoFactory;
class VGTSoftwareConfiguration;
class VGTTopData;
class VGTVertex;
class VGTWire;

// Utilities of the library on wire bodies: bodies whose one domain is a
// wire (RZQMoBody::IsWire).
class RZQMoWire
{
public:
  // ---- Wire queries: ends, connection, self-intersection, tangency,
  // lengths and points along the wire. None of them changes the wire.

  // The end vertices of a body of exactly one domain, a wire. On a closed
  // wire both are the wire's first vertex and the tangents are left
  // untouched; on an open one they are the wire's extremities, and the
  // tangents, when asked, the unit tangents there along the wire. Both
  // vertices null first; 0 without a body or such a wire.
  static unsigned char GetWireBodyEndVertices(VGTBody* body, VGTVertex*& start, VGTVertex*& end,
                                              VGTMathVector* startTangent = nullptr,
                                              VGTMathVector* endTangent = nullptr);

  // The conditions at the two ends of an open wire (end 0 its start, 1 its
  // end), up to `order` (0, 1 or 2): points[k] the end point; from order 1,
  // vectors[k][0] the unit tangent pointing away from the wire; at order 2,
  // vectors[k][1] the unit principal normal (towards the centre of
  // curvature; on a straight end the zero vector) and curvatures[k] the
  // curvature. 0 for a bad order, a body that is not one wire, a closed
  // wire, an end vertex with other than one edge, or an end tangent shorter
  // than the factory's resolution; an end already done keeps its outputs.
  static unsigned char ComputeWireEndConditions(VGTBody* body, int order, double curvatures[2],
                                                VGTMathPoint points[2], VGTMathVector vectors[2][2]);

  // Whether an end of one wire body lies strictly within five resolutions
  // of the first body's factory from an end of the other. False unless both
  // are wire bodies with end vertices.
  static bool Connected(VGTBody* first, VGTBody* second);

  // 1 when the wire body crosses or touches itself (edges that are not
  // neighbours meet, or neighbours overlap), else 0 (also for a null body
  // and when the modeler's checker fails). The check runs under a context
  // made from `config` (the default configuration when null) with a fresh
  // journal, released after.
  static int CheckSelfIntersection(VGTSoftwareConfiguration* config, VGTBody* body);

  // Whether the wire's edges lie in one plane, else whether each two
  // consecutive edges do (on a closed wire the last with the first too):
  // `allPlanar` 1 when the whole wire or every such pair is planar, 0 at
  // the first pair that is not. 0 (allPlanar 1) without a body, a
  // configuration or a wire.
  static unsigned char AdjacentEdgesAreInSamePlane(VGTSoftwareConfiguration* config, VGTBody* body,
                                                   unsigned char& allPlanar);

  // The planarity at each vertex of the wire body: `vertices` gets the
  // wire's vertices and `flags` one flag each: 2 for every vertex when the
  // whole wire is planar (lengths left empty); otherwise 1 when the (at
  // most two) edges at the vertex lie in one plane, 0 when they do not or
  // the vertex has no edge; then lengths[0] and lengths[1] get the lengths
  // of the first and second edge at the vertex (-1 for a missing second).
  // `closed`, when given, gets the wire's closed flag. 0 without a body or
  // a wire.
  static unsigned char GetPlanarityAtVertices(VGTSoftwareConfiguration* config, VGTBody* body,
                                              VGTListPtrVGTCell& vertices, VGTRawCollint& flags,
                                              VGTRawColldouble lengths[2], unsigned char* closed = nullptr);

  // Whether the wire is tangent-continuous at every vertex where two of its
  // consecutive edges meet (on a closed wire, the last edge with the first
  // as well): `tangentContinuous` 1 or 0. Vertices match by identity with
  // `matchByVertices`, else by location within the model resolution. 0
  // (and tangentContinuous 0) without a body or a wire.
  static unsigned char IsWireG1(VGTBody* body, unsigned char& tangentContinuous, bool matchByVertices);

  // The sum of the lengths of the wire body's edges; 0 when the body is not
  // a wire, or holds an edge that is null.
  static double GetWireLength(VGTBody* body);

  // The length along the wire body from `from` to `to` (the wire's start
  // and end vertices where null), by the modeler's length operator under
  // `topData`, into `length`. With neither vertex given, the length is
  // GetWireLength's sum. 0 without a body or its factory, when a vertex is
  // given and the body is not of exactly one domain, a wire, or when the
  // operator cannot be made or fails (length untouched then).
  static unsigned char GetLengthBetweenVertices(VGTTopData* topData, VGTBody* body, double& length,
                                                VGTVertex* from = nullptr, VGTVertex* to = nullptr);

  // The fraction of the wire's length at which the point lies, walking the
  // wire's edges from `start` (the wire's start vertex when null, else the
  // body's first vertex). The walk measures the point's distance to each
  // edge until one lies within the tessellation tolerance; the answer, with
  // `edge`, `parameter` (the foot on its curve) and the position along the
  // wire, is taken on that edge, or, when none is that near, on the nearest
  // edge. `length` gets the wire's length walked, `distance` the smallest
  // distance (RZQUtTolerance::Infinity when no edge was walked). 0.5 when
  // the length is within the model resolution, and without a body, a wire
  // or a configuration (length 0, edge null, parameter and distance left
  // untouched then).
  static double GetParameter(VGTSoftwareConfiguration* config, VGTBody* body, VGTVertex* start,
                             const VGTMathPoint& point, double& length, VGTEdge*& edge, VGTCrvParam& parameter,
                             double& distance);

  // The point at `fraction` (0 to 1) of the wire's length, walking the
  // wire's edges from `start` (the wire's start vertex when null): within
  // the edge that holds that length, the edge's curve point at the matching
  // fraction of its parameter range. False without a wire, a start, or a
  // length above the tessellation tolerance, and for a fraction outside
  // 0 to 1.
  static bool GetPoint(VGTBody* body, VGTVertex* start, double fraction, VGTMathPoint& point);

  // The edge of the wire with the sample point farthest from `point`:
  // `samples` points per edge at even steps of its parameter range, taken
  // in the wire's direction (on an open wire each edge's last end is the
  // next edge's first, and the far end of the wire is sampled as well).
  // `edge` gets that edge, `position` (when given) the sample's normalized
  // position in the edge's range, `farthest` (when given) the sample. 0 for
  // fewer than two samples, no wire, an edge whose orientation in the wire
  // is undetermined, and an edge whose curve is missing or a p-curve; 1
  // with outputs untouched for a wire without edges.
  static unsigned char GetEdgeAtMaxDistance(VGTWire* wire, const VGTMathPoint& point, int samples, VGTEdge*& edge,
                                            double* position = nullptr, VGTMathPoint* farthest = nullptr);

  // ---- Wire offset on a support.

  // The parallel of the wire body on the support body at `distance`,
  // measured along the support (its geodesics), on `side`: with T the
  // wire's tangent along the wire and N the support's outward normal, side
  // 1 offsets towards N x T (to the wire's left seen from the normal's
  // side), side -1 towards T x N; a negative distance offsets to the other
  // side. A counter-clockwise loop on a sheet, seen from the sheet's normal
  // side, grows outwards with side -1. A closed wire in a plane of the
  // support gets OCCT's planar offset with round corners on the outer
  // side: a 10 x 20 rectangle offset outwards by 1 has length 60 + 2 pi.
  // The parallel is then simplified (edges on one line or circle merged).
  // A new wire body in the wire body's factory; an empty handle for a null
  // body, a wire body without factory, or when the modeler cannot build
  // the parallel (a side other than 1 and -1, a distance not above the
  // factory's resolution, a support without faces, inner corners whose
  // parallels do not cross). Nothing else is left in the factory.
  static VGTBody_var OffsetWire(VGTTopData* context, VGTBody* wireBody, VGTBody* supportBody, short side,
                                double distance);

  // ---- Wire building: new wire bodies from edges, curves, wires and the
  // loops of a face; assemblies and merges of wire bodies; a vertex put
  // into a wire, and one side of a wire split at a point. A body made here
  // is named "Unknown", lives in the factory of the first input and
  // belongs to the caller (remove it from its factory); its wires hold the
  // input edges themselves, not copies. The inputs stay as they were, and
  // a call that makes nothing leaves the factory as it found it.

  // One wire body of all the edges: duplicates are first removed from the
  // caller's list (in place); each edge becomes a one-edge wire body, and
  // these are assembled (the bodies form below) and removed again. The
  // result, completed, holds one wire per chain of edges joined at shared
  // vertices. Empty for a null context, an empty list or a null first
  // edge, and when an edge cannot be put into a wire (a null or removed
  // edge, one of another factory).
  static VGTBody_var MakeWire(VGTListPtrVGTEdge& edges, VGTTopData* context);
  // The modeler's assembly of the wire bodies (VGTYDNTopAssemble) in the
  // factory under the context: one wire per chain of their edges joined at
  // shared vertices. Empty when the operator cannot be made or fails (the
  // error is caught and dropped).
  static VGTBody_var MakeWire(VGTGeoFactory* factory, VGTListPtrVGTBody& bodies, VGTTopData* context);
  // A completed body in the wire's factory holding that very wire. Empty
  // for a null wire or one in no factory.
  static VGTBody_var MakeWire(VGTWire* wire);

  // The modeler's wire on the curves (VGTYDNTopWire), in list order, each
  // over its own limits, run along it (orientation 1) or against it (-1).
  // With `closed`, the wire must close (VGTYDNTopWire::RequireClosed).
  // Empty for a null factory or context, an empty list, a null curve, lists
  // of different sizes, and when the operator cannot be made or fails (the
  // error is caught and dropped).
  static VGTBody_var MakeWireFromCurves(VGTGeoFactory* factory, const VGTListPtrVGTCurve& curves,
                                        VGTRawCollint orientations, VGTTopData* context, bool closed);
  // A completed body of one wire holding the edge (orientation 1). Empty
  // for a null edge or one that cannot be put into a wire.
  static VGTBody_var MakeWireFromEdge(VGTEdge* edge);
  // A completed body of one wire holding the edges in chain order, each
  // with its orientation along the chain (the caller's list is not
  // changed). Empty for an empty list, a null first edge, and edges that do
  // not form one chain.
  static VGTBody_var MakeWireFromEdges(VGTListPtrVGTEdge& edges);
  // A completed body holding, for each loop of the face in order, a wire of
  // the loop's edges in loop order with their orientations in the loop (not
  // checked for being chains). Empty for a null face or one without loops.
  // The context is not used.
  static VGTBody_var MakeWireRaw(VGTFace* face, VGTTopData* context);

  // The bodies merged into one wire by the modeler's assembly with its
  // option 1 (ends within the factory's resolution are joined too): the
  // merged body, whose first wire's start and end vertices go to `ends`,
  // or null (a result without domain is removed). Null for a null context
  // or one without configuration, an empty list or a null first body.
  // When the operator cannot be made (a null or removed body in the list)
  // a VGTResourceError 0x20001 is raised to the caller; a modeler error of
  // the run is caught and dropped.
  static VGTBody* MergeWires(VGTTopData* context, VGTListPtrVGTBody& bodies, VGTVertex* ends[2]);

  // The wire body with a vertex put in at the point: the modeler's
  // disconnect operator (VGTYDNTopDisconnect) cuts the edge the point lies
  // on there. `vertex`, when given, gets the new vertex (the first vertex of
  // the result that the body does not have; left as it is when there is
  // none). With `check`, a vertex of the body within twice the factory's
  // resolution of the point is handed back instead and the answer is a
  // handle on the body itself; and every edge of the result is checked
  // (soft assertions "length>tolerance" for an edge not longer than ten
  // resolutions, "verts.Size()==2" for one without two vertices; they only
  // report). The point and vertex body made for the cut are removed. Empty
  // for a null context or body, and when the operator cannot be made or
  // fails (the error is caught and dropped).
  static VGTBody_var InsertVertex(VGTTopData* context, VGTBody* body, VGTMathPoint& point, VGTVertex** vertex,
                                  bool check);

  // One side of an open one-wire body split at a point inside it: side 0
  // the edges from the wire's start up to the point, side 1 those from the
  // point to its end (a new completed body sharing the wire's edges and the
  // two pieces of the cut one). `ends` is set to 0, 0; a point within twice
  // the factory's resolution of the wire's start (end) sets ends[0]
  // (ends[1]) to 1 and gives an empty handle. Empty also for a null body, a
  // side other than 0 and 1, a body that is not one open wire, and a point
  // that lies on no edge. The body that the cut made is removed (the
  // returned wire keeps the edges it shares with it).
  static VGTBody_var SplitWire(VGTTopData& context, VGTBody* body, VGTMathPoint& point, int side, int ends[2]);
};

#endif
