#ifndef RZQMoDistance_H
#define RZQMoDistance_H

#include "VGTMathPoint.h"

class VGTBody;
class VGTCell;
class VGTCurve;
class VGTSoftwareConfiguration;
class VGTSurface;

// Minimum distances from a point to a curve, a surface or a body, with the
// nearest point (the foot) and its parameters. Each answers 1 when a
// distance was found, else 0.
class RZQMoDistance
{
public:
  // To the curve within its current limits: the distance, the curve
  // parameter of the foot and, when asked, the foot. 0, outputs untouched,
  // for a null curve, an operator that cannot be made or a modeler error.
  static unsigned char MinPntCurveDistance(VGTSoftwareConfiguration* config, VGTCurve* curve,
                                           const VGTMathPoint& point, double& distance, double& parameter,
                                           VGTMathPoint* foot);
  // To the surface within its current limits (its maximal limits, which it
  // keeps, with `resetToMaximalLimits`): the distance, the (u, v) of the
  // foot (`uv` must not be null) and, when asked, the foot. With both a
  // start point and a start (u, v) the search starts there. A non-zero
  // `mode` lets the search fall back on the nearest point of the limited
  // surface, its boundary included, when it finds no orthogonal foot. 0,
  // outputs untouched, for a null surface, an operator that cannot be made
  // or a modeler error.
  static unsigned char MinPntSurfaceDistance(VGTSoftwareConfiguration* config, VGTSurface* surface,
                                             const VGTMathPoint& point, double& distance, double uv[2],
                                             VGTMathPoint* foot, VGTMathPoint* startPoint, double* startUV,
                                             int mode, bool resetToMaximalLimits);
  // To the body (the modeler's topological minimum distance between a
  // temporary vertex and the body, refined on the closest cell): the
  // distance, (u, v) ((0, 0) at a vertex, (t, 0) on an edge, the surface
  // parameter on a face), the foot when asked and the closest cell. The
  // distance starts at RZQUtTolerance::Infinity. When the operator gives no
  // closest point, the nearest of the body's faces (RZQMoFace::Distance)
  // answers. The edge's curve keeps the edge's limits, a face's surface its
  // maximal limits.
  static unsigned char MinPntBodyDistance(VGTSoftwareConfiguration* config, VGTBody* body, const VGTMathPoint& point,
                                          double& distance, double uv[2], VGTMathPoint* foot, VGTCell*& cell);
};

#endif
