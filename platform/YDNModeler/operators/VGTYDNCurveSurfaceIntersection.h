#ifndef VGTYDNCurveSurfaceIntersection_H
#define VGTYDNCurveSurfaceIntersection_H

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

// The curve/surface intersection, to be run; the caller holds its reference.
// Null for a null or closed factory and for a null or removed curve or
// surface.
VGTYDNCurveSurfaceIntersection* VGTYDNCreateIntersection(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                         VGTCurve* curve, VGTSurface* surface, int skill = 1);

#endif
