// Pen strokes: the geometry of polylines (length, nearest points,
// evaluation and projection by fractional index, trimming, crossings with
// other polylines and with planes, the inside test, normals carried from one
// stroke to another, and moving strokes onto planes). Only the modeler's
// mathematics classes are used; no modeler object is made.
#include <algorithm>
#include <cmath>
#include <vector>

#include "RZQMoCSStrokeUtilities.h"
#include "RZQUtNoScaleTolerance.h"
#include "RZQUtTolerance.h"
#include "VGTCurveDerivatives.h"

namespace
{
// The runs of a polyline of `size` points: the counts given, or one run of
// every point when none are given. Counts that are not positive are passed
// over, and the runs never reach past the last point.
std::vector<int> RunsOf(const VGTRawCollint* runs, int size)
{
  std::vector<int> counts;
  if (!runs || runs->Size() == 0)
  {
    if (size > 0)
      counts.push_back(size);
    return counts;
  }
  int used = 0;
  for (const int count : *runs)
  {
    if (count <= 0 || used >= size)
      continue;
    const int kept = std::min(count, size - used);
    counts.push_back(kept);
    used += kept;
  }
  return counts;
}

bool IsListed(const VGTRawCollint* indices, int index)
{
  return indices && indices->Locate(index) != 0;
}

// The signed distance of the point from the plane, along its normal.
double SignedDistance(const VGTMathPlane& plane, const VGTMathPoint& point)
{
  return (point - plane.GetOrigin()) * plane.GetNormal();
}

int SideOf(double signedDistance)
{
  return signedDistance > 0.0 ? 1 : (signedDistance < 0.0 ? -1 : 0);
}

// The distance between two lines with its status, as the crossing test reads
// it: the platform's answer, except that a line of zero length (a point, of
// no direction) gives status 0 without asking, since the platform would
// measure along the direction it gives such a line.
double LineDistance(const VGTMathLine& line, const VGTMathLine& other, double& otherParameter,
                    double& thisParameter, int& status)
{
  if (line.GetScale() == 0.0 || other.GetScale() == 0.0)
  {
    otherParameter = 0.0;
    thisParameter = 0.0;
    status = 0;
    return line.GetOrigin().DistanceTo(other.GetOrigin());
  }
  return line.DistanceTo(other, otherParameter, thisParameter, status);
}

// Whether two segment lines that have no single pair of closest points meet
// at an end: the parameters of the meeting on each, in the order the tests
// are made. Status 0 also allows the two starts and the two ends.
bool SharedEnd(const VGTMathLine& firstLine, const VGTMathLine& secondLine, int status, double tolSq,
               double& firstParameter, double& secondParameter)
{
  const VGTMathPoint firstStart = firstLine.Evaluate(0.0), firstEnd = firstLine.Evaluate(1.0);
  const VGTMathPoint secondStart = secondLine.Evaluate(0.0), secondEnd = secondLine.Evaluate(1.0);
  struct Candidate
  {
    bool allowed;
    const VGTMathPoint& onFirst;
    const VGTMathPoint& onSecond;
    double first, second;
  };
  const Candidate candidates[] = {
    {status == 0, firstStart, secondStart, 0.0, 0.0},
    {true, firstEnd, secondStart, 1.0, 0.0},
    {true, firstStart, secondEnd, 0.0, 1.0},
    {status == 0, firstEnd, secondEnd, 1.0, 1.0},
  };
  for (const Candidate& c : candidates)
    if (c.allowed && RZQMoCSStrokeUtilities::IsCoincident(c.onFirst, c.onSecond, tolSq))
    {
      firstParameter = c.first;
      secondParameter = c.second;
      return true;
    }
  return false;
}

double Clamp01(double value)
{
  return std::min(std::max(value, 0.0), 1.0);
}

// The shortest distance from p to the segment a to b, measured square to
// the normal (what lies along the normal does not count).
double DistanceAcross(const VGTMathPoint& p, const VGTMathPoint& a, const VGTMathPoint& b,
                      const VGTMathDirection& normal)
{
  const auto flat = [&normal](const VGTMathVector& v) { return v - normal * (v * normal); };
  const VGTMathVector ab = flat(b - a);
  const VGTMathVector ap = flat(p - a);
  const double lengthSq = ab.SquareNorm();
  const double w = lengthSq > 0.0 ? Clamp01((ap * ab) / lengthSq) : 0.0;
  return (ap - ab * w).Norm();
}
}  // namespace

// ---------------------------------------------------------------------------
// Length and nearest points
// ---------------------------------------------------------------------------

double RZQMoCSStrokeUtilities::GetLength(VGTListValVGTMathPoint& points, int from, int to)
{
  const double tolSq = RZQUtTolerance().LengthTolSq();
  const int size = points.Size();
  if (from < 1)
    from = 1;
  if (to < 1 || to > size)
    to = size;
  double length = 0.0;
  int i = from;
  while (i < to)
  {
    const double squareDistance = points[i].SquareDistanceTo(points[i + 1]);
    if (squareDistance < tolSq)
    {
      // The same index now holds the next point: examine it again.
      points.RemovePosition(i);
      --to;
    }
    else
    {
      length += std::sqrt(squareDistance);
      ++i;
    }
  }
  return length;
}

int RZQMoCSStrokeUtilities::GetNearestPoint(VGTListValVGTMathPoint& points, const VGTMathPoint& p, double* distance)
{
  const int size = points.Size();
  if (size == 0)
    return 0;
  const double tolSq = RZQUtTolerance().LengthTolSq();
  int best = 1;
  double bestSq = points[1].SquareDistanceTo(p);
  for (int k = size; k >= 2 && bestSq > tolSq; --k)
  {
    const double squareDistance = points[k].SquareDistanceTo(p);
    if (squareDistance < bestSq)
    {
      best = k;
      bestSq = squareDistance;
    }
  }
  if (distance)
    *distance = std::sqrt(bestSq);
  return best;
}

bool RZQMoCSStrokeUtilities::GetNearestPointOnRay(const VGTMathLine& ray, VGTListValVGTMathPoint& points,
                                                  VGTMathPoint& nearest)
{
  const RZQUtTolerance tolerance;
  nearest = ray.GetOrigin();
  double best = RZQUtNoScaleTolerance().DoubleMaxVal();
  bool found = false;
  const int size = points.Size();
  for (int k = 1; k < size; ++k)
  {
    const VGTMathPoint& a = points[k];
    const VGTMathPoint& b = points[k + 1];
    if (IsCoincident(a, b, tolerance.LengthTolSq()))
      continue;
    const VGTMathLine segment(a, b);
    double segmentParameter = 0.0, rayParameter = 0.0;
    int status = 0;
    const double distance = ray.DistanceTo(segment, segmentParameter, rayParameter, status);
    VGTMathPoint onRay;
    if (status == 1)
      onRay = ray.Evaluate(rayParameter);
    else
    {
      // A segment parallel to the ray: every point of it is as near; its
      // first point and that point's foot on the ray stand for the pair.
      segmentParameter = 0.0;
      onRay = ray.Project(a);
    }
    if (distance < best && segmentParameter >= 0.0 && segmentParameter <= 1.0)
    {
      best = distance;
      nearest = onRay;
      found = true;
      if (distance < tolerance.ModelResolution())
        return true;
    }
  }
  if (found)
    return true;
  // No segment met: the foot of the point that lies nearest the line.
  double bestLine = RZQUtNoScaleTolerance().DoubleMaxVal();
  for (const VGTMathPoint& point : points)
  {
    const double distance = ray.DistanceTo(point);
    if (distance < bestLine)
    {
      bestLine = distance;
      nearest = ray.Project(point);
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Fractional indices: evaluation, projection and trimming
// ---------------------------------------------------------------------------

VGTMathPoint RZQMoCSStrokeUtilities::PolylineEvalPoint(VGTListValVGTMathPoint& points, double t)
{
  const int size = points.Size();
  if (size == 0)
    return VGTMathO;
  // Not-a-number fails the first test and gives point 1 with the others.
  if (!(t > 0.0))
    return points[1];
  if (t > size)
    return points[size];
  const int i = Limit(static_cast<int>(t), 1, size);
  const double f = t - i;
  if (f < RZQUtTolerance().TessellationTol())
    return points[i];
  return VGTMathLine(points[i], points[i + 1]).Evaluate(f);
}

double RZQMoCSStrokeUtilities::PolylineProjection(const VGTMathPoint& p, VGTRawCollint* runs,
                                                  VGTListValVGTMathPoint& points, VGTMathPoint& foot,
                                                  VGTMathVector* direction)
{
  const int size = points.Size();
  if (size < 2)
    return 0.0;
  const double tolSq = RZQUtTolerance().LengthTolSq();
  double nearestDistance = 0.0;
  const int k = GetNearestPoint(points, p, &nearestDistance);
  double result = k;
  foot = points[k];
  if (direction)
    *direction = k > 1 ? points[k] - points[k - 1] : points[2] - points[1];
  double bestSq = nearestDistance * nearestDistance;
  if (!(bestSq > tolSq))
    return result;

  int first = 1;  // global index of the run's first point
  for (const int count : RunsOf(runs, size))
  {
    for (int i = first; i < first + count - 1 && bestSq >= tolSq; ++i)
    {
      const VGTMathPoint& a = points[i];
      const VGTMathPoint& b = points[i + 1];
      if (IsCoincident(a, b, tolSq))
        continue;
      const VGTMathLine line(a, b);
      double w = 0.0;
      const VGTMathPoint onLine = line.Project(p, &w);
      const double squareDistance = onLine.SquareDistanceTo(p);
      if (w >= 0.0 && w <= 1.0 && squareDistance < bestSq)
      {
        bestSq = squareDistance;
        foot = onLine;
        if (direction)
          *direction = line.GetDirection();
        result = i + w;
      }
    }
    if (bestSq < tolSq)
      break;
    first += count;
  }
  return result;
}

void RZQMoCSStrokeUtilities::PolylineTrim(VGTRawCollint& runs, VGTListValVGTMathPoint& points,
                                          VGTListValVGTMathVector& normals, const VGTMathPoint& from,
                                          const VGTMathPoint& to, bool exactEnds)
{
  const int size = points.Size();
  if (size == 2)
  {
    points.RemoveAll();
    points.Append(from);
    points.Append(to);
    return;
  }
  // Nothing to cut on a single point or none.
  if (size < 2)
    return;
  if (runs.Size() == 0)
    runs.Append(size);

  VGTMathPoint f1, f2;
  const double t1 = PolylineProjection(from, &runs, points, f1);
  double t2 = PolylineProjection(to, &runs, points, f2);
  // A `to` picked before `from` keeps everything after `from`: the end is
  // then the last point, not the foot of `to` behind the start.
  const bool toTheEnd = t2 < t1;
  if (toTheEnd)
  {
    t2 = size;
    f2 = points[size];
  }
  if (IsEqualTo(t1, 1.0) && IsEqualTo(t2, size))
    return;
  if (exactEnds)
  {
    f1 = from;
    if (!toTheEnd)
      f2 = to;
  }

  const double lengthTol = RZQUtTolerance().LengthTol();
  const int i1 = static_cast<int>(t1);
  const int i2 = static_cast<int>(t2);
  const int normalCount = normals.Size();
  VGTListValVGTMathPoint newPoints;
  VGTListValVGTMathVector newNormals;
  VGTRawCollint newRuns;
  // Gives the points appended so far their own normal i where they have
  // none yet.
  const auto padNormals = [&](int i) {
    if (i <= normalCount)
      while (newNormals.Size() < newPoints.Size())
        newNormals.Append(normals[i]);
  };
  const auto appendEnd = [&](const VGTMathPoint& end, double t) {
    newPoints.Append(end);
    VGTMathVector normal;
    if (InterpolateVectors(t, normals, normal))
      newNormals.Append(normal);
  };

  int i = 0;
  bool done = false;
  for (const int count : RunsOf(&runs, size))
  {
    const int before = newPoints.Size();
    for (int j = 0; j < count && !done; ++j)
    {
      ++i;
      if (i == i1)
        appendEnd(f1, t1);
      if (i == i2)
      {
        if (i != i1 && t2 - i2 > lengthTol)
        {
          // Point i2 comes before the end, with its own normal.
          newPoints.Append(points[i]);
          padNormals(i);
        }
        appendEnd(f2, t2);
        done = true;
      }
      else if (i > i1)
        newPoints.Append(points[i]);
      padNormals(i);
    }
    if (newPoints.Size() > before)
      newRuns.Append(newPoints.Size() - before);
    if (done)
      break;
  }
  runs = newRuns;
  points = newPoints;
  normals = newNormals;
}

// ---------------------------------------------------------------------------
// Crossings of polylines
// ---------------------------------------------------------------------------

bool RZQMoCSStrokeUtilities::PolylineIntersect(VGTListValVGTMathLine& first, VGTListValVGTMathLine& second,
                                               VGTRawColldouble* firstParams, VGTRawColldouble* secondParams,
                                               double tolerance)
{
  if (firstParams)
    firstParams->RemoveAll();
  if (secondParams)
    secondParams->RemoveAll();
  const RZQUtTolerance tol;
  const double lengthTol = tol.LengthTol();
  const double high = 1.0 + lengthTol;
  bool crossed = false;
  for (int j = 1; j <= second.Size(); ++j)
  {
    const double secondLow = j == 1 ? -lengthTol : lengthTol;
    for (int i = 1; i <= first.Size(); ++i)
    {
      const double firstLow = i == 1 ? -lengthTol : lengthTol;
      double a = 0.0, b = 0.0;  // on first[i], on second[j]
      int status = 0;
      const double distance = LineDistance(first[i], second[j], b, a, status);
      bool crossing = false;
      if (status == 1)
        crossing = distance < tolerance;
      else if (status == 0 || status == 2)
        crossing = SharedEnd(first[i], second[j], status, tol.LengthTolSq(), a, b);
      if (!crossing || a < firstLow || a > high || b < secondLow || b > high)
        continue;
      crossed = true;
      // Without outputs one crossing answers the question.
      if (!firstParams && !secondParams)
        return true;
      if (secondParams)
        secondParams->Append(j + Clamp01(b));
      if (firstParams)
        firstParams->Append(i + Clamp01(a));
    }
  }
  return crossed;
}

bool RZQMoCSStrokeUtilities::PolylineIntersect(VGTListValVGTMathPoint& first, VGTListValVGTMathPoint& second,
                                               VGTRawColldouble* firstParams, VGTRawColldouble* secondParams,
                                               double tolerance)
{
  if (first.Size() < 2 || second.Size() < 2)
  {
    if (firstParams)
      firstParams->RemoveAll();
    if (secondParams)
      secondParams->RemoveAll();
    return false;
  }
  const double shortest = VGTGetDefaultTolerance().GetResolution();
  const auto chainOf = [shortest](const VGTListValVGTMathPoint& points) {
    VGTListValVGTMathLine lines(points.Size());
    for (int k = 1; k < points.Size(); ++k)
      if (points[k].DistanceTo(points[k + 1]) > shortest)
        lines.Append(VGTMathLine(points[k], points[k + 1]));
    return lines;
  };
  VGTListValVGTMathLine firstLines = chainOf(first);
  VGTListValVGTMathLine secondLines = chainOf(second);
  return PolylineIntersect(firstLines, secondLines, firstParams, secondParams, tolerance);
}

// ---------------------------------------------------------------------------
// Crossings with planes and the inside test
// ---------------------------------------------------------------------------

bool RZQMoCSStrokeUtilities::PlaneLineIntersect(const VGTMathPlane& plane, const VGTMathPoint& p,
                                                const VGTMathPoint& q, double low, double high, double& u,
                                                double& v)
{
  if (SideOf(SignedDistance(plane, p)) * SideOf(SignedDistance(plane, q)) >= 0)
    return false;
  double w = 0.0, pu = 0.0, pv = 0.0;
  if (plane.Intersect(VGTMathLine(p, q), w, pu, pv, VGTGetDefaultTolerance().GetResolution()) != 1)
    return false;
  if (!(w >= low && w <= high))
    return false;
  u = pu;
  v = pv;
  return true;
}

bool RZQMoCSStrokeUtilities::PolylinePlaneIntersect(const VGTListValVGTMathPoint& points, const VGTMathPlane& plane,
                                                    VGTRawColldouble& uv, VGTRawCollint* breaks)
{
  uv.RemoveAll();
  const int size = points.Size();
  const double tolSq = RZQUtTolerance().LengthTolSq();
  std::vector<int> sides(static_cast<std::size_t>(size) + 1, 0);
  const VGTMathPoint& origin = plane.GetOrigin();
  const VGTMathDirection normal = plane.GetNormal();
  for (int k = 1; k <= size; ++k)
    sides[static_cast<std::size_t>(k)] = SideOf((points[k] - origin) * normal);

  // Each vertex has one side, so that every change of side is one crossing
  // and no crossing is counted twice at a joint: a change between two
  // vertices off the plane crosses inside their segment; a vertex on the
  // plane crosses when the polyline leaves it for the side opposite to the
  // one it came from.
  int a = 1;
  while (a < size)
  {
    // The piece from a to b: segments up to the next break.
    int b = a;
    while (b < size && !IsListed(breaks, b + 1))
      ++b;
    if (b > a)
    {
      const bool closed = b - a >= 2 && IsCoincident(points[a], points[b], tolSq);
      const auto side = [&](int k) { return sides[static_cast<std::size_t>(closed && k == b ? a : k)]; };
      for (int k = a; k < b; ++k)
      {
        const int from = side(k), to = side(k + 1);
        double u = 0.0, v = 0.0;
        if (from * to < 0)
        {
          if (PlaneLineIntersect(plane, points[k], points[k + 1], 0.0, 1.0, u, v))
          {
            uv.Append(u);
            uv.Append(v);
          }
        }
        else if (from != 0 && to == 0)
        {
          // Vertex k + 1 lies on the plane: find where the polyline leaves
          // it (round the piece when it is closed).
          int m = k + 1;
          int next = 0;
          for (int steps = 0; steps < b - a; ++steps)
          {
            if (m == b)
            {
              if (!closed)
                break;
              m = a;
            }
            ++m;
            if (side(m) != 0)
            {
              next = side(m);
              break;
            }
          }
          if (next == -from)
          {
            plane.GetParams(points[k + 1], u, v);
            uv.Append(u);
            uv.Append(v);
          }
        }
      }
    }
    a = b + 1;
  }
  return uv.Size() > 0;
}

bool RZQMoCSStrokeUtilities::PolylineEnclose(const VGTListValVGTMathPoint& points, const VGTMathDirection& normal,
                                             const VGTMathPoint& p, VGTRawCollint* breaks)
{
  const int size = points.Size();
  if (size < 3)
    return false;
  const double lengthTol = RZQUtTolerance().LengthTol();
  const VGTMathDirection r = (points[1] + points[2]) / 2.0 - p;
  if (r.IsParallel(normal))
    return false;
  const VGTMathDirection s = r ^ normal;

  // A point on the stroke is not inside it.
  for (int k = 1; k < size; ++k)
    if (!IsListed(breaks, k + 1) && DistanceAcross(p, points[k], points[k + 1], normal) <= lengthTol)
      return false;

  const VGTMathPlane cut(p, s, normal);
  VGTRawColldouble uv;
  PolylinePlaneIntersect(points, cut, uv, breaks);
  int positive = 0, negative = 0;
  for (int k = 1; k < uv.Size(); k += 2)
  {
    const double u = uv[k];
    if (u > lengthTol)
      ++positive;
    else if (u < -lengthTol)
      ++negative;
    else
      return false;
  }
  return positive % 2 == 1 && negative % 2 == 1;
}

// ---------------------------------------------------------------------------
// Normals, vectors and sub-ranges
// ---------------------------------------------------------------------------

void RZQMoCSStrokeUtilities::EstimateNormals(VGTListValVGTMathPoint& source, VGTListValVGTMathVector& sourceNormals,
                                             VGTListValVGTMathPoint& target, const VGTMathVector& defaultNormal,
                                             VGTListValVGTMathVector& targetNormals)
{
  const int size = source.Size();
  const bool hasNormals = size > 0 && sourceNormals.Size() == size;
  const double stopSq = RZQUtTolerance().TessellationTolSq();
  const double start = RZQUtNoScaleTolerance().DoubleMaxVal();
  for (const VGTMathPoint& point : target)
  {
    if (!hasNormals)
    {
      targetNormals.Append(defaultNormal);
      continue;
    }
    int best = 1;
    double bestSq = start;
    for (int k = 1; k <= size && !(bestSq < stopSq); ++k)
    {
      const double squareDistance = source[k].SquareDistanceTo(point);
      if (squareDistance < bestSq)
      {
        best = k;
        bestSq = squareDistance;
      }
    }
    targetNormals.Append(sourceNormals[best]);
  }
}

bool RZQMoCSStrokeUtilities::InterpolateVectors(double t, VGTListValVGTMathVector& vectors, VGTMathVector& result)
{
  // Tested as a double first, so that no value out of range is truncated.
  if (!(t >= 1.0 && t < vectors.Size()))
    return false;
  const int i = static_cast<int>(t);
  const double f = t - i;
  result = vectors[i] * (1.0 - f) + vectors[i + 1] * f;
  return true;
}

bool RZQMoCSStrokeUtilities::Extract(VGTListValVGTMathPoint& points, VGTListValVGTMathVector& normals, int start,
                                     int count, VGTListValVGTMathPoint& subPoints,
                                     VGTListValVGTMathVector& subNormals)
{
  subPoints.RemoveAll();
  subNormals.RemoveAll();
  // Worked in a wider type, so that start + count cannot overflow.
  const long long first = std::max<long long>(start, 1);
  const long long last = std::min<long long>(static_cast<long long>(start) + count - 1, points.Size());
  for (long long k = first; k <= last; ++k)
  {
    const int i = static_cast<int>(k);
    subPoints.Append(points[i]);
    if (i <= normals.Size())
      subNormals.Append(normals[i]);
  }
  return subPoints.Size() > 0;
}

// ---------------------------------------------------------------------------
// Onto a plane
// ---------------------------------------------------------------------------

void RZQMoCSStrokeUtilities::ForwardToPlane(const VGTMathDirection& direction, const VGTMathPlane& plane,
                                            VGTListValVGTMathPoint& points, VGTListValVGTMathPoint& result)
{
  result.RemoveAll();
  const double resolution = VGTGetDefaultTolerance().GetResolution();
  for (const VGTMathPoint& point : points)
  {
    VGTMathPoint meeting;
    double w = 0.0;
    if (plane.Intersect(VGTMathLine(point, direction), meeting, w, resolution) == 1)
      result.Append(meeting);
  }
}

void RZQMoCSStrokeUtilities::ForwardToPlane(const VGTMathDirection& direction, const VGTMathPlane& plane,
                                            VGTListValVGTMathPoint& points, VGTListValVGTMathPoint2D& result)
{
  result.RemoveAll();
  const double resolution = VGTGetDefaultTolerance().GetResolution();
  const double closeSq = RZQUtTolerance().ModelResolutionSq();
  for (const VGTMathPoint& point : points)
  {
    double w = 0.0, u = 0.0, v = 0.0;
    if (plane.Intersect(VGTMathLine(point, direction), w, u, v, resolution) != 1)
      continue;
    const VGTMathPoint2D uv(u, v);
    if (result.Size() > 0 && result[result.Size()].SquareDistanceTo(uv) < closeSq)
      continue;
    result.Append(uv);
  }
}

void RZQMoCSStrokeUtilities::CompressToPlane(const VGTMathPlane& plane, VGTListValVGTMathPoint& points,
                                             VGTListValVGTMathPoint& result)
{
  result.RemoveAll();
  for (const VGTMathPoint& point : points)
    result.Append(plane.Project(point));
}

// ---------------------------------------------------------------------------
// Reversal
// ---------------------------------------------------------------------------

namespace
{
template <class List>
void ReverseInPlace(List& list)
{
  const int size = list.Size();
  for (int i = 1; i <= size / 2; ++i)
    list.Swap(i, size + 1 - i);
}
}  // namespace

void RZQMoCSStrokeUtilities::ReverseList(VGTListPtrVGTCurve& curves)
{
  ReverseInPlace(curves);
}

void RZQMoCSStrokeUtilities::ReverseList(VGTListValVGTMathPoint& points)
{
  ReverseInPlace(points);
}

void RZQMoCSStrokeUtilities::ReverseList(VGTRawCollint& values)
{
  ReverseInPlace(values);
}
