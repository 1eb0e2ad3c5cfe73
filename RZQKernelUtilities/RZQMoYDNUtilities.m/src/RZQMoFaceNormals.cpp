// The shell of a face in a body, its orientations and its outward normal.

#include "RZQMoDistance.h"
#include "RZQMoFace.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQUtAssertFailure.h"
#include "VGTBody.h"
#include "VGTBoundedCellsIterator.h"
#include "VGTDomain.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTHQWTopTools.h"
#include "VGTListPtrVGTCell.h"
#include "VGTShell.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTSurLimits.h"
#include "VGTSurface.h"
#include "YDNTkCompatCtx.h"

namespace
{
// Returned by the FaceOutwardNormal overloads when no normal can be worked out. A caller cannot
// tell it from a real normal along +Z.
const VGTMathVector kNormalDefault(0.0, 0.0, 1.0);

// The nearest point of the face's surface to `point`, searched at the
// surface's maximal limits when `resetLimits` is set: its parameter, and
// the caller's point overwritten with it. The parameter (0, 0) when the
// search fails or there is no surface.
VGTSurParam NearestParameter(VGTSoftwareConfiguration* config, VGTFace* face, VGTMathPoint* point, bool resetLimits)
{
  VGTSurParam parameter;
  VGTSurface* surface = face->GetSurface();
  if (!surface || !RZQMoOperatorProtocol::FactoryOf(surface))
    return parameter;
  // Set before the search, so a failed search or a null point still yields a parameter made by the
  // surface itself.
  surface->CreateParam(0.0, 0.0, parameter);
  if (!point)
    return parameter;
  double distance = -1.0;
  double uv[2] = {0.0, 0.0};
  VGTMathPoint nearest;
  if (RZQMoDistance::MinPntSurfaceDistance(config, surface, *point, distance, uv, &nearest, nullptr, nullptr, 1,
                                           resetLimits))
  {
    // Reached only on success, so after a failure the caller's point keeps its own coordinates.
    surface->CreateParam(uv[0], uv[1], parameter);
    *point = nearest;
  }
  return parameter;
}
}  // namespace

VGTShell* RZQMoFace::GetShell(VGTBody* body, VGTFace* face, bool* orientedWithShell, bool* reversedInFirstDomain)
{
  // Both flags are cleared before the first return, so a null body still leaves them defined.
  if (orientedWithShell)
    *orientedWithShell = false;
  if (reversedInFirstDomain)
    *reversedInFirstDomain = false;
  if (!body)
    return nullptr;
  if (reversedInFirstDomain && body->GetNbDomains() > 0)
  {
    // 2 is neither 1 nor -1, so an orientation that is never filled in counts as not reversed.
    short orientation = 2;
    VGTDomain* first = body->GetDomain(1, &orientation);
    // Cells of dimension 2 are faces. Only domain 1 is looked at, so a face held by a later domain
    // alone never sets the flag.
    VGTListPtrVGTCell faces;
    if (first)
      first->GetAllCells(faces, 2);
    if (faces.Locate(face))
      *reversedInFirstDomain = orientation == -1;
  }
  VGTShell* shell = nullptr;
  short orientation = 2;
  // The shell starts null, so a query that does not complete gives the caller null rather than a
  // stale pointer.
  YDNTkCompatCtx::Run([&] { shell = VGTHQWTopTools::GetShell(body, face, orientation); });
  if (orientedWithShell)
    *orientedWithShell = orientation == 1;
  return shell;
}

// Finds the shell by walking the cells of the body around the face and taking the first one of
// shell type. It reports no orientation, unlike the overload that takes the body first.
VGTShell* RZQMoFace::GetShell(VGTFace* face, VGTBody* body)
{
  if (!face || !body || !body->Contains(face))
    return nullptr;
  VGTBoundedCellsIterator* iterator = VGTCreateBoundedCellsIterator(body, face);
  if (!iterator)
    return nullptr;
  VGTShell* shell = nullptr;
  while (!shell)
  {
    VGTTopology* item = iterator->Next();
    if (!item)
      break;
    if (item->IsATypeOf(VGTShellType))
      shell = static_cast<VGTShell*>(item);
  }
  // The iterator is created here and must be removed on both ways out of the loop, whether a shell
  // was found or the cells ran out.
  VGTRemove(iterator);
  return shell;
}

// False means either opposite orientation or no shell at all. A caller that must tell them apart
// passes `shell` and tests it for null.
bool RZQMoFace::IsOrientedWithShell(VGTBody* body, VGTFace* face, bool* reversedInFirstDomain, VGTShell** shell)
{
  bool oriented = false;
  VGTShell* found = GetShell(body, face, &oriented, reversedInFirstDomain);
  if (shell)
    *shell = found;
  return oriented;
}

bool RZQMoFace::IsOrientedWithSurface(VGTFace* face)
{
  if (!face)
    return false;
  short orientation = 2;
  face->GetSurface(&orientation);
  // Only -1 counts as opposed, so an orientation left at 2 reads as oriented, while a null face
  // gives false.
  return orientation != -1;
}

VGTMathVector RZQMoFace::FaceOutwardNormal(VGTBody* body, VGTFace* face, const VGTSurParam& parameter)
{
  VGTMathVector normal = kNormalDefault;
  bool reversed = false;
  VGTShell* shell = body && face ? GetShell(body, face, nullptr, &reversed) : nullptr;
  if (!shell)
    return normal;
  // The lambda writes straight into `normal`. Leaving it early for want of a surface therefore
  // keeps the default.
  YDNTkCompatCtx::Run([&] {
    const short inShell = shell->GetOrientation(face);
    short onSurface = 2;
    VGTSurface* surface = face->GetSurface(&onSurface);
    if (!surface)
      return;
    normal = surface->EvalNormal(parameter);
    // The material lies on the side of the surface normal when the two
    // orientations are equal; a reversed first domain turns that round.
    // (Leaving the normal alone in a reversed domain, whatever the
    // orientations, would give the wrong sign whenever they differ.)
    const bool equal = inShell == onSurface;
    // With both orientations 1 and no reversal, a surface normal (0, 0, 1) becomes (0, 0, -1).
    // With 1 and -1 it stays (0, 0, 1). A reversed first domain swaps these two results.
    if (reversed ? !equal : equal)
      normal = -normal;
  });
  return normal;
}

VGTMathVector RZQMoFace::FaceOutwardNormal(VGTBody* body, VGTFace* face, VGTMathPoint* point)
{
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  // The search runs at the surface's maximal limits and moves the caller's point onto the surface
  // when it succeeds.
  const VGTMathVector normal = body && face ? FaceOutwardNormal(config, body, face, point, true) : kNormalDefault;
  // The configuration is created for this one call, so it is released here, after the normal has
  // been copied out.
  config->Release();
  return normal;
}

VGTMathVector RZQMoFace::FaceOutwardNormal(VGTSoftwareConfiguration* config, VGTBody* body, VGTFace* face,
                                           VGTMathPoint* point, bool resetLimits)
{
  if (!config || !body || !face)
    return kNormalDefault;
  // A null point is allowed: the normal is then taken at parameter (0, 0).
  return FaceOutwardNormal(body, face, NearestParameter(config, face, point, resetLimits));
}

VGTMathDirection RZQMoFace::GetNormalOutward(VGTBody* body, VGTFace* face, double* u, double* v,
                                             VGTMathPoint* point)
{
  const VGTMathDirection fallback(1.0, 0.0, 0.0);
  if (!face || !face->IsATypeOf(VGTFaceType))
    return fallback;
  short onSurface = 2;
  VGTSurface* surface = face->GetSurface(&onSurface);
  if (!surface)
    return fallback;
  VGTSurParam parameter = surface->GetParamReference();
  // Both coordinates are needed. With just one given it is ignored, and a parameter inside the
  // face is chosen instead.
  if (u && v)
    surface->CreateParam(*u, *v, parameter);
  else
    face->GetParamInFace(parameter);
  // Written before the normal is checked, so the point is valid even when the fallback direction
  // is returned. FindFacePoint calls this method for the point alone.
  if (point)
    *point = surface->EvalPoint(parameter);
  const VGTMathVector normal = surface->EvalNormal(parameter);
  const bool s = onSurface != -1;
  // These values stand when there is no body: the surface normal is then flipped unless the face
  // is opposed to its surface.
  bool w = true, reversed = false;
  if (body)
    GetShell(body, face, &w, &reversed);
  // Same rule as in FaceOutwardNormal, on flags instead of raw orientations. With s and w both
  // true the normal is flipped, or kept if the first domain is reversed.
  const bool negate = reversed ? s != w : s == w;
  const VGTMathVector oriented = negate ? -normal : normal;
  // A zero vector has no direction to normalise, which can happen at a singular point of the
  // surface.
  if (oriented.SquareNorm() == 0.0)
    return fallback;
  return VGTMathDirection(oriented);
}

VGTMathVector RZQMoFace::GetNormalOutward(VGTFace* face, const VGTSurParam& parameter, VGTBody* body)
{
  // Failure is reported as the zero vector here, not as a unit default, so a caller can test for
  // it.
  const VGTMathVector none(0.0, 0.0, 0.0);
  short onSurface = 2;
  VGTSurface* surface = face ? face->GetSurface(&onSurface) : nullptr;
  if (!surface || !body)
    return none;
  VGTShell* shell = GetShell(face, body);
  if (!shell)
  {
    // Only a face without a shell in the body raises the assertion. A null face, null body or
    // missing surface returns the zero vector quietly.
    RZQUtAssertFailure(false, "0", "Input face does not belong to body.", "RZQMoFace", __LINE__);
    return none;
  }
  const VGTMathVector normal = surface->EvalNormal(parameter);
  return shell->GetOrientation(face) == onSurface ? -normal : normal;
}
