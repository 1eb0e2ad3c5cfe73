#ifndef RZQVGTSurfaceAcceptor_H
#define RZQVGTSurfaceAcceptor_H

class RZQVGTSurfaceVisitor;
class VGTSurface;

// Hands a surface to the handler of a visitor (RZQVGTSurfaceVisitor) for its
// analytic kind. The kind is the first of plane, cylinder, cone, sphere and
// torus that the surface or a surface down its chain of underlying surfaces
// has (the conversions of RZQMoSurface, tried in that order), and the
// handler gets that surface.
//
// The acceptor holds the surface from construction to destruction and
// never owns it.
class RZQVGTSurfaceAcceptor
{
public:
  explicit RZQVGTSurfaceAcceptor(VGTSurface* surface) : m_surface(surface) {}
  virtual ~RZQVGTSurfaceAcceptor();

  // What the visitor's handler answers. False, with no handler called, for
  // a null visitor and for a surface (null, removed, or of no analytic
  // kind) that reaches none of the five kinds.
  bool Accept(RZQVGTSurfaceVisitor* visitor);
  bool Accept(RZQVGTSurfaceVisitor* visitor) const;

private:
  bool DoVisit(RZQVGTSurfaceVisitor* visitor) const;

  VGTSurface* m_surface;
};

#endif
