/*
 * Measures the gap between two bodies with a single OCCT shape extrema run and keeps its first
 * solution. The create function checks its arguments and the constructor only stores them; the
 * first query reaches DoRun through EnsureRun. DoRun fills two arrays in which index 0 belongs to
 * the first body and 1 to the second, and the getters read those. A separate function makes a
 * one-vertex body from a point object.
 */
#include "VGTIYDNDistanceMinBodyBody.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>

#include "VGTOCCTBridge.h"
#include "VGTOCCTConvert.hxx"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNGeometryOperators.hxx"

namespace
{
VGTShapeRole RoleOf(const TopoDS_Shape& shape)
{
  switch (shape.ShapeType())
  {
  case TopAbs_VERTEX:
    return VGTShapeRole::Vertex;
  case TopAbs_EDGE:
    return VGTShapeRole::Edge;
  // A closest point is supported by a vertex, an edge or a face, so what is left here is a face.
  default:
    return VGTShapeRole::Face;
  }
}
}  // namespace

VGTIYDNDistanceMinBodyBody::VGTIYDNDistanceMinBodyBody(VGTGeoFactory* factory, VGTTopData* context,
                                                       VGTBody* first, VGTBody* second)
  : VGTIYDNDistanceMin("VGTIYDNDistanceMinBodyBody", factory, context ? context->GetSoftwareConfiguration() : nullptr),
    m_bodies{first, second}
{
}

VGTIYDNDistanceMinBodyBody::~VGTIYDNDistanceMinBodyBody()
{
  // The points are held as plain pointers and may have been removed from the factory since the
  // run, so each is checked before it is removed.
  for (VGTPoint* point : m_points)
    if (point && VGTIsAliveIn(point, GetFactory()))
      GetFactory()->Remove(point);
}

void VGTIYDNDistanceMinBodyBody::GetClosestPoints(VGTPoint*& first, VGTPoint*& second)
{
  EnsureRun();
  first = m_points[0];
  second = m_points[1];
}

void VGTIYDNDistanceMinBodyBody::GetClosestCells(VGTCell*& first, VGTCell*& second)
{
  EnsureRun();
  first = m_cells[0];
  second = m_cells[1];
}

void VGTIYDNDistanceMinBodyBody::DoRun()
{
  for (const VGTBody_var& body : m_bodies)
    if (!VGTIsAliveIn(body, GetFactory()))
      Fail("one of its bodies is removed");
  BRepExtrema_DistShapeShape distance(VGTShapeOf(m_bodies[0]), VGTShapeOf(m_bodies[1]));
  if (!distance.IsDone() || distance.NbSolution() == 0)
    Fail("OCCT found no closest points");
  // OCCT numbers solutions from 1. When several pairs share the minimum, only the first is kept,
  // so the points and cells describe one pair.
  const gp_Pnt points[2] = {distance.PointOnShape1(1), distance.PointOnShape2(1)};
  const TopoDS_Shape supports[2] = {distance.SupportOnShape1(1), distance.SupportOnShape2(1)};
  for (int side = 0; side < 2; ++side)
  {
    m_points[side] = GetFactory()->CreatePoint(points[side].X(), points[side].Y(), points[side].Z());
    // The role tells the lookup which kind of object to seek for this support. A null support, or
    // a result that is no cell, leaves the cell null while the point and distance stay valid.
    VGTGeometry* cell = supports[side].IsNull() ? nullptr
                                                : VGTTopologyInternals::Find(GetFactory(), supports[side],
                                                                             RoleOf(supports[side]));
    m_cells[side] = dynamic_cast<VGTCell*>(cell);
  }
  SetDistance(distance.Value());
}

VGTIYDNDistanceMinBodyBody* VGTYDNCreateDistanceMinTopo(VGTGeoFactory* factory, VGTTopData* context,
                                                        VGTBody* first, VGTBody* second, VGTSkillValue /*skill*/)
{
  if (!VGTAreAliveIn(factory, {first, second}))
    return nullptr;
  return new VGTIYDNDistanceMinBodyBody(factory, context, first, second);
}

VGTBody* VGTHQWCreateVertex(VGTGeoFactory* factory, VGTTopData* /*context*/, VGTPoint* point)
{
  if (!VGTAreAliveIn(factory, {point}))
    return nullptr;
  return VGTMakeBodyFromShape(factory, BRepBuilderAPI_MakeVertex(VGTToOCCT(point->GetMathPoint())).Vertex());
}
