/*
 * Gathers the edges of a wire body and the faces of a body for a computation, then turns the edges
 * it made into the operator's result. Path and Faces supply the two inputs and SetEdgesResult
 * takes the output; each ends the run through Fail when it finds nothing to work with. All three
 * go through CompoundOf, so an empty compound is the one sign of missing input or output.
 */
#include "VGTYDNCurveOnBodyOperatorImpl.hxx"

#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>

#include "VGTOCCTBridge.h"
#include "VGTYDNHistoryWriter.hxx"
#include "VGTShapeEntryCheck.hxx"

namespace
{
// The distinct sub-shapes of the kind, as a compound.
TopoDS_Compound CompoundOf(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind)
{
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  if (shape.IsNull())
    return compound;
  // The map holds a shared sub-shape once, whatever its orientation: two faces meeting at an edge
  // give one edge here, where an explorer would visit it twice. Its indices start at 1.
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(shape, kind, map);
  for (int i = 1; i <= map.Extent(); ++i)
    builder.Add(compound, map(i));
  return compound;
}

bool IsEmpty(const TopoDS_Shape& compound)
{
  return !TopoDS_Iterator(compound).More();
}
} // namespace

VGTYDNCurveOnBodyOperator::VGTYDNCurveOnBodyOperator(const char* name, VGTGeoFactory* factory,
                                                     VGTTopData* context, VGTBody* wire, VGTBody* body)
  : VGTYDNOperator(name, factory, context, {wire, body}), m_wire(wire), m_body(body)
{
}

bool VGTYDNCurveOnBodyOperator::AreLive(VGTGeoFactory* factory, VGTBody* wire, VGTBody* body)
{
  return factory && !factory->IsNull() && wire && !wire->IsNull() && body && !body->IsNull();
}

TopoDS_Compound VGTYDNCurveOnBodyAccess::Path(const VGTYDNCurveOnBodyOperator& op)
{
  const TopoDS_Compound path = CompoundOf(VGTShapeOf(op.m_wire), TopAbs_EDGE);
  if (IsEmpty(path))
    op.Fail("the wire has no edge");
  return path;
}

TopoDS_Compound VGTYDNCurveOnBodyAccess::Faces(const VGTYDNCurveOnBodyOperator& op)
{
  const TopoDS_Compound faces = CompoundOf(VGTShapeOf(op.m_body), TopAbs_FACE);
  if (IsEmpty(faces))
    op.Fail("the body has no face");
  return faces;
}

void VGTYDNCurveOnBodyAccess::SetEdgesResult(VGTYDNCurveOnBodyOperator& op, const TopoDS_Shape& shape,
                                             const char* whenNone, const BRepTools_History* history)
{
  const TopoDS_Compound edges = CompoundOf(shape, TopAbs_EDGE);
  if (IsEmpty(edges))
    op.Fail(whenNone);
  VGTBody* result = VGTTopologyInternals::OwnBody(op.GetFactory(), edges);
  if (!result)
    op.Fail("the edges made could not be read into the factory");
  // The journal comes after the body is made, since its creation items name cells of that result.
  VGTYDNHistoryWriter::Write(op.GetTopData().GetJournal(), {op.m_wire}, result, history);
  op.SetResult(result);
}
