#ifndef VGTYDNDistancePointBody_H
#define VGTYDNDistancePointBody_H

#include "VGTMathPoint.h"
#include "VGTYDNOperator.h"

// The minimum distance from a point to a body (OCCT's
// BRepExtrema_DistShapeShape between a vertex at the point and the body's
// shape: its faces, edges and vertices). A point inside a solid is at the
// distance of the solid's boundary, as OCCT 7.6 answers.
//
//   op->SetPoint(p);  op->Run();  op->GetDistance();  op->GetClosestPoint();
//
// A run fails with a VGTOperatorError when no point was given, when the
// body has been removed or lies in another factory, or when OCCT finds no
// distance (a body without geometry).
class VGTYDNDistancePointBody : public VGTYDNOperator
{
public:
  void SetPoint(const VGTMathPoint& point);
  // After a successful run: the distance and the point of the body nearest
  // to the point (the first that OCCT gives when several are). 0 and the
  // origin before.
  double GetDistance() const { return m_distance; }
  VGTMathPoint GetClosestPoint() const { return m_closest; }

private:
  friend VGTYDNDistancePointBody* VGTYDNCreateDistancePointBody(VGTBody*, VGTTopData*);
  VGTYDNDistancePointBody(VGTBody* body, VGTTopData* context);
  ~VGTYDNDistancePointBody() override = default;
  void DoRun() override;

  VGTBody_var m_body;
  VGTMathPoint m_point;
  bool m_hasPoint = false;
  double m_distance = 0.0;
  VGTMathPoint m_closest;
};

// The point-to-body distance operator on `body`, in the body's factory under
// `context` (may be null). The caller holds its reference. Null for a null
// or removed body.
VGTYDNDistancePointBody* VGTYDNCreateDistancePointBody(VGTBody* body, VGTTopData* context);

#endif
