#ifndef VGTIYDNProjectionPtSur_H
#define VGTIYDNProjectionPtSur_H

#include <utility>
#include <vector>

#include "VGTMathDirection.h"
#include "VGTPoint.h"
#include "VGTSkillValue.h"
#include "VGTSurLimits.h"
#include "VGTSurParam.h"
#include "VGTSurface.h"
#include "VGTYDNOperator.h"

class VGTSoftwareConfiguration;

// The projection of a point on a surface. Its solutions are the feet of the
// point on the surface within the search limits:
// - with no direction, the orthogonal feet (the surface points where the
//   way to the point is square to the surface, OCCT's point-on-surface
//   projection: the nearest and the farthest, and the saddles);
// - with a direction, the points where the line through the point along the
//   direction (both ways) meets the surface; the distance of each is the
//   length along the line.
// The search limits are the surface's maximal limits unless set.
//
// After the run the solutions come nearest first (equally near ones in
// OCCT's order) and the first one is the current one. Reading them:
//   op.BeginningSolution();
//   while (op.NextSolution()) { op.GetDistance(); op.GetParam(uv); }
class VGTIYDNProjectionPtSur : public VGTYDNOperator
{
public:
  // The parameter box searched.
  void SetLimits(const VGTSurLimits& limits);

  int GetNumberOfSolutions() const { return static_cast<int>(m_solutions.size()); }
  // Goes back before the first solution.
  void BeginningSolution() { m_current = -1; }
  // Moves to the next solution: false once past the last (and before a
  // successful run).
  bool NextSolution();
  // The distance from the point to the current solution; the factory's
  // infinity when there is none (before the walk, past its end, no solution
  // at all).
  double GetDistance() const;
  // The surface parameter of the current solution. When there is none, the
  // surface's default parameter (VGTSurface::GetParamReference), so that a
  // caller that reads the current solution without looking at the count
  // still gets a parameter of the surface.
  void GetParam(VGTSurParam& param) const;

private:
  friend VGTIYDNProjectionPtSur* VGTYDNCreateProjection(VGTGeoFactory*, VGTSoftwareConfiguration*, VGTPoint*,
                                                        const VGTSurface*, const VGTMathDirection*, VGTSkillValue);
  VGTIYDNProjectionPtSur(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, VGTPoint* point,
                         VGTSurface* surface, const VGTMathDirection* direction);
  ~VGTIYDNProjectionPtSur() override = default;
  void DoRun() override;

  VGTPoint_var m_point;
  VGTSurface_var m_surface;
  bool m_alongDirection;
  VGTMathDirection m_direction;
  bool m_hasLimits = false;
  VGTSurLimits m_limits;
  std::vector<std::pair<VGTSurParam, double>> m_solutions;  // parameter and distance, nearest first
  int m_current = -1;
};

// The projection of the point object on the surface, along the direction
// when one is given (else the orthogonal projection), in `factory` under
// `config` (may be null). The caller holds its reference. Null for a null
// or closed factory, or a point or surface that is null or not alive in that
// factory. The skill is accepted for the modeler's form of the call.
VGTIYDNProjectionPtSur* VGTYDNCreateProjection(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                               VGTPoint* point, const VGTSurface* surface,
                                               const VGTMathDirection* direction, VGTSkillValue skill);

#endif
