#ifndef RZQBenchSlab_H
#define RZQBenchSlab_H

// A slab pierced by n x n square holes, the solid of the benchmarks that
// grow with the faces: (10 n + 10) x (10 n + 10) x 10, holes of side 5 at a
// pitch of 10; 4 n^2 + 6 faces (n = 8: 262, 16: 1030, 32: 4102, 64:
// 16390), each edge between two faces.
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

namespace RZQBench
{
inline TopoDS_Shape Slab(int n)
{
  const auto square = [](double x, double y, double side) {
    return BRepBuilderAPI_MakePolygon(gp_Pnt(x, y, 0), gp_Pnt(x + side, y, 0), gp_Pnt(x + side, y + side, 0),
                                      gp_Pnt(x, y + side, 0), Standard_True)
      .Wire();
  };
  BRepBuilderAPI_MakeFace slab(square(0.0, 0.0, 10.0 * n + 10.0), Standard_True);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      slab.Add(TopoDS::Wire(square(5.0 + 10.0 * i, 5.0 + 10.0 * j, 5.0).Reversed()));
  return BRepPrimAPI_MakePrism(slab.Face(), gp_Vec(0.0, 0.0, 10.0)).Shape();
}
}  // namespace RZQBench

#endif
