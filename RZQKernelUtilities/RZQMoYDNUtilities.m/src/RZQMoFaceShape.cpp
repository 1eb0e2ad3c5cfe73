// The shape tests of a face: flatness, planarity, effective planes, the
// analytic kinds of its surface, holes and overlaps with another surface.

#include <cmath>
#include <vector>

#include "IUnknown.h"
#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQMoSurface.h"
#include "RZQMoVertex.h"
#include "RZQUtTolerance.h"
#include "VGTBody.h"
#include "VGTCone.h"
#include "VGTCylinder.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTHQWSurfaceRecognizer.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTVertex.h"
#include "VGTListVal.h"
#include "VGTLoop.h"
#include "VGTPCurve.h"
#include "VGTPlane.h"
#include "VGTRawCollint.h"
#include "VGTResourceError.h"
#include "VGTShell.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTSurface.h"
#include "VGTVertex.h"
#include "YDNTkCompatCtx.h"

namespace
{
// Decides whether a face is flat, conical, cylindrical or a hole, and whether its edges lie on
// another face's surface. Flatness has two routes. CheckFlatness looks for an exact plane, rules
// out known curved kinds, then gives the face's pcurves to the modeler's recognizer; IsPlanar
// reduces its answer to a bool. IsEffectivelyPlanar needs no configuration: it fits a plane to
// points of the outer loop and measures their distance from it, and GetEffectivePlane forwards to
// it. The first route turns its plane outward, the second does not. The methods share no state,
// and results come back through parameters.
constexpr long kFail = static_cast<long>(E_FAIL);

// The kinds of underlying surface that are never flat, in the order they
// are tested: cylinder, cone, sphere, torus, revolution, three kinds of the
// modeler's that OCCT has no counterpart of, fillet surface.
constexpr unsigned int sCurvedKinds[] = {VGTCylinderType, VGTConeType,          VGTSphereType,
                                         VGTTorusType,    VGTRevolutionSurfaceType, 0x60d0004,
                                         0x6030004,       VGTFilletSurfaceType, 0x60f0004};

// The plane with its normal reversed: same origin and first direction, the
// second direction negated.
VGTMathPlane Reversed(const VGTMathPlane& plane)
{
  // Negating one in-plane direction flips the normal: directions X and Y give normal Z, while X
  // and -Y give -Z.
  return VGTMathPlane(plane.GetOrigin(), plane.GetFirstDirection(), -plane.GetSecondDirection());
}

// The plane made outward: reversed when the face's orientation in its shell
// equals its orientation relative to its surface.
VGTMathPlane Outward(const VGTMathPlane& plane, bool reverse)
{
  return reverse ? Reversed(plane) : plane;
}

// The face's loops, the outer loop (position 1) first and the others after
// it in the face's order; empty without an outer loop.
std::vector<VGTLoop*> LoopsOuterFirst(VGTFace* face)
{
  std::vector<VGTLoop*> loops;
  VGTLoop* outer = nullptr;
  for (int i = 1; i <= face->GetNbDomains(); ++i)
  {
    VGTDomain* domain = face->GetDomain(i);
    if (!domain || !domain->IsATypeOf(VGTLoopType))
      continue;
    VGTLoop* loop = static_cast<VGTLoop*>(domain);
    // The first loop at position 1 becomes the outer one; a later loop at that position joins the
    // others, so no loop is lost.
    if (!outer && face->GetLoopPosition(loop) == 1)
      outer = loop;
    else
      loops.push_back(loop);
  }
  if (!outer)
    return {};
  loops.insert(loops.begin(), outer);
  return loops;
}

// The code a caught modeler error gives the flatness status: a resource
// error's own code, else E_FAIL.
long StatusOf(VGTError* error)
{
  // The cast of a null error gives null, so a missing error also ends as E_FAIL.
  if (const auto* resource = dynamic_cast<VGTResourceError*>(error))
    return static_cast<long>(resource->GetCode());
  return kFail;
}

}  // namespace

// A return of 0 means that the question was answered, not that the face is flat: a cylinder gives
// 0 with flat false. The plane is written only where flat becomes true, so a caller must read flat
// before it.
long RZQMoFace::CheckFlatness(VGTSoftwareConfiguration* config, VGTFace* face, VGTBody* body, double tolerance,
                              bool& exactPlane, bool& flat, VGTMathPlane& plane)
{
  exactPlane = false;
  flat = false;
  if (!face || !body)
    return kFail;
  VGTShell* shell = GetShell(face, body);
  if (!shell)
    return kFail;
  short onSurface = 2;
  VGTSurface* surface = face->GetSurface(&onSurface);
  VGTSurface* underlying = surface ? surface->GetUnderlyingSurface() : nullptr;
  if (!underlying)
    return kFail;
  // Taken once for both routes to a plane, the exact one and the recognized one, so that they
  // agree on which side is outward.
  const bool reverse = shell->GetOrientation(face) == onSurface;

  if (VGTPlane* exact = RZQMoSurface::ToVGTPlane(surface))
  {
    exactPlane = true;
    flat = true;
    plane = Outward(exact->GetMathPlane(), reverse);
    return 0;
  }
  // A known curved kind is a definite no, settled without the recognizer. The configuration and
  // the factory are checked only after this, so exact planes and these kinds are answered with a
  // null configuration too.
  for (unsigned int kind : sCurvedKinds)
    if (underlying->IsATypeOf(kind))
      return 0;

  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(body);
  if (!config || !factory)
    return kFail;
  // A tolerance below the length tolerance, such as the -1.0 that IsPlanar passes, selects the
  // factory's own resolution.
  const double length = tolerance >= RZQUtTolerance().LengthTol() ? tolerance : factory->GetResolution(0);
  const double angular = factory->GetResolution(1);
  VGTSurLimits limits;
  underlying->GetLimits(limits);

  const std::vector<VGTLoop*> loops = LoopsOuterFirst(face);
  if (loops.empty())
    return kFail;
  // The two vectors run in parallel: entry i of pcurveLimits is the range of pcurve i. The
  // recognizer gets both as raw arrays with a single count, so they must grow together.
  std::vector<VGTPCurve*> pcurves;
  std::vector<VGTCrvLimits> pcurveLimits;
  for (VGTLoop* loop : loops)
    for (int i = 1; i <= loop->GetNbCells(); ++i)
    {
      VGTCell* cell = loop->GetCell(i);
      if (!cell || !cell->IsATypeOf(VGTEdgeType))
        return kFail;
      VGTEdge* edge = static_cast<VGTEdge*>(cell);
      // The pcurve is looked up by side, so an edge whose side in this face is neither 1 nor -1
      // fails the whole check. An edge that merely has no pcurve is passed over.
      const short side = edge->GetSide(face);
      if (side != 1 && side != -1)
        return kFail;
      VGTEdgeCurve* curve = edge->GetCurve();
      if (VGTPCurve* pcurve = curve ? curve->GetPCurve(face, side) : nullptr)
      {
        VGTCrvLimits range;
        pcurve->GetLimits(range);
        pcurves.push_back(pcurve);
        pcurveLimits.push_back(range);
      }
    }
  if (pcurves.empty())
    return kFail;

  long status = 0;
  // Declared outside the guarded call so that it can be released below whether the run succeeds or
  // throws.
  VGTHQWSurfaceRecognizer* recognizer = nullptr;
  YDNTkCompatCtx::Run(
    [&] {
      recognizer = VGTHQWCreateSurfaceRecognizer(factory, config, underlying, static_cast<int>(pcurves.size()),
                                                 pcurves.data(), pcurveLimits.data(), limits, length, angular);
      if (!recognizer)
        VGTError::Throw(new VGTResourceError(VGTResourceError::OperatorNotCreated, __FILE__, __LINE__));
      recognizer->SetUp();
      recognizer->Run();
      VGTMathPlane found;
      // A plane with a normal of nearly no length is refused, and the face then counts as not flat
      // with status 0.
      if (recognizer->IsPlane() == 1 && recognizer->GetPlane(found) &&
          VGTMathVector(found.GetNormal()).Norm() >= RZQUtTolerance().LengthTol())
      {
        flat = true;
        plane = Outward(found, reverse);
      }
    },
    [&](VGTXHContextCxx& caught) {
      const VGTUnicodeString message = caught.GetMessage();
      (void)message;
      status = StatusOf(caught.GetError());
      caught.Flush();
    });
  if (recognizer)
    recognizer->Release();
  return status;
}

bool RZQMoFace::IsPlanar(VGTSoftwareConfiguration* config, VGTFace* face, VGTBody* body, VGTMathPlane* plane,
                         bool* exactPlane)
{
  if (exactPlane)
    *exactPlane = false;
  if (!config || !face || !body)
    return false;
  bool exact = false, flat = false;
  VGTMathPlane found;
  // The results go to locals first, so on a false return the caller's plane is untouched and
  // exactPlane stays false.
  const long status = CheckFlatness(config, face, body, -1.0, exact, flat, found);
  if (status < 0 || !flat)
    return false;
  if (exactPlane)
    *exactPlane = exact;
  if (plane)
    *plane = found;
  return true;
}

// A false return does not mean that normal is unchanged: it is written before the points are
// measured against the fitted plane. The plane is written only on success.
bool RZQMoFace::IsEffectivelyPlanar(VGTFace* face, VGTBody* body, double tolerance, VGTMathVector* normal,
                                    VGTMathPlane* plane)
{
  if (!face)
    return false;
  if (VGTPlane* exact = RZQMoSurface::ToVGTPlane(face->GetSurface()))
  {
    // The surface's own normal is given here, without regard to the face's orientation in the
    // body.
    const VGTMathPlane own = exact->GetMathPlane();
    if (normal)
      *normal = own.GetNormal();
    if (plane)
      *plane = own;
    return true;
  }
  VGTLoop* loop = nullptr;
  VGTListPtrVGTEdge edges;
  VGTListPtrVGTVertex vertices;
  VGTRawCollint orientations;
  // Two edges are enough, since each gives a corner and a middle point: two arcs closing a circle
  // yield four points.
  if (GetFaceOuterLoop(face, body, loop, edges, vertices, orientations) != 0 || !loop || edges.Size() < 2 ||
      edges.Size() != vertices.Size())
    return false;
  std::vector<VGTMathPoint> points;
  for (int i = 1; i <= edges.Size(); ++i)
  {
    VGTMathPoint corner, middle;
    if (!vertices[i] || !edges[i] || !RZQMoVertex::GetPoint(vertices[i], corner) ||
        !RZQMoEdge::Evaluate(edges[i], 0.5, &middle, nullptr, nullptr, nullptr))
      return false;
    // The order corner, middle, corner, middle follows the loop, and the sum below depends on it
    // because it pairs each point with its successor.
    points.push_back(corner);
    points.push_back(middle);
  }
  if (points.size() < 3)
    return false;

  double gx = 0.0, gy = 0.0, gz = 0.0, nx = 0.0, ny = 0.0, nz = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i)
  {
    const VGTMathPoint& p = points[i];
    // The modulo closes the polygon by pairing the last point with the first. For the square
    // (0,0), (1,0), (1,1), (0,1) at z = 0, nz sums to 2, twice its area, and is positive because
    // the square runs counterclockwise seen from +Z.
    const VGTMathPoint& q = points[(i + 1) % points.size()];
    gx += p.GetX();
    gy += p.GetY();
    gz += p.GetZ();
    nx += (p.GetZ() + q.GetZ()) * (p.GetY() - q.GetY());
    ny += (p.GetZ() - q.GetZ()) * (q.GetX() + p.GetX());
    nz += (q.GetY() + p.GetY()) * (p.GetX() - q.GetX());
  }
  const double count = static_cast<double>(points.size());
  const VGTMathPoint centroid(gx / count, gy / count, gz / count);

  double used = tolerance;
  // A negative tolerance asks for the default: the factory's resolution, or the length tolerance
  // when there is no body or factory. Zero is kept as given.
  if (used < 0.0)
  {
    used = RZQUtTolerance().LengthTol();
    if (VGTGeoFactory* factory = body ? RZQMoOperatorProtocol::FactoryOf(body) : nullptr)
      used = factory->GetResolution();
  }
  // Newell's vector is twice the polygon's area along its normal: one
  // shorter than the tolerance squared spans no area to speak of, and has
  // no direction to trust. (A unit vector's length says nothing here.)
  const VGTMathVector newell(nx, ny, nz);
  const double area = newell.Norm();
  // The separate test for zero matters when the tolerance is 0: the second comparison is then
  // false for a zero area, and the division below would follow.
  if (area == 0.0 || area < used * used)
    return false;
  const VGTMathVector unit = newell * (1.0 / area);
  if (normal)
    *normal = unit;
  const VGTMathPlane fitted(centroid, unit);
  for (const VGTMathPoint& point : points)
    if (fitted.DistanceTo(point) > used)
      return false;
  if (plane)
    *plane = fitted;
  return true;
}

bool RZQMoFace::GetEffectivePlane(VGTFace* face, VGTBody* body, VGTMathPlane* plane, double tolerance)
{
  if (!face || !plane)
    return false;
  return IsEffectivelyPlanar(face, body, tolerance, nullptr, plane);
}

bool RZQMoFace::HasPlane(VGTFace* face, VGTMathVector* normal)
{
  VGTPlane* exact = face ? RZQMoSurface::ToVGTPlane(face->GetSurface()) : nullptr;
  if (!exact)
    return false;
  if (normal)
    *normal = exact->GetMathPlane().GetNormal();
  return true;
}

bool RZQMoFace::IsConical(VGTFace* face)
{
  VGTSurface* surface = face ? face->GetSurface() : nullptr;
  return surface && RZQMoSurface::ToVGTCone(surface);
}

bool RZQMoFace::IsCylindrical(VGTFace* face, VGTMathAxis* axis, double* radius, double* range1, double* range2)
{
  if (radius)
    *radius = 0.0;
  // Each range must have room for two values. The radius and ranges are cleared before the surface
  // is looked at, so they read zero on a false return, while the axis is left as it was.
  for (double* pair : {range1, range2})
    if (pair)
      pair[0] = pair[1] = 0.0;
  VGTCylinder* cylinder = face ? RZQMoSurface::ToVGTCylinder(face->GetSurface()) : nullptr;
  if (!cylinder)
    return false;
  VGTMathAxis system;
  double r = 0.0, angles[2] = {0.0, 0.0}, heights[2] = {0.0, 0.0};
  cylinder->GetDefinition(system, r, angles, heights);
  if (axis)
    *axis = system;
  if (radius)
    *radius = r;
  for (int i = 0; i < 2; ++i)
  {
    if (range1)
      range1[i] = angles[i];
    if (range2)
      range2[i] = heights[i];
  }
  return true;
}

// A cylindrical face is a hole when its outward normal points towards the axis; a boss has it
// pointing away.
bool RZQMoFace::IsHole(VGTFace* face, VGTBody* body, VGTSoftwareConfiguration* config)
{
  VGTSurface* surface = face ? face->GetSurface() : nullptr;
  VGTCylinder* cylinder = surface ? RZQMoSurface::ToVGTCylinder(surface) : nullptr;
  if (!cylinder)
    return false;
  const VGTMathAxis axis = cylinder->GetAxis();
  const VGTMathPoint origin = axis.GetOrigin();
  const VGTMathVector along = axis.GetThirdDirection();

  VGTSurLimits limits;
  surface->GetLimits(limits);
  VGTSurParam at;
  at.SetParam(50.0, 0.5, limits);
  VGTMathPoint point = surface->EvalPoint(at);

  VGTMathVector normal(0.0, 0.0, 1.0);
  if (!config)
    normal = FaceOutwardNormal(body, face, &point);
  else if (body)
    normal = FaceOutwardNormal(config, body, face, &point, true);

  VGTMathVector radial = point - origin;
  // Dropping the part along the axis leaves the direction straight out from it. With the axis on Z
  // through the origin, the point (3,0,7) gives (3,0,0), then (1,0,0); an outward normal of
  // (-1,0,0) makes the product -1, a hole.
  radial = radial - along * (radial * along);
  const double length = radial.Norm();
  radial = length == 0.0 ? VGTMathVector(1.0, 0.0, 0.0) : radial * (1.0 / length);
  return normal * radial < 0.0;
}

// The test is one-sided: the edges of a are measured against the surface of b, not against b's
// boundary, so swapping the faces can change the answer. The inside of a is not sampled.
unsigned char RZQMoFace::IsOverlapWithSurface(VGTFace* a, VGTFace* b)
{
  if (!a || !b)
    return 0;
  VGTListPtrVGTCell edges;
  a->GetAllCells(edges, 1);
  VGTSurface* surface = b->GetSurface();
  if (edges.Size() == 0 || !surface)
    return 0;
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  const double limit = 10.0 * RZQUtTolerance().ModelResolution();
  unsigned char overlap = 1;
  // One sample beyond the limit settles the answer and ends both loops. They stop by condition
  // rather than by return, so that the configuration is still released.
  for (int i = 1; i <= edges.Size() && overlap; ++i)
  {
    VGTListValVGTMathPoint samples;
    RZQMoEdge::GetSamplePointsOnEdge(static_cast<VGTEdge*>(edges[i]), 5, samples);
    for (int k = 1; k <= samples.Size() && overlap; ++k)
    {
      VGTSurParam param;
      if (std::sqrt(RZQMoSurface::GetDistanceSquared(surface, config, samples[k], param)) > limit)
        overlap = 0;
    }
  }
  config->Release();
  return overlap;
}
