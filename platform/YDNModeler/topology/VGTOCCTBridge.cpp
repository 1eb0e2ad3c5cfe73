#include "VGTOCCTBridge.h"

#include <vector>

#include <BRep_Tool.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeUpgrade_ShapeDivideClosed.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Edge.hxx>

#include "VGTBody.h"
#include "VGTHQWTopHiddenSeamCellQuery.h"
#include "VGTCurve.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTShapeEntryCheck.hxx"
#include "VGTSurface.h"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNOutput.h"

namespace
{
// The shape with each face that closes on itself (a face with a seam edge)
// divided into halves (OCCT's ShapeUpgrade_ShapeDivideClosed), and the
// halves of each face so divided, one map per face.
TopoDS_Shape DivideClosedFaces(const TopoDS_Shape& shape, std::vector<TopTools_IndexedMapOfShape>& halves)
{
  std::vector<TopoDS_Shape> closed;
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  for (int i = 1; i <= faces.Extent(); ++i)
  {
    const TopoDS_Face& face = TopoDS::Face(faces(i));
    for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next())
      if (BRep_Tool::IsClosed(TopoDS::Edge(it.Current()), face))
      {
        closed.push_back(face);
        break;
      }
  }
  if (closed.empty())
    return shape;
  ShapeUpgrade_ShapeDivideClosed divider(shape);
  divider.SetNbSplitPoints(1);
  divider.Perform();
  const TopoDS_Shape result = divider.Result();
  if (result.IsNull())
    return shape;
  // What the division made of each closed face, read from its history.
  for (const TopoDS_Shape& face : closed)
  {
    TopTools_IndexedMapOfShape made;
    TopExp::MapShapes(divider.GetContext()->Value(face), TopAbs_FACE, made);
    if (made.Extent() >= 2)
      halves.push_back(made);
  }
  return result;
}

// The body of the shape divided as the factory's hidden-seam switch wants
// it: each closed face in halves, the edges between two halves of one such
// face marked as hidden seams.
VGTBody* OwnBodyWithHiddenSeams(VGTGeoFactory* factory, const TopoDS_Shape& shape)
{
  std::vector<TopTools_IndexedMapOfShape> halves;
  const TopoDS_Shape divided = DivideClosedFaces(shape, halves);
  VGTBody* body = VGTTopologyInternals::OwnBody(factory, divided);
  if (!body || halves.empty())
    return body;
  TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges;
  TopExp::MapShapesAndAncestors(divided, TopAbs_EDGE, TopAbs_FACE, facesOfEdges);
  for (int i = 1; i <= facesOfEdges.Extent(); ++i)
  {
    const TopTools_ListOfShape& faces = facesOfEdges(i);
    if (faces.Extent() != 2 || faces.First().IsSame(faces.Last()))
      continue;
    bool between = false;
    for (const TopTools_IndexedMapOfShape& made : halves)
      between = between || (made.Contains(faces.First()) && made.Contains(faces.Last()));
    if (!between)
      continue;
    if (VGTGeometry* edge = VGTTopologyInternals::Find(factory, facesOfEdges.FindKey(i), VGTShapeRole::Edge))
      VGTTopologyInternals::LiveImplOf<VGTCellImpl>(edge).hiddenSeam = true;
  }
  return body;
}
}  // namespace

VGTCurve* VGTMakeCurveFromGeom(VGTGeoFactory* factory, const Handle(Geom_Curve)& curve)
{
  return VGTGeoFactoryInternals::InternCurve(factory, curve);
}

VGTSurface* VGTMakeSurfaceFromGeom(VGTGeoFactory* factory, const Handle(Geom_Surface)& surface,
                                   const TopLoc_Location& location)
{
  return VGTGeoFactoryInternals::InternSurface(factory, surface, location);
}

Handle(Geom_Curve) VGTGeomCurveOf(const VGTCurve* curve)
{
  const auto* impl = static_cast<const VGTCurveImpl*>(VGTGeometryAccess::LiveImpl(curve));
  return impl ? impl->curve : Handle(Geom_Curve)();
}

Handle(Geom_Surface) VGTGeomSurfaceOf(const VGTSurface* surface)
{
  const auto* impl = static_cast<const VGTSurfaceImpl*>(VGTGeometryAccess::LiveImpl(surface));
  return impl ? impl->surface : Handle(Geom_Surface)();
}

VGTBody* VGTMakeBodyFromShape(VGTGeoFactory* factory, const TopoDS_Shape& shape)
{
  if (!factory || factory->IsNull() || shape.IsNull())
    return nullptr;
  // A shape that a live body stands for came in checked, or was made by the
  // modeler itself: it is not checked again.
  if (VGTTopologyInternals::Find(factory, shape, VGTShapeRole::Body))
    return VGTTopologyInternals::OwnBody(factory, shape);
  const std::string reason = VGTShapeEntry::Check(shape, factory->GetInfinite());
  if (!reason.empty())
  {
    VGTYDNOutput output(VGTYDNOutput::ToDebugOutput);
    output << "VGTMakeBodyFromShape refuses the shape: " << reason.c_str();
    output.NewLine();
    return nullptr;
  }
  if (VGTHQWTopHiddenSeamCellQuery::IsActive(factory))
    return OwnBodyWithHiddenSeams(factory, shape);
  return VGTTopologyInternals::OwnBody(factory, shape);
}

TopoDS_Shape VGTShapeOf(VGTGeometry* object)
{
  const VGTGeometryImpl* impl = VGTGeometryAccess::LiveImpl(object);
  if (!impl)
    return TopoDS_Shape();
  if (object->IsATypeOf(VGTBodyType))
  {
    VGTTopologyInternals::Refresh(static_cast<const VGTBody*>(object));
    return static_cast<const VGTBodyImpl*>(impl)->shape;
  }
  if (object->IsATypeOf(VGTCellType))
    return static_cast<const VGTCellImpl*>(impl)->shape;
  return TopoDS_Shape();
}
