#ifndef VGTYDNCurveIntersection_H
#define VGTYDNCurveIntersection_H

#include <vector>

#include "VGTBaseUnknown.h"
#include "VGTCrvLimits.h"
#include "VGTCrvParam.h"
#include "VGTCurve.h"
#include "VGTGeoFactory.h"
#include "VGTHandle.h"
#include "VGTSurLimits.h"
#include "VGTSurParam.h"
#include "VGTSurface.h"

class VGTPoint;
class VGTSoftwareConfiguration;

// One end of an overlap of two curves: where it lies on each of them.
class VGTYDNIntersectionEnd
{
public:
  VGTYDNIntersectionEnd(const VGTCurve* first, double onFirst, const VGTCurve* second, double onSecond)
    : m_first(first), m_second(second), m_onFirst(onFirst), m_onSecond(onSecond)
  {
  }
  // The end's parameter on one of the two curves; raises a VGTGeometryError
  // for any other curve.
  void GetParam(const VGTCurve* curve, VGTCrvParam& param) const;

private:
  const VGTCurve* m_first;
  const VGTCurve* m_second;
  double m_onFirst;
  double m_onSecond;
};

// The intersection of two curves within their current limits, computed when
// the operator is made: the points where they cross or touch, and the
// pieces where they run together (overlaps). Points come in the order of
// their parameters on the first curve, each point once (a crossing at the
// closing point of a closed curve is not repeated); overlaps likewise, each
// from its start (its lower parameter on the first curve) to its end. An
// overlap end that lies at the factory's infinity (the overlap runs on
// without end there) has no end object.
//
// The walks follow the modeler's form: Beginning...() then Next...() until
// it answers false; the current element's queries are valid in between.
class VGTYDNCurveCurveIntersection : public VGTBaseUnknown
{
public:
  int GetNumberOfPoints() const { return static_cast<int>(m_points.size()); }
  void BeginningPoint() { m_point = 0; }
  bool NextPoint() { return ++m_point <= GetNumberOfPoints(); }
  // The current point's parameter on the first or the second curve. Raises a
  // VGTGeometryError for another curve or outside a walk.
  void GetParamOnCurve(const VGTCurve* curve, VGTCrvParam& param) const;

  int GetNumberOfCurves() const { return static_cast<int>(m_overlaps.size()); }
  void BeginningCurve() { m_overlap = 0; }
  bool NextCurve() { return ++m_overlap <= GetNumberOfCurves(); }
  // The current overlap's start and end (owned by the operator, valid while
  // it lives); null for an end that the overlap does not have. Raise a
  // VGTGeometryError outside a walk.
  const VGTYDNIntersectionEnd* GetStartPoint() const;
  const VGTYDNIntersectionEnd* GetEndPoint() const;

private:
  friend VGTYDNCurveCurveIntersection* VGTYDNCreateIntersection(VGTGeoFactory*, VGTSoftwareConfiguration*,
                                                                VGTCurve*, VGTCurve*, int);
  struct Overlap
  {
    bool hasStart = false;
    bool hasEnd = false;
    VGTYDNIntersectionEnd start;
    VGTYDNIntersectionEnd end;
  };
  VGTYDNCurveCurveIntersection(VGTCurve* first, VGTCurve* second) : m_first(first), m_second(second) {}
  ~VGTYDNCurveCurveIntersection() override = default;
  void Compute(double resolution, double infinity);
  const Overlap& CurrentOverlap() const;

  VGTHandle<VGTCurve> m_first;
  VGTHandle<VGTCurve> m_second;
  std::vector<VGTYDNIntersectionEnd> m_points;
  std::vector<Overlap> m_overlaps;
  int m_point = 0;
  int m_overlap = 0;
};

// The intersection of a curve with a surface, within the limits set on it
// (by default the curve's and the surface's current limits), computed by
// Run: the points where the curve meets the surface, in the order of their
// curve parameters, each once. A piece of the curve that lies in the
// surface gives no point.
class VGTYDNCurveSurfaceIntersection : public VGTBaseUnknown
{
public:
  void SetLimits(const VGTCrvLimits& limits) { m_curveLimits = limits; }
  void SetLimits(const VGTSurLimits& limits) { m_surfaceLimits = limits; }
  // Computes the points. Raises a VGTGeometryError when OCCT cannot, when the
  // curve or the surface is removed, or on a second run.
  void Run();

  int GetNumberOfPoints() const { return static_cast<int>(m_points.size()); }
  void BeginningPoint() { m_point = 0; }
  bool NextPoint() { return ++m_point <= GetNumberOfPoints(); }
  // A new point object of the factory at the current point; the caller
  // removes it. Null once the factory is closed. Raises a VGTGeometryError
  // outside a walk.
  VGTPoint* GetPoint() const;
  // The current point's parameters on the curve and on the surface.
  void GetParamOnCurve(VGTCrvParam& param) const;
  void GetParamOnSurface(VGTSurParam& param) const;
  // Ends the walk: the points are dropped, and the operator answers no more.
  void EndOfIteration();

private:
  friend VGTYDNCurveSurfaceIntersection* VGTYDNCreateIntersection(VGTGeoFactory*, VGTSoftwareConfiguration*,
                                                                  VGTCurve*, VGTSurface*, int);
  struct Solution
  {
    double w;
    double u;
    double v;
  };
  VGTYDNCurveSurfaceIntersection(VGTGeoFactory* factory, VGTCurve* curve, VGTSurface* surface);
  ~VGTYDNCurveSurfaceIntersection() override = default;
  const Solution& Current() const;

  VGTHandle<VGTGeoFactory> m_factory;
  VGTHandle<VGTCurve> m_curve;
  VGTHandle<VGTSurface> m_surface;
  VGTCrvLimits m_curveLimits;
  VGTSurLimits m_surfaceLimits;
  std::vector<Solution> m_points;
  int m_point = 0;
  bool m_ran = false;
};

// The curve/curve intersection of the two curves, computed at once; the
// caller holds its reference and gives it back with Release. Null for a
// null or closed factory and for a null or removed curve. `config` and
// `skill` are accepted for the modeler's form of the call. Raises a
// VGTGeometryError when OCCT cannot intersect the curves.
VGTYDNCurveCurveIntersection* VGTYDNCreateIntersection(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                       VGTCurve* first, VGTCurve* second, int skill = 0);
// The curve/surface intersection, to be run; the caller holds its reference.
// Null for a null or closed factory and for a null or removed curve or
// surface.
VGTYDNCurveSurfaceIntersection* VGTYDNCreateIntersection(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                         VGTCurve* curve, VGTSurface* surface, int skill = 1);

#endif
