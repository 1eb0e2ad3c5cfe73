#include "RZQMoSurface.h"

#include "RZQMoOperatorProtocol.h"
#include "RZQMoYDNContainer.h"
#include "VGTGeoFactory.h"
#include "VGTIYDNProjectionPtSur.h"
#include "VGTMathDirection.h"
#include "VGTPoint.h"
#include "VGTSurface.h"
#include "YDNTkCompatCtx.h"

namespace
{
// The surface itself when it is of kind `type`, else the first surface of
// that kind down its chain of underlying surfaces; null when the chain ends
// without one (a null link, or a surface that rests on itself). A removed
// surface counts as null: its queries would raise.
VGTSurface* FindSurfaceOfType(const VGTSurface* surface, unsigned int type)
{
  while (surface && !surface->IsNull())
  {
    if (surface->IsATypeOf(type))
      return const_cast<VGTSurface*>(surface);
    const VGTSurface* under = surface->GetUnderlyingSurface();
    if (under == surface)
      return nullptr;
    surface = under;
  }
  return nullptr;
}

// An object of kind `type` is of the class that answers that type code.
template <class Kind>
Kind* Find(const VGTSurface* surface, unsigned int type)
{
  return static_cast<Kind*>(FindSurfaceOfType(surface, type));
}
}  // namespace

VGTPlane* RZQMoSurface::ToVGTPlane(const VGTSurface* surface)
{
  return Find<VGTPlane>(surface, VGTPlaneType);
}

VGTCylinder* RZQMoSurface::ToVGTCylinder(const VGTSurface* surface)
{
  return Find<VGTCylinder>(surface, VGTCylinderType);
}

VGTCone* RZQMoSurface::ToVGTCone(const VGTSurface* surface)
{
  return Find<VGTCone>(surface, VGTConeType);
}

VGTSphere* RZQMoSurface::ToVGTSphere(const VGTSurface* surface)
{
  return Find<VGTSphere>(surface, VGTSphereType);
}

VGTTorus* RZQMoSurface::ToVGTTorus(const VGTSurface* surface)
{
  return Find<VGTTorus>(surface, VGTTorusType);
}

VGTDraftSurface* RZQMoSurface::ToVGTDraftSurface(const VGTSurface* surface)
{
  return Find<VGTDraftSurface>(surface, VGTDraftSurfaceType);
}

VGTElementarySurface* RZQMoSurface::ToVGTElementarySurface(const VGTSurface* surface)
{
  return Find<VGTElementarySurface>(surface, VGTElementarySurfaceType);
}

VGTFilletSurface* RZQMoSurface::ToVGTFilletSurface(const VGTSurface* surface)
{
  return Find<VGTFilletSurface>(surface, VGTFilletSurfaceType);
}

VGTNurbsSurface* RZQMoSurface::ToVGTNurbsSurface(const VGTSurface* surface)
{
  return Find<VGTNurbsSurface>(surface, VGTNurbsSurfaceType);
}

VGTOffsetSurface* RZQMoSurface::ToVGTOffsetSurface(const VGTSurface* surface)
{
  return Find<VGTOffsetSurface>(surface, VGTOffsetSurfaceType);
}

VGTRevolutionSurface* RZQMoSurface::ToVGTRevolutionSurface(const VGTSurface* surface)
{
  return Find<VGTRevolutionSurface>(surface, VGTRevolutionSurfaceType);
}

int RZQMoSurface::Save(VGTListPtrVGTSurface& objects, const char* path)
{
  return RZQMoYDNContainer::SaveList(objects, path);
}

int RZQMoSurface::Save(VGTSurface* object, const char* path)
{
  return RZQMoYDNContainer::SaveOne(object, path);
}

namespace
{
// The kinds whose points are always projected, never inverted by the
// surface, in the order they are tested: two kinds of the modeler that this
// platform has no objects of, surfaces of revolution, fillet surfaces, and
// two more such modeler kinds.
constexpr unsigned int sProjectedKinds[] = {0x6160004, 0x6010004, VGTRevolutionSurfaceType,
                                            VGTFilletSurfaceType, 0x60d0004, 0x60c0004};

// A surface the queries can work on: not null, not removed.
bool IsLive(const VGTSurface* surface)
{
  return surface && !surface->IsNull();
}

// Runs the modeler's point-on-surface projection of the point on the
// surface with a temporary point object, handing the projection, after its
// search limits are set and it has run, to `use`. False when there is no
// factory, the projection cannot be made or a modeler error is raised
// (caught and dropped); the point object is removed on every path.
template <class Use>
bool RunProjection(const VGTSurface* surface, VGTSoftwareConfiguration* config, const VGTMathPoint& point,
                   const VGTMathDirection* direction, const VGTSurLimits& limits, Use&& use)
{
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(surface);
  VGTPoint* input = factory ? factory->CreatePoint(point) : nullptr;
  if (!input)
    return false;
  const RZQMoOperatorProtocol::Outcome outcome = RZQMoOperatorProtocol::Run(
    [&] { return VGTYDNCreateProjection(factory, config, input, surface, direction, VGTSkillValue1); },
    [&](VGTIYDNProjectionPtSur& projection) {
      projection.SetLimits(limits);
      projection.Run();
      use(projection);
    });
  factory->Remove(input, 0);
  return outcome == RZQMoOperatorProtocol::Ran;
}
}  // namespace

VGTSurface::VGTSolutionDiagnostic RZQMoSurface::GetParameter(const VGTSurface* surface, const VGTMathPoint& point,
                                                             VGTSoftwareConfiguration* config, VGTSurParam& param,
                                                             VGTSurLimits* limits)
{
  if (!IsLive(surface))
    return VGTSurface::NoSolution;
  param = surface->GetParamReference();
  bool projected = false;
  for (unsigned int kind : sProjectedKinds)
    projected = projected || surface->IsATypeOf(kind);
  if (!projected)
  {
    VGTSurface::VGTSolutionDiagnostic diagnostic = VGTSurface::NoSolution;
    // The inversion searches the whole surface: the caller's limits bound
    // the projection only.
    if (YDNTkCompatCtx::Run([&] { diagnostic = surface->GetParam(point, param); }))
      return diagnostic;
  }

  VGTSurLimits searched;
  if (limits)
    searched = *limits;
  else
    surface->GetMaxLimits(searched);
  VGTSurface::VGTSolutionDiagnostic diagnostic = VGTSurface::NoSolution;
  const bool ran = RunProjection(surface, config, point, nullptr, searched, [&](VGTIYDNProjectionPtSur& projection) {
    projection.GetParam(param);
    const int count = projection.GetNumberOfSolutions();
    diagnostic = count == 0 ? VGTSurface::NoSolution : count == 1 ? VGTSurface::OneSolution
                                                                  : VGTSurface::SeveralSolutions;
  });
  return ran ? diagnostic : VGTSurface::NoSolution;
}

VGTSurParam RZQMoSurface::GetParameter(const VGTSurface* surface, VGTSoftwareConfiguration* config,
                                       const VGTMathPoint& point)
{
  VGTSurParam param;
  GetParameter(surface, point, config, param, nullptr);
  return param;
}

double RZQMoSurface::GetDistanceSquared(const VGTSurface* surface, VGTSoftwareConfiguration* config,
                                        const VGTMathPoint& point, VGTSurParam& param)
{
  if (!IsLive(surface))
    return 0.0;
  VGTSurParam found;
  GetParameter(surface, point, config, found, nullptr);
  param = found;
  return point.SquareDistanceTo(surface->EvalPoint(found));
}

unsigned char RZQMoSurface::GetProjection(const VGTSurface* surface, VGTSoftwareConfiguration* config,
                                          const VGTMathPoint& point, VGTSurParam& param,
                                          const VGTMathVector* direction)
{
  if (!IsLive(surface))
    return 0;
  const VGTMathDirection unit = direction ? VGTMathDirection(*direction) : VGTMathDirection();
  VGTSurLimits limits;
  surface->GetMaxLimits(limits);
  unsigned char taken = 0;
  RunProjection(surface, config, point, direction ? &unit : nullptr, limits, [&](VGTIYDNProjectionPtSur& projection) {
    double best = RZQMoOperatorProtocol::FactoryOf(surface)->GetModelSize();
    for (projection.BeginningSolution(); projection.NextSolution();)
    {
      const double distance = projection.GetDistance();
      if (distance < best)
      {
        best = distance;
        projection.GetParam(param);
        taken = 1;
      }
    }
  });
  return taken;
}

unsigned char RZQMoSurface::GetDirectionalProjection(const VGTSurface* surface, VGTSoftwareConfiguration* config,
                                                     const VGTMathPoint& point, const VGTMathVector& direction,
                                                     VGTSurParam& param)
{
  return GetProjection(surface, config, point, param, &direction);
}

bool RZQMoSurface::GetProjection(VGTSoftwareConfiguration* config, const VGTSurface* surface,
                                 const VGTMathPoint& point, VGTMathPoint& projected)
{
  VGTSurParam param;
  if (GetProjection(surface, config, point, param, nullptr) != 1)
    return false;
  projected = surface->EvalPoint(param);
  return true;
}

VGTMathVector RZQMoSurface::GetCurvature(const VGTSurface* surface, bool alongV, const VGTSurParam& param)
{
  const VGTMathVector none(0.0, 0.0, 0.0);
  if (!IsLive(surface) || surface->IsATypeOf(VGTPlaneType))
    return none;
  VGTMathVector du, dv, duu, duv, dvv;
  surface->EvalFirstDeriv(param, du, dv);
  surface->EvalSecondDeriv(param, duu, duv, dvv);
  const VGTMathVector& t = alongV ? dv : du;
  const VGTMathVector& a = alongV ? dvv : duu;
  const double s = t.SquareNorm();
  if (s == 0.0)
    return none;
  // Divided by s twice rather than by s^2, which underflows sooner.
  return ((t ^ a) ^ t) / s / s;
}

double RZQMoSurface::GetRadiusOfCurvature(const VGTSurface* surface, bool alongV, const VGTSurParam& param)
{
  const double k = GetCurvature(surface, alongV, param).Norm();
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(surface);
  const double resolution = factory ? factory->GetResolution() : 0.0;
  if (resolution == 0.0)
    return 0.0;
  return k > resolution ? 1.0 / k : 0.0;
}

unsigned char RZQMoSurface::IsSurfaceFinite(const VGTSurface* surface)
{
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(surface);
  if (!factory)
    return 0;
  const double infinity = factory->GetInfinite();
  const double resolution = factory->GetResolution();
  VGTSurLimits limits;
  surface->GetLimits(limits);
  double lowU = 0.0, lowV = 0.0, highU = 0.0, highV = 0.0;
  limits.GetExtremities(lowU, lowV, highU, highV);
  for (const auto& [low, high] : {std::pair(lowU, highU), std::pair(lowV, highV)})
    if (low - resolution <= -infinity || high + resolution >= infinity)
      return 0;
  return 1;
}
