#ifndef VGTShapeEntryCheck_HXX
#define VGTShapeEntryCheck_HXX

// Platform-internal: the check of a shape that enters the modeler from
// outside (the bridge VGTMakeBodyFromShape, the stream loader), made once at
// entry. Bodies that the modeler's own operators make are not checked again:
// they come in through VGTTopologyInternals::OwnBody.

#include <functional>
#include <string>

#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Status.hxx>
#include <TopoDS_Shape.hxx>

class VGTBody;
class VGTGeoFactory;

namespace VGTShapeEntry
{
// Why the shape may not enter a factory whose infinity is `infinity`, or
// empty when it may. In order:
//   - every orientation stored in the shape's graph is one of OCCT's four
//     (a forged stream file can hold any byte there);
//   - every vertex lies at finite coordinates within the infinity, with a
//     finite tolerance;
//   - every face carries a surface and every edge that is not degenerate a
//     curve (OCCT's shape check crashes on a face without a surface);
//   - OCCT's shape check (BRepCheck_Analyzer) passes;
//   - the orientation test of solids: a point far outside each solid
//     classifies as outside (OCCT's check does not see an inside-out solid).
// The reason names the check and the sub-shape it fails on ("face 2 of 6").
std::string Check(const TopoDS_Shape& shape, double infinity);

// The first of the checks alone: whether every orientation stored in the
// shape's graph is one of OCCT's four; empty when it is, else the reason.
// It reads the stored orientations without composing them, so that no
// value out of range is ever used.
std::string CheckOrientations(const TopoDS_Shape& shape);

// What the checks above and the body checker share.
// OCCT's name of the status ("Free Edge", ...).
std::string StatusText(BRepCheck_Status status);
// Hands every faulty status of OCCT's analysis of the shape to `fault`, from
// the vertices up: the sub-shape, its place in OCCT's map of the shape's
// sub-shapes of its kind and their count, the shape it is checked in (null
// for a status of the sub-shape itself), and the status. The walk stops when
// `fault` answers false.
void ForEachFault(const TopoDS_Shape& shape, const BRepCheck_Analyzer& analyzer,
                  const std::function<bool(const TopoDS_Shape& sub, int index, int count, const TopoDS_Shape* context,
                                           BRepCheck_Status status)>& fault);
// Whether a point far outside the solid (beyond its box, on the diagonal)
// classifies as outside it: false for a solid inside out or not closed.
bool IsOutsideOut(const TopoDS_Shape& solid);
}  // namespace VGTShapeEntry

namespace VGTTopologyInternals
{
// The completed body of the factory for a shape that one of the modeler's
// own operators (or the loader, after its check) made: as the bridge, without
// the entry check.
VGTBody* OwnBody(VGTGeoFactory* factory, const TopoDS_Shape& shape);
}  // namespace VGTTopologyInternals

#endif
