/*
 * Gives a vertex its geometric point and judges whether two edges run on into each other at it.
 * Both queries first check that the cells they are given are live and then read the OCCT shape
 * held in the cell's implementation object. The point is made at the first request and kept there,
 * while continuity is computed afresh at each call from the tangents that TangentLeaving finds.
 */
#include "VGTVertex.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Vec.hxx>

#include "VGTEdge.h"
#include "VGTGeoFactory.h"
#include "VGTMetaClass.h"
#include "VGTNumberCheck.hxx"
#include "VGTOCCTConvert.hxx"
#include "VGTPoint.h"
#include "VGTTopologyImpl.hxx"

const IID IID_VGTVertex = {0xb532d747, 0x78a6, 0x4bc4, {0x8b, 0x49, 0x5b, 0xcd, 0xed, 0x58, 0x69, 0x99}};

VGTImplementClass(VGTVertex, VGTCell, "VGTYDNObject", "YDNModeler", IID_VGTVertex)

unsigned int VGTVertex::GetTypeCode() const
{
  return VGTVertexType;
}

VGTPoint* VGTVertex::GetPoint() const
{
  if (!VGTTopologyInternals::IsLive(this))
    return nullptr;
  auto& impl = static_cast<VGTVertexImpl&>(VGTTopologyInternals::CellImpl(this));
  if (!impl.point)
  {
    const gp_Pnt point = BRep_Tool::Pnt(TopoDS::Vertex(impl.shape));
    impl.point = VGTGeoFactoryInternals::WithSupport(this, VGTGeoFactoryInternals::OwnPoint(impl.factory, VGTFromOCCT(point)));
  }
  return impl.point;
}

namespace
{
// The unit tangent of the edge leaving the vertex: along the curve at its
// first end, against it at its last. False when the vertex ends no end of
// the edge or the edge has no curve or no tangent there.
bool TangentLeaving(const TopoDS_Shape& vertex, const TopoDS_Shape& edgeShape, gp_Vec& tangent)
{
  // Forward orientation lets the first and last vertex go with the low and high curve parameter,
  // whatever orientation the edge came with.
  const TopoDS_Edge edge = TopoDS::Edge(edgeShape.Oriented(TopAbs_FORWARD));
  if (BRep_Tool::Degenerated(edge) || !BRep_Tool::IsGeometric(edge))
    return false;
  TopoDS_Vertex first, last;
  TopExp::Vertices(edge, first, last);
  // IsSame ignores orientation. An edge closed on the vertex matches at both ends and is measured
  // at its first.
  const bool atFirst = !first.IsNull() && first.IsSame(vertex);
  const bool atLast = !last.IsNull() && last.IsSame(vertex);
  if (!atFirst && !atLast)
    return false;
  const BRepAdaptor_Curve curve(edge);
  gp_Pnt point;
  curve.D1(atFirst ? curve.FirstParameter() : curve.LastParameter(), point, tangent);
  // gp_Vec::Normalize throws on a vector this short.
  if (tangent.Magnitude() <= gp::Resolution())
    return false;
  tangent.Normalize();
  if (!atFirst)
    tangent.Reverse();
  return true;
}
}  // namespace

int VGTVertex::GetContinuity(const VGTEdge* first, const VGTEdge* second, double angle) const
{
  // The angle test is written as a negation so that NaN is refused along with negative values.
  if (!VGTTopologyInternals::IsLive(this) || !VGTTopologyInternals::IsLive(first) ||
      !VGTTopologyInternals::IsLive(second) || first == second || !(angle >= 0.0))
    return 0;
  const TopoDS_Shape& vertex = VGTTopologyInternals::CellImpl(this).shape;
  gp_Vec leavingFirst, leavingSecond;
  if (!TangentLeaving(vertex, VGTTopologyInternals::CellImpl(first).shape, leavingFirst) ||
      !TangentLeaving(vertex, VGTTopologyInternals::CellImpl(second).shape, leavingSecond))
    return 0;
  // Edges leaving along (1,0,0) and (-1,0,0) are 0 apart after the reversal, which gives 2; at a
  // right angle they are about 1.57 apart, which gives 0 for any smaller limit.
  return leavingFirst.Angle(leavingSecond.Reversed()) <= angle ? 2 : 0;
}
