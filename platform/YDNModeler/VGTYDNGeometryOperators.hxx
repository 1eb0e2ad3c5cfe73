#ifndef VGTYDNGeometryOperators_HXX
#define VGTYDNGeometryOperators_HXX

// Platform-internal: what the operators on points, curves and surfaces
// (projections, minimum distances) share.

#include "VGTGeoFactory.h"
#include "VGTGeometryImpl.hxx"
#include "VGTTopData.h"

// The object is alive and of the factory.
inline bool VGTIsAliveIn(const VGTGeometry* object, const VGTGeoFactory* factory)
{
  return VGTGeometryAccess::LiveImpl(object) && VGTGeometryAccess::Factory(object) == factory;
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

#endif
