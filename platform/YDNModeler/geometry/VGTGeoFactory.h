#ifndef VGTGeoFactory_H
#define VGTGeoFactory_H

#include "VGTIYDNContainer.h"

class VGTBody;
class VGTCircle;
class VGTString;
class VGTKnotVector;
class VGTLine;
class VGTMathPlane;
class VGTMathPoint;
class VGTMathSetOfPoints;
class VGTNurbsCurve;
class VGTPlane;
class VGTPoint;
struct VGTGeoFactoryImpl;
struct VGTGeoFactoryAccess;

// {1CD0CFFC-9DF4-41D0-BFE8-2FD043E797FE}
extern const IID IID_VGTGeoFactory;

// The modeler's geometric factory: the container that makes, owns, walks and
// removes the modeler's objects (see VGTGeometry for their lifetime).
// Made by VGTCreateYDNContainer and closed by VGTCloseYDNContainer.
//
// Lengths: the resolution is the tolerance the factory was made with (0.001
// by default): two points closer than it are one. The infinity (1e13 x the
// resolution) is the bound beyond which parameters count as infinite;
// unbounded curves and surfaces have their maximal limits there. The model
// size (1e9 x the resolution) bounds the searches for nearest solutions.
//
// Creation functions give a new object owned by the factory (no reference
// for the caller), or null when the input defines no such object or the
// factory is closed. A coordinate, length, angle or weight that is not a
// finite number, or lies beyond the infinity, defines none.
class VGTGeoFactory : public VGTIYDNContainer
{
  VGTDeclareClass(VGTGeoFactory)

  // Kind 0: the length resolution. Kind 1: the angular resolution, in
  // radians; it has the number of the length resolution. Any other kind: the
  // length resolution.
  double GetResolution(int kind = 0) const;
  double GetInfinite() const;
  double GetModelSize() const;
  const VGTTolerance* GetToleranceObject() const override;

  // A factory lies in no container: null.
  VGTIYDNContainer* GetContainer(int noReference, int kind) const override;
  // The next live object of kind `type` (VGTGeometricType.h; kinds above
  // the object's own count) made after `previous`, null for the first; null
  // when there is none, when `previous` is not of this factory, or once the
  // factory is closed. A removed `previous` still marks its place.
  VGTIYDNObject* Next(const VGTIYDNObject* previous, unsigned int type) const override;
  // True once the factory is closed.
  bool IsNull() const override;

  // A point object at the point.
  VGTPoint* CreatePoint(const VGTMathPoint& point);
  VGTPoint* CreatePoint(double x, double y, double z);
  // The line through the two points, parameterised by arc length from the
  // first: its current limits are [0, distance], its maximal limits the
  // factory's infinity both ways. Null when the points are within the
  // resolution of each other.
  VGTLine* CreateLine(const VGTMathPoint& start, const VGTMathPoint& end);
  // The circle of the radius centred at the plane's origin in the plane,
  // from the start angle to the end angle (radians, measured from the
  // plane's first direction towards its second). Its current limits are
  // [start, end], its maximal limits one turn from the start. Null when the
  // radius is not above the resolution, or the sweep end - start is not
  // positive or more than a turn.
  VGTCircle* CreateCircle(double radius, const VGTMathPlane& plane, double start, double end);
  // The infinite plane: its parameters are the plane's own (coordinates
  // along its two directions from its origin); its limits reach the
  // factory's infinity.
  VGTPlane* CreatePlane(const VGTMathPlane& plane);
  // The NURBS curve on the knots through the control points. `isRational`
  // asks for a rational curve when it is not 0 on entry; a curve is rational
  // too when `weights` (one per control point) are given and not all equal.
  // Weights are needed for a rational curve. On return `isRational` tells
  // which the curve is: with all weights equal it is polynomial whatever was
  // asked (OCCT drops such weights). `verification` is accepted for the modeler's form of the call:
  // the input is always checked. Null when the knots, control points and
  // weights make no curve (counts that do not match, knots out of order,
  // a weight not positive).
  VGTNurbsCurve* CreateNurbsCurve(const VGTKnotVector& knots, int& isRational, const VGTMathSetOfPoints& controlPoints,
                                  const double* weights, int verification = 1);

  // A new empty body with the name, not completed: fill it (VGTBody) and
  // complete it. `mode` is accepted for the modeler's form of the call; every
  // body is of the one kind.
  VGTBody* CreateBody(int mode, const VGTString& name);

  // Removes a live object of this factory (see VGTGeometry), and with it,
  // the same way, what it is built on that no live object uses any more.
  // Flag 0 takes along the domains and cells: a body goes with the domains
  // and cells that only it held (a domain that another body holds too, as a
  // copy's, stays with that body), a cell with its unused loops or shells;
  // the geometry stays, and a point, curve or surface goes alone. Flag 1
  // takes along the unused geometry too (a face's surface, an edge's curve,
  // the basis of a trimmed curve). An object that a live object is built on
  // stays. False when nothing was removed: a null object, one of another
  // factory, a dead or used one, a flag other than 0 and 1, a closed
  // factory.
  bool Remove(VGTIYDNObject* object, int flag = 0);

private:
  friend struct VGTGeoFactoryAccess;
  friend VGTGeoFactory* VGTCreateYDNContainer(double tolerance);
  friend void VGTCloseYDNContainer(VGTGeoFactory* factory);

  explicit VGTGeoFactory(VGTGeoFactoryImpl* impl) : m_impl(impl) {}
  ~VGTGeoFactory() override;
  void Close();

  VGTGeoFactoryImpl* m_impl;
};

VGTDeclareHandle(VGTGeoFactory);

// A new factory with the tolerance as its resolution; the caller holds its
// reference and closes it with VGTCloseYDNContainer. Null for a tolerance
// that is not a number in [1e-7, 1] (finer than OCCT's confusion, or so
// coarse that the infinity leaves the range where doubles keep it).
VGTGeoFactory* VGTCreateYDNContainer(double tolerance = 0.001);

// Closes the factory: every object in it is removed (and freed once no
// handle holds it), then the creator's reference is given up. A handle that
// still holds the factory keeps a closed factory, which answers null to
// every query. Null, or a factory already closed, is ignored.
void VGTCloseYDNContainer(VGTGeoFactory* factory);

#endif
