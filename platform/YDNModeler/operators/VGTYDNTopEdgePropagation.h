#ifndef VGTYDNTopEdgePropagation_H
#define VGTYDNTopEdgePropagation_H

#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTYDNOperator.h"

// The edge-propagation operator: the edges of a body that go on
// tangentially from one edge, as a wire body that holds the body's own edge
// cells (shared, not copied).
//
// The walk starts at the seed edge and goes through the body's
// vertex-to-edge map: at each end vertex of an edge taken, every other edge
// of the body at that vertex is taken when the two edges' tangents leaving
// the vertex are opposite within the angular tolerance (the one edge goes
// on where the other stops). Where several edges go on from one vertex, all
// are taken. Each edge is taken once; the walk keeps its own work list.
//
// The result: a new completed body named "Unknown" in the factory with one
// wire domain of the edges found. Its edges run in chain order: from the
// seed, the edges found going on from its end vertex, the seed and those
// before its start are put in the order of the chain and given the
// orientation that runs along it; edges off that line (at a branch) follow
// in the order found, with orientation 1. With a face the seed runs the way
// it runs on its side of the face (the chain reversed for side -1), else
// along itself. The body owns nothing else: removing it (flag 0) leaves the
// edges to the input body. Nothing is journalled (the run makes no cell).
//
// A run fails with a VGTOperatorError when a setting is unknown (a
// propagation type or a continuity order other than 1, a tolerance not
// above 0 or not below pi/2), when the face does not bound the seed in the
// body on the given side, or when the body or the edge has been removed.
class VGTYDNTopEdgePropagation : public VGTYDNOperator
{
public:
  // The kind of propagation: 1, along tangent-continuous edges (the only
  // kind, and the default).
  void SetPropagationType(int type) { m_type = type; }
  // The continuity kept at the vertices: order 1, tangency (the only one,
  // and the default), judged under `angularTolerance` radians (0.5 degree
  // by default).
  void SetContinuity(int order, double angularTolerance)
  {
    m_order = order;
    m_angularTolerance = angularTolerance;
  }
  // The face the seed is taken on, and the seed's side on it (1 or -1);
  // null for none (the default).
  void SetFace(VGTFace* face, short side)
  {
    m_face = face;
    m_side = side;
  }

private:
  friend VGTYDNTopEdgePropagation* VGTYDNCreateTopEdgePropagation(VGTGeoFactory*, VGTTopData*, VGTBody*, VGTEdge*);
  VGTYDNTopEdgePropagation(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body, VGTEdge* edge);
  ~VGTYDNTopEdgePropagation() override = default;
  void DoRun() override;

  VGTBody_var m_body;
  VGTEdge_var m_edge;
  VGTFace_var m_face;
  short m_side = 1;
  int m_type = 1;
  int m_order = 1;
  double m_angularTolerance = 0.0087266463;
};

// The edge-propagation operator on the seed edge of the body, in `factory`
// (the body's) under `context` (may be null); the caller holds its
// reference. Null for a null or closed factory, a null or removed body or
// edge, a body of another factory and an edge that is not the body's.
VGTYDNTopEdgePropagation* VGTYDNCreateTopEdgePropagation(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body,
                                                         VGTEdge* edge);

#endif
