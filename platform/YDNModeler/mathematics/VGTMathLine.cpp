/*
 * Answers projection, distance and intersection queries on lines by handing them to OCCT's
 * elementary geometry. OCCT measures along a line by length from its origin, so each result passes
 * through ParameterOfLength before it leaves as a parameter of the line. Intersect builds on the
 * line-to-line DistanceTo, whose diagnostic tells it whether to test one closest pair or the
 * overlap of two windows.
 */
#include "VGTMathLine.h"

#include <algorithm>

#include <ElCLib.hxx>
#include <Extrema_ExtElC.hxx>
#include <Extrema_POnCurv.hxx>
#include <gp_Lin.hxx>

namespace
{
gp_Lin ToOCCT(const VGTMathLine& line)
{
  const VGTMathPoint& o = line.GetOrigin();
  const VGTMathDirection& d = line.GetDirection();
  return gp_Lin(gp_Pnt(o.GetX(), o.GetY(), o.GetZ()), gp_Dir(d.GetX(), d.GetY(), d.GetZ()));
}

gp_Pnt ToOCCT(const VGTMathPoint& p)
{
  return gp_Pnt(p.GetX(), p.GetY(), p.GetZ());
}

VGTMathPoint FromOCCT(const gp_Pnt& p)
{
  return VGTMathPoint(p.X(), p.Y(), p.Z());
}

// A parameter within its window, allowing `slack` beyond either end.
bool InWindow(double w, double low, double high, double slack)
{
  return w >= low - slack && w <= high + slack;
}
}  // namespace

// The distance between the points is kept as the scale because making the direction unit loses it.
// Coincident points give direction (1, 0, 0) and scale 0.
VGTMathLine::VGTMathLine(const VGTMathPoint& first, const VGTMathPoint& second)
  : m_origin(first), m_direction(second - first), m_scale(first.DistanceTo(second))
{
}

VGTMathPoint VGTMathLine::Project(const VGTMathPoint& point, double* parameter) const
{
  const gp_Lin line = ToOCCT(*this);
  const double s = ElCLib::Parameter(line, ToOCCT(point));
  if (parameter)
    *parameter = ParameterOfLength(s);
  return FromOCCT(ElCLib::Value(s, line));
}

double VGTMathLine::DistanceTo(const VGTMathPoint& point) const
{
  return ToOCCT(*this).Distance(ToOCCT(point));
}

double VGTMathLine::DistanceTo(const VGTMathLine& other, double& otherParameter, double& thisParameter,
                               int& diagnostic) const
{
  const gp_Lin thisLine = ToOCCT(*this);
  const gp_Lin otherLine = ToOCCT(other);
  const Extrema_ExtElC extrema(thisLine, otherLine, VGTMathAngularTolerance);
  if (extrema.IsParallel())
  {
    // OCCT gives the gap of parallel lines but no pair of points.
    thisParameter = 0.0;
    // This line's origin, parameter 0, is paired with its projection on the other line.
    otherParameter = other.ParameterOfLength(ElCLib::Parameter(otherLine, thisLine.Location()));
    diagnostic = 2;
    return std::sqrt(extrema.SquareDistance(1));
  }
  Extrema_POnCurv onThis, onOther;
  extrema.Points(1, onThis, onOther);
  thisParameter = ParameterOfLength(onThis.Parameter());
  otherParameter = other.ParameterOfLength(onOther.Parameter());
  diagnostic = 1;
  return std::sqrt(extrema.SquareDistance(1));
}

int VGTMathLine::Intersect(const VGTMathLine& other, double otherLow, double otherHigh, double thisLow,
                           double thisHigh, double tolerance, double& otherParameter,
                           double& thisParameter) const
{
  // The results stay in locals so that the caller's parameters are untouched when 0 is returned.
  double a = 0.0, b = 0.0;
  int diagnostic = 0;
  if (DistanceTo(other, a, b, diagnostic) > tolerance)
    return 0;
  // The tolerance is a length, so each line needs its own slack in parameter units.
  const double thisSlack = ParameterOfLength(tolerance);
  const double otherSlack = other.ParameterOfLength(tolerance);
  if (diagnostic == 1)
  {
    if (!InWindow(a, otherLow, otherHigh, otherSlack) || !InWindow(b, thisLow, thisHigh, thisSlack))
      return 0;
    otherParameter = a;
    thisParameter = b;
    return 1;
  }
  // The lines lie on each other: the other window, carried onto this line,
  // must overlap this window.
  double low = 0.0, high = 0.0;
  // Lines running in opposite directions carry the window over reversed, hence the min and max
  // below.
  Project(other.Evaluate(otherLow), &low);
  Project(other.Evaluate(otherHigh), &high);
  // For this window [0, 10] and carried ends 12 and 8, the overlap runs from 8 to 10 and 8 is
  // reported.
  const double start = std::max(thisLow, std::min(low, high));
  const double end = std::min(thisHigh, std::max(low, high));
  if (start > end + thisSlack)
    return 0;
  // When the windows miss each other by no more than the slack, start exceeds end, and the smaller
  // value keeps the answer from passing thisHigh.
  thisParameter = std::min(start, end);
  other.Project(Evaluate(thisParameter), &otherParameter);
  return 2;
}
