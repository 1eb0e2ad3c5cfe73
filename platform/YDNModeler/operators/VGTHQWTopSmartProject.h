#ifndef VGTHQWTopSmartProject_H
#define VGTHQWTopSmartProject_H

#include "VGTMathDirection.h"
#include "VGTYDNCurveOnBodyOperator.h"

// The smart projection: projects the edges of a wire body onto the faces of
// a body, along a direction when one is given (OCCT's BRepProj_Projection,
// each edge swept both ways along the direction and cut with the faces),
// else normally to the faces (BRepAlgo_NormalProjection). The result is a
// wire body of the projected edges. Pieces that run along the direction
// (where the swept edge meets a face parallel to the direction) are the
// images of single points and are not kept. The journal (see
// VGTYDNCurveOnBodyOperator) tells each projected edge as created from the
// wire's edge it is the image of, and the wire's edges as deleted.
//
// Two settings, each 0 (the default) or 1:
//   visible only: a projected piece is kept only when it is seen from the
//     curve, the way from its middle back to the curve (along the direction,
//     or to the nearest point of the curve for the normal projection)
//     crossing none of the body's faces: the face of a box nearest a curve
//     above it is kept, the opposite one dropped;
//   limit to faces: the normal projection is cut to the faces' boundaries
//     (with 0 only to the ranges of the faces' surface parameters, so that
//     the holes of a face are not cut out: OCCT's SetLimit); the projection
//     along a direction is always cut to the boundaries.
// The run fails when nothing is projected, when the body has no face, or
// when OCCT fails.
class VGTHQWTopSmartProject : public VGTYDNCurveOnBodyOperator
{
public:
  void SetVisibleOnly(int setting) { m_visibleOnly = setting != 0; }
  void SetLimitToFaces(int setting) { m_limitToFaces = setting != 0; }

private:
  friend VGTHQWTopSmartProject* VGTHQWCreateTopSmartProject(VGTGeoFactory*, VGTTopData*, VGTBody*, VGTBody*,
                                                            const VGTMathDirection*);
  VGTHQWTopSmartProject(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire, VGTBody* body,
                        const VGTMathDirection* direction);
  ~VGTHQWTopSmartProject() override = default;
  void DoRun() override;

  bool m_directed = false;
  VGTMathDirection m_direction;
  bool m_visibleOnly = false;
  bool m_limitToFaces = false;
};

// The projection of the wire body's edges onto the body, along the direction
// when it is given (copied), in `factory` under `context` (may be null); the
// caller holds its reference. Null for a null or closed factory, or a wire or
// body that is null or not alive.
VGTHQWTopSmartProject* VGTHQWCreateTopSmartProject(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire,
                                                   VGTBody* body, const VGTMathDirection* direction);

#endif
