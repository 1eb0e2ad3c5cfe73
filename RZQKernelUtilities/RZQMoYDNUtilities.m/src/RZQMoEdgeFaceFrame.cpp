// The frame of a face along one of its edges: point, outward normal,
// tangent and the side vector into the face.

#include <algorithm>

#include "RZQMoCurve.h"
#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "VGTBody.h"
#include "VGTCrvLimits.h"
#include "VGTCrvParam.h"
#include "VGTCurve.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTMathPoint.h"
#include "VGTMathVector.h"
#include "VGTShell.h"
#include "VGTSurface.h"

// Builds a frame on a face at the middle of an edge's parameter range, or at the projection of a
// given point onto the edge. GetNormalVector takes that frame, keeps the normal to itself and
// turns the tangent to suit a reference vector. A negative status means that no frame was built; 1
// means that the projection failed and the middle was used instead, which GetNormalVector accepts
// as success.
long RZQMoEdge::EvalFaceAtEdgeMidPoint(VGTSoftwareConfiguration* config, VGTEdge* edge, VGTFace* face, VGTBody* body,
                                       VGTMathPoint& point, VGTMathVector& normal, VGTMathVector& tangent,
                                       VGTMathVector& side, VGTMathPoint* nearPoint, bool resetLimits)
{
  if (!edge || !face || !body || !config)
    return E_FAIL;
  short alongCurve = 2;
  VGTCurve* curve = edge->GetCurve(&alongCurve);
  if (!curve || (alongCurve != 1 && alongCurve != -1))
    return E_FAIL;
  const short sideInFace = edge->GetSide(face);
  if (sideInFace != 1 && sideInFace != -1)
    return E_FAIL;
  VGTShell* shell = RZQMoFace::GetShell(face, body);
  if (!shell || !face->GetSurface())
    return E_FAIL;
  const bool faceForward = shell->GetOrientation(face) == 1;

  // The loop runs the edge along its curve when the edge's side and the
  // face's orientation in its shell agree; the frame's tangent runs the
  // other way, so that tangent x normal points into the face.
  const short s = (sideInFace == 1) == faceForward ? -1 : 1;
  // With side 1 and a forward face s is -1, so an edge that runs along its curve (alongCurve 1)
  // gives -1 and the derivative is reversed.
  const double sign = alongCurve == s ? 1.0 : -1.0;

  VGTCrvParam start, end, parameter;
  edge->GetLimits(start, end);
  parameter.SetParam(0.5, start, end);
  long result = 0;
  if (nearPoint)
  {
    const double low = std::min(start.GetParam(), end.GetParam());
    const double high = std::max(start.GetParam(), end.GetParam());
    VGTCrvLimits limits(VGTCrvParam(low), VGTCrvParam(high), 1);
    VGTMathPoint foot;
    double found = 0.0;
    if (RZQMoCurve::GetProjection(config, curve, *nearPoint, foot, &found, nullptr, false, &limits))
      parameter.SetParam(found);
    else
      result = 1;
  }

  VGTMathPoint P;
  VGTMathVector D;
  curve->Eval(parameter, VGTCrvEvalCommand::EvalUpToFirstDerivative, &P, &D);
  D = D * sign;
  const double length = D.Norm();
  // A zero derivative is kept as it is, which avoids a division by zero; tangent and side are then
  // zero vectors.
  const VGTMathVector T = length > 0.0 ? D * (1.0 / length) : D;
  // A copy, so that the caller's point stays the one on the curve whatever FaceOutwardNormal does
  // to its argument.
  VGTMathPoint onSurface = P;
  const VGTMathVector N = RZQMoFace::FaceOutwardNormal(config, body, face, &onSurface, resetLimits);

  point = P;
  normal = N;
  tangent = T;
  side = T ^ N;
  return result;
}

unsigned char RZQMoEdge::GetNormalVector(VGTSoftwareConfiguration* config, VGTEdge* edge, VGTBody* body,
                                         VGTFace* face, const VGTMathVector& reference, VGTMathPoint& point,
                                         VGTMathVector& tangent, VGTMathVector& side, VGTMathPoint* nearPoint,
                                         bool resetLimits)
{
  if (!face || !edge || !body)
    return 0;
  VGTMathVector normal;
  if (EvalFaceAtEdgeMidPoint(config, edge, face, body, point, normal, tangent, side, nearPoint, resetLimits) < 0)
    return 0;
  // With tangent (1,0,0) and normal (0,0,1) the side is (0,-1,0): reference (0,0,1) gives 1 and
  // keeps the tangent, (0,0,-1) gives -1 and flips it. The side is left as it was.
  if (((-side) ^ reference) * tangent < 0.0)
    tangent = -tangent;
  return 1;
}
