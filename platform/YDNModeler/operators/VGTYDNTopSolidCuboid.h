#ifndef VGTYDNTopSolidCuboid_H
#define VGTYDNTopSolidCuboid_H

#include "VGTMathPoint.h"
#include "VGTYDNOperator.h"

// The solid cuboid operator: a box body with its edges along the axes,
// between two opposite corners. Its result query answers the box. When the
// context has a journal, the run appends one creation item, from nothing,
// for each face, edge, vertex and the volume of the box.
class VGTYDNTopSolidCuboid : public VGTYDNOperator
{
private:
  friend VGTYDNTopSolidCuboid* VGTYDNTopCreateSolidCuboid(VGTGeoFactory*, VGTTopData*, const VGTMathPoint&,
                                                          const VGTMathPoint&);
  VGTYDNTopSolidCuboid(VGTGeoFactory* factory, VGTTopData* context, const VGTMathPoint& first,
                       const VGTMathPoint& second);
  ~VGTYDNTopSolidCuboid() override = default;
  void DoRun() override;

  VGTMathPoint m_first;
  VGTMathPoint m_second;
};

// The cuboid operator between the corners, in `factory` under `context` (may
// be null); the caller holds its reference. Null for a null or closed
// factory. Corners that span no volume (within the factory's resolution in
// some direction) make the run fail.
VGTYDNTopSolidCuboid* VGTYDNTopCreateSolidCuboid(VGTGeoFactory* factory, VGTTopData* context,
                                                 const VGTMathPoint& first, const VGTMathPoint& second);

#endif
