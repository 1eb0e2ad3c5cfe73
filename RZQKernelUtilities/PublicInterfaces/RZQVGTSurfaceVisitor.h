#ifndef RZQVGTSurfaceVisitor_H
#define RZQVGTSurfaceVisitor_H

class VGTCone;
class VGTCylinder;
class VGTPlane;
class VGTSphere;
class VGTTorus;

// What a surface acceptor (RZQVGTSurfaceAcceptor) hands a surface to: one
// handler per analytic kind. Each answers whether it handled the surface;
// the acceptor returns that answer.
//
// The virtual table is part of the interface: the destructor, then the
// handlers of tori, spheres, cones, cylinders and planes, in that order.
class RZQVGTSurfaceVisitor
{
public:
  RZQVGTSurfaceVisitor() = default;
  virtual ~RZQVGTSurfaceVisitor();

  virtual bool Visit(const VGTTorus* torus) = 0;
  virtual bool Visit(const VGTSphere* sphere) = 0;
  virtual bool Visit(const VGTCone* cone) = 0;
  virtual bool Visit(const VGTCylinder* cylinder) = 0;
  virtual bool Visit(const VGTPlane* plane) = 0;

protected:
  RZQVGTSurfaceVisitor(const RZQVGTSurfaceVisitor&) = default;
  RZQVGTSurfaceVisitor& operator=(const RZQVGTSurfaceVisitor&) = default;
};

#endif
