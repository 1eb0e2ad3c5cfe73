#ifndef VGTOCCTBridge_H
#define VGTOCCTBridge_H

// The bridge between OCCT and the modeler's objects, for tests, examples and
// the library's users. It is the one public header of the modeler that
// includes OCCT; the library's own code never includes it.

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

class VGTCurve;
class VGTGeoFactory;
class VGTSurface;

// The curve or surface of the factory that stands for the OCCT geometry.
// The same OCCT object always gives the same modeler object while that one
// lives (its kind follows the OCCT kind: see VGTCurve and VGTSurface). The
// modeler object shares the OCCT object, which must not be changed
// afterwards. Like every object of the factory it is the factory's (no
// reference for the caller). Null for a null factory, a closed one or a null
// handle.
VGTCurve* VGTMakeCurveFromGeom(VGTGeoFactory* factory, const Handle(Geom_Curve)& curve);
VGTSurface* VGTMakeSurfaceFromGeom(VGTGeoFactory* factory, const Handle(Geom_Surface)& surface);

// The OCCT geometry a live curve or surface stands for; a null handle for
// null or a removed object.
Handle(Geom_Curve) VGTGeomCurveOf(const VGTCurve* curve);
Handle(Geom_Surface) VGTGeomSurfaceOf(const VGTSurface* surface);

// The shape entries (bodies and cells to and from TopoDS_Shape) come with
// the modeler's topology.

#endif
