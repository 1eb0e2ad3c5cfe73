#ifndef RZQMoConnectedFaces_H
#define RZQMoConnectedFaces_H

#include "VGTBody.h"
#include "VGTListPtrVGTFace.h"

class VGTEdge;
class VGTFace;
class VGTLoop;
class VGTSoftwareConfiguration;
class VGTTopData;

// What the ring-wise search of RZQMoConnectedFaces::RecognizeAdjacent may
// cross and select, as the application fills it.
struct RZQMoConnectedFacesFilterOptions
{
  // Cross edges whose edge convexity code (RZQMoEdge::GetConvexity) is 1,
  // -1 or 0. Edges with any other code are never crossed.
  bool acceptConvex = false;
  bool acceptConcave = false;
  bool acceptSmooth = false;
  // Select the faces coplanar, concentric, co-radial with the face, or the
  // planar faces parallel to it facing the same way, instead of searching
  // rings.
  bool coplanarMode = false;
  bool concentricMode = false;
  bool coRadialMode = false;
  bool parallelMode = false;
  // 0: the face itself only; 1 to 3: that many rings; 4: rings until the
  // caller's limit of visited faces.
  short ringCount = 0;
};

// Faces related to a picked face: by plane, axis or radius, ring by ring
// across edges of chosen convexity, and the faces of a boss or a hole,
// handed back as a sheet body. Static functions only; no state.
class RZQMoConnectedFaces
{
public:
  // ---- Pair tests (false for a null face; the axis tests also need the
  // body). The axis and planarity tolerance is 7e-05.
  // Both faces lie on cylinders and the origin of B's axis lies on A's
  // axis line (the direction of B's axis is not tested).
  static bool AreFacesConcentric(VGTFace* faceA, VGTFace* faceB, VGTBody* body);
  // Concentric, and the radii differ by less than the length tolerance.
  static bool AreFacesCoRadial(VGTFace* faceA, VGTFace* faceB, VGTBody* body);
  // Both faces are effectively planar and their planes coincide.
  static bool AreFacesCoplanar(VGTFace* faceA, VGTFace* faceB, VGTBody* body);
  // Both faces are effectively planar and their outward normals point the
  // same way.
  static bool AreFacesParallel(VGTFace* faceA, VGTFace* faceB, VGTBody* body);

  // ---- Finders: append the body's faces, in the body's order, for which
  // the pair test with the face holds (the face itself included), except
  // the one face that `faces` holds on entry when it holds exactly one.
  // Nothing without the face or the body.
  static void FindCoRadialFaces(VGTFace* face, VGTBody* body, VGTListPtrVGTFace& faces);
  static void FindConcentricFaces(VGTFace* face, VGTBody* body, VGTListPtrVGTFace& faces);
  static void FindCoplanarFaces(VGTFace* face, VGTBody* body, VGTListPtrVGTFace& faces);
  static void FindParallelFaces(VGTFace* face, VGTBody* body, VGTListPtrVGTFace& faces);

  // Whether the search may cross the edge: with no coplanar, concentric or
  // parallel mode, its cached convexity code must be one the options
  // accept; with one of those modes, always. False without the
  // configuration, the edge or the body.
  static bool IsConvexityDesirable(const RZQMoConnectedFacesFilterOptions& options,
                                   VGTSoftwareConfiguration* config, VGTEdge* edge, VGTBody* body);

  // The faces related to the face under the options, appended to `result`:
  // with a mode set, that mode's finder (parallel, coplanar, concentric,
  // co-radial, the first set); with ring count 0, the face itself; else
  // ring by ring across accepted edges, depth first, each face expanded
  // once (`visited`, which must be given), never past `stopFace` (which may
  // be null) and, with ring count 4, until `visited` holds `limit` faces.
  // A face reached the first time as the stop face ends the whole search.
  // The face given is in the result only when a ring reaches it again.
  // Nothing without the context, the body or the face.
  static void RecognizeAdjacent(const RZQMoConnectedFacesFilterOptions& options, int ring, VGTFace* face,
                                VGTFace* stopFace, VGTBody* body, VGTTopData* context, VGTListPtrVGTFace& result,
                                VGTListPtrVGTFace* visited, int limit);

  // ---- Bosses and holes. `polarity` is true for a boss (convex edges
  // between its faces), false for a hole (concave ones); smooth edges count
  // for both.
  // The faces grown from the face across acceptable edges, as a new sheet
  // body of the body's own face cells (RZQMoFace::MakeSheetFromFaces), in
  // `sheet`, which the caller owns and removes from its factory. 0, or
  // E_FAIL (0x80004005) without the face, the body, the context or the
  // face's factory, and when no sheet is made. `flag` is not used.
  static long RecognizeBasicBossOrHole(bool polarity, VGTFace* face, VGTBody* body, VGTTopData* context,
                                       VGTBody_var& sheet, bool flag);
  // The basic recognition from the face, in `sheet` (the caller's), its
  // faces appended to `faces`, and then the features inside it: the faces
  // across the inner loops of its faces are recognised as features of the
  // same polarity and of the opposite one (a hole in a boss, a boss in a
  // hole), their faces appended to `faces` too. The sheets made for those
  // inner features are removed from the factory once their faces are read.
  // 0 (also when `faces` already holds the face: nothing is done), or the
  // basic recognition's failure.
  static long RecognizeBossOrHoleWithSecondary(bool polarity, VGTFace* face, VGTBody* body, VGTTopData* context,
                                               VGTBody_var& sheet, VGTListPtrVGTFace& faces);

private:
  static bool IsAcceptableNeighbour(bool polarity, VGTFace* faceA, VGTFace* faceB, VGTBody* body,
                                    VGTTopData* context);
  static void VisitFaces(bool polarity, VGTFace* face, VGTBody* body, VGTTopData* context,
                         VGTListPtrVGTFace& visited, VGTListPtrVGTFace& rejected);
  static long ProcessOuterLoop(bool polarity, VGTFace* face, VGTBody* body, VGTTopData* context,
                               VGTListPtrVGTFace& faces);
  static bool CollectFacesFromInnerLoop(bool polarity, VGTEdge* edge, VGTFace* face, VGTLoop* loop, VGTBody* body,
                                        VGTTopData* context, VGTListPtrVGTFace& faces);
};

#endif
