/*
 * Finds the shortest distance from a point to a body as OCCT's extremum between a vertex and the
 * body's shape. SetPoint must come before the run. The body is checked again in DoRun, as it may
 * have been removed since creation.
 */
#include "VGTYDNDistancePointBody.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>

#include "VGTGeometryImpl.hxx"
#include "VGTOCCTConvert.hxx"
#include "VGTYDNBodyOperation.hxx"

VGTYDNDistancePointBody::VGTYDNDistancePointBody(VGTBody* body, VGTTopData* context)
  : VGTYDNOperator("VGTYDNDistancePointBody", VGTGeometryAccess::Factory(body), context, {body}), m_body(body)
{
}

void VGTYDNDistancePointBody::SetPoint(const VGTMathPoint& point)
{
  m_point = point;
  m_hasPoint = true;
}

void VGTYDNDistancePointBody::DoRun()
{
  if (!m_hasPoint)
    Fail("no point was given");
  TopoDS_Shape shape;
  if (const char* wrong = VGTYDNBodyOperation::CheckInput(m_body, GetFactory(), shape))
    Fail(wrong);
  // The vertex goes first, so the body is shape 2 when the closest point is read below.
  BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(VGTToOCCT(m_point)).Vertex(), shape);
  if (!distance.IsDone() || distance.NbSolution() < 1)
    Fail("OCCT finds no distance");
  // Stored only after success: a failed run leaves the earlier values.
  m_distance = distance.Value();
  m_closest = VGTFromOCCT(distance.PointOnShape2(1));
}

VGTYDNDistancePointBody* VGTYDNCreateDistancePointBody(VGTBody* body, VGTTopData* context)
{
  if (!body || body->IsNull() || !VGTGeometryAccess::LiveImpl(body))
    return nullptr;
  return new VGTYDNDistancePointBody(body, context);
}
