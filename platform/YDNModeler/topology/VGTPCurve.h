#ifndef VGTPCurve_H
#define VGTPCurve_H

#include "VGTCurve.h"
#include "VGTSurLimits.h"
#include "VGTSurParam.h"

class VGTSurface;
struct VGTPCurveImpl;

// {D8FDA4A1-C19E-4B26-BD44-884DDF5CD535}
extern const IID IID_VGTPCurve;

// A p-curve: one 2-D curve of an edge on a face's surface, as a component of
// the edge's curve (VGTEdgeCurve). Its parameters are the edge's; as a
// curve in space it evaluates as the edge (OCCT keeps the two within the
// edge's tolerance), and its limits are the edge's range. Its kind follows
// the 2-D curve: a p-line, a p-circle, a p-ellipse, else a p-curve; a
// p-circle is a VGTPCircle and a p-ellipse a VGTPEllipse, which give the
// conic's data in the parameter plane.
class VGTPCurve : public VGTCurve
{
  VGTDeclareClass(VGTPCurve)

  unsigned int GetTypeCode() const override;

  // The surface the p-curve lies on: the face's surface (VGTFace::
  // GetSurface) for the faces on it.
  VGTSurface* GetSurface() const;
  // The surface parameter of the p-curve at the curve parameter.
  VGTSurParam EvalSurParam(const VGTCrvParam& param) const;
  // The first derivative (du, dv) of the p-curve in its surface's parameter
  // plane at the curve parameter.
  void EvalSurFirstDeriv(const VGTCrvParam& param, double& du, double& dv) const;
  // The box of the p-curve in its surface's parameter plane over its
  // current limits: the smallest (u, v) box that holds it.
  void GetBox(VGTSurLimits& box) const;

  explicit VGTPCurve(VGTPCurveImpl* impl);

protected:
  ~VGTPCurve() override = default;
};

VGTDeclareHandle(VGTPCurve);

#endif
