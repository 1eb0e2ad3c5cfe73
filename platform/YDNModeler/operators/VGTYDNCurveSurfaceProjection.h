#ifndef VGTYDNCurveSurfaceProjection_H
#define VGTYDNCurveSurfaceProjection_H

#include <memory>

#include "VGTBaseUnknown.h"
#include "VGTCrvLimits.h"
#include "VGTCurve.h"
#include "VGTGeoFactory.h"
#include "VGTHandle.h"
#include "VGTSurLimits.h"
#include "VGTSurface.h"

class VGTMathDirection;
class VGTSoftwareConfiguration;

// The normal projection of a curve, within curve limits, onto a surface,
// within surface limits, computed when the operator is made: the pieces of
// curve that the projection gives (one for each stretch of the curve that
// projects onto the limited surface without a break), in OCCT's order.
//
// The walk follows the modeler's form: BeginningCurve() then NextCurve()
// until it answers false; GetCurve() in between.
class VGTYDNCurveSurfaceProjection : public VGTBaseUnknown
{
public:
  int GetNumberOfCurves() const;
  void BeginningCurve() { m_current = 0; }
  bool NextCurve() { return ++m_current <= GetNumberOfCurves(); }
  // The current piece as a curve of the factory, its current limits the
  // piece's range; the caller owns it (asking twice gives the same curve
  // while it lives). Null once the factory is closed. Raises a
  // VGTGeometryError outside a walk.
  VGTCurve* GetCurve() const;

private:
  friend VGTYDNCurveSurfaceProjection* VGTYDNCreateProjection(VGTGeoFactory*, VGTSoftwareConfiguration*, VGTCurve*,
                                                              const VGTCrvLimits&, VGTSurface*, const VGTSurLimits&,
                                                              const VGTMathDirection*, int);
  struct Pieces;
  explicit VGTYDNCurveSurfaceProjection(VGTGeoFactory* factory);
  ~VGTYDNCurveSurfaceProjection() override;

  VGTHandle<VGTGeoFactory> m_factory;
  std::unique_ptr<Pieces> m_pieces;
  int m_current = 0;
};

// The projection of the curve within `curveLimits` onto the surface within
// `surfaceLimits`; the caller holds its reference and gives it back with
// Release. Only normal projections are made here: a direction gives null.
// Null too for a null or closed factory and for a null or removed curve or
// surface. `config` and `skill` are accepted for the modeler's form of the
// call. Raises a VGTGeometryError when OCCT cannot project.
VGTYDNCurveSurfaceProjection* VGTYDNCreateProjection(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                     VGTCurve* curve, const VGTCrvLimits& curveLimits,
                                                     VGTSurface* surface, const VGTSurLimits& surfaceLimits,
                                                     const VGTMathDirection* direction, int skill = 0);

#endif
