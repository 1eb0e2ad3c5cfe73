#ifndef RZQVGTSurfaceToUtGeometryHelper_H
#define RZQVGTSurfaceToUtGeometryHelper_H

#include "RZQUtGeometry.h"
#include "RZQVGTSurfaceVisitor.h"

// The visitor that turns the modeler's analytic surfaces into the
// application's analytic primitives (RZQUtPlane, RZQUtCylinder, RZQUtCone,
// RZQUtSphere, RZQUtTorus). It holds the primitive built by its last
// successful visit.
//
// Each handler builds the primitive on the surface's frame, its directions
// made unit by the unit rule, and answers true; it answers false, keeping
// what it held, for a null or removed surface. A new primitive replaces the
// one held, which a caller that took it with GetUtGeometry keeps.
//   plane     RZQUtPlane(its mathematical plane)
//   cylinder  RZQUtCylinder(origin, first, second direction, radius)
//   cone      RZQUtCone(apex, first, second direction, pi/2 - half angle),
//             the first direction reversed unless first x second points
//             from the apex towards the frame's origin (so it is reversed
//             too when the origin is the apex)
//   sphere    RZQUtSphere(origin, radius, first, second direction)
//   torus     RZQUtTorus(origin, major, minor radius, first, second
//             direction)
class RZQVGTSurfaceToUtGeometryHelper : public RZQVGTSurfaceVisitor
{
public:
  RZQVGTSurfaceToUtGeometryHelper() = default;
  ~RZQVGTSurfaceToUtGeometryHelper() override;

  bool Visit(const VGTTorus* torus) override;
  bool Visit(const VGTSphere* sphere) override;
  bool Visit(const VGTCone* cone) override;
  bool Visit(const VGTCylinder* cylinder) override;
  bool Visit(const VGTPlane* plane) override;

  // A new reference to the primitive held: shared with this visitor until
  // its next successful visit. Empty before the first.
  RZQUtGeometry_Ptr GetUtGeometry() const { return m_geometry; }

private:
  RZQUtGeometry_Ptr m_geometry;
};

#endif
