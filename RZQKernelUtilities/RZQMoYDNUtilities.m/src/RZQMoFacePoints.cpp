// Points against faces: the classification of a surface parameter or a
// point, points found on faces and edges, the distance from a point to a
// face and the surface parameter of a point.

#include <cmath>

#include "RZQMoCurve.h"
#include "RZQMoDistance.h"
#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQMoSurface.h"
#include "RZQUtTolerance.h"
#include "VGTCrvLimits.h"
#include "VGTCrvParam.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTIYDNProjectionPtSur.h"
#include "VGTListPtrVGTCell.h"
#include "VGTMathBox.h"
#include "VGTPoint.h"
#include "VGTSurLimits.h"
#include "VGTSurface.h"
#include "VGTYDNPositionPtFaceOperator.h"
#include "YDNTkCompatCtx.h"

namespace
{
// The face's edges in the face's order.
VGTListPtrVGTCell EdgesOf(VGTFace* face)
{
  VGTListPtrVGTCell edges;
  // Dimension 1 selects the edges.
  face->GetAllCells(edges, 1);
  return edges;
}

// The position of the parameter against the face by the modeler's position
// operator: 1 when it cannot be made or read.
short Position(VGTFace* face, const VGTSurParam& parameter, const double* tolerance)
{
  // 1 is also the code for outside, so a failed classification reads as a point off the face.
  short code = 1;
  RZQMoOperatorProtocol::Run(
    [&] { return VGTYDNCreatePositionPtFaceOperator(RZQMoOperatorProtocol::FactoryOf(face), parameter, face); },
    [&](VGTYDNPositionPtFaceOperator& op) {
      // A null tolerance leaves the operator with its own setting, as Distance does.
      if (tolerance)
        op.SetTolerance(*tolerance);
      op.Run();
      code = static_cast<short>(op.GetPosition());
    });
  return code;
}
}  // namespace

// Returns -1 inside the face, 1 outside, 2 on its boundary and 10 when the question cannot be put.
// `cell` receives the face itself, null, or what the first matching edge claims.
short RZQMoFace::FacePointInside(VGTSoftwareConfiguration* config, VGTFace* face, const VGTSurParam& parameter,
                                 VGTTopology** cell, double* uv, double tolerance)
{
  if (!config || !face || !RZQMoOperatorProtocol::FactoryOf(face))
    return 10;
  const short code = Position(face, parameter, &tolerance);
  if (code == -1)
  {
    if (uv)
    {
      uv[0] = parameter.GetParamU();
      uv[1] = parameter.GetParamV();
    }
    if (cell)
      *cell = face;
  }
  else if (code == 1)
  {
    if (cell)
      *cell = nullptr;
  }
  else if (code == 2 && cell)
  {
    VGTSurface* surface = face->GetSurface();
    if (!surface)
      return code;
    const VGTMathPoint point = surface->EvalPoint(parameter);
    // If no edge claims the point, `cell` and `uv` keep the values they came in with, so set
    // `cell` to null before the call, as the point overload does.
    for (VGTCell* edge : EdgesOf(face))
    {
      VGTTopology* claimed = nullptr;
      double t = 0.0;
      const short onEdge =
        RZQMoEdge::EdgePointInside(config, static_cast<VGTEdge*>(edge), point, &claimed, &t, tolerance);
      // 1 and 10 mean this edge does not hold the point or could not be tested, so the next edge
      // is tried.
      if (onEdge == 1 || onEdge == 10)
        continue;
      *cell = claimed;
      if (uv)
      {
        // On the boundary `uv` changes meaning: it holds the parameter on the edge, not on the
        // surface. An edge parameter of 0.3 gives {0.3, 0.0}.
        uv[0] = t;
        uv[1] = 0.0;
      }
      break;
    }
  }
  return code;
}

short RZQMoFace::FacePointInside(VGTSoftwareConfiguration* config, VGTFace* face, const VGTMathPoint& point,
                                 VGTTopology** cell, double* uv, double tolerance, bool useMaximalLimits)
{
  VGTGeoFactory* factory = face ? RZQMoOperatorProtocol::FactoryOf(face) : nullptr;
  // A tolerance of zero asks for the factory's resolution. The value must end up nonzero, since it
  // also bounds the distance test at the end.
  if (tolerance == 0.0)
  {
    if (!factory)
      return 10;
    tolerance = factory->GetResolution();
    if (tolerance == 0.0)
      return 10;
  }
  VGTSurface* surface = face ? face->GetSurface() : nullptr;
  if (!config || !surface)
    return 10;
  if (cell)
    *cell = nullptr;

  VGTMathBox box;
  face->GetBoundingBox(box);
  // A point outside the box widened by the tolerance cannot be on the face, which saves the
  // projection. An empty box also answers outside.
  if (box.IsEmpty() || !box.IsContaining(point, tolerance))
    return 1;
  // The projection takes a point object, not coordinates. It lives in the model's factory until it
  // is removed below, so no return may be added in between.
  VGTPoint* pointObject = factory ? factory->CreatePoint(point) : nullptr;
  if (!pointObject)
    return 10;

  short code = 10;
  // Starts at the model size, so that a projection without a solution normally ends as 1 rather
  // than 10 at the final distance test.
  double squared = factory->GetModelSize();
  RZQMoOperatorProtocol::Run(
    [&] { return VGTYDNCreateProjection(factory, config, pointObject, surface, nullptr, VGTSkillValue1); },
    [&](VGTIYDNProjectionPtSur& projection) {
      if (useMaximalLimits)
      {
        VGTSurLimits maximal;
        surface->GetMaxLimits(maximal);
        projection.SetLimits(maximal);
      }
      projection.Run();
      projection.BeginningSolution();
      // Only the first solution is read. Its foot on the surface is then classified against the
      // face.
      if (!projection.NextSolution())
        return;
      VGTSurParam foot;
      projection.GetParam(foot);
      squared = surface->EvalPoint(foot).SquareDistanceTo(point);
      code = FacePointInside(config, face, foot, cell, uv, tolerance);
    });
  factory->Remove(pointObject, 0);
  // The foot may lie inside the face while the point hovers above it. Both sides are squared: with
  // a tolerance of 0.001 the bound is 0.000001, so a point 0.002 away (0.000004) is outside.
  if (squared > tolerance * tolerance)
    code = 1;
  return code;
}

// Picks the nearest edge first, then projects the point on that edge's curve. On failure the input
// point is returned unchanged with `found` false.
VGTMathPoint RZQMoFace::FindEdgePoint(VGTSoftwareConfiguration* config, VGTFace* face, const VGTMathPoint& point,
                                      bool* found)
{
  VGTMathPoint result = point;
  if (found)
    *found = false;
  if (!face)
    return result;
  // Edges at 1e10 or farther are never chosen. The strict comparison below keeps the first of two
  // equally near edges.
  double best = 1e10;
  VGTEdge* nearest = nullptr;
  for (VGTCell* cell : EdgesOf(face))
  {
    auto* edge = static_cast<VGTEdge*>(cell);
    VGTCrvParam t;
    const double d = RZQMoEdge::Distance(config, edge, point, t, nullptr);
    if (d < best)
    {
      best = d;
      nearest = edge;
    }
  }
  VGTCurve* curve = nearest ? nearest->GetCurve() : nullptr;
  if (!curve)
    return result;
  VGTCrvParam start, end;
  nearest->GetLimits(start, end);
  // Limits the projection to the edge's own range, since its curve may run on past the ends of the
  // edge.
  VGTCrvLimits limits(start, end, 1);
  VGTMathPoint foot;
  if (RZQMoCurve::GetProjection(config, curve, point, foot, nullptr, nullptr, false, &limits))
  {
    result = foot;
    if (found)
      *found = true;
  }
  return result;
}

// Tries a point inside the face first and falls back to a point on its edges. The origin is
// returned, with `found` false, for a null or non-face argument or a missing factory.
VGTMathPoint RZQMoFace::FindFacePoint(VGTSoftwareConfiguration* config, VGTFace* face, bool* found)
{
  VGTMathPoint result(0.0, 0.0, 0.0);
  if (found)
    *found = false;
  if (!face || !face->IsATypeOf(VGTFaceType))
    return result;
  VGTMathPoint point;
  // Called only for the point it evaluates; the direction is dropped, so no body is needed.
  GetNormalOutward(nullptr, face, nullptr, nullptr, &point);
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(face);
  if (!factory)
    return result;
  VGTTopology* cell = nullptr;
  const short code = FacePointInside(config, face, point, &cell, nullptr, factory->GetResolution(), true);
  if (code == -1 || cell)
  {
    if (found)
      *found = true;
    return point;
  }
  // The inner point was not accepted, so it serves as the start for the nearest edge point, and
  // `found` is set by that search.
  return FindEdgePoint(config, face, point, found);
}

double RZQMoFace::Distance(VGTSoftwareConfiguration* config, VGTFace* face, const VGTMathPoint& point,
                           VGTSurParam* parameter, VGTMathPoint* nearest, double limit)
{
  double distance = RZQUtTolerance().Infinity();
  VGTSurface* surface = face ? face->GetSurface() : nullptr;
  if (!surface)
    return distance;
  VGTSurParam onSurface;
  const double toSurface = std::sqrt(RZQMoSurface::GetDistanceSquared(surface, config, point, onSurface));
  // No point of the face is nearer than its surface, so a surface out of reach ends the work. The
  // negated form also rejects a NaN. The limit tests the surface distance only: with limit 5,
  // surface distance 3 and nearest edge at 7, the result is 7.
  if (!(limit > toSurface))
    return distance;
  YDNTkCompatCtx::Run([&] {
    // When the foot on the surface is strictly inside the face, the distance to the surface is the
    // distance to the face, and no edge is visited.
    if (Position(face, onSurface, nullptr) == -1)
    {
      distance = toSurface;
      if (parameter)
        *parameter = onSurface;
      if (nearest)
        *nearest = surface->EvalPoint(onSurface);
      return;
    }
    // From here the nearest point lies on the boundary. If no edge gives a finite distance, the
    // foot remains the input point and the result stays infinite.
    VGTMathPoint foot = point;
    for (VGTCell* edge : EdgesOf(face))
    {
      VGTMathPoint onEdge;
      VGTCrvParam t;
      const double d = RZQMoEdge::Distance(config, static_cast<VGTEdge*>(edge), point, t, &onEdge);
      if (d < distance)
      {
        distance = d;
        foot = onEdge;
      }
    }
    // The edge search yields a parameter on the edge only, so the foot is projected back on the
    // surface to get its surface parameter.
    if (parameter)
      RZQMoSurface::GetDistanceSquared(surface, config, foot, *parameter);
    if (nearest)
      *nearest = foot;
  });
  return distance;
}

VGTSurParam RZQMoFace::PointParameterOnSurface(VGTSoftwareConfiguration* config, VGTSurface* surface,
                                               VGTMathPoint& point, double* distance, unsigned char* found,
                                               bool resetLimits)
{
  VGTSurParam result;
  VGTGeoFactory* factory = surface ? RZQMoOperatorProtocol::FactoryOf(surface) : nullptr;
  // This return comes before the outputs are set, so `distance` and `found` keep their old values.
  if (!config || !factory)
    return result;
  // Stands as the distance when the search fails, so test `found` rather than the number.
  if (distance)
    *distance = factory->GetModelSize();
  if (found)
    *found = 0;
  surface->CreateParam(0.0, 0.0, result);
  double measured = -1.0;
  double uv[2] = {0.0, 0.0};
  VGTMathPoint nearest;
  if (RZQMoDistance::MinPntSurfaceDistance(config, surface, point, measured, uv, &nearest, nullptr, nullptr, 1,
                                           resetLimits))
  {
    surface->CreateParam(uv[0], uv[1], result);
    if (distance)
      *distance = measured;
    // The caller's point is replaced by its foot on the surface, on success only. A caller that
    // still needs the original must keep a copy.
    point = nearest;
    if (found)
      *found = 1;
  }
  return result;
}
