#ifndef RZQMoFace_H
#define RZQMoFace_H

#include "VGTCrvParam.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTFace.h"
#include "VGTMathDirection.h"
#include "VGTMathPoint.h"
#include "VGTMathVector.h"
#include "VGTSurParam.h"

class VGTBody;
class VGTEdge;
class VGTFace;
class VGTShell;
class VGTSoftwareConfiguration;
class VGTSurface;
class VGTTopData;
class VGTTopology;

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
};

#endif
