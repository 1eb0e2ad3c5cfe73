/*
 * Wraps OCCT curves as modeler curves, and limits, evaluates and inverts them. InternCurve
 * supplies the step that fills an implementation object with the moved curve and its range, and
 * MakeWrapper picks the class from the curve's kind. The methods then work on that object: the
 * evaluation methods and IsClosed all go through Eval, while the math form is decided by the curve
 * found under any trims. The limits describe the part in use; evaluation does not consult them.
 */
#include "VGTCurve.h"

#include <ElCLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <GeomLib_Tool.hxx>

#include "VGTCircle.h"
#include "VGTEllipse.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTNumberCheck.hxx"
#include "VGTLine.h"
#include "VGTMathCircleCurve.h"
#include "VGTMathCurve.h"
#include "VGTMetaClass.h"
#include "VGTNurbsCurve.h"
#include "VGTOCCTConvert.hxx"

const IID IID_VGTCurve = {0x4e1e0ed0, 0xe2cf, 0x4146, {0xad, 0xfd, 0xc6, 0xd7, 0x81, 0x22, 0xa8, 0x19}};

VGTImplementClass(VGTCurve, VGTGeometry, "VGTYDNObject", "YDNModeler", IID_VGTCurve)

namespace
{
// The wrapper of the kind the OCCT curve has.
VGTCurve* MakeWrapper(VGTCurveImpl* impl)
{
  const Handle(Geom_Curve)& curve = impl->curve;
  if (curve->IsKind(STANDARD_TYPE(Geom_Line)))
    return new VGTLine(impl);
  if (curve->IsKind(STANDARD_TYPE(Geom_Circle)))
    return new VGTCircle(impl);
  if (curve->IsKind(STANDARD_TYPE(Geom_Ellipse)))
    return new VGTEllipse(impl);
  if (curve->IsKind(STANDARD_TYPE(Geom_BSplineCurve)) || curve->IsKind(STANDARD_TYPE(Geom_BezierCurve)))
    return new VGTNurbsCurve(impl);
  // The kind is that of the OCCT object itself, with no trim looked through: a trimmed line gets
  // the plain class, although MathFormType answers VGTLineType for it.
  return new VGTCurve(impl);
}

VGTGeoFactory* FactoryOf(const VGTGeometry* object)
{
  return VGTGeometryAccess::Factory(object);
}
}  // namespace

Handle(Geom_Curve) VGTCurveImpl::Basis() const
{
  // Reads key rather than the moved curve, because GetBaseCurve interns the result together with
  // the location; a basis taken from the moved curve would be moved twice. One level is taken off,
  // so a trimmed offset curve answers the offset curve. A null handle means there is no basis.
  if (Handle(Geom_TrimmedCurve) trimmed = Handle(Geom_TrimmedCurve)::DownCast(key))
    return trimmed->BasisCurve();
  if (Handle(Geom_OffsetCurve) offset = Handle(Geom_OffsetCurve)::DownCast(key))
    return offset->BasisCurve();
  return Handle(Geom_Curve)();
}

namespace
{
// The curve that carries the form of a curve: the basis of its trims.
Handle(Geom_Curve) FormCarrier(Handle(Geom_Curve) carrier)
{
  // Offsets are not looked through, since an offset changes the shape: a trimmed circle still has
  // a circle's form, while an offset of a circle has none and makes MathFormType answer 0.
  while (Handle(Geom_TrimmedCurve) trimmed = Handle(Geom_TrimmedCurve)::DownCast(carrier))
    carrier = trimmed->BasisCurve();
  return carrier;
}
}  // namespace

unsigned int VGTCurveImpl::MathFormType(int& dimension) const
{
  dimension = 3;
  const Handle(Geom_Curve) carrier = FormCarrier(curve);
  if (carrier->IsKind(STANDARD_TYPE(Geom_Line)))
    return VGTLineType;
  if (carrier->IsKind(STANDARD_TYPE(Geom_Circle)))
    return VGTCircleType;
  if (carrier->IsKind(STANDARD_TYPE(Geom_Ellipse)))
    return VGTEllipseType;
  if (carrier->IsKind(STANDARD_TYPE(Geom_BSplineCurve)) || carrier->IsKind(STANDARD_TYPE(Geom_BezierCurve)))
    return VGTNurbsCurveType;
  return 0;
}

VGTCurve* VGTGeoFactoryInternals::InternCurve(VGTGeoFactory* factory, const Handle(Geom_Curve)& curve,
                                             const TopLoc_Location& location)
{
  auto fill = [&](VGTCurveImpl& impl) {
    impl.curve = Moved(curve, location);
    // A line reports OCCT's infinite values as its ends, hence the passage through
    // ClampToInfinity. The current limits then start as the whole range.
    impl.maxLimits = VGTCrvLimits(VGTCrvParam(ClampToInfinity(factory, impl.curve->FirstParameter())),
                                  VGTCrvParam(ClampToInfinity(factory, impl.curve->LastParameter())));
    impl.limits = impl.maxLimits;
  };
  return Intern<VGTCurve, VGTCurveImpl>(factory, curve, location, fill, MakeWrapper);
}

VGTCurve::VGTCurve(VGTCurveImpl* impl) : VGTGeometry(impl) {}

VGTCurveImpl& VGTCurve::CurveImpl() const
{
  // The unchecked cast holds because the constructor takes nothing but a VGTCurveImpl.
  return static_cast<VGTCurveImpl&>(Impl());
}

unsigned int VGTCurve::GetTypeCode() const
{
  return VGTCurveType;
}

void VGTCurve::GetLimits(VGTCrvLimits& limits) const
{
  limits = CurveImpl().limits;
}

void VGTCurve::SetLimits(const VGTCrvLimits& limits)
{
  CurveImpl();
  // The check comes before the store, so values that RequireParams refuses by throwing leave the
  // old limits in place. It is not given the maximal limits; keeping the current range inside them
  // is up to the caller.
  VGTGeoFactoryInternals::RequireParams(VGTGeometryAccess::Factory(this), {limits.GetLow().GetParam(), limits.GetHigh().GetParam()}, "limits");
  CurveImpl().limits = limits;
}

void VGTCurve::GetMaxLimits(VGTCrvLimits& limits) const
{
  limits = CurveImpl().maxLimits;
}

void VGTCurve::SetMaxLimits(const VGTCrvLimits& limits)
{
  CurveImpl();
  VGTGeoFactoryInternals::RequireParams(VGTGeometryAccess::Factory(this), {limits.GetLow().GetParam(), limits.GetHigh().GetParam()}, "limits");
  // The current limits stay as they are, even when they reach beyond the new range. On a periodic
  // curve the new low end also moves the period in which GetParam answers for a point.
  CurveImpl().maxLimits = limits;
}

// The value is stored as given, without comparison with either pair of limits.
void VGTCurve::CreateParam(double w, VGTCrvParam& param) const
{
  CurveImpl();
  param.SetParam(w);
}

double VGTCurve::GetParam(const VGTCrvParam& param) const
{
  CurveImpl();
  return param.GetParam();
}

// Inverts a point to its parameter. Answers 1 with param set, or 0 with param untouched when OCCT
// finds no parameter within the factory's resolution of the point.
int VGTCurve::GetParam(const VGTMathPoint& point, VGTCrvParam& param) const
{
  const VGTCurveImpl& impl = CurveImpl();
  const double resolution = FactoryOf(this)->GetResolution();
  double w = 0.0;
  const bool found =
    VGTRunOCCT("curve inversion", [&] { return GeomLib_Tool::Parameter(impl.curve, VGTToOCCT(point), resolution, w); });
  if (!found)
    return 0;
  // OCCT answers a periodic curve's parameter in its own period; the
  // modeler's is the one within the curve's maximal limits.
  if (impl.curve->IsPeriodic())
    w = ElCLib::InPeriod(w, impl.maxLimits.GetLow().GetParam(),
                         impl.maxLimits.GetLow().GetParam() + impl.curve->Period());
  // With maximal limits starting at -pi, an OCCT answer of 3 pi / 2 has become -pi / 2 by now. The
  // current limits play no part, so the parameter may lie outside them.
  param.SetParam(w);
  return 1;
}

VGTMathPoint VGTCurve::EvalPoint(const VGTCrvParam& param) const
{
  VGTMathPoint point;
  Eval(param, VGTCrvEvalCommand::EvalOnlyPoint, &point);
  return point;
}

VGTMathVector VGTCurve::EvalFirstDeriv(const VGTCrvParam& param) const
{
  VGTMathVector first;
  Eval(param, VGTCrvEvalCommand::EvalUpToFirstDerivative, nullptr, &first);
  return first;
}

VGTMathVector VGTCurve::EvalSecondDeriv(const VGTCrvParam& param) const
{
  VGTMathVector second;
  Eval(param, VGTCrvEvalCommand::EvalUpToSecondDerivative, nullptr, nullptr, &second);
  return second;
}

// Null pointers skip a result. A derivative beyond what the command covers is left unwritten: with
// EvalOnlyPoint, a vector passed as first keeps its old value.
void VGTCurve::Eval(const VGTCrvParam& param, VGTCrvEvalCommand command, VGTMathPoint* point,
                    VGTMathVector* first, VGTMathVector* second) const
{
  const Handle(Geom_Curve)& curve = CurveImpl().curve;
  const double w = param.GetParam();
  gp_Pnt p;
  gp_Vec d1, d2;
  VGTRunOCCT("curve evaluation", [&] {
    switch (command)
    {
      case VGTCrvEvalCommand::EvalOnlyPoint:
        curve->D0(w, p);
        break;
      case VGTCrvEvalCommand::EvalUpToFirstDerivative:
        curve->D1(w, p, d1);
        break;
      case VGTCrvEvalCommand::EvalUpToSecondDerivative:
        curve->D2(w, p, d1, d2);
        break;
    }
  });
  // Results are copied out only once the OCCT call is over, so an exception leaving it changes
  // none of the caller's variables.
  if (point)
    *point = VGTFromOCCT(p);
  if (first && command != VGTCrvEvalCommand::EvalOnlyPoint)
    *first = VGTFromOCCT(d1);
  if (second && command == VGTCrvEvalCommand::EvalUpToSecondDerivative)
    *second = VGTFromOCCT(d2);
}

bool VGTCurve::IsClosed() const
{
  const VGTCrvLimits& limits = CurveImpl().limits;
  const double resolution = FactoryOf(this)->GetResolution();
  // Depends on the current limits, not on the kind of curve: a circle of radius 10 is closed from
  // 0 to 2 pi, but not from 0 to pi, where its ends lie 20 apart. A range with equal ends counts
  // as closed.
  return EvalPoint(limits.GetLow()).IsEqual(EvalPoint(limits.GetHigh()), resolution);
}

bool VGTCurve::HasMathCurve() const
{
  int dimension = 0;
  // Asks the same question as CreateMathCurve, so true here means that method answers an object
  // rather than null.
  return CurveImpl().MathFormType(dimension) != 0;
}

VGTMathCurve* VGTCurve::CreateMathCurve() const
{
  int dimension = 0;
  const unsigned int type = CurveImpl().MathFormType(dimension);
  if (type == VGTCircleType && dimension == 3)
  {
    // MathFormType looked through the trims, so the same must be done before this cast; a trimmed
    // circle would otherwise give a null handle. The trim and the limits are not handed on.
    const gp_Circ circle = Handle(Geom_Circle)::DownCast(FormCarrier(CurveImpl().curve))->Circ();
    const gp_Ax2& frame = circle.Position();
    return new VGTMathCircleCurve(VGTMathCircle(VGTFromOCCT(circle.Location()), VGTFromOCCT(frame.XDirection()),
                                                VGTFromOCCT(frame.YDirection()), circle.Radius(), 1.0, 0.0));
  }
  // Forms other than the circle carry their type and dimension only, not the curve's geometry.
  return type ? new VGTMathCurve(type, dimension) : nullptr;
}

VGTCurve* VGTCurve::GetBaseCurve(VGTCrvLimits* limits) const
{
  // LiveImpl may answer null, and the method then answers null too.
  const auto* impl = static_cast<const VGTCurveImpl*>(VGTGeometryAccess::LiveImpl(this));
  if (!impl)
    return nullptr;
  VGTCurve* base = VGTGeoFactoryInternals::WithSupport(
    this, VGTGeoFactoryInternals::InternCurve(FactoryOf(this), impl->Basis(), impl->location));
  // The limits handed back are this curve's current ones, not the base's. Without a base the
  // caller's variable is left untouched.
  if (base && limits)
    *limits = impl->limits;
  return base;
}
