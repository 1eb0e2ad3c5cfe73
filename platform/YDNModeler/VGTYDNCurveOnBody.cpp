/*
 * Gathers edges or faces into compounds for the operators that put a curve on a body. An empty
 * compound, not an error, says that nothing was found, so callers test it with VGTYDNIsEmpty.
 */
#include "VGTYDNCurveOnBody.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Curve.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>

#include "VGTBody.h"
#include "VGTCurve.h"
#include "VGTOCCTBridge.h"

TopoDS_Compound VGTYDNCompoundOf(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind)
{
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  if (shape.IsNull())
    return compound;
  // The map keeps a shared sub-shape once: a box gives 12 edges, not the 24 met face by face. Its
  // indices start at 1.
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(shape, kind, map);
  for (int i = 1; i <= map.Extent(); ++i)
    builder.Add(compound, map(i));
  return compound;
}

bool VGTYDNIsEmpty(const TopoDS_Shape& compound)
{
  return compound.IsNull() || !TopoDS_Iterator(compound).More();
}

TopoDS_Compound VGTYDNCurveOnBodyPath(VGTBody* wire, const VGTCurve* curve, const VGTCrvLimits& limits)
{
  // A wire body takes precedence: the curve and limits are then not read.
  if (wire)
    return VGTYDNCompoundOf(VGTShapeOf(wire), TopAbs_EDGE);
  BRep_Builder builder;
  TopoDS_Compound path;
  builder.MakeCompound(path);
  const Handle(Geom_Curve) geometry = VGTGeomCurveOf(curve);
  if (geometry.IsNull())
    return path;
  // The copy keeps the curve's parametrization, so the limits hold on it unchanged.
  const Handle(Geom_Curve) copy = Handle(Geom_Curve)::DownCast(geometry->Copy());
  BRepBuilderAPI_MakeEdge edge(copy, limits.GetLow().GetParam(), limits.GetHigh().GetParam());
  if (edge.IsDone())
    builder.Add(path, edge.Edge());
  return path;
}
