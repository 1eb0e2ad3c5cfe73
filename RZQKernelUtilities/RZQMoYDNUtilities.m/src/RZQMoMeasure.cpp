/*
 * Measures edges, faces and the distance from a point to a body, answering 0 on success and E_FAIL
 * otherwise. Lengths and perimeters are read straight from the edges, while an area needs a
 * temporary body built around the face. The area and distance operators run through
 * RZQMoOperatorProtocol::Run, so a modeler error caught there leaves the result at its initial
 * E_FAIL. Temporary bodies sit in a Body holder, which removes them on every return.
 */
#include "RZQMoMeasure.h"

#include "IUnknown.h"
#include "RZQMoFace.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTEdge.h"
#include "VGTListPtrVGTCell.h"
#include "RZQMoMeasureTemporaries.h"
#include "RZQMoOperatorProtocol.h"
#include "VGTGeoFactory.h"
#include "VGTHQWDynMassProperties3D.h"
#include "VGTYDNDistancePointBody.h"
#include "YDNTkCompatCtx.h"

long RZQMoMeasure::RZQMoGetLength(VGTEdge_var edge, double& length)
{
  // A null edge leaves `length` as the caller had it, unlike the perimeters, which are zeroed
  // first.
  if (!edge)
    return E_FAIL;
  length = VGTYDNGetEdgeLength(edge);
  return 0;
}

long RZQMoMeasure::RZQMoGetPerimeter(VGTListPtrVGTFace& faces, double& perimeter)
{
  // Zeroed before any check, because the sum below adds to it and a failure must answer 0.
  // Boundary edges of 2, 3 and 4 give 9; a null entry adds nothing.
  perimeter = 0.0;
  if (faces.Size() == 0)
    return E_FAIL;
  VGTListPtrVGTEdge edges;
  RZQMoFace::GetBoundaryEdges(faces, edges);
  for (VGTEdge* edge : edges)
    if (edge)
      perimeter += VGTYDNGetEdgeLength(edge);
  return 0;
}

long RZQMoMeasure::RZQMoGetPerimeter(VGTFace_var face, double& perimeter)
{
  perimeter = 0.0;
  if (!face)
    return E_FAIL;
  VGTListPtrVGTFace faces;
  faces.Append(face);
  return RZQMoGetPerimeter(faces, perimeter);
}

long RZQMoMeasure::RZQMoGetArea(VGTFace_var face, double& area)
{
  if (!face)
    return E_FAIL;
  VGTListValVGTBaseUnknown_var entities;
  entities.Append(VGTBaseUnknown_var(static_cast<VGTFace*>(face)));
  VGTBody_var made;
  if (RZQMoMakeTempBody(entities, made) != 0)
    return E_FAIL;
  RZQMoMeasureTemporaries::Body body;
  // RZQMoMakeTempBody gives the body up to its caller, so it goes into a holder at once; otherwise
  // the returns below would leave it in the factory.
  body.Reset(made);
  int volumes = 0, faces = 0, edges = 0, vertices = 1;
  VGTYDNGetCellStatistics(body.Get(), volumes, faces, edges, vertices);
  // A body without a single edge is refused before the operator is made, and `area` stays
  // untouched.
  if (edges < 1)
    return E_FAIL;
  long result = E_FAIL;
  RZQMoOperatorProtocol::Run([&] { return VGTHQWDynCreateMassProperties3D(body.Get()); },
                             [&](VGTHQWDynMassProperties3D& op) {
                               area = op.GetWetArea();
                               result = 0;
                             });
  return result;
}

long RZQMoMeasure::RZQMoGetDistance(VGTSoftwareConfiguration* configuration, VGTMathPoint& point, VGTBody* body,
                                    double& distance, VGTMathPoint& closest)
{
  // A body in no factory, such as a removed one, is refused before an operator is asked for. The
  // configuration is used as given, with no default put in for null.
  if (!body || !RZQMoOperatorProtocol::FactoryOf(body))
    return E_FAIL;
  RZQMoOperatorProtocol::Context context(configuration);
  long result = E_FAIL;
  RZQMoOperatorProtocol::Run([&] { return VGTYDNCreateDistancePointBody(body, context.Get()); },
                             [&](VGTYDNDistancePointBody& op) {
                               // The point must be set before Run, and the answers are read after
                               // it; `result` turns 0 last, once both have been read.
                               op.SetPoint(point);
                               op.Run();
                               distance = op.GetDistance();
                               closest = op.GetClosestPoint();
                               result = 0;
                             });
  return result;
}

long RZQMoMeasure::RZQMoGetDistance(VGTSoftwareConfiguration* configuration, VGTMathPoint& point, VGTBody* body,
                                    const VGTMathTransformation& transformation, double& distance,
                                    VGTMathPoint& closest)
{
  if (!body || !RZQMoOperatorProtocol::FactoryOf(body))
    return E_FAIL;
  // The body is measured through a moved copy, so the caller's body keeps its place; the point is
  // not moved.
  RZQMoMeasureTemporaries::Body copy;
  copy.Reset(RZQMoMeasureTemporaries::MovedCopy(body, transformation));
  if (!copy.Get())
    return E_FAIL;
  return RZQMoGetDistance(configuration, point, copy.Get(), distance, closest);
}
