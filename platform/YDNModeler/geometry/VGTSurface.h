#ifndef VGTSurface_H
#define VGTSurface_H

#include "VGTGeometry.h"
#include "VGTMathPoint.h"
#include "VGTMathVector.h"
#include "VGTSurLimits.h"

class VGTCurve;
struct VGTSurfaceImpl;

// {3CD92B2D-9E80-45EA-A709-15CCF6EA3BD6}
extern const IID IID_VGTSurface;

// A surface of a factory. The kinds with classes of their own are planes,
// elementary surfaces (cylinders, cones, spheres, tori), NURBS surfaces
// (OCCT's B-spline and Bezier surfaces), offset surfaces and surfaces of
// revolution; draft and fillet surfaces have classes but OCCT has no such
// kinds, so no object is ever of them. A surface of any other kind (OCCT's
// trimmed surfaces and linear extrusions) is a plain VGTSurface and answers
// the surface type code.
//
// Parameters are the surface's own (u, v). Like curves, a surface keeps its
// current limits and its maximal limits, each read and set independently;
// unbounded directions reach the factory's infinity.
//
// Every query raises a VGTGeometryError once the surface is removed, except
// the links (GetUnderlyingSurface, GetBaseSurface), which answer null.
class VGTSurface : public VGTGeometry
{
  VGTDeclareClass(VGTSurface)

  // The count of solutions an inversion found.
  enum VGTSolutionDiagnostic
  {
    NoSolution = 0,
    OneSolution = 1,
    SeveralSolutions = 2
  };

  unsigned int GetTypeCode() const override;

  void GetLimits(VGTSurLimits& limits) const;
  void SetLimits(const VGTSurLimits& limits);
  void GetMaxLimits(VGTSurLimits& limits) const;
  void SetMaxLimits(const VGTSurLimits& limits);

  // The surface's default parameter: the middle of its current limits.
  VGTSurParam GetParamReference() const;
  // The parameter of values (u, v).
  void CreateParam(double u, double v, VGTSurParam& param) const;
  // The inversion of a point: the parameter of its nearest orthogonal foot
  // on the surface within the limits given (else the maximal limits). The
  // answer counts the nearest feet (those no farther than the nearest by
  // more than the factory's resolution). With no foot in the limits (or
  // infinitely many, as for a point on a cylinder's axis, where OCCT gives
  // none) the answer is NoSolution and the parameter is untouched.
  VGTSolutionDiagnostic GetParam(const VGTMathPoint& point, VGTSurParam& param,
                                 const VGTSurLimits* limits = nullptr) const;

  // The point, the first derivatives (along u and v), the second
  // derivatives (uu, uv, vv) and the normal du x dv (not made unit; null
  // where the surface is singular) at the parameter.
  VGTMathPoint EvalPoint(const VGTSurParam& param) const;
  void EvalFirstDeriv(const VGTSurParam& param, VGTMathVector& du, VGTMathVector& dv) const;
  void EvalSecondDeriv(const VGTSurParam& param, VGTMathVector& duu, VGTMathVector& duv, VGTMathVector& dvv) const;
  VGTMathVector EvalNormal(const VGTSurParam& param) const;

  // A new iso-parametric curve of the surface through the parameter, made
  // in the factory (which may be another than the surface's): with
  // direction 1 the curve of constant u, which runs along v; with direction
  // 2 the curve of constant v, which runs along u. It is OCCT's iso curve
  // trimmed to the surface's current limits along the way it runs, with the
  // surface's parameter along that way as its parameter: a trimmed curve,
  // whose base curve (VGTCurve::GetBaseCurve) is the iso curve itself (a
  // line, a circle, ..., as OCCT makes it). It belongs to the caller, who
  // removes it with flag 1 to take its base curve along. Null for a null or
  // closed factory and a direction other than 1 and 2; raises a
  // VGTGeometryError when OCCT makes no curve (limits that span nothing).
  VGTCurve* CreateIsoCurve(VGTGeoFactory* factory, const VGTSurParam& param, int direction) const;

  // The underlying-surface link, the next surface down the chain of
  // surfaces this one is built on: for a trimmed surface the surface it
  // trims, for an offset surface the surface it is offset from (the same
  // object as GetBaseSurface); for every other surface the surface itself.
  // Null once removed.
  VGTSurface* GetUnderlyingSurface() const;
  // The surface an offset surface is offset from; null for any other
  // surface and once removed.
  VGTSurface* GetBaseSurface() const;

  // ---- Periodicity
  // Whether the surface is periodic in its first parameter (u) or in its
  // second (v): OCCT's IsUPeriodic and IsVPeriodic (a cylinder is periodic
  // in u, a torus in both, a plane in neither).
  bool IsPeriodicInU() const;
  bool IsPeriodicInV() const;

  explicit VGTSurface(VGTSurfaceImpl* impl);

protected:
  ~VGTSurface() override = default;
  VGTSurfaceImpl& SurfaceImpl() const;
};

VGTDeclareHandle(VGTSurface);

#endif
