#ifndef VGTYDNGeometryOperators_HXX
#define VGTYDNGeometryOperators_HXX

// Platform-internal: what the operators on points, curves and surfaces
// (projections, minimum distances) share.

#include <cmath>
#include <initializer_list>

#include <gp_Vec.hxx>

#include "VGTGeoFactory.h"
#include "VGTGeometryImpl.hxx"
#include "VGTTopData.h"

// The object is alive and of the factory.
inline bool VGTIsAliveIn(const VGTGeometry* object, const VGTGeoFactory* factory)
{
  return VGTGeometryAccess::LiveImpl(object) && VGTGeometryAccess::Factory(object) == factory;
}

// The factory is open, and every object is alive and of it: what the
// creation functions of these operators ask of their inputs.
inline bool VGTAreAliveIn(const VGTGeoFactory* factory, std::initializer_list<const VGTGeometry*> objects)
{
  if (!factory || factory->IsNull())
    return false;
  for (const VGTGeometry* object : objects)
    if (!VGTIsAliveIn(object, factory))
      return false;
  return true;
}

// The factory is open, the list not empty, and none of its bodies null or
// removed: what the creation functions of the operators on lists of bodies
// ask of their inputs.
template <class Bodies>
inline bool VGTAreLiveBodies(const VGTGeoFactory* factory, const Bodies& bodies)
{
  if (!factory || factory->IsNull() || bodies.Size() == 0)
    return false;
  for (const auto* body : bodies)
    if (!body || body->IsNull())
      return false;
  return true;
}

// The context an operator made from a configuration runs under: the
// configuration without journal. The operator copies it, so a temporary
// serves: VGTYDNOperator(name, factory, VGTContextOf(VGTTopData(config)), {}).
inline const VGTTopData* VGTContextOf(const VGTTopData& context)
{
  return &context;
}

// Moves a solution cursor (-1 before the first solution, `count` past the
// last) to the next solution: false once past the last.
inline bool VGTNextSolution(int& current, int count)
{
  if (current < count)
    ++current;
  return current < count;
}

// Whether a point of a curve or a surface is a foot of the projection of a
// point on it: the point lies within the resolution of it, or the vector to
// the point leaves it square to each tangent (to within the resolution as a
// length along the tangent). Both projections, on curves and on surfaces,
// answer feet alone: a point on the border of the search limits that the
// point is not square to is no solution, however near it is; a foot on the
// border is one. A zero tangent (a pole) does not count.
inline bool VGTIsProjectionFoot(const gp_Vec& toPoint, std::initializer_list<gp_Vec> tangents, double resolution)
{
  if (toPoint.SquareMagnitude() <= resolution * resolution)
    return true;
  for (const gp_Vec& tangent : tangents)
  {
    const double length = tangent.Magnitude();
    if (length > 0.0 && std::abs(toPoint.Dot(tangent)) > resolution * length)
      return false;
  }
  return true;
}

#endif
