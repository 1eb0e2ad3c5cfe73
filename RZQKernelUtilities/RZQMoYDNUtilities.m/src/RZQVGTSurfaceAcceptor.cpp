/*
 * Hands the held surface to a visitor by its concrete kind: both Accept overloads go through
 * DoVisit, which tries five kinds in turn and returns what the first matching Visit answers.
 */
#include "RZQVGTSurfaceAcceptor.h"

#include "RZQMoSurface.h"
#include "RZQVGTSurfaceVisitor.h"

RZQVGTSurfaceAcceptor::~RZQVGTSurfaceAcceptor()
{
  m_surface = nullptr;
}

bool RZQVGTSurfaceAcceptor::Accept(RZQVGTSurfaceVisitor* visitor)
{
  return DoVisit(visitor);
}

bool RZQVGTSurfaceAcceptor::Accept(RZQVGTSurfaceVisitor* visitor) const
{
  return DoVisit(visitor);
}

bool RZQVGTSurfaceAcceptor::DoVisit(RZQVGTSurfaceVisitor* visitor) const
{
  if (!visitor)
    return false;
  if (const VGTPlane* plane = RZQMoSurface::ToVGTPlane(m_surface))
    return visitor->Visit(plane);
  if (const VGTCylinder* cylinder = RZQMoSurface::ToVGTCylinder(m_surface))
    return visitor->Visit(cylinder);
  if (const VGTCone* cone = RZQMoSurface::ToVGTCone(m_surface))
    return visitor->Visit(cone);
  if (const VGTSphere* sphere = RZQMoSurface::ToVGTSphere(m_surface))
    return visitor->Visit(sphere);
  if (const VGTTorus* torus = RZQMoSurface::ToVGTTorus(m_surface))
    return visitor->Visit(torus);
  // No kind matched: the visitor was not called, and the answer is false as for a null visitor.
  return false;
}
