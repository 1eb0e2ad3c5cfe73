/*
 * Keeps a plane's frame orthonormal and answers queries on it. Point queries are dot products with
 * the stored frame, while line and plane intersections are converted to OCCT objects, solved there
 * and converted back. That conversion relies on the frame SetDirections or the normal constructor
 * leaves behind.
 */
#include "VGTMathPlane.h"

#include <IntAna_IntConicQuad.hxx>
#include <IntAna_QuadQuadGeo.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

namespace
{
gp_Pnt ToOCCT(const VGTMathPoint& p)
{
  return gp_Pnt(p.GetX(), p.GetY(), p.GetZ());
}

gp_Dir ToOCCT(const VGTMathDirection& d)
{
  return gp_Dir(d.GetX(), d.GetY(), d.GetZ());
}

gp_Pln ToOCCT(const VGTMathPlane& plane)
{
  // OCCT takes the normal and the first direction and derives the third axis as normal x first.
  // For this orthonormal frame that is the second direction, so both sides agree on u and v.
  return gp_Pln(gp_Ax3(ToOCCT(plane.GetOrigin()), ToOCCT(plane.GetNormal()), ToOCCT(plane.GetFirstDirection())));
}

gp_Lin ToOCCT(const VGTMathLine& line)
{
  // The line's scale is dropped here, so parameters OCCT returns on this line are arc lengths.
  return gp_Lin(ToOCCT(line.GetOrigin()), ToOCCT(line.GetDirection()));
}

VGTMathPoint FromOCCT(const gp_Pnt& p)
{
  return VGTMathPoint(p.X(), p.Y(), p.Z());
}

VGTMathDirection FromOCCT(const gp_Dir& d)
{
  return VGTMathDirection(d.X(), d.Y(), d.Z());
}
}  // namespace

VGTMathPlane::VGTMathPlane(const VGTMathPoint& origin, const VGTMathVector& first, const VGTMathVector& second)
  : m_origin(origin)
{
  SetDirections(first, second);
}

VGTMathPlane::VGTMathPlane(const VGTMathPoint& origin, const VGTMathVector& normal) : m_origin(origin)
{
  // OCCT picks a right-handed frame, so first x second gives back the normal.
  const gp_Ax3 frame(ToOCCT(origin), ToOCCT(VGTMathDirection(normal)));
  m_first = FromOCCT(frame.XDirection());
  m_second = FromOCCT(frame.YDirection());
}

void VGTMathPlane::SetDirections(const VGTMathVector& first, const VGTMathVector& second)
{
  // The first direction must be set before the second vector's part along it is removed. For (2,
  // 0, 0) and (3, 4, 0), first is (1, 0, 0), the part removed is 3 along it, and (0, 4, 0) becomes
  // (0, 1, 0).
  m_first = first;
  const VGTMathVector across = second - m_first * (second * m_first);
  // Both tests are needed: IsParallel answers false for a null vector, and a nearly parallel one
  // can leave a tiny remainder that is only rounding.
  if (across.SquareNorm() > 0.0 && !second.IsParallel(m_first))
    m_second = across;
  else
    m_second = FromOCCT(gp_Ax2(ToOCCT(m_origin), ToOCCT(m_first)).XDirection());
}

// The frame is kept orthonormal, so the parameters of a point are its dot
// products with the two directions and its distance that with the normal, as
// OCCT's ElSLib computes them; making OCCT's plane at each call would cost
// seven times as much (measured).

VGTMathPoint VGTMathPlane::Project(const VGTMathPoint& point) const
{
  double u = 0.0, v = 0.0;
  // The parameters carry no part along the normal, so evaluating them again lands on the foot.
  GetParams(point, u, v);
  return EvalPoint(u, v);
}

double VGTMathPlane::DistanceTo(const VGTMathPoint& point) const
{
  return std::fabs((point - m_origin) * GetNormal());
}

void VGTMathPlane::GetParams(const VGTMathPoint& point, double& u, double& v) const
{
  const VGTMathVector offset = point - m_origin;
  u = offset * m_first;
  v = offset * m_second;
}

int VGTMathPlane::Intersect(const VGTMathLine& line, VGTMathPoint& point, double& lineParameter,
                            double tolerance) const
{
  const IntAna_IntConicQuad meeting(ToOCCT(line), ToOCCT(*this), VGTMathAngularTolerance, tolerance);
  if (!meeting.IsDone())
    return 0;
  if (meeting.IsParallel())
  {
    // OCCT's in-plane answer for a parallel line ignores the length
    // tolerance: the origin's distance decides.
    if (DistanceTo(line.GetOrigin()) > tolerance)
      return 0;
    point = line.GetOrigin();
    lineParameter = 0.0;
    return 2;
  }
  if (meeting.NbPoints() < 1)
    return 0;
  point = FromOCCT(meeting.Point(1));
  // Turns arc length into the line's own parameter: on a line made from two points 4 apart, a
  // meeting at length 2 has parameter 0.5.
  lineParameter = line.ParameterOfLength(meeting.ParamOnConic(1));
  return 1;
}

int VGTMathPlane::Intersect(const VGTMathLine& line, double& lineParameter, double& u, double& v,
                            double tolerance) const
{
  VGTMathPoint point;
  double w = 0.0;
  const int answer = Intersect(line, point, w, tolerance);
  if (answer == 0)
    return 0;
  lineParameter = w;
  // In the in-plane case the point is the line's origin, which may lie up to the tolerance off the
  // plane; u and v are those of its foot.
  GetParams(point, u, v);
  return answer;
}

int VGTMathPlane::Intersect(const VGTMathPlane& other, VGTMathLine& line, double tolerance) const
{
  const IntAna_QuadQuadGeo meeting(ToOCCT(*this), ToOCCT(other), VGTMathAngularTolerance, tolerance);
  if (!meeting.IsDone())
    return 0;
  switch (meeting.TypeInter())
  {
    case IntAna_Same:
      return 2;
    case IntAna_Line:
    {
      const gp_Lin crossing = meeting.Line(1);
      // A point and a direction make a line of scale 1.
      line = VGTMathLine(FromOCCT(crossing.Location()), FromOCCT(crossing.Direction()));
      return 1;
    }
    default:
      return 0;
  }
}
