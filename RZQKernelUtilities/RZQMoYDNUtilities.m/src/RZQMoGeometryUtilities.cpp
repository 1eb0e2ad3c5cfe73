#include "RZQMoGeometryUtilities.h"

#include <cmath>

#include "IUnknown.h"
#include "RZQMoYDNMessageKeys.h"
#include "RZQUtDebugVariableBool.h"
#include "RZQUtNoScaleTolerance.h"
#include "RZQUtTolerance.h"
#include "VGTBody.h"
#include "VGTGeoFactory.h"
#include "VGTMathDirection.h"
#include "VGTUnicodeString.h"

static const VGTUnicodeString sDebugVolatile("DebugVolatile");

// While on, an operator armed for a background validity check lets the
// modeler use two processors until the check is collected.
static RZQUtDebugVariableBool sVobAllowMultiProcessInBackground(
  "Vob: Allow MutliProcess in Background", false,
  "RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoGeometryUtilities.cpp", 102);

namespace
{
// Position of the next separator at or after `from`, or -1. A separator at
// position 0 does not count: a leading separator belongs to the first field.
// An empty separator never matches.
int FindSeparator(const VGTUnicodeString& text, const VGTUnicodeString& separator, int from)
{
  if (separator.IsEmpty())
    return -1;
  const int position = text.SearchSubString(separator, from);
  return position > 0 ? position : -1;
}

// The number of points of each Bezier arc of the profiles.
constexpr int kProfileSamples = 16;

// Appends n points of the cubic Bezier curve of control points p0..p3, at
// t = 0, h, 2h, ... with h = 1/(n - 1) accumulated by addition.
void SampleCubicBezier(const VGTMathPoint& p0, const VGTMathPoint& p1, const VGTMathPoint& p2, const VGTMathPoint& p3,
                       int n, VGTListValVGTMathPoint& out)
{
  if (n < 1)
    return;
  const double h = n > 1 ? 1.0 / (n - 1) : 0.0;
  double t = 0.0;
  for (int i = 0; i < n; ++i, t += h)
  {
    const double s = 1.0 - t;
    out.Append(p0 * (s * s * s) + p1 * (3.0 * t * s * s) + p2 * (3.0 * t * t * s) + p3 * (t * t * t));
  }
}

// An arc that leaves p1 along t1 and reaches p2 along t2 about the centre
// must turn the same way at both ends: the turns (p - centre) x t agree.
// Tangents that touch one circle but run against each other around it give
// turns of opposite signs, and no such arc.
bool TurnsOneWay(const VGTMathPoint& centre, const VGTMathPoint& p1, const VGTMathVector& t1, const VGTMathPoint& p2,
                 const VGTMathVector& t2)
{
  return ((p1 - centre) ^ t1) * ((p2 - centre) ^ t2) > 0.0;
}
}  // namespace

void RZQMoGeometryUtilities::RemoveBodies(VGTListPtrVGTBody& bodies)
{
  bodies.RemoveDuplicates();
  for (int i = 1; i <= bodies.Size(); ++i)
  {
    VGTBody* body = bodies[i];
    if (!body)
      continue;
    // The container is asked without a reference for the caller; the
    // handle holds one while the body is removed.
    VGTGeoFactory_var factory(body->GetContainer(1, 8));
    if (factory)
      factory->Remove(body, 0);
  }
  bodies.RemoveAll();
}

VGTUnicodeString RZQMoGeometryUtilities::DecodeXMLPath(const VGTUnicodeString& text,
                                                       const VGTUnicodeString& separator, int n)
{
  if (n < 1)
    return VGTUnicodeString();
  // The next field starts right after the whole separator, so that a
  // separator of several characters leaves none of them in the field.
  const int skip = separator.IsEmpty() ? 1 : separator.GetLengthInChar();
  int start = 0;
  int end = -skip;
  for (int round = 0; round < n; ++round)
  {
    start = end + skip;
    const int match = FindSeparator(text, separator, start);
    end = match >= 0 ? match : text.GetLengthInChar();
  }
  if (start <= end)
    return text.SubString(start, end - start);
  return VGTUnicodeString();
}

bool RZQMoGeometryUtilities::DecodeXMLPath(const VGTUnicodeString& text, VGTUnicodeString* const fields)
{
  if (!fields)
    return false;
  const VGTUnicodeString dot(".");
  int count = 0;
  int index = 0;
  int end = -1;
  for (;;)
  {
    const int start = end + 1;
    const int match = FindSeparator(text, dot, start);
    if (match < 0)
    {
      fields[index] = text.SubString(start, text.GetLengthInChar() - start);
      break;
    }
    fields[index] = text.SubString(start, match - start);
    ++count;
    ++index;
    end = match;
    if (index == 3)
      return false;  // a fourth field: the text is not a three-field path
  }
  return count == 2;
}

bool RZQMoGeometryUtilities::Intersect(const VGTMathLine& line1, const VGTMathLine& line2, VGTMathPoint& point,
                                       double* params, double tolerance)
{
  const RZQUtTolerance tol;
  if (!(tolerance >= tol.ModelResolution()))
    tolerance = tol.ModelResolution();
  const double m = tol.ModelSize();
  double a = 0.0, b = 0.0;
  if (line1.Intersect(line2, -m, m, -m, m, tolerance, a, b) < 1)
    return false;
  point = line1.Evaluate(b);
  if (params)
  {
    params[0] = b;
    params[1] = a;
  }
  return true;
}

bool RZQMoGeometryUtilities::DistanceTo(const VGTMathLine& line1, const VGTMathLine& line2, VGTMathPoint& point,
                                        double& distance, double* param1, double* param2)
{
  point = line1.GetOrigin();
  double a = 0.0, b = 0.0;
  int diagnostic = 0;
  distance = line1.DistanceTo(line2, a, b, diagnostic);
  if (diagnostic != 1)
    return false;
  point = line1.Evaluate(b);
  if (param1)
    *param1 = b;
  if (param2)
    *param2 = a;
  return true;
}

bool RZQMoGeometryUtilities::GetArcData(const VGTMathPoint& p1, const VGTMathVector& t1, const VGTMathPoint& p2,
                                        const VGTMathVector& t2, VGTMathPoint& centre, VGTMathVector& normal,
                                        double& radius, VGTMathVector& startDirection, double& startAngle,
                                        double& endAngle)
{
  radius = 0.0;
  startAngle = 0.0;
  const RZQUtTolerance tol;
  if (!(t1.SquareNorm() > tol.LengthTolSq() && t2.SquareNorm() > tol.LengthTolSq()))
    return false;

  if (t1.IsParallel(t2))
  {
    // A half circle on the chord, if the tangents stand square to it and
    // run opposite ways around it.
    const VGTMathVector d = p1 - p2;
    centre = p2 + d / 2.0;
    const VGTMathDirection chord(d);
    if (!(std::fabs(VGTMathDirection(t1) * chord) < tol.TessellationTol()))
      return false;
    if (!(d.Norm() / 2.0 > tol.ModelResolution()) || !TurnsOneWay(centre, p1, t1, p2, t2))
      return false;
    normal = VGTMathDirection(d ^ t1);
    radius = d.Norm() / 2.0;
    startDirection = chord;
    endAngle = VGTPI;
    return true;
  }

  // The centre lies where the normals of the two tangents in the arc's
  // plane meet.
  normal = VGTMathDirection(t1 ^ t2);
  const VGTMathLine towardsCentre1(p1, t1 ^ normal);
  const VGTMathLine towardsCentre2(p2, t2 ^ normal);
  VGTMathPoint meeting;
  if (!Intersect(towardsCentre1, towardsCentre2, meeting, nullptr, 10.0 * tol.ModelResolution()))
    return false;
  centre = meeting;
  startDirection = p1 - centre;
  radius = startDirection.Norm();
  const double radius2 = centre.DistanceTo(p2);
  if (!(radius > tol.ModelResolution() && std::fabs(radius2 - radius) < 0.1))
    return false;
  if (!TurnsOneWay(centre, p1, t1, p2, t2))
    return false;

  startDirection.Normalize();
  endAngle = (p2 - centre).AngleTo(startDirection) * VGTDegreeToRadian;
  if (t2 * startDirection > 0.0)
  {
    // The arc is the longer one, more than half a turn.
    endAngle = VGT2PI - endAngle;
    normal = -normal;
  }
  return true;
}

bool RZQMoGeometryUtilities::GetArcData(const VGTMathPoint& p0, const VGTMathPoint& p1, const VGTMathPoint& p2,
                                        const VGTMathPoint& p3, VGTMathPointf& centre, VGTMathVectorf& normal,
                                        float& radius, VGTMathVectorf& startDirection, float& startAngle,
                                        float& endAngle)
{
  startAngle = endAngle = 0.0f;
  radius = 0.0f;
  centre = VGTMathPointf(0.0f, 0.0f, 0.0f);
  normal = VGTMathVectorf(0.0f, 0.0f, 1.0f);
  startDirection = VGTMathVectorf(1.0f, 0.0f, 0.0f);
  VGTMathPoint c;
  VGTMathVector n, s;
  double r = 0.0, a = 0.0, b = 0.0;
  if (!GetArcData(p0, p0 - p1, p2, p3 - p2, c, n, r, s, a, b))
    return false;
  centre = VGTMathPointf(c);
  normal = VGTMathVectorf(n);
  radius = static_cast<float>(r);
  startDirection = VGTMathVectorf(s);
  startAngle = static_cast<float>(a);
  endAngle = static_cast<float>(b);
  return true;
}

void RZQMoGeometryUtilities::GetBezierTessellation(const VGTMathPoint& p0, const VGTMathVector& t0,
                                                   const VGTMathPoint& p1, const VGTMathVector& t1, int n,
                                                   VGTListValVGTMathPoint& out)
{
  const double h = p0.DistanceTo(p1) / 3.0;
  SampleCubicBezier(p0, p0 + VGTMathDirection(t0) * h, p1 - VGTMathDirection(t1) * h, p1, n, out);
}

long RZQMoGeometryUtilities::GetConicalProfile(const VGTMathPoint& p0, const VGTMathPoint& p1,
                                               const VGTMathPoint& p2, const VGTMathPoint& p3, double rho,
                                               VGTListValVGTMathPoint& out)
{
  const VGTMathDirection u0(p0 - p1), u3(p3 - p2);
  VGTMathPoint centre;
  VGTMathVector normal, startDirection;
  double radius = 0.0, startAngle = 0.0, endAngle = 0.0;
  if (!GetArcData(p0, u0, p2, u3, centre, normal, radius, startDirection, startAngle, endAngle))
    return E_FAIL;

  const VGTMathVector chord = p2 - p0;
  const double length = chord.Norm();
  const VGTMathDirection w(chord);
  const VGTMathDirection m(chord ^ normal);
  const double sweep = endAngle - startAngle;
  const double s = std::sin((VGTPI - sweep) * 0.5);
  // The tangents of a half circle run parallel and meet nowhere: there is no
  // corner to place the shoulder towards.
  if (std::fabs(s) <= RZQUtTolerance().AlmostZero())
    return E_FAIL;
  // r / s - r s is the distance from the chord's middle to the tangents'
  // meeting point.
  const VGTMathPoint shoulder = p0 + w * (length / 2.0) + m * ((radius / s - radius * s) * rho);

  const double arc = sweep * radius;
  const double rho2 = 0.9 * rho;
  const double k1 = arc * rho2 / 3.0;
  const double k2 = (1.0 - rho2) * arc / 3.0;
  SampleCubicBezier(p0, p0 + u0 * k1, shoulder - w * k2, shoulder, kProfileSamples, out);
  VGTListValVGTMathPoint second;
  SampleCubicBezier(shoulder, shoulder + w * k2, p2 - u3 * k1, p2, kProfileSamples, second);
  second.RemovePosition(1);
  out.Append(second);
  return S_OK;
}

long RZQMoGeometryUtilities::GetG2Profile(const VGTMathPoint& p0, const VGTMathPoint& p1, const VGTMathPoint& p2,
                                          const VGTMathPoint& p3, double factor, VGTListValVGTMathPoint& out)
{
  out.RemoveAll();
  const VGTMathDirection u0(p0 - p1), u3(p3 - p2);
  const double theta = u0.AngleTo(u3);
  const double length = (p1 - p0).Norm();
  const double k = theta * length * factor * VGTDegreeToRadian / 3.0;
  SampleCubicBezier(p0, p0 + u0 * k, p2 - u3 * k, p2, kProfileSamples, out);
  return out.Size() < 2 ? E_FAIL : S_OK;
}

void RZQMoGeometryUtilities::LinearShift(double shift, double ratio, const VGTMathPoint& anchor,
                                         VGTMathPoint& moving, VGTMathPoint& extension)
{
  const RZQUtTolerance tol;
  if (std::fabs(shift) < tol.ModelResolution())
    shift = shift > 0.0 ? tol.ModelResolution() : -tol.ModelResolution();
  const VGTMathVector v = extension - moving;
  double gap = v.Norm();
  if (!(gap > tol.AlmostZero()))
    return;
  if (ratio < tol.AlmostZero())
    ratio = 1.0;
  const VGTMathVector u = v / gap;
  if ((moving - anchor) * u < 0.0)
    gap = -gap;
  const VGTMathPoint moved = moving + u * ((shift - gap) / ratio);
  moving = moved;
  extension = moved + u * std::fabs(shift);
}

VGTMathPoint RZQMoGeometryUtilities::GetNearestPoint(const VGTMathPoint& point, const VGTListValVGTMathPoint& list)
{
  if (list.Size() == 0)
    return point;
  const double stopBelow = RZQUtTolerance().LengthTolSq();
  double best = RZQUtNoScaleTolerance().DoubleMaxVal();
  int index = 1;
  for (int i = 1; i <= list.Size(); ++i)
  {
    const double d2 = point.SquareDistanceTo(list[i]);
    if (d2 < best)
    {
      index = i;
      best = d2;
      if (d2 < stopBelow)
        break;
    }
  }
  return list[index];
}
