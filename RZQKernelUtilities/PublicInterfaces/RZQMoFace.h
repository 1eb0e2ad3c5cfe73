#ifndef RZQMoFace_H
#define RZQMoFace_H

#include "VGTBody.h"
#include "VGTCrvParam.h"
#include "VGTFace.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTDomain.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTFace.h"
#include "VGTListPtrVGTVertex.h"
#include "VGTLoop.h"
#include "VGTRawCollint.h"
#include "VGTVertex.h"

#include "VGTMathAxis.h"
#include "VGTMathDirection.h"
#include "VGTMathPlane.h"
#include "VGTMathPoint.h"
#include "VGTMathVector.h"
#include "VGTSurParam.h"

class VGTBody;
class VGTEdge;
class VGTFace;
class VGTGeoFactory;
class VGTShell;
class VGTSoftwareConfiguration;
class VGTSurface;
class VGTTopData;
class VGTTopology;
class VGTSysSimpleHashTable;

// Utilities of the library on the modeler's faces.
class RZQMoFace
{
public:
  // Writes clones of the faces into a new modeler stream file at the path
  // (RZQMoYDNContainer::Save): 1 when the file was written, 0 otherwise.
  static int Save(VGTListPtrVGTFace& objects, const char* path);
  static int Save(VGTFace* object, const char* path);

  // A sheet body on the face: a new body named "Unknown" in the face's
  // factory, with one new shell that holds the face itself (not a copy)
  // with orientation +1, completed. The face stays in its own body too. The
  // sheet is the caller's, who removes it from the factory when done (the
  // face stays with its body). Null for a null face or a face in no factory
  // (a removed one). A modeler error on the way is dropped: the body made
  // so far is completed and returned (null when no body was made).
  static VGTBody* MakeSheet(VGTFace* face);

  // Topology queries: the shell of a face, its outward normal, points on
  // faces and the classification of a point against a face.
  //
  // The shell of the body that holds the face (the modeler's shell search),
  // or null (also for a null body). `orientedWithShell`, when given, is true
  // when the face's orientation in that shell is 1; `reversedInFirstDomain`,
  // when given, is true when the body's first domain has orientation -1 and
  // holds the face. Both start false.
  static VGTShell* GetShell(VGTBody* body, VGTFace* face, bool* orientedWithShell, bool* reversedInFirstDomain);
  // The first shell of the body that the face bounds (the bounded-cells
  // walk of the face in the body); null unless the body holds the face.
  static VGTShell* GetShell(VGTFace* face, VGTBody* body);
  // The oriented-with-shell flag of GetShell, its reversed flag passed on,
  // and the shell handed out when asked.
  static bool IsOrientedWithShell(VGTBody* body, VGTFace* face, bool* reversedInFirstDomain = nullptr,
                                  VGTShell** shell = nullptr);
  // False for a null face or one whose orientation on its surface is -1.
  static bool IsOrientedWithSurface(VGTFace* face);

  // The outward normal of the face of the body at the surface parameter:
  // the surface's normal vector (not unit), negated when the face's
  // orientation in its shell equals its orientation relative to its
  // surface, the other way round when the face lies in a reversed first
  // domain. (0, 0, 1) when it cannot be computed.
  static VGTMathVector FaceOutwardNormal(VGTBody* body, VGTFace* face, const VGTSurParam& parameter);
  // The same at the nearest point of the face's surface (at its maximal
  // limits) to `point`, which is overwritten with that nearest point; at
  // the parameter (0, 0) when the search fails. A configuration of its own.
  static VGTMathVector FaceOutwardNormal(VGTBody* body, VGTFace* face, VGTMathPoint* point);
  // The same with the caller's configuration; `resetLimits` sets the
  // surface to its maximal limits before the search (the surface keeps
  // them). (0, 0, 1) without a configuration, a body or a face.
  static VGTMathVector FaceOutwardNormal(VGTSoftwareConfiguration* config, VGTBody* body, VGTFace* face,
                                         VGTMathPoint* point, bool resetLimits);
  // The unit outward direction at (u, v) (both given) or at a parameter
  // inside the face; the surface point there goes to `point` when given.
  // Without a body the face counts as oriented with its shell. (1, 0, 0)
  // for a null face, a cell that is no face, a face without surface or a
  // zero normal.
  static VGTMathDirection GetNormalOutward(VGTBody* body, VGTFace* face, double* u = nullptr, double* v = nullptr,
                                           VGTMathPoint* point = nullptr);
  // The outward normal vector at the parameter in the shell that the face
  // bounds in the body (GetShell(face, body)). (0, 0, 0) without a face, its
  // surface or a body; a soft assertion ("Input face does not belong to
  // body.") and (0, 0, 0) when the body does not hold the face.
  static VGTMathVector GetNormalOutward(VGTFace* face, const VGTSurParam& parameter, VGTBody* body);

  // The surface parameter against the face (the modeler's position
  // operator, with the tolerance as given, 0 included): -1 inside (`cell`
  // the face, `uv` the parameter's (u, v)), 1 outside (`cell` null), 2 on
  // the boundary (`cell` the first edge of the face, in its order, that
  // holds the point, or its vertex, `uv` (t, 0) with t the edge curve
  // parameter), 10 for bad input; any other position passes on with the
  // outputs untouched. `cell` and `uv` may be null.
  static short FacePointInside(VGTSoftwareConfiguration* config, VGTFace* face, const VGTSurParam& parameter,
                               VGTTopology** cell, double* uv, double tolerance);
  // The point against the face: its projection on the face's surface (the
  // whole of it with `useMaximalLimits`) classified as above, and 1 when the
  // point lies farther than the tolerance from that projection or outside
  // the face's box grown by the tolerance. A tolerance of 0 stands for the
  // factory's resolution. 10 for bad input.
  static short FacePointInside(VGTSoftwareConfiguration* config, VGTFace* face, const VGTMathPoint& point,
                               VGTTopology** cell, double* uv, double tolerance, bool useMaximalLimits);
  // The point's projection on the nearest edge of the face (the first of
  // equally near ones) within the edge's ends, `found` set; else the point
  // itself with `found` false.
  static VGTMathPoint FindEdgePoint(VGTSoftwareConfiguration* config, VGTFace* face, const VGTMathPoint& point,
                                    bool* found);
  // A point on the face: the surface point at a parameter inside the face,
  // else the nearest point of its edges to it; the origin with `found` false
  // for a cell that is no face or a face without factory.
  static VGTMathPoint FindFacePoint(VGTSoftwareConfiguration* config, VGTFace* face, bool* found);
  // The distance from the point to the face: to its surface when the foot
  // lies inside the face, else to the nearest of its edges, with the
  // surface parameter and the foot when asked. RZQUtTolerance::Infinity,
  // outputs untouched, without a face or surface or when the surface
  // distance is not below `limit`.
  static double Distance(VGTSoftwareConfiguration* config, VGTFace* face, const VGTMathPoint& point,
                         VGTSurParam* parameter, VGTMathPoint* nearest, double limit);
  // The parameter of the nearest point of the surface to `point`, which is
  // overwritten with that point; `distance` gets the distance (the model
  // size when none is found) and `found` 1 (else 0). `resetLimits` sets the
  // surface to its maximal limits first. A default parameter for bad input.
  static VGTSurParam PointParameterOnSurface(VGTSoftwareConfiguration* config, VGTSurface* surface,
                                             VGTMathPoint& point, double* distance, unsigned char* found,
                                             bool resetLimits);

  // ---- Face propagation and nearest edges
  // Sets of faces grown across edges of the body, and the nearest boundary
  // edges of two face sets. They read the model only. The walks keep their
  // own work lists (no recursion), so a body of many thousands of faces is
  // walked in constant stack depth.
  //
  // The face and every face reached from it across smooth edges (edge
  // convexity code 0), appended to `faces` in the order reached, the face
  // first. `faces` is not emptied: a face already in it is neither added
  // again nor crossed into. Nothing without a configuration, a body or a
  // face.
  static void Propagate(VGTSoftwareConfiguration* config, VGTBody* body, VGTFace* face, VGTListPtrVGTFace& faces);
  // The list, its nulls and duplicates removed, replaced by the smooth
  // groups of its faces: group after group, each its seed (the first face
  // of the list that no earlier group holds) followed by the faces reached
  // from it. Without a configuration or a body nothing can be grown and
  // the list is left as it is.
  static void Propagate(VGTSoftwareConfiguration* config, VGTBody* body, VGTListPtrVGTFace& faces);
  // The face and the non-planar faces reached from it, depth first, across
  // edges that bound exactly two faces of the body and that the modeler
  // reports smooth (RZQMoEdge::GetConvexity's smooth flag); a planar face
  // (one whose surface is or is built on a plane) is never crossed into.
  // Appended to `faces`, the face first. Nothing without a configuration,
  // a body or a face.
  static void PropagateNonPlanarG2(VGTSoftwareConfiguration* config, VGTBody* body, VGTFace* face,
                                   VGTListPtrVGTFace& faces);
  // `cells` emptied, then filled breadth first with the face and the faces
  // reached from it across two-face edges of the body (the manifold
  // neighbour of a face across each of its edges, in the face's edge
  // order). An edge of `stopEdges` is not crossed; a neighbour is taken
  // only when it is in `allowed` and not in `excluded` (each test only
  // when the list is given). With `checkContinuity` an edge is crossed only
  // where the modeler's convexity query under the context finds the two
  // faces meeting tangentially (within 0.5 degree). Nothing, `cells`
  // untouched, without a face or a body.
  static void GetContinuousFacesInBody(VGTFace* face, VGTTopData* context, VGTBody* body, VGTListPtrVGTCell& cells,
                                       VGTListPtrVGTCell* allowed, VGTListPtrVGTCell* excluded,
                                       VGTListPtrVGTEdge* stopEdges, bool checkContinuity);
  // An estimate of the nearest pair of boundary edges (RZQMoFace::
  // GetBoundaryEdges) of two face sets, `first` bounding the set `a` and
  // `second` the set `b`; `points` and `parameters` (arrays of two, each
  // may be null) get the point and curve parameter on each, [0] on the
  // first. When the two boundaries share an edge, both edges are the first
  // shared one, both points its mid point, and the result is 0. Otherwise
  // the mid point of each edge of `a` is compared with five points on each
  // edge of `b` (from 0.1 percent in from its start to 0.1 percent before
  // its end, equally spaced); the nearest pair (the first of equally near
  // ones) gives the edges, the points and the distance. No projection is
  // made. RZQUtTolerance::Infinity, the edges left as the caller gave them,
  // when nothing could be measured.
  static double EstimateNearestEdges(const VGTListPtrVGTFace& a, const VGTListPtrVGTFace& b, VGTEdge*& first,
                                     VGTEdge*& second, VGTMathPoint* points, VGTCrvParam* parameters);
  // The same for two faces. Both edges start null. Infinity without the
  // first face. Faces that share an edge give their first common edge twice
  // and 0 (points and parameters untouched); otherwise the face-set form
  // on the two faces.
  static double EstimateNearestEdges(VGTFace* a, VGTFace* b, VGTEdge*& first, VGTEdge*& second, VGTMathPoint* points,
                                     VGTCrvParam* parameters);

  // ---- Sheets of faces and slices
  //
  // A sheet of the faces: a new body named "Unknown" in the factory whose
  // domains the modeler's create-domains operator builds from the faces
  // themselves (shared, not copied: the sheet holds the very face cells,
  // which stay in their own bodies too), under the context: faces that
  // share an edge make one shell, each group of its own. `orientations`,
  // parallel to the faces, gives each its orientation in its shell (1 or
  // -1); an empty list leaves the choice to the modeler, which keeps the
  // orientation a face has in the shell of its own body. The body is
  // completed; it is the caller's, who removes it when done (the faces stay
  // with their bodies). Null, with the factory as it was, for a null
  // factory or context, an empty list, a list holding a null entry, when
  // the operator cannot be made, and when its run fails (the modeler's
  // error is dropped).
  static VGTBody* MakeSheetFromFaces(VGTTopData* context, VGTGeoFactory* factory, VGTListPtrVGTFace& faces,
                                     VGTRawCollint& orientations);
  // The same from a list of face cells, with the modeler's orientations.
  static VGTBody* MakeSheetFromFaces(VGTListPtrVGTCell& faces, VGTGeoFactory* factory, VGTTopData* context);

  // The section of the face by the plane through the point square to the
  // normal: a new body in the face's factory, owned by the caller, whose
  // edges are the section curves (a wire body where the plane crosses the
  // face). Made as the intersection of a sheet of the face with a disc of
  // the model size in the plane; neither stays in the factory. Null for a
  // null face, a face in no factory, a null normal, and when the plane
  // misses the face.
  static VGTBody* Slice(VGTSoftwareConfiguration* config, VGTFace* face, const VGTMathPoint& point,
                        const VGTMathVector& normal);

  // ---- Face neighbours, loops and face sets
  //
  // The boundary of a face set is the edges that bound an odd number of its
  // faces (each face counts its edges once); its neighbours are the faces
  // of the body that a boundary edge bounds, less the set's own faces. A
  // face set table is a VGTSysSimpleHashTable of face pointers that these
  // functions create on the heap and hand to the caller, who deletes it; a
  // table of face sets holds such tables. Statuses are 0, or 0x80004005 for
  // a failure. None of these functions changes the model.
  //
  // Whether an edge of A bounds B in the body; false unless all three are
  // given. A face given twice is its own neighbour once any of its edges
  // bounds a face of the body.
  static bool AreNeighbors(VGTBody* body, VGTFace* first, VGTFace* second);
  // The neighbours of the cells (faces), each once, into `neighbors`
  // (emptied first). False without a body for a non-empty list, or when a
  // non-null cell is not the body's. A body of one face answers the input
  // cells themselves.
  static bool GetAllNeighbors(VGTListPtrVGTCell& cells, VGTBody* body, VGTListPtrVGTCell& neighbors);
  // The faces across each boundary edge of the faces, appended to
  // `neighbors` (not emptied) once per boundary edge: a face that touches
  // the set across two boundary edges is listed twice. Nothing without a
  // body or faces.
  static void GetAllNeighbors(VGTBody* body, VGTListPtrVGTFace& faces, VGTListPtrVGTFace& neighbors);
  // Every neighbour of the faces once, into `neighbors` (emptied first);
  // their count.
  static int GetNeighbors(VGTBody* body, VGTListPtrVGTFace& faces, VGTListPtrVGTFace& neighbors);
  // With a configuration, the neighbours across smooth boundary edges only
  // (convexity 0, RZQMoEdge::GetConvexityWithCache): a face that also meets
  // the set across a sharp boundary edge is left out. Without one, as
  // GetNeighbors. `neighbors` is emptied first; the result is its count,
  // and 0 when a modeler error stops the search (what was gathered stays).
  static int GetSmoothNeighbors(VGTSoftwareConfiguration* config, VGTBody* body, VGTListPtrVGTFace& faces,
                                VGTListPtrVGTFace& neighbors);
  // The face's edges whose convexity in the body is 0 (smooth), in the
  // face's order; `edges` is emptied first.
  static void GetSmoothEdges(VGTSoftwareConfiguration* config, VGTBody* body, VGTFace* face,
                             VGTListPtrVGTEdge& edges);
  // The other face of an edge that bounds exactly two faces of the body:
  // the second when the first is `face`, else the first. Null for an edge
  // with one face or more than two (or the same face twice, a seam).
  static VGTCell* GetManifoldFaceNeighbor(VGTEdge* edge, VGTFace* face, VGTBody* body);
  // The edges that bound both faces (the modeler's bordered-cells query of
  // the first against the second); empty unless both are given.
  static VGTListPtrVGTEdge GetBorderedEdges(VGTFace* first, VGTFace* second);
  // For each non-empty face set of `setsIn` (by index from 0), a new table
  // of its neighbours appended to `setsOut` when it has any: `setsOut` is
  // not aligned with `setsIn`. Nothing without a body.
  static void GetNeighborsForEachShell(VGTBody* body, VGTSysSimpleHashTable& setsIn,
                                       VGTSysSimpleHashTable& setsOut);
  // One new face set table per shell of the body that holds a face (the
  // shells of each lump's volumes, and the body's shell domains, in the
  // body's order), inserted into `faceSets`, and the shell at the same
  // position into `shells`. Nothing without a body.
  static void SeperateIntoFaceSets(VGTBody* body, VGTSysSimpleHashTable& faceSets, VGTSysSimpleHashTable& shells);
  // Moves the edge-connected group of the list's first face from `faces`
  // into `group`, with each face's orientation in the first face's shell
  // into `orientations` (both emptied first). A face joins when one of its
  // edges lies on the group's current boundary; of several, the first in
  // the list. A null first face moves nothing; a first face without a shell
  // in the body is consumed and both outputs stay empty.
  static void ExtractOneConnectedFaceGroup(VGTBody* body, VGTListPtrVGTFace& faces, VGTListPtrVGTFace& group,
                                           VGTRawCollint& orientations);
  // Appends the faces of the cell in the body: a face itself, the faces an
  // edge bounds, the faces at a vertex; nothing for other cells. 0, or
  // 0x80004005 for a null cell.
  static long GetFacesOfCell(VGTCell* cell, VGTBody* body, VGTListPtrVGTFace& faces);
  // Appends the face's outer loop, then its inner loops: 0; 0x80004005,
  // nothing appended, for a null face or a face without outer loop.
  static long GetFaceLoops(const VGTFace_var& face, VGTListPtrVGTDomain& loops);
  // The face's outer loop (null when it has none) and its inner loops
  // (`inners` emptied first); false only for a null face.
  static bool GetFaceOuterAndInnerLoops(VGTFace* face, VGTLoop*& outer, VGTListPtrVGTDomain& inners);
  // The outer loop walked clockwise about the face's outward normal (its
  // stored order backwards for a face oriented with its shell): appends each
  // edge, the vertex at which the walk enters it and 1 when the walk runs it
  // from its start vertex to its end vertex, else -1; `loop` gets the outer
  // loop. Without a body, or a shell, the face counts as oriented with it.
  // 0x80004005, nothing appended and `loop` null, when a face, a loop, an
  // edge or an orientation that the walk reads is missing or not 1 or -1.
  static long GetFaceOuterLoop(VGTFace* face, VGTBody* body, VGTLoop*& loop, VGTListPtrVGTEdge& edges,
                               VGTListPtrVGTVertex& vertices, VGTRawCollint& orientations);
  // The loop's edges walked from its first edge by RZQMoEdge::GetNextInLoop
  // (reversed: clockwise about the outward normal), each with 1 when the
  // walk runs it from its start vertex to its end vertex, else -1; a walk
  // that meets an edge twice falls back on GetLoopEdgesFromData. Appended
  // only when the walk lists every edge of the loop: 0; else 0x80004005. A
  // loop without edges gives 0 and nothing.
  static long GetLoopEdges(const VGTBody_var& body, const VGTFace_var& face, const VGTLoop_var& loop,
                           VGTListPtrVGTEdge& edges, VGTRawCollint& orientations);
  // The same from the loop's stored order: its first edge, then the others
  // forwards or backwards as the walk's next edge says, the stored
  // orientations negated when backwards. Where the next edge cannot tell
  // (a loop of one or two edges) the face's orientation in its shell does.
  static long GetLoopEdgesFromData(const VGTBody_var& body, const VGTFace_var& face, const VGTLoop_var& loop,
                                   VGTListPtrVGTEdge& edges, VGTRawCollint& orientations);
  // The vertex of the faces nearest to the point (of equally near ones the
  // later), however far; none when it lies farther than twice the factory's
  // resolution and is the tangent junction of exactly two of the faces'
  // edges. Null without faces, a body or its factory.
  static VGTVertex_var HitVertex(const VGTBody_var& body, const VGTListPtrVGTFace& faces, const VGTMathPoint& point);

  // ---- Boundary of a face set
  // The boundary edges of the faces: for each non-null face in list order,
  // its edges that the list does not hold yet are appended and those it
  // holds are taken out, so that an edge shared by two faces of the set
  // cancels out. `edges` is emptied first; the surviving edges keep the
  // order in which they were first met.
  static void GetBoundaryEdges(const VGTListPtrVGTFace& faces, VGTListPtrVGTEdge& edges);

  // Face shape tests: whether a face is flat, planar, cylindrical, conical
  // or a hole, its effective plane, and whether it lies on another face's
  // surface. They only read the model. An outward plane is the plane of
  // the face with its normal out of the material: the surface's plane as
  // it is when the face's orientation in its shell differs from its
  // orientation relative to its surface, else the same origin and first
  // direction with the second direction negated.
  //
  // Whether the face of the body is flat. `exactPlane` and `flat` start
  // false. A face on a plane (RZQMoSurface::ToVGTPlane of its surface) is
  // flat and an exact plane, `plane` its outward plane. A face whose
  // underlying surface is a cylinder, cone, sphere, torus, surface of
  // revolution or fillet surface (or of the modeler's kinds 0x60d0004,
  // 0x6030004, 0x60f0004) is not flat, without further work. Any other
  // face goes to the modeler's surface recognizer with the p-curves of its
  // loops (outer loop first) and the tolerance (when below
  // RZQUtTolerance::LengthTol, the factory's resolution): when it finds a
  // plane, `flat` is set and `plane` receives that plane made outward.
  // Answers 0 when the question was answered; 0x80004005 without a face, a
  // body, the face's shell in the body, its surface, an underlying surface,
  // a configuration, a factory, an outer loop, a p-curve, or with a loop
  // edge that is missing or of undetermined orientation; the code of a
  // modeler error caught during recognition (0x20001 when the recognizer
  // cannot be made, 0x80004005 for an error without a code of its own).
  static long CheckFlatness(VGTSoftwareConfiguration* config, VGTFace* face, VGTBody* body, double tolerance,
                            bool& exactPlane, bool& flat, VGTMathPlane& plane);
  // CheckFlatness with the factory's resolution as the tolerance: true when
  // it answers flat with a status not below 0; then `exactPlane` receives
  // its exact-plane flag and `plane` the outward plane (both when given).
  // `exactPlane` starts false. False without a configuration, face or body.
  static bool IsPlanar(VGTSoftwareConfiguration* config, VGTFace* face, VGTBody* body, VGTMathPlane* plane = nullptr,
                       bool* exactPlane = nullptr);
  // Whether the outer loop of the face lies in a plane: a face on a plane
  // answers true with the surface's own normal and plane (not made
  // outward). Otherwise the polygon of the loop's vertices and its edges'
  // mid points, in walk order, must have a normal (Newell's) and lie within
  // the tolerance of the plane through its centroid along that normal; the
  // normal (unit) and that plane go to the outputs given. A negative
  // tolerance stands for RZQUtTolerance::LengthTol, or the resolution of
  // the body's factory when a body is given. False without a face, for a
  // loop of fewer than 2 edges or 3 points, and for a polygon whose Newell
  // normal is shorter than the square of the tolerance (no area to speak
  // of; exactly zero with tolerance 0).
  static bool IsEffectivelyPlanar(VGTFace* face, VGTBody* body, double tolerance, VGTMathVector* normal,
                                  VGTMathPlane* plane);
  // IsEffectivelyPlanar without the normal; false unless the face and the
  // plane are given.
  static bool GetEffectivePlane(VGTFace* face, VGTBody* body, VGTMathPlane* plane, double tolerance);
  // Whether the face's surface is, or is built on, a plane; its normal as
  // the surface carries it goes to `normal` when given. False for a null
  // face.
  static bool HasPlane(VGTFace* face, VGTMathVector* normal = nullptr);
  // Whether the face's surface is, or is built on, a cone.
  static bool IsConical(VGTFace* face);
  // Whether the face's surface is, or is built on, a cylinder: its axis
  // system, radius and the two pairs of values the modeler reports after
  // it (VGTCylinder::GetDefinition: the angular and axial ranges of its
  // current limits) go to the outputs given. `radius`, `range1` and
  // `range2` (each of two values) start at zero.
  static bool IsCylindrical(VGTFace* face, VGTMathAxis* axis = nullptr, double* radius = nullptr,
                            double* range1 = nullptr, double* range2 = nullptr);
  // Whether the cylindrical face is the wall of a hole: its outward normal
  // at a point of its surface points toward the cylinder's axis (the
  // material lies outside the cylinder). The point is the surface's at the
  // fractions (50, 0.5) of its limits (VGTSurParam::SetParam: fifty turns
  // round on a cylinder, half way along); the normal there comes from
  // FaceOutwardNormal, with the caller's configuration and the surface at
  // its maximal limits when one is given. Without a body but with a
  // configuration the normal counts as (0, 0, 1). False for a face that is
  // not cylindrical, and when the normal is square to the radial direction.
  static bool IsHole(VGTFace* face, VGTBody* body, VGTSoftwareConfiguration* config = nullptr);
  // 1 when every one of 5 sample points on each edge of `a` lies within 10
  // model resolutions of the surface of `b`; 0 otherwise, for null faces,
  // an `a` without edges and a `b` without surface. Only `a`'s boundary is
  // sampled.
  static unsigned char IsOverlapWithSurface(VGTFace* a, VGTFace* b);
};

#endif
