/*
 * Turns each added curve into a polyline stored in its entry as a flat array of x, y, z doubles.
 * AddCurve only records the curve and its limits; Run, accepted once, checks and tessellates the
 * entries in the order they were added. GetTessellation then looks up the entry and gives out a
 * pointer into its array, without copying for the caller.
 */
#include "VGTYDNCurveTessellator.h"

#include <algorithm>
#include <cmath>

#include <GCPnts_TangentialDeflection.hxx>
#include <GeomAdaptor_Curve.hxx>

#include "VGTGeoFactory.h"
#include "VGTGeometryError.h"
#include "VGTGeometryImpl.hxx"
#include "VGTOCCTBridge.h"
#include "VGTNumberCheck.hxx"

void VGTYDNCurveTessellator::AddCurve(VGTCurve* curve, const VGTCrvLimits& limits)
{
  m_entries.push_back({VGTHandle<VGTCurve>(curve), limits, {}, {}});
}

void VGTYDNCurveTessellator::Run()
{
  if (m_ran)
    VGTGeometryError::Raise("curve tessellation: the operator has run already", __FILE__, __LINE__);
  // Set before the checks, so a run that raises also counts as the one run.
  m_ran = true;
  // Written as a negated test so that NaN, for which every comparison is false, is refused too.
  if (!(m_step > 0.0 && std::isfinite(m_step) && m_angle > 0.0 && std::isfinite(m_angle)))
    VGTGeometryError::Raise("curve tessellation: the step and the angle must be positive", __FILE__, __LINE__);
  for (Entry& entry : m_entries)
  {
    const Handle(Geom_Curve) curve = VGTGeomCurveOf(entry.curve);
    if (curve.IsNull())
      VGTGeometryError::Raise("curve tessellation: the curve is removed", __FILE__, __LINE__);
    const double low = entry.limits.GetLow().GetParam(), high = entry.limits.GetHigh().GetParam();
    const VGTGeoFactory* owner = static_cast<const VGTGeoFactory*>(entry.curve->GetContainer(1, 8));
    if (owner && (!VGTGeoFactoryInternals::IsCoordinate(owner, low) || !VGTGeoFactoryInternals::IsCoordinate(owner, high)))
      VGTGeometryError::Raise("curve tessellation: the argument 'limits' is not finite within the factory's infinity",
                              __FILE__, __LINE__);
    // Also refuses a NaN limit, since the difference is then NaN and not above 0.
    if (!(std::fabs(high - low) > 0.0))
      VGTGeometryError::Raise("curve tessellation: the limits span nothing", __FILE__, __LINE__);
    // OCCT is given an ascending range; the caller's direction is restored when the points are
    // read.
    const double first = std::min(low, high), last = std::max(low, high);
    const VGTGeoFactory* factory = static_cast<const VGTGeoFactory*>(entry.curve->GetContainer(1, 8));
    // With a step of 0.0001 and a resolution of 0.001, the step used is 0.001.
    const double step = factory ? std::max(m_step, factory->GetResolution()) : m_step;
    VGTRunOCCT("curve tessellation", [&] {
      GeomAdaptor_Curve adaptor(curve, first, last);
      // The angle comes before the step in OCCT's argument order. The 2 is the minimum number of
      // points, enough for a straight line.
      GCPnts_TangentialDeflection polyline(adaptor, first, last, m_angle, step, 2);
      const int count = polyline.NbPoints();
      if (count < 2)
        VGTGeometryError::Raise("curve tessellation: OCCT gave no polyline", __FILE__, __LINE__);
      entry.points.reserve(static_cast<std::size_t>(3 * count));
      // With limits 10 to 2 and 5 points, i = 1 reads point 5 and i = 5 reads point 1.
      for (int i = 1; i <= count; ++i)
      {
        // Limits given high end first are walked from their low end all the
        // same: the polyline is read backwards.
        const gp_Pnt p = polyline.Value(low <= high ? i : count + 1 - i);
        entry.points.insert(entry.points.end(), {p.X(), p.Y(), p.Z()});
      }
    });
  }
}

const VGTYDNCurveTessellator::Entry& VGTYDNCurveTessellator::EntryOf(const VGTCurve* curve) const
{
  if (!m_ran)
    VGTGeometryError::Raise("curve tessellation: the operator has not run", __FILE__, __LINE__);
  // A curve added twice has two entries, and the first one answers.
  for (const Entry& entry : m_entries)
    if (entry.curve == curve)
      return entry;
  VGTGeometryError::Raise("curve tessellation: the curve was not added", __FILE__, __LINE__);
}

void VGTYDNCurveTessellator::GetTessellation(const VGTCurve* curve, int& count, const float*& points) const
{
  const Entry& entry = EntryOf(curve);
  // The sizes differ only until the first conversion, so later calls return the same array and
  // earlier pointers stay good.
  if (entry.floats.size() != entry.points.size())
    entry.floats.assign(entry.points.begin(), entry.points.end());
  count = static_cast<int>(entry.floats.size() / 3);
  points = entry.floats.data();
}

void VGTYDNCurveTessellator::GetTessellation(const VGTCurve* curve, int& count, const double*& points) const
{
  const Entry& entry = EntryOf(curve);
  count = static_cast<int>(entry.points.size() / 3);
  points = entry.points.data();
}

VGTYDNCurveTessellator* VGTYDNCreateCurveTessellator(double step, double angle)
{
  return new VGTYDNCurveTessellator(step, angle);
}
