#ifndef RZQMoGeometryUtilitiesInternals_H
#define RZQMoGeometryUtilitiesInternals_H

// The parts of RZQMoGeometryUtilities that its own sources share. Internal
// to the library (not installed); the tests reach them from here.

#include "RZQMoGeometryUtilities.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTVertex.h"

class VGTBody;
class VGTSoftwareConfiguration;
class VGTVertex;

struct RZQMoGeometryUtilitiesInternals
{
  // Whether edges of different convexity codes (RZQMoEdge::
  // GetConvexityWithCache) meet at the vertex: of the body's edges at the
  // vertex, those that the list holds, compared in pairs in the vertex's
  // order. False with fewer than two of them.
  static bool HasMixedConvexityAtVertex(VGTSoftwareConfiguration* config, VGTVertex* vertex,
                                        VGTListPtrVGTEdge& edges, VGTBody* body);
  static bool GetOneConnected(VGTListPtrVGTEdge& edges, VGTListPtrVGTVertex& stops, VGTListPtrVGTEdge& chain)
  {
    return RZQMoGeometryUtilities::GetOneConnected(edges, stops, chain);
  }
};

#endif
