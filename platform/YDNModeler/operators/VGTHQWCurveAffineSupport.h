#ifndef VGTHQWCurveAffineSupport_H
#define VGTHQWCurveAffineSupport_H

#include <vector>

#include "VGTCurve.h"
#include "VGTMathLine.h"
#include "VGTMathPlane.h"
#include "VGTSkillValue.h"
#include "VGTYDNOperator.h"

class VGTSoftwareConfiguration;

// The affine support of curves: the smallest of a point, a line, a plane
// and the whole space that holds every curve within its current limits, up
// to the factory's resolution. The curves are read by their own data where
// they have it: a line by the ends of its limits, a circle or an ellipse by
// its centre and axes (a conic is never straight), a NURBS curve by the
// control points of its part within the limits (a NURBS curve is straight
// exactly when they are collinear); any other curve by points sampled over
// its limits.
//
//   op->Run();  op->GetDimension();  op->GetLine(line);  op->GetPlane(plane);
class VGTHQWCurveAffineSupport : public VGTYDNOperator
{
public:
  // After the run: 0 a point, 1 a line, 2 a plane, 3 the space; -1 before
  // a successful run.
  int GetDimension() const { return m_dimension; }
  // The line of a support of dimension 1 (through the curves' points, along
  // them): true with the line written; false, line untouched, otherwise.
  bool GetLine(VGTMathLine& line) const;
  // The plane of a support of dimension 2 (OCCT's mean plane of the
  // curves' points): true with the plane written; false, plane untouched,
  // otherwise.
  bool GetPlane(VGTMathPlane& plane) const;

private:
  friend VGTHQWCurveAffineSupport* VGTHQWCreateCurveAffineSupport(VGTGeoFactory*, VGTSoftwareConfiguration*,
                                                                  VGTCurve* const*, int, VGTSkillValue);
  VGTHQWCurveAffineSupport(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, VGTCurve* const* curves,
                           int count);
  ~VGTHQWCurveAffineSupport() override = default;
  void DoRun() override;

  std::vector<VGTCurve_var> m_curves;
  int m_dimension = -1;
  VGTMathLine m_line;
  VGTMathPlane m_plane;
};

// The affine support of the `count` curves of the array, in `factory` under
// `config` (may be null). The caller holds its reference. Null for a null or
// closed factory, a count below 1, and a curve that is null or not alive in
// that factory. The skill is accepted for the modeler's form of the call.
VGTHQWCurveAffineSupport* VGTHQWCreateCurveAffineSupport(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                         VGTCurve* const* curves, int count, VGTSkillValue skill);

#endif
