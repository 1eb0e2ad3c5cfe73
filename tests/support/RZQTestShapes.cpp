/*
 * Builds small OCCT shapes of known size and position, and measures or finds the cells of a body.
 * The solids come from primitives, booleans, fillets and a revolution, while the open box and the
 * polygon sheet are put together face by face with BRep_Builder. The measuring functions get a
 * TopoDS_Shape through VGTShapeOf and read OCCT's global properties from it; the search for a face
 * or an edge by position compares the centre of mass from those same properties. No shape is kept
 * between calls, so two calls of RZQTestBox share no TShape.
 */
#include "RZQTestShapes.h"

#include <cmath>
#include <utility>
#include <map>
#include <algorithm>
#include <set>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <TopoDS_Wire.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Pln.hxx>
#include <gp_XYZ.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Ax2.hxx>

#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTOCCTBridge.h"

TopoDS_Shape RZQTestBox()
{
  return BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape();
}

namespace
{
TopoDS_Shape Plate()
{
  return BRepPrimAPI_MakeBox(100.0, 100.0, 10.0).Shape();
}
}  // namespace

TopoDS_Shape RZQTestPlateWithBoss()
{
  // The boss starts at z = 10, the plate's top, so the two solids touch in a disc and the fused
  // solid reaches z = 30.
  const TopoDS_Shape boss = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(50, 50, 10), gp::DZ()), 10.0, 20.0).Shape();
  return BRepAlgoAPI_Fuse(Plate(), boss).Shape();
}

TopoDS_Shape RZQTestPlateWithHole()
{
  // The drill runs from z = -5 to z = 15 and so passes the plate by 5 on both sides; neither of
  // its end faces coincides with a face of the plate in the cut.
  const TopoDS_Shape drill = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(50, 50, -5), gp::DZ()), 10.0, 20.0).Shape();
  return BRepAlgoAPI_Cut(Plate(), drill).Shape();
}

TopoDS_Shape RZQTestCylinder()
{
  return BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape();
}

TopoDS_Shape RZQTestSphere()
{
  return BRepPrimAPI_MakeSphere(5.0).Shape();
}

TopoDS_Shape RZQTestSquareWire()
{
  return BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0),
                                    Standard_True)
    .Shape();
}

TopoDS_Shape RZQTestOpenWire()
{
  return BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0)).Shape();
}

TopoDS_Shape RZQTestRectangleWire(double width, double depth)
{
  return BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(width, 0, 0), gp_Pnt(width, depth, 0), gp_Pnt(0, depth, 0),
                                    Standard_True)
    .Shape();
}

namespace
{
// The faces of a 10-cube at the origin: the top face (z = 10), or all the
// others.
std::vector<TopoDS_Shape> CubeFaces(bool top)
{
  std::vector<TopoDS_Shape> faces;
  // Each call makes a new cube, which is why the lid shares no edge or vertex with the open box.
  for (TopExp_Explorer it(BRepPrimAPI_MakeBox(10, 10, 10).Shape(), TopAbs_FACE); it.More(); it.Next())
  {
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(it.Current(), properties);
    // The centres of the faces lie at z = 10 for the top, 5 for the four sides and 0 for the
    // bottom, so the limit picks out the top alone.
    if ((properties.CentreOfMass().Z() > 9.999) == top)
      faces.push_back(it.Current());
  }
  return faces;
}
}  // namespace

TopoDS_Shape RZQTestOpenBox()
{
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (const TopoDS_Shape& face : CubeFaces(false))
    builder.Add(shell, face);
  shell.Closed(Standard_False);
  return shell;
}

TopoDS_Shape RZQTestLid() { return CubeFaces(true).front(); }

TopoDS_Shape RZQTestCompound(std::initializer_list<TopoDS_Shape> shapes)
{
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  for (const TopoDS_Shape& shape : shapes)
    if (!shape.IsNull())
      builder.Add(compound, shape);
  return compound;
}


bool RZQTestShareAnyTShape(const TopoDS_Shape& first, const TopoDS_Shape& second)
{
  TopTools_IndexedMapOfShape firstShapes, secondShapes;
  TopExp::MapShapes(first, firstShapes);
  TopExp::MapShapes(second, secondShapes);
  // The TShape pointers are compared, not the shapes, because the same TShape under another
  // location or orientation must count as shared. The indexed maps count from 1.
  std::set<const void*> tshapes;
  for (int i = 1; i <= firstShapes.Extent(); ++i)
    tshapes.insert(firstShapes(i).TShape().get());
  for (int i = 1; i <= secondShapes.Extent(); ++i)
    if (tshapes.count(secondShapes(i).TShape().get()))
      return true;
  return false;
}

GProp_GProps RZQTestProperties(VGTGeometry* object, int dimension)
{
  GProp_GProps properties;
  const TopoDS_Shape shape = VGTShapeOf(object);
  // A dimension other than 3 or 2 ends in the length branch, so a vertex, which has no edges,
  // gives a mass of zero.
  if (dimension == 3)
    BRepGProp::VolumeProperties(shape, properties);
  else if (dimension == 2)
    BRepGProp::SurfaceProperties(shape, properties);
  else
    BRepGProp::LinearProperties(shape, properties);
  return properties;
}

double RZQTestVolume(VGTGeometry* object)
{
  return RZQTestProperties(object, 3).Mass();
}

double RZQTestLength(VGTGeometry* object)
{
  return RZQTestProperties(object, 1).Mass();
}

TopoDS_Shape RZQTestRoundedBox()
{
  const TopoDS_Shape box = RZQTestBox();
  BRepFilletAPI_MakeFillet fillet(box);
  TopTools_IndexedMapOfShape edges;
  TopExp::MapShapes(box, TopAbs_EDGE, edges);
  for (int i = 1; i <= edges.Extent(); ++i)
  {
    const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
    const gp_Pnt a = BRep_Tool::Pnt(TopExp::FirstVertex(edge));
    const gp_Pnt b = BRep_Tool::Pnt(TopExp::LastVertex(edge));
    // An edge along z has both ends at the same x and y; four of the twelve edges of the box pass.
    if (std::abs(a.X() - b.X()) < 1e-9 && std::abs(a.Y() - b.Y()) < 1e-9)
      fillet.Add(2.0, edge);
  }
  fillet.Build();
  return fillet.Shape();
}

// ---- Face propagation

TopoDS_Shape RZQTestFullyRoundedBox()
{
  const TopoDS_Shape box = RZQTestBox();
  BRepFilletAPI_MakeFillet fillet(box);
  // The explorer reaches an edge once from each face that holds it, so the twelve edges come up 24
  // times, each time with the same radius.
  for (TopExp_Explorer edges(box, TopAbs_EDGE); edges.More(); edges.Next())
    fillet.Add(2.0, TopoDS::Edge(edges.Current()));
  fillet.Build();
  return fillet.Shape();
}

TopoDS_Shape RZQTestTubeOfBands(int count)
{
  // The profile in the plane y = 0, its outer side in `count` segments,
  // turned once about z.
  BRepBuilderAPI_MakePolygon profile;
  profile.Add(gp_Pnt(5.0, 0.0, 0.0));
  // One point more than there are bands: a count of 3 gives points at z = 0, 1, 2 and 3, hence
  // three bands, and six faces in all with the inner side and the two ends. The count must be at
  // least 1, since with 0 the profile has no area.
  for (int i = 0; i <= count; ++i)
    profile.Add(gp_Pnt(10.0, 0.0, i));
  profile.Add(gp_Pnt(5.0, 0.0, count));
  profile.Close();
  const TopoDS_Face face = BRepBuilderAPI_MakeFace(profile.Wire(), Standard_True).Face();
  return BRepPrimAPI_MakeRevol(face, gp_Ax1(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0))).Shape();
}

// ---- Cells found by where they lie (relation points, slices)

namespace
{
VGTCell* CellAt(const VGTBody* body, int dimension, double x, double y, double z)
{
  VGTListPtrVGTCell cells;
  body->GetAllCells(cells, dimension);
  // The centre of mass need not lie on the cell: the lateral face of RZQTestCylinder is found at
  // (0, 0, 5), on its axis. Of several cells with the same centre the first in the list is
  // returned.
  for (VGTCell* cell : cells)
    if (RZQTestProperties(cell, dimension).CentreOfMass().Distance(gp_Pnt(x, y, z)) < 1e-6)
      return cell;
  return nullptr;
}
}  // namespace

VGTFace* RZQTestFaceAt(const VGTBody* body, double x, double y, double z)
{
  return static_cast<VGTFace*>(CellAt(body, 2, x, y, z));
}

VGTEdge* RZQTestEdgeAt(const VGTBody* body, double x, double y, double z)
{
  return static_cast<VGTEdge*>(CellAt(body, 1, x, y, z));
}

// ---- Sheets of polygons (edge faces and loops)

TopoDS_Shape RZQTestPolygonSheet(const std::vector<gp_Pnt>& points, const std::vector<std::vector<int>>& faces)
{
  // One vertex is made for each point before any edge, so that edges meeting at a point share the
  // vertex itself and not just its position.
  std::vector<TopoDS_Vertex> vertices;
  for (const gp_Pnt& point : points)
    vertices.push_back(BRepBuilderAPI_MakeVertex(point).Vertex());
  std::map<std::pair<int, int>, TopoDS_Edge> edges;
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (const std::vector<int>& polygon : faces)
  {
    const std::size_t n = polygon.size();
    // Newell's normal: the polygon runs counter-clockwise about it.
    gp_XYZ normal(0, 0, 0);
    // The sum is twice the area along the normal: the unit square (0, 0), (1, 0), (1, 1), (0, 1)
    // in z = 0 gives (0, 0, 2). Unlike the cross product at a single corner, it keeps the right
    // sign for a polygon that is not convex.
    for (std::size_t i = 0; i < n; ++i)
    {
      const gp_XYZ a = points[polygon[i]].XYZ();
      const gp_XYZ b = points[polygon[(i + 1) % n]].XYZ();
      normal += gp_XYZ((a.Y() - b.Y()) * (a.Z() + b.Z()), (a.Z() - b.Z()) * (a.X() + b.X()),
                       (a.X() - b.X()) * (a.Y() + b.Y()));
    }
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    for (std::size_t i = 0; i < n; ++i)
    {
      const int from = polygon[i];
      const int to = polygon[(i + 1) % n];
      // The smaller index goes first, so that a run from 3 to 1 and a run from 1 to 3 find the
      // same edge.
      const std::pair<int, int> key(std::min(from, to), std::max(from, to));
      auto found = edges.find(key);
      if (found == edges.end())
        found = edges.emplace(key, BRepBuilderAPI_MakeEdge(vertices[key.first], vertices[key.second]).Edge()).first;
      // The stored edge runs from the smaller index to the larger, so a polygon going the other
      // way takes it reversed. In the triangle 0, 1, 2 the first two edges go in as they are, and
      // the last, from 2 to 0, is the edge (0, 2) reversed.
      builder.Add(wire, from < to ? found->second : TopoDS::Edge(found->second.Reversed()));
    }
    wire.Closed(Standard_True);
    // The plane passes through the first point, so the others must lie in it too. A polygon
    // without area has a zero normal, for which gp_Dir throws.
    const gp_Pln plane(points[polygon[0]], gp_Dir(normal));
    builder.Add(shell, BRepBuilderAPI_MakeFace(plane, wire, Standard_True).Face());
  }
  return shell;
}

// ---- Imprints

TopoDS_Shape RZQTestAxialSheet()
{
  return BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), -20, 20, -20, 20).Shape();
}
