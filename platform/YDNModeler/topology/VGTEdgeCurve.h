#ifndef VGTEdgeCurve_H
#define VGTEdgeCurve_H

#include "VGTCurve.h"

class VGTFace;
class VGTPCurve;
struct VGTEdgeCurveImpl;

// {6405C4EB-9D03-46F4-8BEB-6DB17988601F}
extern const IID IID_VGTEdgeCurve;

// The curve of an edge (VGTEdge::GetCurve): the edge's 3-D curve over the
// edge's range, together with the edge's p-curves (VGTPCurve), one for each
// face surface that OCCT keeps a 2-D curve of the edge on (two on a closed
// surface, where the edge is a seam). It evaluates as the 3-D curve, with
// the same parameters; its limits, current and maximal, are the edge's
// range. Its base curve (VGTCurve::GetBaseCurve) is the 3-D curve itself.
class VGTEdgeCurve : public VGTCurve
{
  VGTDeclareClass(VGTEdgeCurve)

  unsigned int GetTypeCode() const override;

  // The reference curve: the edge's 3-D curve (the same object as the base
  // curve), with the edge's range on it in `limits` when asked (the two
  // share their parameters). Null once removed.
  VGTCurve* GetReferenceCurve(VGTCrvLimits* limits = nullptr) const;

  // The p-curves, in the order OCCT keeps them on the edge; `index` from 1,
  // out of range gives null.
  int GetNbPCurves() const;
  VGTPCurve* GetPCurve(int index) const;
  // The p-curve on the face's surface for the edge's side in the face (1 or
  // -1; the two differ only on a seam). Null when OCCT keeps none.
  VGTPCurve* GetPCurve(const VGTFace* face, short side = 1) const;

  // The parameter on one of the components (a p-curve of this curve, or the
  // base curve) of the parameter on this curve: the same value, OCCT's edges
  // being same-parameter. Raises a VGTGeometryError for a curve that is no
  // component, or an edge that OCCT does not keep same-parameter. `option`
  // is accepted for the modeler's form of the call.
  VGTCrvParam GetComponentParam(const VGTCrvParam& param, const VGTCurve* component, int option = 1) const;

  explicit VGTEdgeCurve(VGTEdgeCurveImpl* impl);

protected:
  ~VGTEdgeCurve() override = default;
};

VGTDeclareHandle(VGTEdgeCurve);

#endif
