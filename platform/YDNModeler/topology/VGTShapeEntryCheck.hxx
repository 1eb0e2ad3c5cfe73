#ifndef VGTShapeEntryCheck_HXX
#define VGTShapeEntryCheck_HXX

// Platform-internal: the check of a shape that enters the modeler from
// outside (the bridge VGTMakeBodyFromShape, the stream loader), made once at
// entry. Bodies that the modeler's own operators make are not checked again:
// they come in through VGTTopologyInternals::OwnBody.

#include <string>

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
}  // namespace VGTShapeEntry

namespace VGTTopologyInternals
{
// The completed body of the factory for a shape that one of the modeler's
// own operators (or the loader, after its check) made: as the bridge, without
// the entry check.
VGTBody* OwnBody(VGTGeoFactory* factory, const TopoDS_Shape& shape);
}  // namespace VGTTopologyInternals

#endif
