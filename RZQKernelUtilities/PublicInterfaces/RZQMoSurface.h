#ifndef RZQMoSurface_H
#define RZQMoSurface_H

#include "VGTListPtrVGTSurface.h"
#include "VGTCone.h"
#include "VGTCylinder.h"
#include "VGTDraftSurface.h"
#include "VGTElementarySurface.h"
#include "VGTFilletSurface.h"
#include "VGTNurbsSurface.h"
#include "VGTOffsetSurface.h"
#include "VGTPlane.h"
#include "VGTRevolutionSurface.h"
#include "VGTSphere.h"
#include "VGTSurface.h"
#include "VGTTorus.h"
#include "VGTMathPoint.h"
#include "VGTMathVector.h"
#include "VGTSurLimits.h"
#include "VGTSurParam.h"

class VGTSoftwareConfiguration;

// Surface functions of the library.
class RZQMoSurface
{
public:
  // The typed conversions. Each tells whether the surface, or a surface it
  // is built on, is of one kind, and gives that surface: the surface itself
  // when it passes the modeler's type test for the kind (which derived kinds
  // pass too: the elementary conversion takes cylinders, cones, spheres and
  // tori), else the first surface of the kind down its chain of underlying
  // surfaces (a trimmed surface leads to what it trims, an offset surface to
  // its base). Null for a null or removed surface, and when the chain ends
  // (at a surface that rests on itself) without one. The result is the
  // factory's object: nothing is made, and the caller releases nothing.
  static VGTPlane* ToVGTPlane(const VGTSurface* surface);
  static VGTCylinder* ToVGTCylinder(const VGTSurface* surface);
  static VGTCone* ToVGTCone(const VGTSurface* surface);
  static VGTSphere* ToVGTSphere(const VGTSurface* surface);
  static VGTTorus* ToVGTTorus(const VGTSurface* surface);
  static VGTDraftSurface* ToVGTDraftSurface(const VGTSurface* surface);
  static VGTElementarySurface* ToVGTElementarySurface(const VGTSurface* surface);
  static VGTFilletSurface* ToVGTFilletSurface(const VGTSurface* surface);
  static VGTNurbsSurface* ToVGTNurbsSurface(const VGTSurface* surface);
  static VGTOffsetSurface* ToVGTOffsetSurface(const VGTSurface* surface);
  static VGTRevolutionSurface* ToVGTRevolutionSurface(const VGTSurface* surface);

  // Writes clones of the surfaces into a new modeler stream file at the path
  // (RZQMoYDNContainer::Save): 1 when the file was written, 0 otherwise.
  static int Save(VGTListPtrVGTSurface& objects, const char* path);
  static int Save(VGTSurface* object, const char* path);

  // Point queries. A removed surface counts as null throughout.

  // The surface parameter of the point. The parameter is first set to the
  // surface's default parameter. Surfaces of revolution, fillet surfaces and
  // the four kinds of the modeler with codes 0x6160004, 0x6010004, 0x60d0004
  // and 0x60c0004 are projected onto; every other surface inverts the point
  // itself within its maximal limits (`limits` is not used there), and its
  // answer is returned. When that inversion raises a modeler error (caught
  // and dropped), the point is projected instead: the modeler's
  // point-on-surface projection in the surface's factory, searched within
  // `limits` or else the surface's maximal limits, writes its current
  // (nearest) solution's parameter, and the answer counts its solutions: 0
  // none, 1 one, 2 more (the parameter stays the surface's default with
  // none). 0 with the parameter untouched for a null surface; 0 when the
  // projection cannot be made or raises a modeler error (caught and
  // dropped).
  static VGTSurface::VGTSolutionDiagnostic GetParameter(const VGTSurface* surface, const VGTMathPoint& point,
                                                        VGTSoftwareConfiguration* config, VGTSurParam& param,
                                                        VGTSurLimits* limits);
  // The parameter the form above gives with no limits, whatever it answers:
  // an unsolved point gives the surface's default parameter. A default
  // parameter for a null surface.
  static VGTSurParam GetParameter(const VGTSurface* surface, VGTSoftwareConfiguration* config,
                                  const VGTMathPoint& point);
  // The squared distance from the point to the surface's point at the
  // parameter GetParameter (no limits) gives, whatever it answers; that
  // parameter is written to `param`. 0.0 for a null surface. An error of the
  // evaluation reaches the caller.
  static double GetDistanceSquared(const VGTSurface* surface, VGTSoftwareConfiguration* config,
                                   const VGTMathPoint& point, VGTSurParam& param);
  // The projection of the point on the surface within its maximal limits:
  // the orthogonal projection, or the one along the direction (made a unit
  // vector, a null one giving (1, 0, 0)) when one is given. Of the feet,
  // the nearest is taken (the first of equally near ones), and only one
  // nearer than the factory's model size. Returns 1 with its parameter
  // written; 0 with the parameter untouched when no foot is taken, for a
  // null surface or one without factory, and when the projection cannot be
  // made. A modeler error is caught and dropped: what was taken before it
  // stands.
  static unsigned char GetProjection(const VGTSurface* surface, VGTSoftwareConfiguration* config,
                                     const VGTMathPoint& point, VGTSurParam& param, const VGTMathVector* direction);
  // The projection above along the direction.
  static unsigned char GetDirectionalProjection(const VGTSurface* surface, VGTSoftwareConfiguration* config,
                                                const VGTMathPoint& point, const VGTMathVector& direction,
                                                VGTSurParam& param);
  // The orthogonal projection above as a point: true with `projected` the
  // surface's point at the foot; false with `projected` untouched when there
  // is no foot. An error of the evaluation reaches the caller.
  static bool GetProjection(VGTSoftwareConfiguration* config, const VGTSurface* surface, const VGTMathPoint& point,
                            VGTMathPoint& projected);

  // The curvature vector at the parameter of the iso-parameter curve along
  // u (alongV false) or along v: ((T x A) x T) / |T|^4 with T the first and
  // A the second derivative in that direction. Its length is the curvature
  // and it points to the centre of curvature. (0, 0, 0) for a null surface,
  // a plane, and where T is null. An error of the evaluation reaches the
  // caller.
  static VGTMathVector GetCurvature(const VGTSurface* surface, bool alongV, const VGTSurParam& param);
  // The radius of curvature of that curve: 1 / curvature when the curvature
  // is above the factory's resolution, else 0.0 (a straight direction has
  // none); 0.0 for a null surface or one without factory.
  static double GetRadiusOfCurvature(const VGTSurface* surface, bool alongV, const VGTSurParam& param);
  // 1 when the surface's current limits stay inside the factory's infinity
  // by more than its resolution at both ends of both directions; 0
  // otherwise, and for a null surface or one without factory.
  static unsigned char IsSurfaceFinite(const VGTSurface* surface);
};

#endif
