/*
 * Builds the curve object of an edge and the p-curves that go with it. MakeEdgeCurve takes the 3-D
 * curve and range from the edge and keeps the edge itself, from which PCurves reads the 2-D curves
 * on first demand. The p-curve queries, GetComponentParam and the iterator all go through that one
 * cached list, whose order matters: GetPCurve tells the two curves of a seam apart by it.
 */
#include "VGTEdgeCurve.h"
#include "VGTEdgeCurveIterator.h"

#include <BRep_CurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include "VGTFace.h"
#include "VGTMetaClass.h"
#include "VGTPCurve.h"
#include "VGTTopologyImpl.hxx"

const IID IID_VGTEdgeCurve = {0x6405c4eb, 0x9d03, 0x46f4, {0x8b, 0xeb, 0x6d, 0xb1, 0x79, 0x88, 0x60, 0x1f}};

VGTImplementClass(VGTEdgeCurve, VGTCurve, "VGTYDNObject", "YDNModeler", IID_VGTEdgeCurve)

using namespace VGTTopologyInternals;

namespace
{
// The curve's range on the edge, as its current and maximal limits.
void SetRange(VGTCurveImpl& impl, double first, double last)
{
  impl.limits = VGTCrvLimits(VGTCrvParam(first), VGTCrvParam(last));
  impl.maxLimits = impl.limits;
}

// Each p-curve shares the edge's 3-D curve and limits; the surface handle and location are the key
// by which GetPCurve finds the one for a face.
VGTPCurve* MakePCurve(VGTGeoFactory* factory, const VGTEdgeCurveImpl& edge, const Handle(Geom2d_Curve)& pcurve,
                      const Handle(Geom_Surface)& surface, const TopLoc_Location& location)
{
  auto* impl = new VGTPCurveImpl;
  impl->curve = edge.curve;
  impl->limits = edge.limits;
  impl->maxLimits = edge.maxLimits;
  impl->pcurve = pcurve;
  impl->surfaceKey = surface;
  impl->surfaceLocation = location;
  return AdoptNew(factory, NewPCurve(impl), impl);
}

// The p-curves OCCT keeps on the edge, in its order; on a closed surface
// the curve of the FORWARD edge comes before that of the REVERSED one.
VGTEdgeCurveImpl& PCurves(const VGTEdgeCurve* curve)
{
  auto& impl = LiveImplOf<VGTEdgeCurveImpl>(curve);
  if (impl.pcurvesRead)
    return impl;
  VGTGeoFactory* factory = VGTGeometryAccess::Factory(curve);
  const TopoDS_Edge& edge = TopoDS::Edge(impl.edge);
  const Handle(BRep_TEdge)& tedge = Handle(BRep_TEdge)::DownCast(edge.TShape());
  for (const Handle(BRep_CurveRepresentation)& representation : tedge->Curves())
  {
    // The edge's list can also hold its 3-D curve, polygons and continuity records, which have no
    // p-curve to wrap.
    if (!representation->IsCurveOnSurface())
      continue;
    // A representation's location is relative to the edge, so the two are multiplied to compare
    // with the full location that BRep_Tool::Surface gives for a face.
    const TopLoc_Location location = edge.Location() * representation->Location();
    impl.pcurves.push_back(
      MakePCurve(factory, impl, representation->PCurve(), representation->Surface(), location));
    if (representation->IsCurveOnClosedSurface())
      impl.pcurves.push_back(
        MakePCurve(factory, impl, representation->PCurve2(), representation->Surface(), location));
  }
  AddSupports(curve, impl.pcurves);
  impl.pcurvesRead = true;
  return impl;
}
}  // namespace

VGTEdgeCurve* VGTTopologyInternals::MakeEdgeCurve(VGTGeoFactory* factory, const TopoDS_Shape& shape)
{
  if (!VGTGeoFactoryInternals::IsOpen(factory))
    return nullptr;
  const TopoDS_Edge& edge = TopoDS::Edge(shape);
  TopLoc_Location location;
  double first = 0.0, last = 0.0;
  const Handle(Geom_Curve) basis = BRep_Tool::Curve(edge, location, first, last);
  // Degenerated edges, such as the one at a sphere's pole, have no 3-D curve; leaving here comes
  // before anything is allocated.
  if (basis.IsNull())
    return nullptr;
  auto* impl = new VGTEdgeCurveImpl;
  impl->location = location;
  impl->curve = VGTGeoFactoryInternals::Moved(basis, location);
  SetRange(*impl, first, last);
  impl->edge = edge;
  impl->basis = basis;
  return AdoptNew(factory, new VGTEdgeCurve(impl), impl);
}

VGTEdgeCurve::VGTEdgeCurve(VGTEdgeCurveImpl* impl) : VGTCurve(impl) {}

unsigned int VGTEdgeCurve::GetTypeCode() const
{
  return VGTEdgeCurveType;
}

VGTCurve* VGTEdgeCurve::GetReferenceCurve(VGTCrvLimits* limits) const
{
  return GetBaseCurve(limits);
}

int VGTEdgeCurve::GetNbPCurves() const
{
  return IsLive(this) ? static_cast<int>(PCurves(this).pcurves.size()) : 0;
}

VGTPCurve* VGTEdgeCurve::GetPCurve(int index) const
{
  return IsLive(this) ? OneBased(PCurves(this).pcurves, index) : nullptr;
}

VGTPCurve* VGTEdgeCurve::GetPCurve(const VGTFace* face, short side) const
{
  if (!face || !IsLive(this) || !IsLive(face))
    return nullptr;
  const VGTEdgeCurveImpl& impl = PCurves(this);
  TopLoc_Location location;
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(TopoDS::Face(CellImpl(face).shape), location);
  VGTPCurve* found = nullptr;
  for (VGTPCurve* pcurve : impl.pcurves)
  {
    const auto* data = static_cast<const VGTPCurveImpl*>(VGTGeometryAccess::LiveImpl(pcurve));
    // Surface and location must both match, since one surface can carry faces at different places.
    // On a seam two entries match: side 1 returns the first and side -1 the second. Where just one
    // matches, it serves either side.
    if (!data || data->surfaceKey != surface || !data->surfaceLocation.IsEqual(location))
      continue;
    // The second p-curve on one surface is the REVERSED edge's.
    if (found && side == -1)
      return pcurve;
    if (!found)
      found = pcurve;
  }
  return found;
}

VGTCrvParam VGTEdgeCurve::GetComponentParam(const VGTCrvParam& param, const VGTCurve* component, int) const
{
  const VGTEdgeCurveImpl& impl = PCurves(this);
  bool known = component && component == GetBaseCurve();
  for (VGTPCurve* pcurve : impl.pcurves)
    known = known || pcurve == component;
  if (!known)
    VGTGeometryError::Raise("the curve is not a component of the edge curve", __FILE__, __LINE__);
  // Handing the value over unchanged, 0.25 for 0.25, is right only while the edge's 3-D curve and
  // p-curves run with the same parameter, which this OCCT flag states.
  if (!BRep_Tool::SameParameter(TopoDS::Edge(impl.edge)))
    VGTGeometryError::Raise("the edge is not same-parameter: its curves do not share parameters", __FILE__,
                            __LINE__);
  return param;
}

VGTCurve* VGTEdgeCurveIterator::Next()
{
  // The index starts at 1 and moves on only after a hit, so two p-curves come out as 1, then 2,
  // and later calls keep asking for index 3 and getting null.
  VGTCurve* next = m_curve ? m_curve->GetPCurve(m_next) : nullptr;
  if (next)
    ++m_next;
  return next;
}
