/*
 * Wraps a mathematical plane as a reference-counted primitive, so that it can be shared through
 * the common base and recognised there by its kind.
 */
#ifndef RZQUtPlane_H
#define RZQUtPlane_H

#include "RZQUtGeometry.h"
#include "VGTMathPlane.h"

// An infinite plane, held as the modeler's mathematical plane.
class RZQUtPlane final : public RZQUtGeometry
{
public:
  explicit RZQUtPlane(const VGTMathPlane& plane) : m_plane(plane) {}

  RZQUtGeometryKind GetKind() const override { return RZQUtGeometryKind::Plane; }
  const VGTMathPlane& GetPlane() const { return m_plane; }

protected:
  ~RZQUtPlane() override = default;

private:
  VGTMathPlane m_plane;
};

#endif
