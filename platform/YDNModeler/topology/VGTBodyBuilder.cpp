// Building bodies: empty bodies, shells and wires filled cell by cell,
// domains attached, and completion.

#include <algorithm>
#include <atomic>

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>

#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTDomain.h"
#include "VGTGeoFactory.h"
#include "VGTGeometryError.h"
#include "VGTHQWTopTools.h"
#include "VGTShell.h"
#include "VGTTopologyImpl.hxx"
#include "VGTWire.h"

using namespace VGTTopologyInternals;

namespace
{
// Changes of built domains, process-wide: bodies compare their compound
// with their domains only after one.
std::atomic<unsigned long> sDomainRevision{1};

// The one location code the modeler knows: the domain is shared.
constexpr int kShared = 3;

void Refuse(const char* message)
{
  VGTGeometryError::Raise(message, __FILE__, __LINE__);
}

void CheckLocationCode(int locationCode)
{
  if (locationCode != kShared)
    Refuse("only the location code 3 (shared) is known");
}

TopoDS_Compound EmptyCompound()
{
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  return compound;
}

// The shape of a built shell or wire: its cells with their orientations.
TopoDS_Shape BuiltShape(const VGTDomainImpl& impl)
{
  BRep_Builder builder;
  TopoDS_Shape shape;
  if (impl.role == VGTShapeRole::Shell)
  {
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    shape = shell;
  }
  else
  {
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    shape = wire;
  }
  for (std::size_t i = 0; i < impl.cells.size(); ++i)
    builder.Add(shape, CellImpl(impl.cells[i]).shape.Oriented(impl.orientations[i] == 1 ? TopAbs_FORWARD
                                                                                          : TopAbs_REVERSED));
  return shape;
}

// The index of the key that follows the body's compound: the first for a
// built body, the second for a body read from a shape.
int CompoundKey(const VGTBodyImpl& impl)
{
  return impl.built ? 0 : 1;
}

// Puts the compound of the domains in place of the body's shape when it
// differs, and drops the map built on the old one.
void Rebuild(const VGTBody* body, VGTBodyImpl& impl)
{
  impl.revision = sDomainRevision.load();
  const TopoDS_Shape shape = BodyShape(impl.shape, impl.domains);
  if (shape.IsSame(impl.shape))
    return;
  impl.shape = shape;
  Rekey(const_cast<VGTBody*>(body), impl, CompoundKey(impl), KeyOf(shape, VGTShapeRole::Body));
  Unmap(body);
}

// Adds the cell, put at the end of the domain, to the domain's lookup by
// cell (as IndexCells does for all of them).
void AppendIndexed(VGTDomain* domain, VGTDomainImpl& impl, VGTCell* cell, short orientation)
{
  const auto found = LowerBoundByCell(impl.byCell, cell);
  if (found != impl.byCell.end() && found->first == cell)
  {
    if (found->second != orientation)
      found->second = 0;
    return;
  }
  impl.byCell.emplace(found, cell, orientation);
  VGTGeometry* support = cell;
  AddSupports(domain, &support, 1);
}

template <class Domain>
Domain* NewBuiltDomain(const VGTBody* body, int locationCode, VGTShapeRole role)
{
  const auto& owner = LiveImplOf<VGTBodyImpl>(body);
  CheckLocationCode(locationCode);
  auto* impl = new VGTDomainImpl;
  impl->role = role;
  impl->built = true;
  impl->cellsRead = true;
  impl->shape = BuiltShape(*impl);
  impl->keys[0] = KeyOf(impl->shape, role);
  impl->keyCount = 1;
  return File(owner.factory, new Domain(impl), impl);
}
}  // namespace

TopoDS_Shape VGTTopologyInternals::BuiltDomainShape(const VGTDomainImpl& impl)
{
  return BuiltShape(impl);
}

void VGTTopologyInternals::Rekey(VGTGeometry* object, VGTTopologyImpl& impl, int index, const VGTShapeKey& key)
{
  auto& shapes = VGTGeoFactoryAccess::Impl(impl.factory)->shapes;
  if (index < impl.keyCount)
  {
    const auto found = shapes.find(impl.keys[index]);
    if (found != shapes.end() && found->second == object)
      shapes.erase(found);
  }
  else
    index = impl.keyCount++;
  impl.keys[index] = key;
  shapes.emplace(key, object);
}

void VGTTopologyInternals::DomainChanged()
{
  ++sDomainRevision;
}

void VGTTopologyInternals::Refresh(const VGTBody* body)
{
  auto& impl = LiveImplOf<VGTBodyImpl>(body);
  if (impl.revision != sDomainRevision.load())
    Rebuild(body, impl);
}

// ---------------------------------------------------------------------------
// The factory's and the tools' empty bodies.
// ---------------------------------------------------------------------------

VGTBody* VGTGeoFactory::CreateBody(int, const VGTString& name)
{
  if (!VGTGeoFactoryInternals::IsOpen(this))
    return nullptr;
  auto* impl = new VGTBodyImpl;
  impl->built = true;
  impl->name = name.Std();
  impl->shape = EmptyCompound();
  impl->keys[0] = KeyOf(impl->shape, VGTShapeRole::Body);
  impl->keyCount = 1;
  impl->completed = false;
  return File(this, new VGTBody(impl), impl);
}

VGTBody* VGTHQWTopTools::CreateBodyWithTheSameTypeOf(const VGTBody* input, VGTGeoFactory* factory, int mode)
{
  if (!input || !IsLive(input))
    return nullptr;
  if (!factory)
    factory = LiveImplOf<VGTBodyImpl>(input).factory;
  return factory->CreateBody(mode, "Unknown");
}

// ---------------------------------------------------------------------------
// Bodies.
// ---------------------------------------------------------------------------

VGTShell* VGTBody::CreateShell(int locationCode)
{
  return NewBuiltDomain<VGTShell>(this, locationCode, VGTShapeRole::Shell);
}

VGTWire* VGTBody::CreateWire(int locationCode)
{
  return NewBuiltDomain<VGTWire>(this, locationCode, VGTShapeRole::Wire);
}

void VGTBody::AddDomain(VGTDomain* domain, int locationCode)
{
  auto& impl = LiveImplOf<VGTBodyImpl>(this);
  CheckLocationCode(locationCode);
  if (!domain || !IsLive(domain) || LiveImplOf<VGTDomainImpl>(domain).factory != impl.factory)
    Refuse("the domain is not a live domain of the body's factory");
  if (DomainImpl(domain).role == VGTShapeRole::Loop)
    Refuse("a face's loop is no domain of a body");
  if (std::find(impl.domains.begin(), impl.domains.end(), domain) != impl.domains.end())
    return;
  impl.domains.push_back(domain);
  VGTGeometry* support = domain;
  AddSupports(this, &support, 1);
  Rebuild(this, impl);
}

void VGTBody::Complete(bool check, const VGTString& name, VGTYDNJournalList*)
{
  auto& impl = LiveImplOf<VGTBodyImpl>(this);
  if (check)
  {
    const TopoDS_Shape shape = BodyShape(impl.shape, impl.domains);
    bool valid = false;
    try
    {
      valid = BRepCheck_Analyzer(shape).IsValid();
    }
    catch (const Standard_Failure&)
    {
      valid = false;
    }
    if (!valid)
      Refuse("the body's shape fails OCCT's shape check");
  }
  Rebuild(this, impl);
  Map(this);
  impl.completed = true;
  if (!name.IsEmpty())
    impl.name = name.Std();
}

VGTString VGTBody::GetName() const
{
  return IsLive(this) ? VGTString(LiveImplOf<VGTBodyImpl>(this).name) : VGTString();
}

void VGTBody::SetName(const VGTString& name)
{
  if (IsLive(this))
    LiveImplOf<VGTBodyImpl>(this).name = name.Std();
}

// ---------------------------------------------------------------------------
// Built domains.
// ---------------------------------------------------------------------------

void VGTDomain::AddCell(VGTCell* cell, short orientation, int position)
{
  VGTDomainImpl& impl = DomainImpl(this);
  if (!impl.built)
    Refuse("only a shell or a wire that a body made takes cells");
  if (!cell || !IsLive(cell) || CellImpl(cell).factory != impl.factory)
    Refuse("the cell is not a live cell of the domain's factory");
  if (cell->GetDimension() != (impl.role == VGTShapeRole::Shell ? 2 : 1))
    Refuse("a shell takes faces and a wire edges");
  if (orientation != 1 && orientation != -1)
    Refuse("the orientation of a cell in a domain is 1 or -1");
  const std::size_t count = impl.cells.size();
  const std::size_t at = position >= 1 && static_cast<std::size_t>(position) <= count ? position - 1 : count;
  impl.cells.insert(impl.cells.begin() + at, cell);
  impl.orientations.insert(impl.orientations.begin() + at, orientation);
  impl.closed = -1;
  if (at == count && impl.shape.Free())
  {
    // A shape that no body holds yet takes the cell in place (OCCT freezes
    // a shape once it is put into another), so filling a new shell face by
    // face stays linear.
    BRep_Builder().Add(impl.shape, CellImpl(cell).shape.Oriented(orientation == 1 ? TopAbs_FORWARD
                                                                                 : TopAbs_REVERSED));
    AppendIndexed(this, impl, cell, orientation);
  }
  else
  {
    impl.shape = BuiltShape(impl);
    Rekey(this, impl, 0, KeyOf(impl.shape, impl.role));
    IndexCells(this, impl);
  }
  DomainChanged();
}
