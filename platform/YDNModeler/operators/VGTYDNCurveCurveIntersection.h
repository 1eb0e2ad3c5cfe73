#ifndef VGTYDNCurveCurveIntersection_H
#define VGTYDNCurveCurveIntersection_H

#include <vector>

#include "VGTBaseUnknown.h"
#include "VGTCrvParam.h"
#include "VGTCurve.h"
#include "VGTGeoFactory.h"
#include "VGTHandle.h"
#include "VGTYDNIntersectionEnd.h"

class VGTSoftwareConfiguration;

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

// The curve/curve intersection of the two curves, computed at once; the
// caller holds its reference and gives it back with Release. Null for a
// null or closed factory and for a null or removed curve. `config` and
// `skill` are accepted for the modeler's form of the call. Raises a
// VGTGeometryError when OCCT cannot intersect the curves.
VGTYDNCurveCurveIntersection* VGTYDNCreateIntersection(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                       VGTCurve* first, VGTCurve* second, int skill = 0);

#endif
