#ifndef VGTIYDNDistanceMinPtSur_H
#define VGTIYDNDistanceMinPtSur_H

#include "VGTIYDNDistanceMin.h"
#include "VGTMathPoint.h"
#include "VGTSkillValue.h"
#include "VGTSurParam.h"
#include "VGTSurface.h"

class VGTSoftwareConfiguration;

// From a point to a surface within its current limits: the distance and
// the surface parameter of the nearest point.
// - Without a start, the nearest orthogonal foot (OCCT's point-on-surface
//   projection in the limits); with the flag set, when there is none, the
//   nearest point of the limited surface, its boundary included
//   (ShapeAnalysis_Surface::ValueOfUV). Without a foot the run fails.
// - With a start point and its parameter, a local search from that
//   parameter (ShapeAnalysis_Surface::NextValueOfUV), for a caller that
//   knows roughly where the foot lies.
class VGTIYDNDistanceMinPtSur : public VGTIYDNDistanceMin
{
public:
  // The start of the search (before the run).
  void SetStartPoint(const VGTMathPoint& point, const VGTSurParam& param);
  // The surface parameter of the nearest point.
  void GetParam(VGTSurParam& param);

private:
  friend VGTIYDNDistanceMinPtSur* VGTYDNCreateDistanceMin(VGTGeoFactory*, VGTSoftwareConfiguration*,
                                                          const VGTMathPoint&, VGTSurface*, bool, VGTSkillValue);
  VGTIYDNDistanceMinPtSur(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, const VGTMathPoint& point,
                          VGTSurface* surface, bool nearestOnBoundary);
  ~VGTIYDNDistanceMinPtSur() override = default;
  void DoRun() override;

  VGTMathPoint m_point;
  VGTSurface_var m_surface;
  bool m_nearestOnBoundary;
  bool m_hasStart = false;
  VGTSurParam m_start;
  VGTSurParam m_param;
};

// The minimum distance from the point to the surface in `factory` under
// `config` (may be null); `nearestOnBoundary` as above. The caller holds its
// reference. Null for a null or closed factory, or a surface that is null or
// not alive in that factory. The skill is accepted for the modeler's form of
// the call.
VGTIYDNDistanceMinPtSur* VGTYDNCreateDistanceMin(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                 const VGTMathPoint& point, VGTSurface* surface,
                                                 bool nearestOnBoundary, VGTSkillValue skill);

#endif
