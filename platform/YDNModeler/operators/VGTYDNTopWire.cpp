/*
 * Builds a wire body from pieces of curves, added one after another. The creating function refuses
 * bad arguments up front; DoRun then turns each piece into an edge, connects it to the wire so
 * far, and records which curve each edge and vertex came from, for the history writer to use once
 * the body exists.
 */
#include "VGTYDNTopWire.h"

#include <algorithm>
#include <utility>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <TopExp.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include "VGTGeometryImpl.hxx"
#include "VGTOCCTBridge.h"
#include "VGTYDNHistoryWriter.hxx"
#include "VGTShapeEntryCheck.hxx"

VGTYDNTopWire::VGTYDNTopWire(VGTGeoFactory* factory, VGTTopData* context, std::vector<Piece> pieces)
  : VGTYDNOperator("VGTYDNTopWire", factory, context, {}), m_pieces(std::move(pieces))
{
}

void VGTYDNTopWire::DoRun()
{
  const double resolution = GetFactory()->GetResolution();
  BRepBuilderAPI_MakeWire wire;
  // What each edge and vertex of the wire is made from: its curve, or the
  // two curves whose ends it joins.
  VGTYDNHistoryWriter::Origins origins;
  for (const Piece& piece : m_pieces)
  {
    // Creation has checked the curve already, but it can be removed before the run.
    const Handle(Geom_Curve) curve = VGTGeomCurveOf(piece.curve);
    if (curve.IsNull())
      Fail("a curve is removed");
    // The order of the limits carries no direction: 5 to 2 is taken as 2 to 5, and only the
    // orientation decides which way the edge runs.
    double low = piece.limits.GetLow().GetParam(), high = piece.limits.GetHigh().GetParam();
    if (high < low)
      std::swap(low, high);
    // Arc length is measured because a parameter range is not a length in general; the negated
    // test also rejects a length that is not a number.
    if (!(GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(curve, low, high)) > resolution))
      Fail("the limits span no edge");
    BRepBuilderAPI_MakeEdge edge(curve, low, high);
    if (!edge.IsDone())
      Fail("the limits leave the curve");
    TopoDS_Edge made = edge.Edge();
    if (piece.orientation < 0)
      made.Reverse();
    wire.Add(made);
    if (!wire.IsDone())
      Fail("the edges do not connect");
    // The edge as the wire holds it, on the vertices it shares with the
    // edges before it.
    const TopoDS_Edge& held = wire.Edge();
    TopoDS_Vertex start, end;
    TopExp::Vertices(held, start, end);
    // A vertex shared by two pieces is entered once for each, and so gets both curves as origins.
    for (const TopoDS_Shape& shape : {TopoDS_Shape(held), TopoDS_Shape(start), TopoDS_Shape(end)})
      origins.emplace_back(shape, piece.curve);
  }
  // Closure can be judged only after the last edge is in.
  if (m_closed && !BRep_Tool::IsClosed(wire.Wire()))
    Fail("the wire does not close");
  VGTBody* body = VGTTopologyInternals::OwnBody(GetFactory(), wire.Wire());
  if (!body)
    Fail("the wire could not be read into the factory");
  VGTYDNHistoryWriter::Write(GetTopData().GetJournal(), {}, body, nullptr, origins);
  SetResult(body);
}

VGTYDNTopWire* VGTYDNCreateTopWire(VGTGeoFactory* factory, VGTTopData* context, int count, VGTCurve* const* curves,
                                   const VGTCrvLimits* limits, const short* orientations)
{
  if (!factory || factory->IsNull() || count < 1 || !curves || !limits || !orientations)
    return nullptr;
  std::vector<VGTYDNTopWire::Piece> pieces;
  for (int i = 0; i < count; ++i)
  {
    if (VGTGeomCurveOf(curves[i]).IsNull() || (orientations[i] != 1 && orientations[i] != -1))
      return nullptr;
    pieces.push_back({VGTHandle<VGTCurve>(curves[i]), limits[i], orientations[i]});
  }
  return new VGTYDNTopWire(factory, context, std::move(pieces));
}
