// The recognition of circles, ellipses and lines from what the modeler knows
// of a curve (RZQMoCurve): p-curves on planes, iso-parametric p-curves,
// ellipses and edge curves, and the small tests of a curve's kind.
#include "RZQMoCurve.h"

#include <cmath>
#include <memory>

#include "RZQMoCurveRecognitionShared.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQUtNoScaleTolerance.h"
#include "VGTCylinder.h"
#include "VGTEdgeCurve.h"
#include "VGTEllipse.h"
#include "VGTHQWCurveAffineSupport.h"
#include "VGTMathCurve.h"
#include "VGTMathLine.h"
#include "VGTMathTransformation.h"
#include "VGTPCircle.h"
#include "VGTPEllipse.h"
#include "VGTPlane.h"
#include "VGTSurface.h"
#include "YDNTkCompatCtx.h"

using RZQMoCurveRecognitionShared::CircleOutputs;
using RZQMoCurveRecognitionShared::ConicOutputs;
using RZQMoCurveRecognitionShared::IsMissing;
using RZQMoCurveRecognitionShared::StartPoint;

namespace
{
// Whether the curve has no length: its points at the ends and quarters of
// its current limits lie within its factory's resolution of its start. A
// closed curve is not such a curve: its middle lies away from its start.
bool HasNoLength(const VGTCurve& curve)
{
  const VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(&curve);
  // A curve without a factory counts as having no length. The recognitions that call this refuse
  // on true, so they answer 0 for such a curve instead of measuring it against a resolution nobody
  // supplies.
  if (!factory)
    return true;
  const double resolution = factory->GetResolution();
  VGTCrvLimits limits;
  curve.GetLimits(limits);
  const double low = limits.GetLow().GetParam(), high = limits.GetHigh().GetParam();
  const VGTMathPoint start = curve.EvalPoint(VGTCrvParam(low));
  // With limits 2 and 10 the parameters tried are 4, 6, 8 and 10. The end alone would not do: on a
  // full circle it falls back on the start, while the quarter point already lies well away and
  // ends the loop with false.
  for (double fraction : {0.25, 0.5, 0.75, 1.0})
    if (curve.EvalPoint(VGTCrvParam(low + (high - low) * fraction)).DistanceTo(start) > resolution)
      return false;
  return true;
}

// The surface a p-curve is analysed on: the surface directly under its
// support surface when that is a plane, else the support surface itself;
// null when it has none.
VGTSurface* WorkingSurface(const VGTPCurve& pcurve)
{
  VGTSurface* support = pcurve.GetSurface();
  if (!support)
    return nullptr;
  // The surface underneath counts only when it is a plane. With no such surface, or one of another
  // type, the support itself is kept, so a p-curve on a cylinder is still analysed on that
  // cylinder.
  VGTSurface* under = support->GetUnderlyingSurface();
  return under && under->IsATypeOf(VGTPlaneType) ? under : support;
}

const VGTPlane* AsPlane(const VGTSurface* surface)
{
  // A null surface, another type and a failed cast all come back as null, so callers have one
  // pointer to test.
  return surface && surface->IsATypeOf(VGTPlaneType) ? dynamic_cast<const VGTPlane*>(surface) : nullptr;
}

// The start vector output: the unit vector from the centre to the start.
void SetStartVector(const ConicOutputs& out, const VGTMathPoint& start, const VGTMathPoint& centre)
{
  if (!out.startVector)
    return;
  // The subtraction gives a vector as long as the radius at the start; normalizing leaves only its
  // direction.
  VGTMathVector toStart = start - centre;
  toStart.Normalize();
  *out.startVector = toStart;
}

// Whether the p-curve's mathematical form is a line: it is straight in its
// surface's parameter plane.
bool IsStraightInItsPlane(const VGTPCurve& pcurve)
{
  if (!pcurve.HasMathCurve())
    return false;
  // CreateMathCurve hands over a new object. The unique_ptr owns it and frees it once its type
  // code has been read.
  const std::unique_ptr<VGTMathCurve> form(pcurve.CreateMathCurve());
  return form && form->GetTypeCode() == VGTLineType;
}

// The p-ellipse analysis of CurveIsAnEllipse and CurveIsElliptical.
unsigned char PEllipseAsEllipse(const VGTPCurve* pcurve, const ConicOutputs& out)
{
  // Done ahead of the first test, so every refusal below returns with the defaults already
  // written.
  out.WriteDefaults();
  if (IsMissing(pcurve))
    return 0;
  const VGTPlane* plane = AsPlane(WorkingSurface(*pcurve));
  if (!plane || !pcurve->IsATypeOf(VGTPEllipseType))
    return 0;
  const auto* pellipse = dynamic_cast<const VGTPEllipse*>(pcurve);
  if (!pellipse || HasNoLength(*pcurve))
    return 0;
  // The p-ellipse gives its centre in the plane's two parameters; evaluating the plane there turns
  // it into a point in space.
  const VGTMathPoint centre = plane->EvalPoint(pellipse->GetCenter());
  out.SetRadii(pellipse->GetFirstRadius(), pellipse->GetSecondRadius());
  out.SetAngles(pellipse->GetStartAngle(), pellipse->GetEndAngle());
  SetStartVector(out, StartPoint(*pcurve), centre);
  out.SetCentre(centre);
  const VGTMathPlane frame = plane->GetMathPlane();
  out.SetNormal(frame.GetNormal());

  // These references point into `frame`, so it has to stay a named local that lives as long as
  // they are used.
  const VGTMathDirection& d1 = frame.GetFirstDirection();
  const VGTMathDirection& d2 = frame.GetSecondDirection();
  const double theta = pellipse->GetRotationAngle();
  // The p-ellipse's axes may be turned within the plane by theta. When the turn is negligible the
  // plane's own directions are passed on unchanged, which avoids needless rounding from the sine
  // and cosine.
  if (std::fabs(theta) <= RZQUtNoScaleTolerance().ZeroAngle())
  {
    out.SetDirections(d1, d2);
    return 1;
  }
  // An in-plane rotation of both axes by theta. For theta = pi/2 the first direction becomes d2
  // and the second becomes -d1, so the pair keeps its orientation. Normalizing afterwards takes
  // out the rounding of the products.
  VGTMathVector first = d1 * std::cos(theta) + d2 * std::sin(theta);
  VGTMathVector second = d2 * std::cos(theta) - d1 * std::sin(theta);
  first.Normalize();
  second.Normalize();
  out.SetDirections(first, second);
  return 1;
}

// Removes a temporary curve from its factory, with what it is built on,
// when the scope ends (also when a modeler error leaves it).
struct RemovedOnExit
{
  VGTGeoFactory* factory;
  VGTCurve* curve;
  ~RemovedOnExit()
  {
    // The curve is null until the creation has succeeded; in that case there is nothing to remove.
    if (curve)
      factory->Remove(curve, 1);
  }
};
}  // namespace

// There are two routes. On a plane only a p-circle is accepted, and its data are read directly. On
// another surface a p-curve that is straight in the parameter plane may still be a circle in
// space, such as a line of constant height on a cylinder, and CurveIsAnIsoCircle decides.
unsigned char RZQMoCurve::CurveIsACircle(const VGTPCurve* pcurve, VGTMathPoint* centre, VGTMathVector* normal,
                                         double* radius, VGTMathVector* startVector,
                                         VGTMathDirection* firstDirection, VGTMathDirection* secondDirection,
                                         double* startAngle, double* endAngle)
{
  const ConicOutputs out =
    CircleOutputs(centre, normal, radius, startVector, firstDirection, secondDirection, startAngle, endAngle);
  out.WriteDefaults();
  if (IsMissing(pcurve))
    return 0;
  VGTSurface* surface = WorkingSurface(*pcurve);
  if (!surface)
    return 0;
  if (const VGTPlane* plane = AsPlane(surface))
  {
    const auto* pcircle = pcurve->IsATypeOf(VGTPCircleType) ? dynamic_cast<const VGTPCircle*>(pcurve) : nullptr;
    if (!pcircle || HasNoLength(*pcurve))
      return 0;
    const VGTMathPoint start = StartPoint(*pcurve);
    const VGTMathPoint circleCentre = plane->EvalPoint(pcircle->GetCenter());
    // The radius is measured in space, from the evaluated start to the evaluated centre. The -1.0
    // fills the place of the second radius, which a circle does not have.
    out.SetRadii(start.DistanceTo(circleCentre), -1.0);
    out.SetAngles(pcircle->GetStartAngle(), pcircle->GetEndAngle());
    const VGTMathPlane frame = plane->GetMathPlane();
    // Unlike the p-ellipse case, the plane's directions are given without any rotation.
    out.SetDirections(frame.GetFirstDirection(), frame.GetSecondDirection());
    SetStartVector(out, start, circleCentre);
    out.SetCentre(circleCentre);
    out.SetNormal(frame.GetNormal());
    return 1;
  }
  // A p-line on a cylinder passes by its type alone, without building a mathematical form. This is
  // only a first filter: a slanted line, which is a helix in space, passes here and is refused by
  // the flat box test of CurveIsAnIsoCircle.
  const bool isoTest =
    (surface->IsATypeOf(VGTCylinderType) && pcurve->IsATypeOf(VGTPLineType)) || IsStraightInItsPlane(*pcurve);
  if (!isoTest)
    return 0;
  return CurveIsAnIsoCircle(pcurve, surface, centre, normal, radius, startVector, firstDirection, secondDirection,
                            startAngle, endAngle);
}

unsigned char RZQMoCurve::CurveIsAnEllipse(const VGTPCurve* pcurve, VGTMathPoint* centre, VGTMathVector* normal,
                                           double* firstRadius, double* secondRadius, VGTMathVector* startVector,
                                           VGTMathDirection* firstDirection, VGTMathDirection* secondDirection,
                                           double* startAngle, double* endAngle)
{
  // The pointers are matched by position, so their order must follow that of ConicOutputs.
  return PEllipseAsEllipse(pcurve, {centre, normal, firstRadius, secondRadius, startVector, firstDirection,
                                    secondDirection, startAngle, endAngle});
}

// The answer comes from the surface: its iso-parametric curve through the p-curve's start is built
// temporarily, and the p-curve is a circle if that curve lies on a circle which also carries both
// ends of the p-curve.
unsigned char RZQMoCurve::CurveIsAnIsoCircle(const VGTPCurve* pcurve, const VGTSurface* surface,
                                             VGTMathPoint* centre, VGTMathVector* normal, double* radius,
                                             VGTMathVector* startVector, VGTMathDirection* firstDirection,
                                             VGTMathDirection* secondDirection, double* startAngle,
                                             double* endAngle)
{
  const ConicOutputs out =
    CircleOutputs(centre, normal, radius, startVector, firstDirection, secondDirection, startAngle, endAngle);
  out.WriteDefaults();
  if (IsMissing(pcurve) || !surface)
    return 0;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(pcurve);
  if (!factory || HasNoLength(*pcurve))
    return 0;
  const double resolution = factory->GetResolution();

  // The p-curve keeps one parameter constant: its box is flat that way,
  // and so is its derivative at its start.
  VGTSurLimits box;
  pcurve->GetBox(box);
  double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
  box.GetExtremities(uMin, vMin, uMax, vMax);
  // One flat side is enough. A box with u from 0 to 3 and v fixed at 5 passes; one with u from 0
  // to 3 and v from 0 to 10 is refused.
  if (!(uMax - uMin <= resolution || vMax - vMin <= resolution))
    return 0;
  VGTCrvLimits limits;
  pcurve->GetLimits(limits);
  double du = 0.0, dv = 0.0;
  pcurve->EvalSurFirstDeriv(limits.GetLow(), du, dv);
  if (!(std::fabs(du) < resolution || std::fabs(dv) < resolution))
    return 0;
  // Any point of the p-curve would fix the same iso curve up to the resolution; the start is used
  // since the derivative was taken there.
  const VGTSurParam through = pcurve->EvalSurParam(limits.GetLow());

  // Direction 1, the curve of constant u, for a p-curve that runs along v.
  RemovedOnExit iso{factory, nullptr};
  // The guard is declared before this call, so the iso curve is removed on each return below,
  // successful ones included. `base` and `circle` are reached through that curve and must not be
  // kept beyond this function.
  const bool made = YDNTkCompatCtx::Run(
    [&] {
      // With du = 0 and dv = 1 the direction is 1; with du = 1 and dv = 0 it is 2. If both are
      // below the resolution, 1 is taken.
      iso.curve = surface->CreateIsoCurve(RZQMoOperatorProtocol::FactoryOf(pcurve), through,
                                          std::fabs(du) < resolution ? 1 : 2);
    },
    [](VGTXHContextCxx& caught) { caught.Flush(); });
  if (!made || !iso.curve)
    return 0;
  VGTCrvLimits isoLimits;
  // The iso curve may be a limited piece of another curve. The type test needs that underlying
  // curve, and `isoLimits` receives the piece's range on it.
  const VGTCurve* base = iso.curve->GetBaseCurve(&isoLimits);
  const auto* circle = base && base->IsATypeOf(VGTCircleType) ? dynamic_cast<const VGTCircle*>(base) : nullptr;
  if (!circle)
    return 0;

  const double r = circle->GetRadius();
  const VGTMathPoint circleCentre = circle->GetCenter();
  for (const VGTCrvParam& end : {limits.GetLow(), limits.GetHigh()})
  {
    // Squared distances save the roots, and dividing by r * r makes the test relative to the
    // radius. For r = 10 and an end at distance 10.001, d2 is 100.020001 and the ratio about
    // 0.0002, roughly twice the relative error of the distance.
    const double d2 = pcurve->EvalPoint(end).SquareDistanceTo(circleCentre);
    if (std::fabs((d2 - r * r) / (r * r)) > resolution)
      return 0;
  }
  out.SetRadii(r, -1.0);
  // The iso circle's own angles: those of the iso curve's ends on it.
  out.SetFromConic(*circle, circleCentre, isoLimits.GetLow().GetParam(), isoLimits.GetHigh().GetParam());
  return 1;
}

// Differs from PEllipseAsEllipse in three ways: the support surface itself must be the plane, a
// p-ellipse without length is not refused, and no defaults are written, so an answer of 0 leaves
// the caller's outputs as they were. Each output is optional.
unsigned char RZQMoCurve::GetEllipseParameters(const VGTPEllipse* pellipse, VGTMathPoint* centre,
                                               VGTMathVector* normal, double* firstRadius, double* secondRadius,
                                               VGTMathDirection* firstDirection, VGTMathDirection* secondDirection)
{
  if (IsMissing(pellipse))
    return 0;
  // The ellipse is read in the frame of its support plane: a support
  // surface that is no plane has none.
  const VGTPlane* plane = AsPlane(pellipse->GetSurface());
  if (!plane)
    return 0;
  const VGTMathPoint ellipseCentre = plane->EvalPoint(pellipse->GetCenter());
  if (centre)
    *centre = ellipseCentre;
  if (firstRadius)
    *firstRadius = pellipse->GetFirstRadius();
  if (secondRadius)
    *secondRadius = pellipse->GetSecondRadius();
  const double theta = pellipse->GetRotationAngle();
  const VGTMathPlane frame = plane->GetMathPlane();
  const VGTMathDirection axis = frame.GetNormal();
  if (normal)
    *normal = axis;
  // A turn by theta about the normal through the ellipse's centre. Only the turn matters for the
  // directions, since a direction has no position; no shortcut is taken for a small angle.
  const VGTMathTransformation rotation(theta, VGTMathLine(ellipseCentre, axis));
  if (firstDirection)
    *firstDirection = rotation * frame.GetFirstDirection();
  if (secondDirection)
    *secondDirection = rotation * frame.GetSecondDirection();
  return 1;
}

unsigned char RZQMoCurve::IsLinear(VGTSoftwareConfiguration* config, VGTCurve* curve, VGTMathLine* line)
{
  if (IsMissing(curve))
    return 0;
  // Stays 0 unless the operator is made and runs through to the dimension test, so a failure reads
  // as not linear.
  unsigned char linear = 0;
  RZQMoOperatorProtocol::Run(
    [&] {
      // The operator takes an array of curves; the address of the parameter with a count of 1
      // serves as an array of one.
      return VGTHQWCreateCurveAffineSupport(RZQMoOperatorProtocol::FactoryOf(curve), config, &curve, 1,
                                            VGTSkillValue0);
    },
    [&](VGTHQWCurveAffineSupport& support) {
      support.Run();
      // Dimension 1 means that the smallest affine space holding the curve is a line; a planar
      // arc, for instance, needs 2. `line` is left untouched in that case.
      if (support.GetDimension() != 1)
        return;
      linear = 1;
      if (line)
        support.GetLine(*line);
    });
  return linear;
}

unsigned int RZQMoCurve::MathCurveType(const VGTCurve* curve)
{
  if (IsMissing(curve))
    return 0;
  // The created form belongs to this function and is freed on return, so only its type code
  // leaves.
  const std::unique_ptr<VGTMathCurve> form(curve->CreateMathCurve());
  return form ? form->GetTypeCode() : 0;
}

unsigned char RZQMoCurve::CurveIsSpline(VGTEdgeCurve*, int*, int*, double**, int**, bool*, VGTMathSetOfPoints&,
                                        double)
{
  return 0;
}

// Tries the curve itself as an ellipse, then what an edge curve refers to, then the curve as a
// p-curve, and last the curve it is based on. The first case that matches decides the answer.
unsigned char RZQMoCurve::CurveIsElliptical(const VGTCurve* curve, VGTMathPoint* centre, VGTMathVector* normal,
                                            double* firstRadius, double* secondRadius,
                                            VGTMathDirection* firstDirection, VGTMathDirection* secondDirection,
                                            double* startAngle, double* endAngle, double /*tolerance*/)
{
  // The null in fifth place is the start vector, which this function does not offer;
  // SetStartVector then returns at once.
  const ConicOutputs out{centre, normal, firstRadius, secondRadius, nullptr, firstDirection, secondDirection,
                         startAngle, endAngle};
  out.WriteDefaults();
  // Circles are refused up front, so one is not reported as an ellipse with equal radii.
  if (IsMissing(curve) || curve->IsATypeOf(VGTLineType) || curve->IsATypeOf(VGTCircleType))
    return 0;
  // An ellipse over the given limits (its parameters are its angles).
  auto fromEllipse = [&](const VGTEllipse& ellipse, const VGTCurve& limited, const VGTCrvLimits& limits) {
    // The length is tested on the limited curve and not on the ellipse, since an edge curve can
    // cover a small part of a large ellipse. The casts on the returns give the lambda a single
    // return type.
    if (HasNoLength(limited))
      return static_cast<unsigned char>(0);
    out.SetRadii(ellipse.GetFirstRadius(), ellipse.GetSecondRadius());
    out.SetFromConic(ellipse, ellipse.GetCenter(), limits.GetLow().GetParam(), limits.GetHigh().GetParam());
    return static_cast<unsigned char>(1);
  };
  if (curve->IsATypeOf(VGTEllipseType))
  {
    const auto* ellipse = dynamic_cast<const VGTEllipse*>(curve);
    if (!ellipse)
      return 0;
    VGTCrvLimits limits;
    ellipse->GetLimits(limits);
    return fromEllipse(*ellipse, *ellipse, limits);
  }
  if (curve->IsATypeOf(VGTEdgeCurveType))
  {
    const auto* edgeCurve = dynamic_cast<const VGTEdgeCurve*>(curve);
    VGTCrvLimits limits;
    // `limits` receives the edge curve's range on its reference curve, and the angles reported for
    // an ellipse come from it. A failed cast leaves `reference` null, which skips both tests on
    // it.
    const VGTCurve* reference = edgeCurve ? edgeCurve->GetReferenceCurve(&limits) : nullptr;
    if (reference && reference->IsATypeOf(VGTEllipseType))
    {
      if (const auto* ellipse = dynamic_cast<const VGTEllipse*>(reference))
        return fromEllipse(*ellipse, *curve, limits);
    }
    if (reference && reference->IsATypeOf(VGTPEllipseType))
      return PEllipseAsEllipse(dynamic_cast<const VGTPCurve*>(reference), out);
    // A count of 0 after a failed cast keeps the loop from using the null edge curve. The p-curves
    // are numbered from 1.
    const int count = edgeCurve ? edgeCurve->GetNbPCurves() : 0;
    for (int i = 1; i <= count; ++i)
    {
      const VGTPCurve* pcurve = edgeCurve->GetPCurve(i);
      // The first p-ellipse found settles the answer, even when its analysis gives 0 because it
      // does not lie on a plane; later p-curves are then not tried.
      if (pcurve && pcurve->IsATypeOf(VGTPEllipseType))
        return PEllipseAsEllipse(pcurve, out);
    }
  }
  // An edge curve with no ellipse or p-ellipse found above also reaches this test and the next.
  // Other kinds of p-curve are refused inside PEllipseAsEllipse.
  if (curve->IsATypeOf(VGTPCurveType))
    return PEllipseAsEllipse(dynamic_cast<const VGTPCurve*>(curve), out);
  // Last resort for a curve that is a piece of a p-curve: the p-curve beneath is analysed, so the
  // angles reported are those of that p-curve and not of the piece.
  const VGTCurve* base = curve->GetBaseCurve();
  if (!base || !base->IsATypeOf(VGTPCurveType))
    return 0;
  return PEllipseAsEllipse(dynamic_cast<const VGTPCurve*>(base), out);
}
