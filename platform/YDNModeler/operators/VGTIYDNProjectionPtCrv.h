#ifndef VGTIYDNProjectionPtCrv_H
#define VGTIYDNProjectionPtCrv_H

#include <vector>

#include "VGTCrvLimits.h"
#include "VGTCrvParam.h"
#include "VGTCurve.h"
#include "VGTMathDirection.h"
#include "VGTMathPoint.h"
#include "VGTPoint.h"
#include "VGTSkillValue.h"
#include "VGTYDNOperator.h"

class VGTSoftwareConfiguration;

// The projection of a point on a curve. Its solutions are the feet of the
// point on the curve within the search limits:
// - with no direction, the orthogonal feet (the curve points where the
//   tangent is square to the way to the point, OCCT's point-on-curve
//   projection); the ends of the limits are no feet unless they are such
//   points;
// - with a direction, the points where the line through the point along the
//   direction meets the curve (within the factory's resolution); a curve
//   that runs along that line gives none.
// The search limits are the curve's maximal limits unless set.
//
// After the run the solutions come nearest first (equally near ones in
// OCCT's order). Each has a point object of the factory, which belongs to
// the operator (it is removed when the operator goes) and the curve
// parameter of the foot. Reading them:
//   op.BeginningSolution();
//   while (op.NextSolution()) { op.GetSolutionPoint(); op.GetParam(w); }
class VGTIYDNProjectionPtCrv : public VGTYDNOperator
{
public:
  // The range searched, in the curve's parameters (put in order).
  void SetLimits(const VGTCrvLimits& limits);
  // The point projected, in place of the point object's position.
  void SetPoint(const VGTMathPoint& point);

  int GetNumberOfSolutions() const { return static_cast<int>(m_solutions.size()); }
  // Goes back before the first solution.
  void BeginningSolution() { m_current = -1; }
  // Moves to the next solution: false once past the last (and before a
  // successful run).
  bool NextSolution();
  // The point object of the current solution; null when there is none
  // (before the walk, past its end).
  VGTPoint* GetSolutionPoint() const;
  // The curve parameter of the current solution; untouched when there is
  // none.
  void GetParam(VGTCrvParam& param) const;

private:
  friend VGTIYDNProjectionPtCrv* VGTYDNCreateProjection(VGTGeoFactory*, VGTSoftwareConfiguration*, VGTPoint*,
                                                        VGTCurve*, const VGTMathDirection*, VGTSkillValue);
  struct Solution
  {
    VGTPoint_var point;
    double param;
  };

  VGTIYDNProjectionPtCrv(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, VGTPoint* point,
                         VGTCurve* curve, const VGTMathDirection* direction);
  ~VGTIYDNProjectionPtCrv() override;
  void DoRun() override;

  VGTPoint_var m_pointObject;
  VGTCurve_var m_curve;
  bool m_alongDirection;
  VGTMathDirection m_direction;
  bool m_hasLimits = false;
  VGTCrvLimits m_limits;
  bool m_hasPoint = false;
  VGTMathPoint m_point;
  std::vector<Solution> m_solutions;
  int m_current = -1;
};

// The projection of the point object on the curve, along the direction when
// one is given (else the orthogonal projection), in `factory` under `config`
// (may be null). The caller holds its reference. Null for a null or closed
// factory, or a point or curve that is null or not alive in that factory.
// The skill is accepted for the modeler's form of the call.
VGTIYDNProjectionPtCrv* VGTYDNCreateProjection(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                               VGTPoint* point, VGTCurve* curve, const VGTMathDirection* direction,
                                               VGTSkillValue skill);

#endif
