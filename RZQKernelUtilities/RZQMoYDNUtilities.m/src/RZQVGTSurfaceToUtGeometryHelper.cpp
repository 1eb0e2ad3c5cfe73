#include "RZQVGTSurfaceToUtGeometryHelper.h"

#include "RZQUtCone.h"
#include "RZQUtCylinder.h"
#include "RZQUtPlane.h"
#include "RZQUtSphere.h"
#include "RZQUtTorus.h"
#include "VGTCone.h"
#include "VGTCylinder.h"
#include "VGTMathConstants.h"
#include "VGTPlane.h"
#include "VGTSphere.h"
#include "VGTTorus.h"

namespace
{
// A surface there is nothing to read from: null, or removed from its
// factory (its queries would raise).
bool IsGone(const VGTSurface* surface)
{
  return !surface || surface->IsNull();
}
}  // namespace

RZQVGTSurfaceToUtGeometryHelper::~RZQVGTSurfaceToUtGeometryHelper() = default;

bool RZQVGTSurfaceToUtGeometryHelper::Visit(const VGTTorus* torus)
{
  if (IsGone(torus))
    return false;
  const VGTMathAxis axis = torus->GetAxis();
  m_geometry = new RZQUtTorus(axis.GetOrigin(), torus->GetMajorRadius(), torus->GetMinorRadius(),
                              axis.GetFirstDirection(), axis.GetSecondDirection());
  return true;
}

bool RZQVGTSurfaceToUtGeometryHelper::Visit(const VGTSphere* sphere)
{
  if (IsGone(sphere))
    return false;
  const VGTMathAxis axis = sphere->GetAxis();
  m_geometry =
    new RZQUtSphere(axis.GetOrigin(), sphere->GetRadius(), axis.GetFirstDirection(), axis.GetSecondDirection());
  return true;
}

bool RZQVGTSurfaceToUtGeometryHelper::Visit(const VGTCone* cone)
{
  if (IsGone(cone))
    return false;
  const VGTMathAxis axis = cone->GetAxis();
  const VGTMathPoint apex = cone->GetApex();
  // The primitive's axis (first x second) runs from the apex into the cone.
  // The rule reads the directions as the frame gives them, before they are
  // made unit; it reverses the first one also when the origin is the apex.
  VGTMathVector first = axis.GetFirstDirection();
  const VGTMathVector second = axis.GetSecondDirection();
  if (!((first ^ second) * (axis.GetOrigin() - apex) > 0.0))
    first = -first;
  m_geometry = new RZQUtCone(apex, first, second, VGTPIBY2 - cone->GetAngle());
  return true;
}

bool RZQVGTSurfaceToUtGeometryHelper::Visit(const VGTCylinder* cylinder)
{
  if (IsGone(cylinder))
    return false;
  const VGTMathAxis axis = cylinder->GetAxis();
  m_geometry =
    new RZQUtCylinder(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection(), cylinder->GetRadius());
  return true;
}

bool RZQVGTSurfaceToUtGeometryHelper::Visit(const VGTPlane* plane)
{
  if (IsGone(plane))
    return false;
  m_geometry = new RZQUtPlane(plane->GetMathPlane());
  return true;
}
