#include "RZQMoSurface.h"

#include "RZQMoYDNContainer.h"
#include "VGTSurface.h"

namespace
{
// The surface itself when it is of kind `type`, else the first surface of
// that kind down its chain of underlying surfaces; null when the chain ends
// without one (a null link, or a surface that rests on itself). A removed
// surface counts as null: its queries would raise.
VGTSurface* FindSurfaceOfType(const VGTSurface* surface, unsigned int type)
{
  while (surface && !surface->IsNull())
  {
    if (surface->IsATypeOf(type))
      return const_cast<VGTSurface*>(surface);
    const VGTSurface* under = surface->GetUnderlyingSurface();
    if (under == surface)
      return nullptr;
    surface = under;
  }
  return nullptr;
}

// An object of kind `type` is of the class that answers that type code.
template <class Kind>
Kind* Find(const VGTSurface* surface, unsigned int type)
{
  return static_cast<Kind*>(FindSurfaceOfType(surface, type));
}
}  // namespace

VGTPlane* RZQMoSurface::ToVGTPlane(const VGTSurface* surface)
{
  return Find<VGTPlane>(surface, VGTPlaneType);
}

VGTCylinder* RZQMoSurface::ToVGTCylinder(const VGTSurface* surface)
{
  return Find<VGTCylinder>(surface, VGTCylinderType);
}

VGTCone* RZQMoSurface::ToVGTCone(const VGTSurface* surface)
{
  return Find<VGTCone>(surface, VGTConeType);
}

VGTSphere* RZQMoSurface::ToVGTSphere(const VGTSurface* surface)
{
  return Find<VGTSphere>(surface, VGTSphereType);
}

VGTTorus* RZQMoSurface::ToVGTTorus(const VGTSurface* surface)
{
  return Find<VGTTorus>(surface, VGTTorusType);
}

VGTDraftSurface* RZQMoSurface::ToVGTDraftSurface(const VGTSurface* surface)
{
  return Find<VGTDraftSurface>(surface, VGTDraftSurfaceType);
}

VGTElementarySurface* RZQMoSurface::ToVGTElementarySurface(const VGTSurface* surface)
{
  return Find<VGTElementarySurface>(surface, VGTElementarySurfaceType);
}

VGTFilletSurface* RZQMoSurface::ToVGTFilletSurface(const VGTSurface* surface)
{
  return Find<VGTFilletSurface>(surface, VGTFilletSurfaceType);
}

VGTNurbsSurface* RZQMoSurface::ToVGTNurbsSurface(const VGTSurface* surface)
{
  return Find<VGTNurbsSurface>(surface, VGTNurbsSurfaceType);
}

VGTOffsetSurface* RZQMoSurface::ToVGTOffsetSurface(const VGTSurface* surface)
{
  return Find<VGTOffsetSurface>(surface, VGTOffsetSurfaceType);
}

VGTRevolutionSurface* RZQMoSurface::ToVGTRevolutionSurface(const VGTSurface* surface)
{
  return Find<VGTRevolutionSurface>(surface, VGTRevolutionSurfaceType);
}

int RZQMoSurface::Save(VGTListPtrVGTSurface& objects, const char* path)
{
  return RZQMoYDNContainer::SaveList(objects, path);
}

int RZQMoSurface::Save(VGTSurface* object, const char* path)
{
  VGTListPtrVGTSurface objects;
  objects.Append(object);
  return RZQMoYDNContainer::SaveList(objects, path);
}
