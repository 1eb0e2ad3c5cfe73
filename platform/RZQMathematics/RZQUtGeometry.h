#ifndef RZQUtGeometry_H
#define RZQUtGeometry_H

#include "RZQUtRefCountedObject.h"
#include "RZQUtRefCountedPtr.h"

// The kinds of the application's analytic primitives.
enum class RZQUtGeometryKind
{
  Plane,
  Cylinder,
  Cone,
  Sphere,
  Torus
};

// The base of the application's analytic primitives (plane, cylinder, cone,
// sphere, torus): values shared by reference counting through
// RZQUtGeometry_Ptr. A primitive keeps what it was built with and never
// changes afterwards.
class RZQUtGeometry : public RZQUtRefCountedObject
{
public:
  virtual RZQUtGeometryKind GetKind() const = 0;

protected:
  RZQUtGeometry() = default;
  ~RZQUtGeometry() override;
};

using RZQUtGeometry_Ptr = RZQUtRefCountedPtr<RZQUtGeometry>;

#endif
