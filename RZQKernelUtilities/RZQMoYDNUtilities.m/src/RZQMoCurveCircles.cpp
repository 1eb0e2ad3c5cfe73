// The recognition of circles on edge curves, from the kinds of the surfaces
// their p-curves lie on, and on any curve, down to a fit through four of
// its points (RZQMoCurve).
#include "RZQMoCurve.h"

#include <cmath>
#include <memory>

#include "RZQMoCurveRecognitionShared.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQUtMap.h"
#include "RZQUtVector.h"
#include "VGTCone.h"
#include "VGTCylinder.h"
#include "VGTEdgeCurve.h"
#include "VGTEllipse.h"
#include "VGTMathCircleCurve.h"
#include "VGTMathConstants.h"
#include "VGTMathCurve.h"
#include "VGTPCurve.h"
#include "VGTPlane.h"
#include "VGTSphere.h"
#include "VGTSurface.h"
#include "VGTTorus.h"

using RZQMoCurveRecognitionShared::CircleOutputs;
using RZQMoCurveRecognitionShared::ConicOutputs;
using RZQMoCurveRecognitionShared::IsMissing;
using RZQMoCurveRecognitionShared::StartPoint;

namespace
{
// The resolution of the object's factory; 0 when it has none.
double ResolutionOf(const VGTGeometry* object)
{
  const VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(object);
  return factory ? factory->GetResolution() : 0.0;
}

// The point of the curve at the end of its current limits.
VGTMathPoint EndPoint(const VGTCurve& curve)
{
  VGTCrvLimits limits;
  curve.GetLimits(limits);
  return curve.EvalPoint(limits.GetHigh());
}

// The start and end angles of an arc from `start` to `end` about the
// centre, measured from u and signed by v: the start angle a in
// [-pi, pi] (0 when it is not asked), the end angle b raised by whole
// turns into (a, a + 2 pi]. An end within the resolution of the start (a
// closed circle) takes the start's own angle, so that it gets exactly
// a + 2 pi whatever the rounding of the two points.
void SetArcAngles(const ConicOutputs& out, const VGTMathPoint& centre, const VGTMathVector& u,
                  const VGTMathVector& v, const VGTMathPoint& start, const VGTMathPoint& end, double resolution)
{
  const auto angleOf = [&](const VGTMathPoint& point) {
    const VGTMathVector w = point - centre;
    const double angle = w.GetAngleTo(u);
    return w * v < 0.0 ? -angle : angle;
  };
  double a = 0.0;
  if (out.startAngle)
  {
    a = angleOf(start);
    *out.startAngle = a;
  }
  if (!out.endAngle)
    return;
  double b = end.DistanceTo(start) <= resolution ? angleOf(start) : angleOf(end);
  if (a - b >= 0.0)
    b += VGT2PI * (1.0 + std::floor((a - b) / VGT2PI));
  *out.endAngle = b;
}

// What the four pair recognisers write once their test is met: the
// centre, the start vector (start point minus centre), the radius, the
// in-plane frame, the normal, and the angles of the start and end points.
struct CircleOnSurfaces
{
  VGTMathPoint centre;
  VGTMathVector normal;
  double radius;
  VGTMathVector first, second;
  VGTMathPoint start, end;
};

unsigned char WriteCircle(const ConicOutputs& out, CircleOnSurfaces circle, const VGTEdgeCurve& edgeCurve)
{
  // Angles grow along the curve: a curve that turns the other way about
  // first x second is measured towards minus the second direction, so that
  // an arc's range is its own and not the rest of the circle.
  VGTCrvLimits limits;
  edgeCurve.GetLimits(limits);
  const VGTMathVector tangent = edgeCurve.EvalFirstDeriv(limits.GetLow());
  if (((circle.start - circle.centre) ^ tangent) * (circle.first ^ circle.second) < 0.0)
    circle.second = -circle.second;
  const double resolution = ResolutionOf(&edgeCurve);
  out.SetCentre(circle.centre);
  if (out.startVector)
    *out.startVector = circle.start - circle.centre;
  out.SetRadii(circle.radius, -1.0);
  out.SetDirections(circle.first, circle.second);
  out.SetNormal(circle.normal);
  SetArcAngles(out, circle.centre, circle.first, circle.second, circle.start, circle.end, resolution);
  return 1;
}

template <class Kind>
const Kind* As(const VGTSurface* surface, unsigned int type)
{
  return !IsMissing(surface) && surface->IsATypeOf(type) ? dynamic_cast<const Kind*>(surface) : nullptr;
}

// A plane square to a cylinder's axis cuts it in the cross-section: centred
// where the axis meets the plane, of the cylinder's radius, in the plane's
// frame, the axis as normal.
unsigned char CurveOnPlaneAndCylinderIsCircle(const VGTEdgeCurve* edgeCurve, const VGTSurface* planeSurface,
                                              const VGTSurface* cylinderSurface, const ConicOutputs& out)
{
  out.WriteDefaults();
  const VGTPlane* plane = As<VGTPlane>(planeSurface, VGTPlaneType);
  const VGTCylinder* cylinder = As<VGTCylinder>(cylinderSurface, VGTCylinderType);
  if (IsMissing(edgeCurve) || !plane || !cylinder)
    return 0;
  const double res = ResolutionOf(plane);
  const VGTMathPlane frame = plane->GetMathPlane();
  const VGTMathAxis axis = cylinder->GetAxis();
  const VGTMathDirection& d = axis.GetThirdDirection();
  const VGTMathPoint& o = axis.GetOrigin();
  if (!(std::fabs(frame.GetFirstDirection() * d) < res && std::fabs(frame.GetSecondDirection() * d) < res))
    return 0;
  const VGTMathPoint centre = o + d * ((frame.GetOrigin() - o) * d);
  return WriteCircle(out,
                     {centre, d, cylinder->GetRadius(), frame.GetFirstDirection(), frame.GetSecondDirection(),
                      StartPoint(*edgeCurve), EndPoint(*edgeCurve)},
                     *edgeCurve);
}

// A plane square to a cone's axis cuts it in a circle centred where the
// axis meets the plane; the axis must lie along the plane's normal within a
// tolerance that shrinks as the cone grows.
unsigned char CurveOnPlaneAndConeIsCircle(const VGTEdgeCurve* edgeCurve, const VGTPCurve* pcurve,
                                          const VGTSurface* planeSurface, const VGTSurface* coneSurface,
                                          const ConicOutputs& out)
{
  out.WriteDefaults();
  const VGTPlane* plane = As<VGTPlane>(planeSurface, VGTPlaneType);
  const VGTCone* cone = As<VGTCone>(coneSurface, VGTConeType);
  if (IsMissing(edgeCurve) || IsMissing(pcurve) || !plane || !cone)
    return 0;
  const double res = ResolutionOf(cone);
  const VGTMathAxis axis = cone->GetAxis();
  double h0 = 0.0, h1 = 0.0;
  cone->GetAxialBounds(h0, h1);
  const VGTMathPlane frame = plane->GetMathPlane();
  const VGTMathDirection n = frame.GetNormal();
  const double tol = res / ((std::fabs(h0) + std::fabs(h1)) * std::cos(cone->GetAngle()) + cone->GetRadius() + 1.0);
  if (!(std::fabs(axis.GetFirstDirection() * n) < tol && std::fabs(axis.GetSecondDirection() * n) < tol))
    return 0;
  const VGTMathPoint& o = axis.GetOrigin();
  const VGTMathPoint centre = o - n * ((o - frame.GetOrigin()) * n);
  const VGTMathPoint start = StartPoint(*edgeCurve);
  return WriteCircle(out,
                     {centre, n, start.DistanceTo(centre), frame.GetFirstDirection(), frame.GetSecondDirection(),
                      start, EndPoint(*pcurve)},
                     *edgeCurve);
}

// A plane square to a torus's axis cuts it in parallel circles centred on
// the axis (in the torus's frame); a plane through the axis in meridian
// circles, the tube's cross-sections, centred at the major radius from the
// axis (in the plane's frame).
unsigned char CurveOnPlaneAndTorusIsCircle(const VGTEdgeCurve* edgeCurve, const VGTPCurve* pcurve,
                                           const VGTSurface* planeSurface, const VGTSurface* torusSurface,
                                           const ConicOutputs& out)
{
  out.WriteDefaults();
  const VGTPlane* plane = As<VGTPlane>(planeSurface, VGTPlaneType);
  const VGTTorus* torus = As<VGTTorus>(torusSurface, VGTTorusType);
  if (IsMissing(edgeCurve) || IsMissing(pcurve) || !plane || !torus)
    return 0;
  const double res = ResolutionOf(torus);
  const VGTMathAxis axis = torus->GetAxis();
  const VGTMathPoint& o = axis.GetOrigin();
  const VGTMathDirection &d1 = axis.GetFirstDirection(), &d2 = axis.GetSecondDirection(),
                         &d3 = axis.GetThirdDirection();
  const double majorRadius = torus->GetMajorRadius();
  const VGTMathPlane frame = plane->GetMathPlane();
  const VGTMathDirection n = frame.GetNormal();
  const double h = (o - frame.GetOrigin()) * n;
  const VGTMathPoint start = StartPoint(*edgeCurve);
  const double tol = res / (majorRadius + 1.0 + torus->GetMinorRadius());

  const bool squareToAxis = std::fabs(d1 * n) < tol && std::fabs(d2 * n) < tol;
  CircleOnSurfaces circle{o - n * h, n, 0.0, d1, d2, start, EndPoint(*pcurve)};
  if (std::fabs(h) < tol && std::fabs(d3 * n) < tol)
  {
    // Through the centre, containing the axis: the tube's cross-section
    // through the start point.
    VGTMathVector w = (start - d3 * ((start - o) * d3)) - o;
    w.Normalize();
    circle.centre = o + w * majorRadius;
    circle.first = frame.GetFirstDirection();
    circle.second = frame.GetSecondDirection();
  }
  // Square to the axis, at any height: a parallel circle. Through the
  // centre that is the equator's inner or outer circle.
  else if (!squareToAxis)
    return 0;
  circle.radius = start.DistanceTo(circle.centre);
  return WriteCircle(out, circle, *edgeCurve);
}

// The first p-curve of a group, null when there is no such group.
VGTPCurve* FirstOf(RZQUtMap<int, RZQUtVector<VGTPCurve*>>& groups, unsigned int kind)
{
  RZQUtVector<VGTPCurve*>* group = FindMapValue(static_cast<int>(kind), groups);
  return group && group->Size() > 0 ? group->At(0) : nullptr;
}

// The surface of a p-curve by which it is grouped: an offset surface as
// it is (its underlying link leads to its base), any other surface one
// step down its underlying link.
VGTSurface* GroupingSurface(const VGTPCurve& pcurve)
{
  VGTSurface* support = pcurve.GetSurface();
  if (!support || support->IsATypeOf(VGTOffsetSurfaceType))
    return support;
  return support->GetUnderlyingSurface();
}

// The surface a p-curve's support surface lies on, one step down its
// underlying link; null when the p-curve has no support surface.
VGTSurface* UnderlyingOfSupport(const VGTPCurve* pcurve)
{
  VGTSurface* support = pcurve ? pcurve->GetSurface() : nullptr;
  return support ? support->GetUnderlyingSurface() : nullptr;
}
}  // namespace

unsigned char RZQMoCurve::CurveOnSphereAndCylinderIsCircle(const VGTEdgeCurve* edgeCurve, const VGTCylinder* cylinder,
                                                           const VGTSphere* sphere, VGTMathPoint* centre,
                                                           VGTMathVector* normal, double* radius,
                                                           VGTMathVector* startVector,
                                                           VGTMathDirection* firstDirection,
                                                           VGTMathDirection* secondDirection, double* startAngle,
                                                           double* endAngle)
{
  const ConicOutputs out =
    CircleOutputs(centre, normal, radius, startVector, firstDirection, secondDirection, startAngle, endAngle);
  out.WriteDefaults();
  if (IsMissing(edgeCurve) || IsMissing(cylinder) || IsMissing(sphere))
    return 0;
  const double res = ResolutionOf(cylinder);
  const VGTMathAxis axis = cylinder->GetAxis();
  const VGTMathPoint& o = axis.GetOrigin();
  const VGTMathDirection &d1 = axis.GetFirstDirection(), &d2 = axis.GetSecondDirection(),
                         &d3 = axis.GetThirdDirection();
  // The sphere's centre lies on the cylinder's axis.
  const VGTMathVector w = o - sphere->GetAxis().GetOrigin();
  if (!(std::fabs(w * d1) < res && std::fabs(w * d2) < res))
    return 0;
  const VGTMathPoint start = StartPoint(*edgeCurve);
  const VGTMathPoint foot = o + d3 * ((start - o) * d3);
  return WriteCircle(out, {foot, d3, cylinder->GetRadius(), d1, d2, start, EndPoint(*edgeCurve)},
                     *edgeCurve);
}

unsigned char RZQMoCurve::EdgeCurveIsACircle(const VGTEdgeCurve* edgeCurve, VGTMathPoint* centre,
                                             VGTMathVector* normal, double* radius, VGTMathVector* startVector,
                                             VGTMathDirection* firstDirection, VGTMathDirection* secondDirection,
                                             double* startAngle, double* endAngle)
{
  const ConicOutputs out =
    CircleOutputs(centre, normal, radius, startVector, firstDirection, secondDirection, startAngle, endAngle);
  out.WriteDefaults();
  if (IsMissing(edgeCurve) || !RZQMoOperatorProtocol::FactoryOf(edgeCurve))
    return 0;

  // The edge's p-curves by the kind of surface they lie on, in the edge
  // curve's order.
  RZQUtMap<int, RZQUtVector<VGTPCurve*>> groups;
  for (int i = 1; i <= edgeCurve->GetNbPCurves(); ++i)
  {
    VGTPCurve* pcurve = edgeCurve->GetPCurve(i);
    if (!pcurve || !pcurve->IsATypeOf(VGTPCurveType))
      continue;
    const VGTSurface* surface = GroupingSurface(*pcurve);
    if (!surface)
      continue;
    for (const unsigned int kind : {VGTPlaneType, VGTOffsetSurfaceType, VGTSphereType, VGTTorusType, VGTConeType,
                                    VGTCylinderType})
      if (surface->IsATypeOf(kind))
      {
        groups[static_cast<int>(kind)].PushBack(pcurve);
        break;
      }
  }
  VGTPCurve* onPlane = FirstOf(groups, VGTPlaneType);
  VGTPCurve* onOffset = FirstOf(groups, VGTOffsetSurfaceType);
  VGTPCurve* onSphere = FirstOf(groups, VGTSphereType);
  VGTPCurve* onTorus = FirstOf(groups, VGTTorusType);
  VGTPCurve* onCone = FirstOf(groups, VGTConeType);
  VGTPCurve* onCylinder = FirstOf(groups, VGTCylinderType);
  // The plane of the first p-curve on one: its support surface itself,
  // which must be a plane (null otherwise, or without support).
  const auto supportPlane = [&]() -> VGTSurface* {
    VGTSurface* support = onPlane->GetSurface();
    return support && support->IsATypeOf(VGTPlaneType) ? support : nullptr;
  };

  unsigned char result = 0;
  if (onPlane && onOffset)
  {
    VGTSurface* support = onOffset->GetSurface();
    VGTSurface* base = support ? support->GetBaseSurface() : nullptr;
    VGTSurface* plane = supportPlane();
    if (!base || !plane)
      return 0;
    if (base->IsATypeOf(VGTTorusType))
      result = CurveOnPlaneAndTorusIsCircle(edgeCurve, onOffset, plane, base, out);
  }
  if (onPlane && onCone)
  {
    VGTSurface* cone = UnderlyingOfSupport(onCone);
    VGTSurface* plane = supportPlane();
    if (!cone || !plane)
      return 0;
    if (cone->IsATypeOf(VGTConeType))
      result = CurveOnPlaneAndConeIsCircle(edgeCurve, onCone, plane, cone, out);
  }

  // Two offsets: of spheres and planes, they meet in a circle, which is not
  // computed. With a plane among others, the second one's iso curve tells.
  bool isoFallback = false;
  VGTPCurve* lastOffset = nullptr;
  VGTSurface* lastBase = nullptr;
  const RZQUtVector<VGTPCurve*>* offsets = FindMapValue(static_cast<int>(VGTOffsetSurfaceType), groups);
  if (offsets && offsets->Size() >= 2)
  {
    int planes = 0, spheres = 0;
    for (int i = 0; i < 2; ++i)
    {
      lastOffset = offsets->At(i);
      VGTSurface* support = lastOffset->GetSurface();
      VGTSurface* base = support ? support->GetBaseSurface() : nullptr;
      lastBase = base ? base->GetUnderlyingSurface() : nullptr;
      if (!lastBase)
        return 0;
      planes += lastBase->IsATypeOf(VGTPlaneType) ? 1 : 0;
      spheres += lastBase->IsATypeOf(VGTSphereType) ? 1 : 0;
    }
    if ((spheres >= 1 && planes >= 1) || spheres >= 2)
      result = 1;
    else if (planes >= 1)
      isoFallback = true;
  }
  if (isoFallback)
    return CurveIsAnIsoCircle(lastOffset, lastBase, centre, normal, radius, startVector, firstDirection,
                              secondDirection, startAngle, endAngle);

  if (onPlane && onTorus)
  {
    VGTSurface* support = onPlane->GetSurface();
    VGTSurface* plane = support ? support->GetUnderlyingSurface() : nullptr;
    if (!plane || !plane->IsATypeOf(VGTPlaneType))
      return 0;
    result = CurveOnPlaneAndTorusIsCircle(edgeCurve, onTorus, plane, UnderlyingOfSupport(onTorus), out);
  }
  if (onCylinder && onSphere)
  {
    const VGTSurface* cylinder = UnderlyingOfSupport(onCylinder);
    const VGTSurface* sphere = UnderlyingOfSupport(onSphere);
    if (!cylinder || !sphere)
      return 0;
    result = CurveOnSphereAndCylinderIsCircle(edgeCurve, As<VGTCylinder>(cylinder, VGTCylinderType),
                                              As<VGTSphere>(sphere, VGTSphereType), centre, normal, radius,
                                              startVector, firstDirection, secondDirection, startAngle, endAngle);
  }
  if (onPlane && onCylinder)
  {
    const VGTSurface* plane = UnderlyingOfSupport(onPlane);
    const VGTSurface* cylinder = UnderlyingOfSupport(onCylinder);
    if (!plane || !cylinder)
      return 0;
    return CurveOnPlaneAndCylinderIsCircle(edgeCurve, plane, cylinder, out);
  }
  return result;
}

namespace
{
// The fractions of the parameter range at which the fit samples a curve:
// the first three define the circle, the fourth checks it.
constexpr double sFitFractions[4] = {0.0, 0.3432, 0.6764, 0.8432};

// The circle through three points of the curve, checked at a fourth. The
// centre is where the perpendicular bisectors of the chords from the first
// point meet, in the plane of the three points; angles are measured from
// the first point, growing towards the second, so the normal is
// first x second. The outputs are written before the fourth point is
// checked, and stay written when it misses the circle.
unsigned char FitCircle(const VGTCurve& curve, const ConicOutputs& out, double tolerance)
{
  // A tolerance that is no length cannot check the fourth point, and would
  // let samples on one line through.
  if (!(tolerance > 0.0))
    return 0;
  VGTCrvLimits limits;
  curve.GetLimits(limits);
  const double low = limits.GetLow().GetParam(), high = limits.GetHigh().GetParam();
  VGTMathPoint p[4];
  for (int i = 0; i < 4; ++i)
  {
    VGTCrvParam param;
    curve.CreateParam(low + sFitFractions[i] * (high - low), param);
    p[i] = curve.EvalPoint(param);
  }

  // The bisectors meet at an angle whose sine is that between the chords:
  // samples (nearly) on one line have no centre.
  const VGTMathVector u = p[1] - p[0], w = p[2] - p[0];
  const double chords = u.Norm() * w.Norm();
  if (!(chords > 0.0) || (u ^ w).Norm() / chords < tolerance)
    return 0;
  VGTMathCircle through;
  if (!VGTMathCircle::ThroughPoints(p[0], p[1], p[2], through))
    return 0;
  const VGTMathPoint& o = through.GetCenter();
  const double r = p[0].DistanceTo(o);

  const VGTMathVector a = p[0] - o, b = p[1] - o;
  if (a.Norm() < 1e-12 || b.Norm() < 1e-12)
    return 0;
  VGTMathVector n = a ^ b;
  if (n.Norm() <= 1e-12)
    return 0;
  n.Normalize();
  const double d3 = p[3].DistanceTo(o);
  if (d3 < 1e-12)
    return 0;

  const VGTMathDirection first(a), second(n ^ a);
  out.SetCentre(o);
  out.SetNormal(n);
  out.SetDirections(first, second);
  out.SetRadii(r, -1.0);
  SetArcAngles(out, o, first, second, p[0], EndPoint(curve), ResolutionOf(&curve));
  if (out.startAngle)
    *out.startAngle = 0.0;
  // The fourth point on the circle: at the radius from the centre and in
  // the plane of the first three.
  return std::fabs(d3 * d3 - r * r) <= tolerance * tolerance &&
             std::fabs((p[3] - o) * n) <= tolerance
           ? 1
           : 0;
}
}  // namespace

unsigned char RZQMoCurve::CurveIsCircular(const VGTCurve* curve, VGTMathPoint* centre, VGTMathVector* normal,
                                          double* radius, VGTMathDirection* firstDirection,
                                          VGTMathDirection* secondDirection, double* startAngle, double* endAngle,
                                          double tolerance, const VGTMathPlane* plane)
{
  const ConicOutputs out =
    CircleOutputs(centre, normal, radius, nullptr, firstDirection, secondDirection, startAngle, endAngle);
  out.WriteDefaults();
  if (IsMissing(curve))
    return 0;
  const bool isEdgeCurve = curve->IsATypeOf(VGTEdgeCurveType);
  const double resolution = ResolutionOf(curve);

  // A great circle of the sphere in the given plane's directions, for a
  // curve built on a p-curve of a sphere.
  if (plane && isEdgeCurve)
  {
    const VGTCurve* base = curve->GetBaseCurve();
    const auto* onSurface = base && base->IsATypeOf(VGTPCurveType) ? dynamic_cast<const VGTPCurve*>(base) : nullptr;
    const VGTSphere* sphere = onSurface ? As<VGTSphere>(onSurface->GetSurface(), VGTSphereType) : nullptr;
    if (sphere)
    {
      const VGTMathPoint sphereCentre = sphere->GetAxis().GetOrigin();
      VGTMathDirection u, v;
      plane->GetDirections(u, v);
      out.SetCentre(sphereCentre);
      out.SetRadii(sphere->GetRadius(), -1.0);
      out.SetDirections(u, v);
      out.SetNormal(VGTMathDirection(u ^ v));
      SetArcAngles(out, sphereCentre, u, v, StartPoint(*curve), EndPoint(*curve), resolution);
      return 1;
    }
  }

  if (curve->IsATypeOf(VGTLineType))
    return 0;
  if (curve->IsATypeOf(VGTEllipseType))
  {
    const auto* ellipse = dynamic_cast<const VGTEllipse*>(curve);
    if (!ellipse || !(std::fabs(ellipse->GetFirstRadius() - ellipse->GetSecondRadius()) <= tolerance))
      return 0;
    const VGTMathPlane ellipsePlane = ellipse->GetPlane();
    out.SetRadii(ellipse->GetSecondRadius(), -1.0);
    out.SetNormal(ellipsePlane.GetNormal());
    out.SetCentre(ellipsePlane.GetOrigin());
    return 1;
  }
  if (curve->IsATypeOf(VGTCircleType))
  {
    const auto* circle = dynamic_cast<const VGTCircle*>(curve);
    if (!circle)
      return 0;
    out.SetRadii(circle->GetRadius(), -1.0);
    out.SetFromConic(*circle, circle->GetPlane().GetOrigin(), circle->GetStartAngle(), circle->GetEndAngle());
    return 1;
  }
  if (isEdgeCurve)
  {
    const auto* edgeCurve = dynamic_cast<const VGTEdgeCurve*>(curve);
    VGTCrvLimits limits;
    const VGTCurve* reference = edgeCurve ? edgeCurve->GetReferenceCurve(&limits) : nullptr;
    if (reference && reference->IsATypeOf(VGTCircleType))
    {
      if (const auto* circle = dynamic_cast<const VGTCircle*>(reference))
      {
        // The circle's angles at the edge's ends.
        out.SetRadii(circle->GetRadius(), -1.0);
        out.SetFromConic(*circle, circle->GetCenter(), limits.GetLow().GetParam(), limits.GetHigh().GetParam());
        return 1;
      }
    }
    if (reference && reference->IsATypeOf(VGTPCircleType))
      return CurveIsACircle(dynamic_cast<const VGTPCurve*>(reference), centre, normal, radius, nullptr,
                            firstDirection, secondDirection, startAngle, endAngle);
    const int count = edgeCurve ? edgeCurve->GetNbPCurves() : 0;
    for (int i = 1; i <= count; ++i)
    {
      const VGTPCurve* pcurve = edgeCurve->GetPCurve(i);
      if (pcurve && pcurve->IsATypeOf(VGTPCircleType))
        return CurveIsACircle(pcurve, centre, normal, radius, nullptr, firstDirection, secondDirection, startAngle,
                              endAngle);
    }
    if (reference && reference->HasMathCurve())
    {
      const std::unique_ptr<VGTMathCurve> form(reference->CreateMathCurve());
      if (!form)
        return 0;
      const auto* circle =
        form->IsATypeOf(VGTCircleType) ? dynamic_cast<const VGTMathCircleCurve*>(form.get()) : nullptr;
      if (circle)
      {
        VGTMathDirection d1, d2;
        circle->GetDirections(d1, d2);
        out.SetCentre(circle->GetCenter());
        out.SetNormal(d1 ^ d2);
        out.SetDirections(d1, d2);
        out.SetRadii(circle->GetRadius(), -1.0);
        SetArcAngles(out, circle->GetCenter(), d1, d2, StartPoint(*curve), EndPoint(*curve), resolution);
        return 1;
      }
    }
  }
  if (curve->IsATypeOf(VGTPCurveType))
    return CurveIsACircle(dynamic_cast<const VGTPCurve*>(curve), centre, normal, radius, nullptr, firstDirection,
                          secondDirection, startAngle, endAngle);

  const VGTCurve* base = curve->GetBaseCurve();
  if (!base)
    return 0;
  if (base->IsATypeOf(VGTPCurveType))
  {
    if (CurveIsACircle(dynamic_cast<const VGTPCurve*>(base), centre, normal, radius, nullptr, firstDirection,
                       secondDirection, startAngle, endAngle))
      return 1;
    if (isEdgeCurve && EdgeCurveIsACircle(dynamic_cast<const VGTEdgeCurve*>(curve), centre, normal, radius,
                                          nullptr, firstDirection, secondDirection, startAngle, endAngle))
      return 1;
  }
  return FitCircle(*curve, out, tolerance);
}
