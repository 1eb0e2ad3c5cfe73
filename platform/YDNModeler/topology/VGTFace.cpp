/*
 * Reads a face's loops, surface and parameter box from its OCCT face. Loops interns one loop per
 * wire, in the face's stored order, and records beside each whether it is outer or inner;
 * GetLoopPosition relies on the two lists staying parallel. Loops and surface are cached after the
 * first read, while the box is computed at each call.
 */
#include "VGTFace.h"

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <TopoDS_Iterator.hxx>

#include "VGTGeometryImpl.hxx"
#include "VGTLoop.h"
#include "VGTMetaClass.h"
#include "VGTSurLimits.h"
#include "VGTSurface.h"
#include "VGTTopologyImpl.hxx"

const IID IID_VGTFace = {0x0bd0221e, 0xd01f, 0x4e64, {0xab, 0x4d, 0x66, 0x3a, 0xd4, 0x02, 0x37, 0x60}};

VGTImplementClass(VGTFace, VGTCell, "VGTYDNObject", "YDNModeler", IID_VGTFace)

using namespace VGTTopologyInternals;

VGTFaceImpl& VGTTopologyInternals::Loops(const VGTCell* face)
{
  auto& impl = static_cast<VGTFaceImpl&>(CellImpl(face));
  if (impl.loopsRead)
    return impl;
  const TopoDS_Face& shape = TopoDS::Face(impl.shape);
  int wires = 0;
  for (TopoDS_Iterator it(shape); it.More(); it.Next())
    wires += it.Value().ShapeType() == TopAbs_WIRE ? 1 : 0;
  // A single wire is outer by definition, so the outer-wire search runs only when there are
  // several to tell apart.
  const TopoDS_Wire outer = wires > 1 ? BRepTools::OuterWire(shape) : TopoDS_Wire();
  for (TopoDS_Iterator it(shape); it.More(); it.Next())
  {
    if (it.Value().ShapeType() != TopAbs_WIRE)
      continue;
    VGTDomain* loop = InternDomain(impl.factory, it.Value(), VGTShapeRole::Loop);
    VGTDomainImpl& data = DomainImpl(loop);
    // An interned loop may already carry a face; the first one recorded is kept.
    if (data.face.IsNull())
      data.face = shape;
    impl.loops.push_back(static_cast<VGTLoop*>(loop));
    impl.positions.push_back(wires == 1 || it.Value().IsSame(outer) ? 1 : -1);
  }
  AddSupports(face, impl.loops);
  impl.loopsRead = true;
  return impl;
}

unsigned int VGTFace::GetTypeCode() const
{
  return VGTFaceType;
}

VGTSurface* VGTFace::GetSurface(short* orientation) const
{
  if (!IsLive(this))
  {
    if (orientation)
      *orientation = 0;
    return nullptr;
  }
  auto& impl = static_cast<VGTFaceImpl&>(CellImpl(this));
  // The pointer itself marks the read here, so a null surface is looked up again at the next call.
  if (!impl.surface)
  {
    TopLoc_Location location;
    const Handle(Geom_Surface)& surface = BRep_Tool::Surface(TopoDS::Face(impl.shape), location);
    impl.surface = VGTGeoFactoryInternals::WithSupport(
      this, VGTGeoFactoryInternals::InternSurface(impl.factory, surface, location));
  }
  if (orientation)
    *orientation = impl.surface ? -1 : 0;
  return impl.surface;
}

short VGTFace::GetLoopPosition(const VGTLoop* loop) const
{
  if (!IsLive(this))
    return 0;
  const VGTFaceImpl& impl = Loops(this);
  for (std::size_t i = 0; i < impl.loops.size(); ++i)
    if (impl.loops[i] == loop)
      return impl.positions[i];
  return 0;
}

bool VGTFace::GetParamBox(VGTSurLimits& box) const
{
  if (!IsLive(this))
    return false;
  double lowU = 0.0, highU = 0.0, lowV = 0.0, highV = 0.0;
  const TopoDS_Face& shape = TopoDS::Face(CellImpl(this).shape);
  VGTRunOCCT("the parameter box of a face", [&] { BRepTools::UVBounds(shape, lowU, highU, lowV, highV); });
  // UVBounds yields the u range and then the v range, but SetExtremities takes the low corner and
  // then the high one: u from 0 to 2 and v from 1 to 3 go in as 0, 1, 2, 3.
  box.SetExtremities(lowU, lowV, highU, highV);
  return true;
}
