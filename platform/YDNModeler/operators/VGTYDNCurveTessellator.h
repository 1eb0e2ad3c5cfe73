#ifndef VGTYDNCurveTessellator_H
#define VGTYDNCurveTessellator_H

#include <vector>

#include "VGTBaseUnknown.h"
#include "VGTCrvLimits.h"
#include "VGTCurve.h"
#include "VGTHandle.h"

// The tessellator of curves: a polyline on each curve added, within the
// limits it was added with, from the low end of the limits to their high
// end (both ends included). The step is the chordal deflection: no chord
// strays farther than the step from the curve. A step finer than the
// resolution of the curve's factory is taken as that resolution: nothing
// finer can be told apart, and a step near zero would ask for an unbounded
// number of points. The angle bounds the turn of the tangent between two
// consecutive points (radians).
class VGTYDNCurveTessellator : public VGTBaseUnknown
{
public:
  void AddCurve(VGTCurve* curve, const VGTCrvLimits& limits);
  // Tessellates every curve added. Raises a VGTGeometryError for a step or
  // an angle that is not a positive number, for a removed curve, for limits
  // that span nothing, or when OCCT cannot tessellate; and on a second run.
  void Run();
  // The points of a curve after the run: their number and x, y, z of each
  // in order. The array is the operator's, valid while it lives. Raises a
  // VGTGeometryError for a curve that was not added or before the run.
  void GetTessellation(const VGTCurve* curve, int& count, const float*& points) const;
  void GetTessellation(const VGTCurve* curve, int& count, const double*& points) const;

private:
  friend VGTYDNCurveTessellator* VGTYDNCreateCurveTessellator(double, double);
  struct Entry
  {
    VGTHandle<VGTCurve> curve;
    VGTCrvLimits limits;
    std::vector<double> points;
    // Made from the points when first asked for.
    mutable std::vector<float> floats;
  };
  VGTYDNCurveTessellator(double step, double angle) : m_step(step), m_angle(angle) {}
  ~VGTYDNCurveTessellator() override = default;
  const Entry& EntryOf(const VGTCurve* curve) const;

  double m_step;
  double m_angle;
  std::vector<Entry> m_entries;
  bool m_ran = false;
};

// A tessellator with the step (chordal deflection, model units) and the
// angle (radians); the caller holds its reference and gives it back with
// Release.
VGTYDNCurveTessellator* VGTYDNCreateCurveTessellator(double step, double angle);

#endif
