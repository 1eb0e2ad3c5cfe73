#ifndef RZQTestShapes_H
#define RZQTestShapes_H

// Real solids and other shapes made with OCCT, for the tests of the
// topology and of the library's body functions.

#include <initializer_list>
#include <vector>

#include <GProp_GProps.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

class VGTBody;
class VGTEdge;
class VGTFace;
class VGTGeometry;

// A box of 10 x 20 x 30 with a corner at the origin.
TopoDS_Shape RZQTestBox();
// A plate 100 x 100 x 10 with a cylindrical boss of radius 10 and height 20
// standing at its centre (the fused solid).
TopoDS_Shape RZQTestPlateWithBoss();
// The same plate with a hole of radius 10 through its centre.
TopoDS_Shape RZQTestPlateWithHole();
// A cylinder of radius 5 and height 10 about z.
TopoDS_Shape RZQTestCylinder();
// RZQTestBox with its four edges along z rounded at radius 2 by OCCT: 16
// sharp edges at the top and bottom, 8 tangent lines where the rounds meet
// the sides.
TopoDS_Shape RZQTestRoundedBox();
// A sphere of radius 5 at the origin.
TopoDS_Shape RZQTestSphere();
// A closed square wire of side 10 in the plane z = 0, and an open one of
// two of its sides.
TopoDS_Shape RZQTestSquareWire();
TopoDS_Shape RZQTestOpenWire();
// A closed rectangular wire of `width` along x and `depth` along y, with a
// corner at the origin, in the plane z = 0.
TopoDS_Shape RZQTestRectangleWire(double width, double depth);

// An open box and its lid, for knitting: the shell of the five faces of the
// 10-cube at the origin other than its top (z = 10), and the top face of
// another 10-cube at the origin, on edges and vertices of its own.
TopoDS_Shape RZQTestOpenBox();
TopoDS_Shape RZQTestLid();

// A compound of the shapes (null shapes are left out).
TopoDS_Shape RZQTestCompound(std::initializer_list<TopoDS_Shape> shapes);

// OCCT's global properties of the shape of a body or a cell, taken over its
// volume (dimension 3), area (2) or length (other dimensions).
GProp_GProps RZQTestProperties(VGTGeometry* object, int dimension);
// The volume of the shape of a body or a cell.
double RZQTestVolume(VGTGeometry* object);
// The length of the shape of a body or a cell (of its edges).
double RZQTestLength(VGTGeometry* object);

// Whether the two shapes have a TShape in common, at any depth.
bool RZQTestShareAnyTShape(const TopoDS_Shape& first, const TopoDS_Shape& second);

// ---- Sheets of polygons (edge faces and loops)
// A shell of planar polygon faces on shared edges and vertices: face i runs
// through points[faces[i][0]], points[faces[i][1]], ... and back, and lies
// on the plane whose normal makes that run counter-clockwise; each face is
// added FORWARD, in list order. Two polygons that run between the same two
// points share that edge, so three or more make it non-manifold. The edge
// between points a < b runs from a to b.
TopoDS_Shape RZQTestPolygonSheet(const std::vector<gp_Pnt>& points, const std::vector<std::vector<int>>& faces);

// ---- Cells found by where they lie (relation points, slices)

// The face of the body whose centre of area lies at (x, y, z), within
// 1e-6; null when none does.
VGTFace* RZQTestFaceAt(const VGTBody* body, double x, double y, double z);
// The edge of the body whose centre of length lies at (x, y, z), within
// 1e-6; null when none does.
VGTEdge* RZQTestEdgeAt(const VGTBody* body, double x, double y, double z);

// ---- Face propagation
// RZQTestBox with all twelve of its edges rounded at radius 2 by OCCT: 26
// faces (6 planes, 12 fillets, 8 corner blends where three fillets meet).
TopoDS_Shape RZQTestFullyRoundedBox();
// A tube about z, inner radius 5, outer radius 10, standing on z = 0, whose
// outer side is `count` bands of height 1 on one cylinder, each tangent to
// the next (the tube is `count` high): every face has at most four edges,
// so a body of many thousands of faces comes in quickly.
TopoDS_Shape RZQTestTubeOfBands(int count);

// ---- Imprints
// A square sheet of side 40 in the plane y = 0 centred on the origin: it
// holds the axis of RZQTestCylinder and the seam of its lateral face.
TopoDS_Shape RZQTestAxialSheet();

#endif
