/*
 * Reads the shells of a solid on first demand, turns each into a domain and keeps the list in the
 * volume's implementation object, from which later calls are answered.
 */
#include "VGTVolume.h"

#include <algorithm>

#include <BRepClass3d.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Iterator.hxx>

#include "VGTMetaClass.h"
#include "VGTShell.h"
#include "VGTTopologyImpl.hxx"

const IID IID_VGTVolume = {0xc85e2e7b, 0x903f, 0x40ad, {0xb0, 0xad, 0xa1, 0x10, 0x0f, 0x82, 0x71, 0x13}};

VGTImplementClass(VGTVolume, VGTCell, "VGTYDNObject", "YDNModeler", IID_VGTVolume)

using namespace VGTTopologyInternals;

VGTVolumeImpl& VGTTopologyInternals::Shells(const VGTCell* volume)
{
  // The cast is unchecked, so the cell passed in must be a volume.
  auto& impl = static_cast<VGTVolumeImpl&>(CellImpl(volume));
  // A flag rather than a non-empty list marks the work as done, so a solid without shells is not
  // scanned again.
  if (impl.shellsRead)
    return impl;
  std::vector<TopoDS_Shape> shells;
  for (TopoDS_Iterator it(impl.occurrence); it.More(); it.Next())
    if (it.Value().ShapeType() == TopAbs_SHELL)
      shells.push_back(it.Value());
  if (shells.size() > 1)
  {
    // The outer shell first; the others keep their order.
    const TopoDS_Shell outer = BRepClass3d::OuterShell(TopoDS::Solid(impl.occurrence));
    // With shells A, B, C and C as the outer one, i is 2 and the rotation gives C, A, B. An outer
    // shell already in front stays there.
    for (std::size_t i = 1; i < shells.size(); ++i)
      if (shells[i].IsSame(outer))
        std::rotate(shells.begin(), shells.begin() + i, shells.begin() + i + 1);
  }
  for (const TopoDS_Shape& shell : shells)
    impl.shells.push_back(static_cast<VGTShell*>(InternDomain(impl.factory, shell, VGTShapeRole::Shell)));
  AddSupports(volume, impl.shells);
  impl.shellsRead = true;
  return impl;
}

unsigned int VGTVolume::GetTypeCode() const
{
  return VGTVolumeType;
}
