#ifndef VGTYDNNurbsCurveTools_H
#define VGTYDNNurbsCurveTools_H

#include "VGTBaseUnknown.h"
#include "VGTCurve.h"
#include "VGTGeoFactory.h"
#include "VGTHandle.h"
#include "VGTListPtrVGTCurve.h"

class VGTKnotVector;
class VGTMathSetOfPoints;
class VGTSoftwareConfiguration;

// The editing tools of one NURBS curve: the extraction of a parameter
// range, the reversal, and the removal of one multiplicity of a knot. The
// requests are set first, then Run makes one new curve in the factory that
// does them in that order (extract, reverse, remove); the input curve stays
// as it was. Parameters are the curve's own.
class VGTYDNNurbsCurveTools : public VGTBaseUnknown
{
public:
  // The piece from w1 to w2. w1 below w2: that range. w1 above w2 on a
  // closed curve: the piece that runs from w1 across the curve's closing
  // point (the end of its current limits) on to w2; w1 equal to w2 on a
  // closed curve: one whole turn from w1. The piece keeps the curve's
  // parameters (from w1, and past the closing point on a periodic curve
  // they go on beyond the period).
  void SetLimits(double w1, double w2);
  // The curve within its current limits, run the other way: parameter u of
  // the result is the point at low + high - u of the input.
  void SetReverse() { m_reverse = true; }
  // The removal of one multiplicity of the knot of index `index` (1 to the
  // knot count of the curve's knot vector, VGTNurbsCurve::GetKnotVector).
  void SetKnotToRemove(int index) { m_knot = index; }
  // How far the requested removal moves the curve: the largest distance
  // between the curve and the curve without that multiplicity, sampled at
  // equal parameters over the spans the knot bears on (`deviation`), and
  // that distance at the knot itself (`atKnot`). Both are a huge value
  // (1e100) when no removal is requested or that knot cannot lose a
  // multiplicity (an end knot, an index out of range).
  void GetDeviation(double& deviation, double& atKnot) const;

  // Does what was requested: 0 on success, with the result made; 1 when
  // nothing was requested or the tools have run already; 2 when the request
  // does not fit the curve (limits outside the curve's current limits or
  // spanning nothing on an open curve, a knot that cannot be removed).
  // Raises a VGTGeometryError when the curve is removed or OCCT fails.
  int Run();
  // The curve made by the successful run (the caller owns it), else null.
  VGTCurve* GetResult() const { return m_result; }

private:
  friend VGTYDNNurbsCurveTools* VGTYDNCreateNurbsCurveTools(VGTGeoFactory*, VGTSoftwareConfiguration*, VGTCurve*);
  VGTYDNNurbsCurveTools(VGTGeoFactory* factory, VGTCurve* curve) : m_factory(factory), m_curve(curve) {}
  ~VGTYDNNurbsCurveTools() override = default;

  VGTHandle<VGTGeoFactory> m_factory;
  VGTHandle<VGTCurve> m_curve;
  bool m_extract = false;
  double m_w1 = 0.0;
  double m_w2 = 0.0;
  bool m_reverse = false;
  int m_knot = 0;
  bool m_ran = false;
  VGTCurve* m_result = nullptr;
};

// The tools on a live NURBS curve of the factory; the caller holds their
// reference and gives it back with Release. Null for a null or closed
// factory and for a curve that is null, removed, of another factory or not
// a NURBS curve. `config` may be null: it is accepted for the modeler's form
// of the call.
VGTYDNNurbsCurveTools* VGTYDNCreateNurbsCurveTools(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                   VGTCurve* curve);

// Joins the curves, each within its current limits and in the list's order,
// each one's start meeting the previous one's end within the resolution of
// the first curve's factory, into one NURBS curve (OCCT's composite
// conversion: degrees are raised to the highest, parameters follow on).
// The knot where two curves meet keeps the multiplicity of the degree: the
// joined curve passes through the meeting point whatever the two tangents
// there; lowering it is the caller's choice. True with `points`, `weights`
// (one per control point) and `knots` set to new objects that the caller
// frees (delete, delete[] and delete); false, all three null, for an empty
// list, a null or removed curve, or curves that do not meet. OCCT failures
// raise a VGTGeometryError.
bool VGTYDNConcatenateNurbsCurves(const VGTListPtrVGTCurve& curves, VGTMathSetOfPoints*& points, double*& weights,
                                  VGTKnotVector*& knots);

#endif
