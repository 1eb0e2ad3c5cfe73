// Minimum distances from a point to a curve, a surface or a body.

#include "RZQMoDistance.h"

#include "RZQMoFace.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQUtTolerance.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTCrvLimits.h"
#include "VGTCurve.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTIYDNDistanceMinBodyBody.h"
#include "VGTIYDNDistanceMinPtCrv.h"
#include "VGTIYDNDistanceMinPtSur.h"
#include "VGTListPtrVGTCell.h"
#include "VGTPlane.h"
#include "VGTPoint.h"
#include "VGTSurLimits.h"
#include "VGTSurface.h"
#include "VGTTopData.h"
#include "VGTVertex.h"
#include "YDNTkCompatCtx.h"

// Returns 1 once the operator has delivered, and 0 for a null curve or a run that did not get that
// far.
unsigned char RZQMoDistance::MinPntCurveDistance(VGTSoftwareConfiguration* config, VGTCurve* curve,
                                                 const VGTMathPoint& point, double& distance, double& parameter,
                                                 VGTMathPoint* foot)
{
  if (!curve)
    return 0;
  unsigned char found = 0;
  RZQMoOperatorProtocol::Run(
    [&] { return VGTYDNCreateDistanceMin(RZQMoOperatorProtocol::FactoryOf(curve), config, point, curve,
                                         VGTSkillValue1); },
    [&](VGTIYDNDistanceMinPtCrv& op) {
      op.Run();
      const double reached = op.GetDistance();
      VGTCrvParam closest;
      op.GetParam(closest);
      const VGTMathPoint onCurve = foot ? curve->EvalPoint(closest) : VGTMathPoint();
      // The outputs are written only after the last operator call and the evaluation, so a run
      // that stops earlier leaves the caller's values untouched.
      distance = reached;
      parameter = closest.GetParam();
      if (foot)
        *foot = onCurve;
      found = 1;
    });
  return found;
}

// Works like MinPntCurveDistance, with two surface parameters in place of one. The start point is
// optional, and any nonzero mode is passed on as true.
unsigned char RZQMoDistance::MinPntSurfaceDistance(VGTSoftwareConfiguration* config, VGTSurface* surface,
                                                   const VGTMathPoint& point, double& distance, double uv[2],
                                                   VGTMathPoint* foot, VGTMathPoint* startPoint, double* startUV,
                                                   int mode, bool resetToMaximalLimits)
{
  if (!surface)
    return 0;
  unsigned char found = 0;
  RZQMoOperatorProtocol::Run(
    [&]() -> VGTIYDNDistanceMinPtSur* {
      // The limits are widened on the surface itself, before the operator is created on it. They
      // are not put back afterwards, so the caller's surface keeps its maximal limits.
      if (resetToMaximalLimits)
      {
        VGTSurLimits maximal;
        surface->GetMaxLimits(maximal);
        surface->SetLimits(maximal);
      }
      return VGTYDNCreateDistanceMin(RZQMoOperatorProtocol::FactoryOf(surface), config, point, surface, mode != 0,
                                     VGTSkillValue1);
    },
    [&](VGTIYDNDistanceMinPtSur& op) {
      // The start is used only when both the point and its parameters are given; one without the
      // other is ignored. The raw pair must first become a parameter object of this surface.
      if (startPoint && startUV)
      {
        VGTSurParam start;
        surface->CreateParam(startUV[0], startUV[1], start);
        op.SetStartPoint(*startPoint, start);
      }
      op.Run();
      const double reached = op.GetDistance();
      VGTSurParam closest;
      op.GetParam(closest);
      const VGTMathPoint onSurface = foot ? surface->EvalPoint(closest) : VGTMathPoint();
      distance = reached;
      uv[0] = closest.GetParamU();
      uv[1] = closest.GetParamV();
      if (foot)
        *foot = onSurface;
      found = 1;
    });
  return found;
}

namespace
{
// The refinement of the operator's foot `F` on the closest cell: the foot
// and the parameters there. 1, or 0 when the cell lacks what it needs.
unsigned char RefineOnCell(VGTSoftwareConfiguration* config, VGTCell* cell, const VGTMathPoint& F, double uv[2],
                           VGTMathPoint* foot)
{
  // The meaning of uv depends on the cell's dimension: unused for a vertex, the curve parameter in
  // uv[0] for an edge, both surface parameters for a face. The caller sets the pair to zero
  // beforehand, so entries not written here read as 0.
  switch (cell->GetDimension())
  {
  case 0:
  {
    VGTPoint* vertexPoint = static_cast<VGTVertex*>(cell)->GetPoint();
    if (!vertexPoint)
      return 0;
    if (foot)
      *foot = vertexPoint->GetMathPoint();
    return 1;
  }
  case 1:
  {
    auto* edge = static_cast<VGTEdge*>(cell);
    VGTCrvParam start, end;
    edge->GetLimits(start, end);
    VGTCurve* curve = edge->GetCurve();
    if (!curve)
      return 0;
    // Narrowing the curve to the edge's own range keeps the search from landing beyond its ends.
    // The curve keeps these limits after the call.
    curve->SetLimits(VGTCrvLimits(start, end, 1));
    double local = 0.0;
    // The local distance is dropped because it is measured from F, which is already the closest
    // point, and not from the caller's point.
    RZQMoDistance::MinPntCurveDistance(config, curve, F, local, uv[0], foot);
    return 1;
  }
  case 2:
  {
    VGTSurface* surface = static_cast<VGTFace*>(cell)->GetSurface();
    // The search runs on the underlying surface, so the parameters returned for a face belong to
    // that surface.
    VGTSurface* under = surface ? surface->GetUnderlyingSurface() : nullptr;
    if (!under)
      return 0;
    double local = 0.0;
    // When the operator gives no answer on a plane, the parameters are computed directly. F
    // already lies on the face, so it serves as the foot, and its offset from the origin is
    // projected on the two directions. With origin (1,2,0), directions X and Y and F at (4,6,0),
    // the offset is (3,4,0), giving u=3 and v=4.
    if (!RZQMoDistance::MinPntSurfaceDistance(config, under, F, local, uv, foot, nullptr, nullptr, 0, true) &&
        under->IsATypeOf(VGTPlaneType))
    {
      if (foot)
        *foot = F;
      const VGTMathPlane plane = static_cast<VGTPlane*>(under)->GetMathPlane();
      const VGTMathVector offset = F - plane.GetOrigin();
      uv[0] = offset * plane.GetFirstDirection();
      uv[1] = offset * plane.GetSecondDirection();
    }
    return 1;
  }
  default:
    return 1;
  }
}
}  // namespace

// Turns the point into a temporary vertex body and asks the body-to-body operator for the closest
// cell, which RefineOnCell then converts to parameters and foot. If the operator fails or finds no
// point on the body, the faces are tried one by one.
unsigned char RZQMoDistance::MinPntBodyDistance(VGTSoftwareConfiguration* config, VGTBody* body,
                                                const VGTMathPoint& point, double& distance, double uv[2],
                                                VGTMathPoint* foot, VGTCell*& cell)
{
  // Set before the null checks, so a missing body or factory leaves an infinite distance beside
  // the 0 result.
  distance = RZQUtTolerance().Infinity();
  if (!body)
    return 0;
  uv[0] = uv[1] = 0.0;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(body);
  if (!factory)
    return 0;

  unsigned char result = 0;
  bool fallBack = false;
  // Declared outside the run so that both temporary objects can be removed afterwards, whatever
  // its outcome.
  VGTPoint* pointObject = nullptr;
  VGTBody* vertex = nullptr;
  VGTTopData context(config);
  const RZQMoOperatorProtocol::Outcome outcome = RZQMoOperatorProtocol::Run(
    [&]() -> VGTIYDNDistanceMinBodyBody* {
      pointObject = factory->CreatePoint(point.GetX(), point.GetY(), point.GetZ());
      vertex = VGTHQWCreateVertex(factory, &context, pointObject);
      return vertex ? VGTYDNCreateDistanceMinTopo(factory, &context, vertex, body, VGTSkillValue1) : nullptr;
    },
    [&](VGTIYDNDistanceMinBodyBody& op) {
      op.SetOption(1);
      op.Run();
      VGTPoint* onVertex = nullptr;
      VGTPoint* onBody = nullptr;
      op.GetClosestPoints(onVertex, onBody);
      if (!onBody)
      {
        fallBack = true;
        return;
      }
      const VGTMathPoint F = onBody->GetMathPoint();
      distance = op.GetDistance();
      VGTCell* onVertexCell = nullptr;
      op.GetClosestCells(onVertexCell, cell);
      // Without a closest cell there is nothing to refine: the result stays 0 and the face walk is
      // not started.
      if (!cell)
        return;
      result = RefineOnCell(config, cell, F, uv, foot);
    });
  // An error before a result leaves the face walk to answer, as does an
  // operator without a closest point on the body.
  fallBack = fallBack || (outcome == RZQMoOperatorProtocol::Failed && !result);
  // This cleanup comes before both remaining returns. The vertex goes first because it was built
  // on the point.
  factory->Remove(vertex, 1);
  factory->Remove(pointObject, 0);

  if (!fallBack)
    return result;
  VGTListPtrVGTCell faces;
  body->GetAllCells(faces, 2);
  for (VGTCell* face : faces)
  {
    VGTSurParam parameter;
    VGTMathPoint nearest;
    // The best distance so far is handed to each face query along with the point.
    const double d = RZQMoFace::Distance(config, static_cast<VGTFace*>(face), point, &parameter, &nearest, distance);
    // Only a strictly smaller distance replaces the best, so the earlier face wins a tie. Starting
    // from infinity, faces at 5, 3 and 3 leave the second one as the answer.
    if (d < distance)
    {
      distance = d;
      uv[0] = parameter.GetParamU();
      uv[1] = parameter.GetParamV();
      if (foot)
        *foot = nearest;
      cell = face;
      result = 1;
    }
  }
  return result;
}
