#ifndef VGTOCCTBridge_H
#define VGTOCCTBridge_H

// The bridge between OCCT and the modeler's objects, for tests, examples and
// the library's users. It is the one public header of the modeler that
// includes OCCT; the library's own code never includes it.

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>

class VGTBody;
class VGTCurve;
class VGTGeoFactory;
class VGTGeometry;
class VGTSurface;

// The curve or surface of the factory that stands for the OCCT geometry.
// The same OCCT object always gives the same modeler object while that one
// lives (its kind follows the OCCT kind: see VGTCurve and VGTSurface). The
// modeler object shares the OCCT object, which must not be changed
// afterwards. Like every object of the factory it is the factory's (no
// reference for the caller). Null for a null factory, a closed one or a null
// handle.
//
// A surface may come with a location, as a face's surface does
// (BRep_Tool::Surface(face, location)): the modeler object then stands for
// the surface moved by the location, one object per surface and location.
VGTCurve* VGTMakeCurveFromGeom(VGTGeoFactory* factory, const Handle(Geom_Curve)& curve);
VGTSurface* VGTMakeSurfaceFromGeom(VGTGeoFactory* factory, const Handle(Geom_Surface)& surface,
                                   const TopLoc_Location& location = TopLoc_Location());

// The OCCT geometry a live curve or surface stands for; a null handle for
// null or a removed object.
Handle(Geom_Curve) VGTGeomCurveOf(const VGTCurve* curve);
Handle(Geom_Surface) VGTGeomSurfaceOf(const VGTSurface* surface);

// The body of the factory that stands for the shape, completed: its
// domains are the shape's solids and compsolids (lumps), and the shells,
// faces, wires, edges and vertices that lie in nothing larger (shells,
// wires, vertex domains); compounds are opened. Its cells are interned: a
// sub-shape that a live cell of the factory already stands for (in another
// body, an input of the operation that made the shape) gives that very
// cell. The same shape gives the same body while that body lives. The body
// shares the OCCT shape, which must not be changed afterwards. Like every
// object of the factory it is the factory's (no reference for the caller).
// Null for a null factory, a closed one or a null shape.
//
// A shape that no live body of the factory stands for yet is checked once,
// here (stored orientations, finite coordinates within the factory's
// infinity, a surface on every face, OCCT's shape check, and a point far
// outside each solid classifying as outside): a shape that fails is
// refused, null, and the reason (which check, on which sub-shape) is
// written to the debug output. The modeler's own operators bring their
// results in unchecked.
VGTBody* VGTMakeBodyFromShape(VGTGeoFactory* factory, const TopoDS_Shape& shape);

// The shape of a live body (the compound of its domains' shapes) or cell
// (its OCCT sub-shape, FORWARD, with its location); a null shape for
// anything else, for null and for a removed object.
TopoDS_Shape VGTShapeOf(VGTGeometry* object);

#endif
