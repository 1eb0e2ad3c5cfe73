#ifndef VGTHQWSurfaceRecognizer_H
#define VGTHQWSurfaceRecognizer_H

#include <vector>

#include "VGTCrvLimits.h"
#include "VGTMathPlane.h"
#include "VGTPCurve.h"
#include "VGTSurLimits.h"
#include "VGTSurface.h"
#include "VGTYDNOperator.h"

class VGTSoftwareConfiguration;

// The recognition of a face's surface from the surface and the face's
// boundary: whether the part of the surface that the boundary p-curves
// enclose is flat within the tolerance.
//
// The surface is first asked as a whole (OCCT's GeomLib_IsPlanarSurface);
// when it is not planar everywhere, the points of the p-curves (sampled
// over their limits) and a grid of surface points over the p-curves'
// parameter box (clipped to the surface limits given) go to OCCT's
// GProp_PEquation, and the face counts as flat when they all lie within the
// tolerance of one plane. The plane handed back has its normal on the side
// of the surface's normal (du x dv) inside that box.
//
//   op->SetUp();  op->Run();  if (op->IsPlane() == 1) op->GetPlane(plane);
class VGTHQWSurfaceRecognizer : public VGTYDNOperator
{
public:
  // Checks that the surface and the p-curves are still alive in the
  // factory; raises a VGTOperatorError otherwise. Run does it too.
  void SetUp();
  // After a run: 1 when the surface is flat over the face, 0 when it is not;
  // -1 before a successful run.
  int IsPlane() const { return m_kind; }
  // The plane found: true with the plane written; false, plane untouched,
  // unless IsPlane() is 1.
  bool GetPlane(VGTMathPlane& plane) const;

private:
  friend VGTHQWSurfaceRecognizer* VGTHQWCreateSurfaceRecognizer(VGTGeoFactory*, VGTSoftwareConfiguration*,
                                                                VGTSurface*, int, VGTPCurve* const*,
                                                                const VGTCrvLimits*, const VGTSurLimits&, double,
                                                                double);
  VGTHQWSurfaceRecognizer(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, VGTSurface* surface, int count,
                          VGTPCurve* const* pcurves, const VGTCrvLimits* limits, const VGTSurLimits& surfaceLimits,
                          double tolerance);
  ~VGTHQWSurfaceRecognizer() override = default;
  void DoRun() override;

  VGTSurface_var m_surface;
  std::vector<VGTPCurve_var> m_pcurves;
  std::vector<VGTCrvLimits> m_limits;
  VGTSurLimits m_surfaceLimits;
  double m_tolerance;
  int m_kind = -1;
  VGTMathPlane m_plane;
};

// The recognizer of `surface` bounded by the `count` p-curves of the array,
// each over the limits at the same index of `limits`, in `factory` under
// `config` (may be null): `surfaceLimits` bound the surface's parameter box
// that is sampled, `tolerance` is the flatness tolerance (a length; below
// the factory's resolution the resolution is used). `angularResolution` is
// accepted for the modeler's form of the call. The caller holds its
// reference. Null for a null or closed factory, a surface or p-curve that is
// null or not alive in that factory, a count below 1 and null arrays.
VGTHQWSurfaceRecognizer* VGTHQWCreateSurfaceRecognizer(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                       VGTSurface* surface, int count, VGTPCurve* const* pcurves,
                                                       const VGTCrvLimits* limits, const VGTSurLimits& surfaceLimits,
                                                       double tolerance, double angularResolution);

#endif
