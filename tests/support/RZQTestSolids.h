#ifndef RZQTestSolids_H
#define RZQTestSolids_H

#include <vector>

#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS_Shape.hxx>

class VGTGeoFactory;
class VGTSurface;

// The surfaces of the shape's faces, in the order OCCT explores them, each
// taken the way the topology takes a face's surface (the OCCT surface and
// the face's location, BRep_Tool::Surface(face, location)) and brought into
// the factory through the bridge.
std::vector<VGTSurface*> RZQTestFaceSurfaces(VGTGeoFactory* factory, const TopoDS_Shape& shape);

// The poles of a bilinear patch over the unit square, rows and columns from
// 1: (1, 1) = (0, 0, 0), (1, 2) = (0, 1, 0), (2, 1) = (1, 0, 0) and
// (2, 2) = (1, 1, 1). Filled in a loop over the array's own bounds: GCC 12
// reports a false array-bounds fault on OCCT's inlined two-dimensional
// indexing when the indices are constants.
TColgp_Array2OfPnt RZQTestFourPoles();

#endif
