/*
 * Finds the smallest distance between two curves, or from a point to a curve, by building OCCT
 * shapes and reading the first closest solution. Making an operator computes nothing: the getters
 * go through EnsureRun, which starts the run at the first query, and later queries read the stored
 * results. An edge is built during the run, so it follows the limits its curve has at that moment,
 * unless the point search was given limits of its own.
 */
#include "VGTIYDNDistanceMin.h"
#include "VGTIYDNDistanceMinCrvCrv.h"
#include "VGTIYDNDistanceMinPtCrv.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

#include "VGTOCCTConvert.hxx"
#include "VGTSoftwareConfiguration.h"
#include "VGTYDNGeometryOperators.hxx"

namespace
{
// The edge on a live curve between its current limits, or between the
// limits given.
TopoDS_Edge EdgeOf(const VGTCurve* curve, const VGTCrvLimits* limits = nullptr)
{
  // The curve must be alive, which both runs test before they come here.
  const auto& impl = static_cast<const VGTCurveImpl&>(*VGTGeometryAccess::Impl(curve));
  const VGTCrvLimits& range = limits ? *limits : impl.limits;
  BRepBuilderAPI_MakeEdge edge(impl.curve, range.GetLow().GetParam(), range.GetHigh().GetParam());
  // A null edge tells the caller that OCCT could not build one from these limits.
  return edge.IsDone() ? edge.Edge() : TopoDS_Edge();
}

// The parameter of a periodic curve brought, when it lies outside the
// curve's current limits, into the period nearest to them: the one centred
// on their middle. OCCT answers in the period of the searched range.
double NearestPeriod(const VGTCurve* curve, double param)
{
  const auto& impl = static_cast<const VGTCurveImpl&>(*VGTGeometryAccess::Impl(curve));
  const double low = impl.limits.GetLow().GetParam(), high = impl.limits.GetHigh().GetParam();
  if (!impl.curve->IsPeriodic() || (low <= param && param <= high))
    return param;
  // With limits 3 to 5 and a period of 6, the middle is 4 and the window runs from 1 to 7, so a
  // parameter of 0.5 becomes 6.5.
  const double period = impl.curve->Period(), middle = 0.5 * (low + high);
  return ElCLib::InPeriod(param, middle - 0.5 * period, middle + 0.5 * period);
}

// The parameter on the edge of the first closest point on shape `side` (1
// or 2) of the computation: OCCT gives it for a point inside the edge, and
// names the vertex for a point at one of its ends.
double ParamOnEdge(const BRepExtrema_DistShapeShape& distance, int side, const TopoDS_Edge& edge)
{
  double param = 0.0;
  // The kind of support has to be tested first, since OCCT throws when asked for the edge
  // parameter of a point that lies on a vertex. Solutions count from 1; when several are equally
  // close, the first is taken.
  if ((side == 1 ? distance.SupportTypeShape1(1) : distance.SupportTypeShape2(1)) == BRepExtrema_IsOnEdge)
  {
    if (side == 1)
      distance.ParOnEdgeS1(1, param);
    else
      distance.ParOnEdgeS2(1, param);
    return param;
  }
  return BRep_Tool::Parameter(TopoDS::Vertex(side == 1 ? distance.SupportOnShape1(1) : distance.SupportOnShape2(1)),
                              edge);
}
}  // namespace

VGTIYDNDistanceMin::VGTIYDNDistanceMin(const char* name, VGTGeoFactory* factory, VGTSoftwareConfiguration* config)
  : VGTYDNOperator(name, factory, VGTContextOf(VGTTopData(config)), {})
{
}

void VGTIYDNDistanceMin::EnsureRun()
{
  if (HasRun())
    return;
  if (m_tried)
    Fail("its run failed");
  // Set before the run, so that after a failure the next query fails at once instead of repeating
  // the search.
  m_tried = true;
  Run();
}

double VGTIYDNDistanceMin::GetDistance()
{
  EnsureRun();
  return m_distance;
}

VGTIYDNDistanceMinCrvCrv::VGTIYDNDistanceMinCrvCrv(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                   VGTCurve* first, VGTCurve* second)
  : VGTIYDNDistanceMin("VGTIYDNDistanceMinCrvCrv", factory, config), m_curves{first, second}
{
}

void VGTIYDNDistanceMinCrvCrv::GetParams(VGTCrvParam& first, VGTCrvParam& second)
{
  EnsureRun();
  first.SetParam(m_params[0]);
  second.SetParam(m_params[1]);
}

void VGTIYDNDistanceMinCrvCrv::DoRun()
{
  // The curves were alive when the operator was made, but the run waits for the first query and
  // one may have been removed since.
  for (const VGTCurve_var& curve : m_curves)
    if (!VGTIsAliveIn(curve, GetFactory()))
      Fail("one of its curves is removed");
  const TopoDS_Edge first = EdgeOf(m_curves[0]), second = EdgeOf(m_curves[1]);
  if (first.IsNull() || second.IsNull())
    Fail("the limits of a curve make no edge");
  BRepExtrema_DistShapeShape distance(first, second);
  // A solution has to exist as well, because the code below reads the one at index 1.
  if (!distance.IsDone() || distance.NbSolution() == 0)
    Fail("OCCT found no closest points");
  // The side numbers follow the order in which the edges were handed to the search.
  m_params[0] = ParamOnEdge(distance, 1, first);
  m_params[1] = ParamOnEdge(distance, 2, second);
  SetDistance(distance.Value());
}

VGTIYDNDistanceMinPtCrv::VGTIYDNDistanceMinPtCrv(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                 const VGTMathPoint& point, VGTCurve* curve)
  : VGTIYDNDistanceMin("VGTIYDNDistanceMinPtCrv", factory, config), m_point(point), m_curve(curve)
{
}

void VGTIYDNDistanceMinPtCrv::GetParam(VGTCrvParam& param)
{
  EnsureRun();
  param.SetParam(m_param);
}

void VGTIYDNDistanceMinPtCrv::GetPoint(VGTMathPoint& point)
{
  EnsureRun();
  point = m_foot;
}

// Restricts this search alone and leaves the curve's own limits as they are. To have an effect it
// must come before the first query, as a finished run is not repeated.
void VGTIYDNDistanceMinPtCrv::SetLimits(const VGTCrvLimits& limits)
{
  m_limited = true;
  m_limits = VGTCrvLimits(limits.GetLow(), limits.GetHigh(), 1);
}

void VGTIYDNDistanceMinPtCrv::DoRun()
{
  if (!VGTIsAliveIn(m_curve, GetFactory()))
    Fail("its curve is removed");
  const TopoDS_Edge edge = EdgeOf(m_curve, m_limited ? &m_limits : nullptr);
  if (edge.IsNull())
    Fail("the limits of the curve make no edge");
  BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(VGTToOCCT(m_point)).Vertex(), edge);
  if (!distance.IsDone() || distance.NbSolution() == 0)
    Fail("OCCT found no closest point");
  // The given limits may lie in another period than the curve's own, so the parameter is brought
  // near the latter. The foot and the distance need no such step, since a whole period leads to
  // the same point.
  m_param = NearestPeriod(m_curve, ParamOnEdge(distance, 2, edge));
  // The vertex is shape 1 and the edge shape 2, so the foot on the curve is the point on shape 2.
  m_foot = VGTFromOCCT(distance.PointOnShape2(1));
  SetDistance(distance.Value());
}

VGTIYDNDistanceMinCrvCrv* VGTYDNCreateDistanceMin(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                  VGTCurve* first, VGTCurve* second, VGTSkillValue /*skill*/)
{
  // Null when a curve is not alive in the factory. The skill value has no influence on the
  // operator made.
  if (!VGTAreAliveIn(factory, {first, second}))
    return nullptr;
  return new VGTIYDNDistanceMinCrvCrv(factory, config, first, second);
}

VGTIYDNDistanceMinPtCrv* VGTYDNCreateDistanceMin(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                 const VGTMathPoint& point, VGTCurve* curve, VGTSkillValue /*skill*/)
{
  if (!VGTAreAliveIn(factory, {curve}))
    return nullptr;
  return new VGTIYDNDistanceMinPtCrv(factory, config, point, curve);
}
