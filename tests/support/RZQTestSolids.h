#ifndef RZQTestSolids_H
#define RZQTestSolids_H

#include <vector>

#include <TopoDS_Shape.hxx>

class VGTGeoFactory;
class VGTSurface;

// The surfaces of the shape's faces, in the order OCCT explores them, each
// taken the way the topology takes a face's surface (the OCCT surface and
// the face's location, BRep_Tool::Surface(face, location)) and brought into
// the factory through the bridge.
std::vector<VGTSurface*> RZQTestFaceSurfaces(VGTGeoFactory* factory, const TopoDS_Shape& shape);

#endif
