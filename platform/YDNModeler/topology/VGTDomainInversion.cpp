// Turning a domain over: the modeler's domain inversion.

#include "VGTCell.h"
#include "VGTDomain.h"
#include "VGTShell.h"
#include "VGTTopologyImpl.hxx"

using namespace VGTTopologyInternals;

namespace
{
void NegateOrientations(VGTDomainImpl& impl)
{
  for (short& orientation : impl.orientations)
    orientation = static_cast<short>(-orientation);
}

// A domain read from a shape: the shape reversed and, when its cells are
// read, their orientations with it (OCCT composes the orientations of a
// shape's parts with the shape's own, so cells read afterwards come out
// turned too). A lump's volumes keep the orientation 1.
void TurnRead(const VGTDomain* domain, VGTDomainImpl& impl)
{
  impl.shape.Reverse();
  if (!impl.cellsRead || impl.role == VGTShapeRole::Lump)
    return;
  NegateOrientations(impl);
  IndexCells(domain, impl);
}

// A shell or wire that a body made: its cells turned, its shape made anew
// from them (a shape that takes more cells later must be FORWARD).
void TurnBuilt(VGTDomain* domain, VGTDomainImpl& impl)
{
  NegateOrientations(impl);
  impl.shape = BuiltDomainShape(impl);
  Rekey(domain, impl, 0, KeyOf(impl.shape, impl.role));
  IndexCells(domain, impl);
}
}  // namespace

void VGTDomain::Invert()
{
  VGTDomainImpl& impl = DomainImpl(this);
  if (impl.role == VGTShapeRole::VertexDomain)
    return;
  if (impl.built)
  {
    TurnBuilt(this, impl);
    DomainChanged();
    return;
  }
  if (impl.role == VGTShapeRole::Lump)
  {
    // The volumes keep their solids' occurrences, from which their shells
    // are read: both turn with the lump.
    for (VGTCell* volume : Cells(this).cells)
    {
      VGTVolumeImpl& solid = Shells(volume);
      solid.occurrence.Reverse();
      for (VGTShell* shell : solid.shells)
        TurnRead(shell, DomainImpl(shell));
    }
  }
  TurnRead(this, impl);
  DomainChanged();
}
