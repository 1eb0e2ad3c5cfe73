/*
 * Keeps one object per OCCT sub-shape and role in a factory's table of shapes. An intern call
 * builds the shape's key and answers the object already filed under it; failing that, it makes an
 * implementation, wraps it in the class of its role and hands both to File, which adopts and files
 * them. The implementation's destructor takes its keys out of the table again. The last functions
 * record what an object is built on and reach the implementation of a live one.
 */
#include "VGTTopology.h"

#include <BRep_Builder.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>

#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTLoop.h"
#include "VGTLump.h"
#include "VGTMetaClass.h"
#include "VGTShell.h"
#include "VGTTopologyImpl.hxx"
#include "VGTVertex.h"
#include "VGTVertexDomain.h"
#include "VGTVolume.h"
#include "VGTWire.h"

const IID IID_VGTTopology = {0xeb4282dc, 0x5e1b, 0x46f4, {0x8f, 0x67, 0xf9, 0x64, 0x78, 0x82, 0x82, 0x2c}};

VGTImplementClass(VGTTopology, VGTGeometry, "VGTYDNObject", "YDNModeler", IID_VGTTopology)

VGTTopology::VGTTopology(VGTGeometryImpl* impl) : VGTGeometry(impl) {}

unsigned int VGTTopology::GetTypeCode() const
{
  return VGTTopologyType;
}

// ---------------------------------------------------------------------------
// Interning.
// ---------------------------------------------------------------------------

namespace
{
VGTGeometry* FindKey(const VGTGeoFactory* factory, const VGTShapeKey& key)
{
  if (!VGTGeoFactoryInternals::IsOpen(factory))
    return nullptr;
  const auto& shapes = VGTGeoFactoryAccess::Impl(factory)->shapes;
  const auto found = shapes.find(key);
  return found == shapes.end() ? nullptr : found->second;
}

template <class Impl>
Impl* NewCellImpl(const TopoDS_Shape& shape)
{
  auto* impl = new Impl;
  // The key leaves orientation out, so the kept shape must too: otherwise it would depend on which
  // occurrence was read first.
  impl->shape = shape.Oriented(TopAbs_FORWARD);
  return impl;
}

// Hands the implementation back through `impl` besides the cell, because File needs it to delete
// when the cell itself comes out null.
VGTCell* NewCell(const TopoDS_Shape& shape, VGTShapeRole role, VGTTopologyImpl*& impl)
{
  switch (role)
  {
    case VGTShapeRole::Vertex:
    {
      auto* data = NewCellImpl<VGTVertexImpl>(shape);
      impl = data;
      return new VGTVertex(data);
    }
    case VGTShapeRole::Edge:
    {
      auto* data = NewCellImpl<VGTEdgeImpl>(shape);
      impl = data;
      return new VGTEdge(data);
    }
    case VGTShapeRole::Face:
    {
      auto* data = NewCellImpl<VGTFaceImpl>(shape);
      // A face gets its tracking UUID when the factory first reads it.
      data->hasTrackingUuid = true;
      // Runs only for a face not yet in the table, so the UUID stays the same however often the
      // live face is reached.
      data->trackingUuid = VGTUuid::Generate();
      impl = data;
      return new VGTFace(data);
    }
    default:
    {
      auto* data = NewCellImpl<VGTVolumeImpl>(shape);
      // `shape` has lost its orientation by now; the shells are read from this copy, which still
      // has it.
      data->occurrence = shape;
      impl = data;
      return new VGTVolume(data);
    }
  }
}

// The shape a domain keeps: the occurrence itself, or, for a face or an
// edge that lies in no shell or wire, a shell or a wire around it.
TopoDS_Shape DomainShape(const TopoDS_Shape& occurrence, VGTShapeRole role)
{
  BRep_Builder builder;
  if (role == VGTShapeRole::FaceShell)
  {
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    // MakeShell gives a FORWARD shell, so the face keeps in it the orientation it occurred with.
    builder.Add(shell, occurrence);
    return shell;
  }
  if (role == VGTShapeRole::EdgeWire)
  {
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    builder.Add(wire, occurrence);
    return wire;
  }
  return occurrence;
}

VGTDomain* NewDomain(VGTDomainImpl* impl)
{
  switch (impl->role)
  {
    case VGTShapeRole::Lump:
      return new VGTLump(impl);
    case VGTShapeRole::Wire:
    case VGTShapeRole::EdgeWire:
      return new VGTWire(impl);
    case VGTShapeRole::Loop:
      return new VGTLoop(impl);
    case VGTShapeRole::VertexDomain:
      return new VGTVertexDomain(impl);
    // Shell and FaceShell both end here.
    default:
      return new VGTShell(impl);
  }
}
}  // namespace

VGTShapeKey VGTTopologyInternals::KeyOf(const TopoDS_Shape& shape, VGTShapeRole role)
{
  // The role is part of the key, so one solid can be filed twice: as a Volume (4) for its cell and
  // as a Lump (5) for its domain.
  return VGTShapeKey{Handle(Standard_Transient)(shape.TShape()), shape.Location(), static_cast<int>(role)};
}

void VGTTopologyInternals::FileObject(VGTGeoFactory* factory, VGTGeometry* made, VGTTopologyImpl* impl)
{
  impl->factory = factory;
  VGTGeoFactoryInternals::AdoptObject(factory, made);
  auto& shapes = VGTGeoFactoryAccess::Impl(factory)->shapes;
  // emplace leaves an existing entry alone: the object filed first under a key goes on being the
  // one found.
  for (int i = 0; i < impl->keyCount; ++i)
    shapes.emplace(impl->keys[i], made);
}

VGTTopologyImpl::~VGTTopologyImpl()
{
  // The factory is set only in FileObject, so an implementation that File deletes for want of an
  // object has no entries to take out.
  if (!factory)
    return;
  // Only the entries that are this object's own: a key that another
  // object held first stays that object's.
  auto& shapes = VGTGeoFactoryAccess::Impl(factory)->shapes;
  for (int i = 0; i < keyCount; ++i)
  {
    const auto found = shapes.find(keys[i]);
    if (found != shapes.end() && VGTGeometryAccess::Impl(found->second) == this)
      shapes.erase(found);
  }
}

VGTGeometry* VGTTopologyInternals::Find(const VGTGeoFactory* factory, const TopoDS_Shape& shape, VGTShapeRole role)
{
  if (shape.IsNull())
    return nullptr;
  return FindKey(factory, KeyOf(shape, role));
}

VGTCell* VGTTopologyInternals::InternCell(VGTGeoFactory* factory, const TopoDS_Shape& shape, VGTShapeRole role,
                                         bool* made)
{
  if (made)
    *made = false;
  if (shape.IsNull() || !VGTGeoFactoryInternals::IsOpen(factory))
    return nullptr;
  const VGTShapeKey key = KeyOf(shape, role);
  if (VGTGeometry* known = FindKey(factory, key))
    return static_cast<VGTCell*>(known);
  VGTTopologyImpl* impl = nullptr;
  VGTCell* fresh = NewCell(shape, role, impl);
  impl->keys[0] = key;
  impl->keyCount = 1;
  VGTCell* cell = File(factory, fresh, impl);
  if (made)
    *made = cell != nullptr;
  return cell;
}

VGTDomain* VGTTopologyInternals::InternDomain(VGTGeoFactory* factory, const TopoDS_Shape& occurrence,
                                             VGTShapeRole role)
{
  if (occurrence.IsNull() || !VGTGeoFactoryInternals::IsOpen(factory))
    return nullptr;
  // The key comes from the occurrence, not from DomainShape: a shell or wire made around it has a
  // new TShape each time and would never be found again.
  const VGTShapeKey key = KeyOf(occurrence, role);
  if (VGTGeometry* known = FindKey(factory, key))
    return static_cast<VGTDomain*>(known);
  auto* impl = new VGTDomainImpl;
  impl->role = role;
  impl->shape = DomainShape(occurrence, role);
  impl->keys[0] = key;
  impl->keyCount = 1;
  return File(factory, NewDomain(impl), impl);
}

void VGTTopologyInternals::AddSupports(const VGTGeometry* user, VGTGeometry* const* supports, std::size_t count)
{
  VGTGeometryImpl* data = VGTGeometryAccess::LiveImpl(user);
  if (!data)
    return;
  for (std::size_t i = 0; i < count; ++i)
    if (VGTGeometryImpl* used = VGTGeometryAccess::LiveImpl(supports[i]))
    {
      // The list and the user count grow together, one step per live entry: two supports and a
      // null add two entries. A support passed twice would count twice.
      data->supports.push_back(supports[i]);
      ++used->users;
    }
}

void VGTTopologyInternals::RaiseRemoved()
{
  // Must not return, since LiveImplOf dereferences its pointer right after. The place reported is
  // this line, not the caller's.
  VGTGeometryError::Raise("the object was removed from its factory", __FILE__, __LINE__);
}

VGTCellImpl& VGTTopologyInternals::CellImpl(const VGTCell* cell)
{
  return LiveImplOf<VGTCellImpl>(cell);
}

VGTDomainImpl& VGTTopologyInternals::DomainImpl(const VGTDomain* domain)
{
  return LiveImplOf<VGTDomainImpl>(domain);
}
