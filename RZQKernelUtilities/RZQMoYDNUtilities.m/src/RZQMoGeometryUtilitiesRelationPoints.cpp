// Cell filters and finders, equivalent faces, centre estimates and the
// relation points between two sets of cells.

#include "RZQMoGeometryUtilities.h"

#include <cmath>

#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQMoSurface.h"
#include "RZQUtNoScaleTolerance.h"
#include "RZQUtTolerance.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTCylinder.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTMathLine.h"
#include "VGTMathPlane.h"
#include "VGTPlane.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTSurLimits.h"
#include "VGTSurParam.h"
#include "VGTSurface.h"

namespace
{
// Sample ratios along a section edge of the co-axial cylinder case, in the
// order they are tried.
constexpr double kCoaxialRatios[] = {0.5, 0.3, 0.7, 0.1, 0.9};

// The largest step into a face, in model resolutions.
constexpr double kLargestStepInResolutions = 9000.0;

VGTFace* AsFace(VGTCell* cell)
{
  return cell && cell->IsATypeOf(VGTFaceType) ? static_cast<VGTFace*>(cell) : nullptr;
}

VGTEdge* AsEdge(VGTCell* cell)
{
  return cell && cell->IsATypeOf(VGTEdgeType) ? static_cast<VGTEdge*>(cell) : nullptr;
}

// The edges of a face, in its order.
VGTListPtrVGTEdge EdgesOf(VGTFace* face)
{
  VGTListPtrVGTCell cells;
  face->GetAllCells(cells, 1);
  VGTListPtrVGTEdge edges;
  for (VGTCell* cell : cells)
    edges.Append(static_cast<VGTEdge*>(cell));
  return edges;
}

// The point of the face's surface at the parameter the modeler gives as
// lying in the face, and the surface normal there; false when it finds
// none.
bool PointInFace(VGTFace* face, VGTMathPoint& point, VGTMathVector& normal)
{
  VGTSurface* surface = face->GetSurface();
  VGTSurParam param;
  if (!surface || !face->GetParamInFace(param))
    return false;
  point = surface->EvalPoint(param);
  normal = surface->EvalNormal(param);
  return true;
}

// The point of the face's surface nearest to the point, unless the face is
// planar (its points stay where they are computed).
VGTMathPoint OntoFace(VGTSoftwareConfiguration* config, VGTFace* face, const VGTMathPoint& point)
{
  if (RZQMoFace::HasPlane(face))
    return point;
  VGTMathPoint projected = point;
  RZQMoSurface::GetProjection(config, face->GetSurface(), point, projected);
  return projected;
}

bool IsOutside(VGTSoftwareConfiguration* config, VGTFace* face, const VGTMathPoint& point)
{
  return RZQMoFace::FacePointInside(config, face, point, nullptr, nullptr, 0.0, true) == 1;
}

// The step by which a point moves into its face along a span of length L:
// a third of it up to three times the largest step, else the largest step;
// halved for kind -2.
double StepInto(double length, int kind)
{
  const double largest = kLargestStepInResolutions * RZQUtTolerance().ModelResolution();
  const double step = length <= 3.0 * largest ? length / 3.0 : largest;
  return kind == -2 ? step / 2.0 : step;
}

// The two factors of the relation kind: sideways (f) and along the edge.
double SideFactor(int kind)
{
  return kind == -2 || kind == 0 ? 0.0 : (kind >= 1 ? 0.75 : -0.75);
}
double EdgeFactor(int kind)
{
  return kind == -2 || kind == 0 ? 0.0 : (kind >= 1 ? 0.1 : -0.1);
}

// A temporary plane surface of the factory, removed when this ends.
class TemporaryPlane
{
public:
  TemporaryPlane(VGTGeoFactory* factory, const VGTMathPoint& origin, const VGTMathVector& normal)
    : m_factory(factory), m_plane(factory ? factory->CreatePlane(VGTMathPlane(origin, normal)) : nullptr)
  {
  }
  ~TemporaryPlane()
  {
    if (m_plane)
      m_factory->Remove(m_plane, 0);
  }
  TemporaryPlane(const TemporaryPlane&) = delete;
  TemporaryPlane& operator=(const TemporaryPlane&) = delete;
  VGTPlane* Get() const { return m_plane; }

private:
  VGTGeoFactory* m_factory;
  VGTPlane* m_plane;
};

// A software configuration of the call's own, released when this ends.
class OwnConfiguration
{
public:
  OwnConfiguration() : m_config(VGTCreateSoftwareConfiguration()) {}
  ~OwnConfiguration()
  {
    if (m_config)
      m_config->Release();
  }
  OwnConfiguration(const OwnConfiguration&) = delete;
  OwnConfiguration& operator=(const OwnConfiguration&) = delete;
  operator VGTSoftwareConfiguration*() const { return m_config; }

private:
  VGTSoftwareConfiguration* m_config;
};

// The pair of cells, one of each list, whose centre estimates lie nearest
// (the first such pair); both null when a list holds no cell.
void FindNearPair(const VGTListPtrVGTCell& cellsA, const VGTListPtrVGTCell& cellsB, VGTCell*& a, VGTCell*& b)
{
  a = nullptr;
  b = nullptr;
  double best = RZQUtNoScaleTolerance().DoubleMaxVal();
  for (VGTCell* first : cellsA)
  {
    if (!first)
      continue;
    const VGTMathPoint centre = first->EstimateCenter();
    for (VGTCell* second : cellsB)
    {
      if (!second)
        continue;
      const double squared = centre.SquareDistanceTo(second->EstimateCenter());
      if (squared < best)
      {
        best = squared;
        a = first;
        b = second;
      }
    }
  }
}

// Where the edges cross the surface, in edge order, a point dropped when it
// lies within the tessellation tolerance of one already taken.
VGTListValVGTMathPoint GetIntersectionPoints(VGTSoftwareConfiguration* config, VGTSurface* surface,
                                             const VGTListPtrVGTEdge& edges)
{
  const double close = RZQUtTolerance().TessellationTolSq();
  VGTListValVGTMathPoint points;
  for (VGTEdge* edge : edges)
  {
    VGTListValVGTMathPoint crossings;
    RZQMoEdge::Intersect(config, edge, surface, crossings, nullptr);
    for (const VGTMathPoint& crossing : crossings)
    {
      bool known = false;
      for (const VGTMathPoint& point : points)
        known = known || point.SquareDistanceTo(crossing) < close;
      if (!known)
        points.Append(crossing);
    }
  }
  return points;
}

// The crossing of the edges with the surface nearest to the point.
bool GetNearestIntersectionPoint(VGTSoftwareConfiguration* config, const VGTMathPoint& point, VGTSurface* surface,
                                 const VGTListPtrVGTEdge& edges, VGTMathPoint& nearest)
{
  double best = RZQUtNoScaleTolerance().DoubleMaxVal();
  bool found = false;
  for (const VGTMathPoint& crossing : GetIntersectionPoints(config, surface, edges))
  {
    const double squared = crossing.SquareDistanceTo(point);
    if (squared < best)
    {
      best = squared;
      nearest = crossing;
      found = true;
    }
  }
  return found;
}

// The index (1-based) of the point of the list nearest to the point at
// `from`, other than that one.
int NearestOther(const VGTListValVGTMathPoint& points, int from)
{
  int nearest = 0;
  double best = RZQUtNoScaleTolerance().DoubleMaxVal();
  for (int i = 1; i <= points.Size(); ++i)
  {
    if (i == from)
      continue;
    const double squared = points[i].SquareDistanceTo(points[from]);
    if (squared < best)
    {
      best = squared;
      nearest = i;
    }
  }
  return nearest;
}

// The closest pair between the two lists (first[0] into I, first[1] into
// J), and for each of its points the nearest other point of its own list
// (second). False unless both lists hold two points or more.
bool GetExtremityPoints(const VGTListValVGTMathPoint& pointsI, const VGTListValVGTMathPoint& pointsJ, int first[2],
                        int second[2])
{
  if (pointsI.Size() < 2 || pointsJ.Size() < 2)
    return false;
  double best = RZQUtNoScaleTolerance().DoubleMaxVal();
  for (int i = 1; i <= pointsI.Size(); ++i)
    for (int j = 1; j <= pointsJ.Size(); ++j)
    {
      const double squared = pointsI[i].SquareDistanceTo(pointsJ[j]);
      if (squared < best)
      {
        best = squared;
        first[0] = i;
        first[1] = j;
      }
    }
  second[0] = NearestOther(pointsI, first[0]);
  second[1] = NearestOther(pointsJ, first[1]);
  return true;
}

// The cylinder under the face's surface, or null.
VGTCylinder* CylinderOf(VGTFace* face)
{
  VGTSurface* surface = face ? face->GetSurface() : nullptr;
  VGTSurface* under = surface ? surface->GetUnderlyingSurface() : nullptr;
  return under && under->IsATypeOf(VGTCylinderType) ? static_cast<VGTCylinder*>(under) : nullptr;
}

// The range along the axis (origin O, direction Z) of the corners of the
// face's parameter box on its surface.
bool AxialRange(VGTFace* face, const VGTMathPoint& origin, const VGTMathVector& axis, double& low, double& high)
{
  VGTSurface* surface = face->GetSurface();
  VGTSurLimits box;
  if (!surface || !face->GetParamBox(box))
    return false;
  double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
  box.GetExtremities(u0, v0, u1, v1);
  low = RZQUtNoScaleTolerance().DoubleMaxVal();
  high = -low;
  for (const VGTSurParam& corner : {VGTSurParam(u0, v0), VGTSurParam(u1, v0), VGTSurParam(u1, v1), VGTSurParam(u0, v1)})
  {
    const double t = (surface->EvalPoint(corner) - origin) * axis;
    low = std::min(low, t);
    high = std::max(high, t);
  }
  return true;
}

// Kind -1: a point of a section of the first face by a plane square to the
// common axis, within the axial overlap of a face of B, and its projection
// on that face. True when both were appended.
bool CoaxialPoints(VGTSoftwareConfiguration* config, VGTFace* a, VGTFace* b, const VGTListPtrVGTCell& cellsB,
                   VGTListValVGTMathPoint& points)
{
  VGTCylinder* first = CylinderOf(a);
  VGTCylinder* second = CylinderOf(b);
  if (!first || !second)
    return false;
  const VGTMathAxis axisA = first->GetAxis();
  const VGTMathVector z1 = axisA.GetThirdDirection();
  const VGTMathVector z2 = second->GetAxis().GetThirdDirection();
  if ((z1 ^ z2).SquareNorm() >= RZQUtTolerance().LengthTolSq())
    return false;
  const VGTMathPoint origin = axisA.GetOrigin();
  double t1 = 0.0, t2 = 0.0;
  if (!AxialRange(a, origin, z1, t1, t2))
    return false;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(a);
  for (VGTCell* cell : cellsB)
  {
    VGTFace* g = AsFace(cell);
    double s1 = 0.0, s2 = 0.0;
    if (points.Size() != 0 || !g || !AxialRange(g, origin, z1, s1, s2))
      continue;
    const double lo = std::max(t1, s1);
    const double hi = std::min(t2, s2);
    if (!(lo < hi))
      continue;
    VGTBody* section = RZQMoFace::Slice(config, a, origin + z1 * ((lo + hi) / 2.0), z1);
    if (!section)
      continue;
    VGTListPtrVGTCell edges;
    section->GetAllCells(edges, 1);
    for (int i = 1; i <= edges.Size() && points.Size() == 0; ++i)
      for (double ratio : kCoaxialRatios)
      {
        VGTMathPoint q;
        if (!RZQMoEdge::GetPoint(static_cast<VGTEdge*>(edges[i]), ratio, q))
          break;
        VGTMathPoint projected = q;
        if (!RZQMoSurface::GetProjection(config, g->GetSurface(), q, projected) || IsOutside(config, g, projected))
          continue;
        points.Append(q);
        points.Append(projected);
        break;
      }
    factory->Remove(section, 1);
  }
  return points.Size() != 0;
}

// Faces without a common edge (step 5 of the estimate).
void PointsOfFacesApart(VGTSoftwareConfiguration* config, int kind, VGTFace* a, VGTFace* b, bool cylinders,
                        VGTListValVGTMathPoint& points, VGTMathPoint& position, VGTMathVector& direction)
{
  const RZQUtTolerance tolerance;
  VGTMathPoint pa, pb;
  VGTMathVector na, nb;
  if (!PointInFace(a, pa, na) || !PointInFace(b, pb, nb))
    return;
  VGTMathVector w = na ^ (pa - pb);
  if (w.SquareNorm() < tolerance.LengthTolSq())
  {
    const VGTMathVector gap = pa - pb;
    const VGTMathVector z(0, 0, 1);
    const bool alongZ = (gap ^ z).SquareNorm() < tolerance.LengthTolSq();
    w = na ^ (alongZ ? VGTMathVector(1, 0, 0) : z);
  }
  if (!w.Normalize())
    return;
  direction = w;

  TemporaryPlane plane(RZQMoOperatorProtocol::FactoryOf(a), pa, w);
  if (!plane.Get())
    return;
  const VGTListValVGTMathPoint crossings[2] = {GetIntersectionPoints(config, plane.Get(), EdgesOf(a)),
                                               GetIntersectionPoints(config, plane.Get(), EdgesOf(b))};
  int first[2] = {0, 0};
  int second[2] = {0, 0};
  if (!GetExtremityPoints(crossings[0], crossings[1], first, second))
    return;
  const double f = SideFactor(kind);
  VGTFace* faces[2] = {a, b};
  VGTMathVector spans[2];
  for (int j = 0; j < 2; ++j)
  {
    VGTFace* face = faces[j];
    if (j == 1 && kind == -1 && cylinders)
    {
      // The second face of a co-axial pair first takes the first point's
      // foot on its surface.
      VGTMathPoint foot = points[1];
      if (RZQMoSurface::GetProjection(config, face->GetSurface(), points[1], foot) && !IsOutside(config, face, foot))
      {
        points.Append(foot);
        continue;
      }
    }
    const VGTMathPoint p1 = crossings[j][first[j]];
    spans[j] = crossings[j][second[j]] - p1;
    const double length = spans[j].Norm();
    if (!(length > tolerance.TessellationTol()))
    {
      // Extremity points that coincide give no span to move along: the
      // face's central point stands for it.
      points.Append(RZQMoGeometryUtilities::EstimateCenter(config, face));
      continue;
    }
    spans[j] = spans[j] / length;
    VGTMathPoint x = OntoFace(config, face, p1 + (spans[j] + w * f) * StepInto(length, kind));
    if (IsOutside(config, face, x))
      x = OntoFace(config, face, p1);
    points.Append(x);
  }

  const VGTMathPoint& startA = crossings[0][first[0]];
  const VGTMathPoint& startB = crossings[1][first[1]];
  if ((spans[0] ^ spans[1]).SquareNorm() >= tolerance.LengthTolSq())
  {
    const VGTMathLine lineA(startA, spans[0]);
    const VGTMathLine lineB(startB, spans[1]);
    double onB = 0.0, onA = 0.0;
    int diagnostic = 0;
    lineA.DistanceTo(lineB, onB, onA, diagnostic);
    if (diagnostic == 1)
      position = lineA.Evaluate(onA);
  }
  else
    position = startA + (startA - startB) / 2.0;
}

// Faces with a common edge (step 6 of the estimate): false when a face has
// no crossing to move towards.
bool PointsOfFacesAtEdge(VGTSoftwareConfiguration* config, int kind, VGTEdge* edge, VGTFace* a, VGTFace* b,
                         VGTListValVGTMathPoint& points, VGTMathPoint& position, VGTMathVector& direction)
{
  VGTMathPoint p;
  VGTMathVector t;
  if (!RZQMoEdge::Evaluate(edge, 0.5 + EdgeFactor(kind), &p, &t, nullptr, nullptr))
    return false;
  position = p;
  direction = t;
  TemporaryPlane plane(RZQMoOperatorProtocol::FactoryOf(edge), p, t);
  if (!plane.Get())
    return false;
  for (VGTFace* face : {a, b})
  {
    VGTListPtrVGTEdge others = EdgesOf(face);
    others.RemoveValue(edge);
    VGTMathPoint q;
    if (!GetNearestIntersectionPoint(config, p, plane.Get(), others, q))
      return false;
    const double length = p.DistanceTo(q);
    if (!(length > RZQUtTolerance().TessellationTol()))
    {
      // The crossing is the edge point itself: no way into the face to
      // take.
      points.Append(p);
      continue;
    }
    const VGTMathVector inward = (q - p) / length;
    const double step = StepInto(length, kind);
    VGTMathPoint x = OntoFace(config, face, p + inward * step);
    if (IsOutside(config, face, x))
      x = OntoFace(config, face, p - inward * step);
    points.Append(x);
  }
  return true;
}
// The first cell of the body of the dimension, in the body's order, that
// the test holds; null without a body.
template <class Cell, class Test>
Cell* FirstCellInside(VGTBody* body, int dimension, Test&& holds)
{
  if (!body)
    return nullptr;
  VGTListPtrVGTCell cells;
  body->GetAllCells(cells, dimension);
  for (VGTCell* cell : cells)
    if (holds(static_cast<Cell*>(cell)))
      return static_cast<Cell*>(cell);
  return nullptr;
}
}  // namespace

void RZQMoGeometryUtilities::Filter(VGTListPtrVGTCell& cells, VGTBody* body, VGTListPtrVGTCell& out)
{
  out.RemoveAll();
  if (!body)
    return;
  for (VGTCell* cell : cells)
    if (cell && body->Contains(cell))
      out.Append(cell);
}

void RZQMoGeometryUtilities::FilterCells(VGTListPtrVGTCell& cells, int type)
{
  VGTListPtrVGTCell kept;
  for (VGTCell* cell : cells)
    if (!cell || cell->IsATypeOf(static_cast<unsigned int>(type)))
      kept.Append(cell);
  cells = kept;
}

VGTEdge* RZQMoGeometryUtilities::FindEdge(VGTSoftwareConfiguration* config, VGTBody* body, const VGTMathPoint& point)
{
  return FirstCellInside<VGTEdge>(body, 1, [&](VGTEdge* edge) {
    return RZQMoEdge::EdgePointInside(config, edge, point, nullptr, nullptr, 0.0) == -1;
  });
}

VGTFace* RZQMoGeometryUtilities::FindFace(VGTSoftwareConfiguration* config, VGTBody* body, const VGTMathPoint& point)
{
  return FirstCellInside<VGTFace>(body, 2, [&](VGTFace* face) {
    return RZQMoFace::FacePointInside(config, face, point, nullptr, nullptr, 0.0, true) == -1;
  });
}

VGTBody* RZQMoGeometryUtilities::GetBody(VGTCell* cell, VGTListPtrVGTBody& bodies)
{
  if (!cell)
    return nullptr;
  for (VGTBody* body : bodies)
    if (body && body->Contains(cell))
      return body;
  return nullptr;
}

VGTFace* RZQMoGeometryUtilities::GetEquivalentFaceInBody(VGTFace* face, VGTBody* body, VGTListPtrVGTFace& candidates,
                                                         bool nearest)
{
  if (!face || !body)
    return nullptr;
  if (body->Contains(face))
    return face;
  if (candidates.Size() == 0)
  {
    VGTListPtrVGTCell faces;
    body->GetAllCells(faces, 2);
    for (VGTCell* cell : faces)
      candidates.Append(static_cast<VGTFace*>(cell));
  }
  VGTSurface* surface = face->GetSurface();
  VGTListPtrVGTFace same;
  for (VGTFace* candidate : candidates)
    if (candidate && candidate->GetSurface() == surface)
      same.Append(candidate);
  if (same.Size() == 1)
    return same[1];
  if (same.Size() == 0 && !nearest)
    return nullptr;
  const VGTListPtrVGTFace& pool = same.Size() ? same : candidates;
  const VGTMathPoint centre = face->EstimateCenter();
  VGTFace* best = nullptr;
  double bestSquared = RZQUtNoScaleTolerance().DoubleMaxVal();
  for (VGTFace* candidate : pool)
  {
    if (!candidate)
      continue;
    const double squared = candidate->EstimateCenter().SquareDistanceTo(centre);
    if (squared < bestSquared)
    {
      bestSquared = squared;
      best = candidate;
    }
  }
  return best;
}

void RZQMoGeometryUtilities::GetEquivalentFacesInBody(VGTBody* body, VGTListPtrVGTFace& faces, VGTListPtrVGTFace& out)
{
  out.RemoveAll();
  VGTListPtrVGTFace candidates;
  if (body)
  {
    VGTListPtrVGTCell cells;
    body->GetAllCells(cells, 2);
    for (VGTCell* cell : cells)
      candidates.Append(static_cast<VGTFace*>(cell));
  }
  for (VGTFace* face : faces)
    out.Append(GetEquivalentFaceInBody(face, body, candidates, true));
}

VGTMathPoint RZQMoGeometryUtilities::EstimateCenter(VGTSoftwareConfiguration* config, VGTCell* cell)
{
  if (!cell)
    return VGTMathPoint();
  const VGTMathPoint centre = cell->EstimateCenter();
  VGTFace* face = AsFace(cell);
  if (!face || RZQMoFace::FacePointInside(config, face, centre, nullptr, nullptr, 0.0, true) != 1)
    return centre;
  VGTSurface* surface = face->GetSurface();
  VGTSurParam param;
  if (!surface || !face->GetParamInFace(param))
    return centre;
  const VGTMathVector normal = surface->EvalNormal(param);
  const VGTMathVector z(0, 0, 1);
  const bool alongZ = (normal ^ z).SquareNorm() < RZQUtTolerance().LengthTolSq();
  VGTBody* section = RZQMoFace::Slice(config, face, centre, normal ^ (alongZ ? VGTMathVector(1, 0, 0) : z));
  if (!section)
    return centre;
  VGTMathPoint result = centre;
  double best = RZQUtNoScaleTolerance().DoubleMaxVal();
  VGTListPtrVGTCell edges;
  section->GetAllCells(edges, 1);
  for (VGTCell* edge : edges)
  {
    const VGTMathPoint candidate = edge->EstimateCenter();
    const double squared = candidate.SquareDistanceTo(centre);
    if (squared < best)
    {
      best = squared;
      result = candidate;
    }
  }
  RZQMoOperatorProtocol::FactoryOf(section)->Remove(section, 1);
  return result;
}

VGTCell* RZQMoGeometryUtilities::EstimateNearestCell(VGTListPtrVGTCell& cells, const VGTMathPoint& point)
{
  if (cells.Size() == 1)
    return cells[1];
  VGTCell* nearest = nullptr;
  double best = RZQUtNoScaleTolerance().DoubleMaxVal();
  for (VGTCell* cell : cells)
  {
    if (!cell)
      continue;
    VGTListValVGTMathPoint samples;
    samples.Append(cell->EstimateCenter());
    if (VGTEdge* edge = AsEdge(cell); edge && edge->GetCurve())
      for (double t : {0.125, 0.925})
      {
        VGTMathPoint sample;
        if (RZQMoEdge::GetPoint(edge, t, sample))
          samples.Append(sample);
      }
    VGTFace* face = AsFace(cell);
    VGTSurLimits box;
    if (face && face->GetSurface() && face->GetParamBox(box))
    {
      double lu = 0.0, lv = 0.0, hu = 0.0, hv = 0.0;
      box.GetExtremities(lu, lv, hu, hv);
      const double du = (hu - lu) / 20.0;
      const double dv = (hv - lv) / 20.0;
      samples.Append(face->GetSurface()->EvalPoint(VGTSurParam(hu - du, hv - dv)));
      samples.Append(face->GetSurface()->EvalPoint(VGTSurParam(lu + du, lv + dv)));
    }
    for (const VGTMathPoint& sample : samples)
    {
      const double squared = sample.SquareDistanceTo(point);
      if (squared < best)
      {
        best = squared;
        nearest = cell;
      }
    }
  }
  return nearest;
}

void RZQMoGeometryUtilities::EstimateRelationPoints(int kind, VGTListPtrVGTCell& cellsA, VGTListPtrVGTCell& cellsB,
                                                    VGTListValVGTMathPoint& points, VGTMathPoint& position,
                                                    VGTMathVector& direction)
{
  points.RemoveAll();
  position = VGTMathPoint();
  direction = VGTMathVector(0, 0, 1);
  if (cellsA.Size() == 0 && cellsB.Size() == 0)
    return;
  OwnConfiguration config;

  VGTCell* nearA = nullptr;
  VGTCell* nearB = nullptr;
  if (cellsA.Size() && cellsB.Size())
    FindNearPair(cellsA, cellsB, nearA, nearB);
  VGTFace* a = AsFace(nearA);
  VGTFace* b = AsFace(nearB);
  if (a && b && a->GetSurface() && b->GetSurface())
  {
    const bool cylinders = CylinderOf(a) && CylinderOf(b);
    if (kind == -1)
      CoaxialPoints(config, a, b, cellsB, points);
    if (points.Size() == 0)
    {
      VGTListPtrVGTFace facesA, facesB;
      for (VGTCell* cell : cellsA)
        if (VGTFace* face = AsFace(cell))
          facesA.Append(face);
      for (VGTCell* cell : cellsB)
        if (VGTFace* face = AsFace(cell))
          facesB.Append(face);
      VGTListPtrVGTEdge boundaryA, boundaryB;
      RZQMoFace::GetBoundaryEdges(facesA, boundaryA);
      RZQMoFace::GetBoundaryEdges(facesB, boundaryB);
      VGTEdge* common = nullptr;
      for (VGTEdge* edge : boundaryA)
        if (!common && boundaryB.Locate(edge))
          common = edge;
      if (!common)
        PointsOfFacesApart(config, kind, a, b, cylinders, points, position, direction);
      else if (!PointsOfFacesAtEdge(config, kind, common, a, b, points, position, direction))
        points.RemoveAll();
    }
  }

  if (points.Size() == 0)
  {
    if (cellsA.Size())
      points.Append(EstimateCenter(config, cellsA[1]));
    if (cellsB.Size())
      points.Append(EstimateCenter(config, cellsB[1]));
  }
}
