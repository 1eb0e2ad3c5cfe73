#ifndef RZQMoEdgeEvaluation_H
#define RZQMoEdgeEvaluation_H

// Internal to the library (not installed): the differential frame of an
// edge from its curve's derivatives, shared by RZQMoEdge::Evaluate and its
// tests.

#include "VGTMathVector.h"

namespace RZQMoEdgeEvaluation
{
// The frame of an edge at a point from the first and second derivatives
// d1, d2 of its curve there and the edge's orientation relative to the
// curve (1 or -1). Running the curve the other way negates the first
// derivative and leaves the second one as it is, so the tangent follows the
// edge and the curvature direction points to the centre of curvature in
// both orientations. Writes what is asked: the unit tangent, the unit
// curvature direction (the part of d2 square to the tangent; (0, 0, 0)
// where the curve is straight) and, when d1 is not shorter than the
// absolute tolerance, the curvature |N| / |d1|^2. Returns false when the
// curvature is asked and d1 is that short (the other outputs are written).
bool Frame(short orientation, const VGTMathVector& d1, const VGTMathVector& d2, VGTMathVector* tangent,
           VGTMathVector* curvatureDirection, double* curvature);
}  // namespace RZQMoEdgeEvaluation

#endif
