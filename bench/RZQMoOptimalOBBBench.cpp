// The optimal oriented box of a point set against OCCT's oriented box of
// the same points (BRepBndLib::AddOBB on a compound of their vertices,
// without and with its optimal flag), on three sets: a turned 2 x 3 x 4 box
// (its corners and 1000 points on its faces), the nodes of a turned
// cylinder's triangulation, and 10 000 random points in a turned ellipsoid.
// Each run reports the box volume as the counter "volume".
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_OBB.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include "RZQMoGeometryUtilities.h"

namespace
{
// One turn for every set: 30 degrees about (1, 1, 1), then 50 about (1, -2, 0.5).
gp_Trsf Turn()
{
  gp_Trsf first, second;
  first.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 1, 1)), 30.0 * M_PI / 180.0);
  second.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, -2, 0.5)), 50.0 * M_PI / 180.0);
  // The right factor of a gp_Trsf product acts first, so points turn by 30 degrees and then by 50;
  // swapping the factors would give another orientation.
  return second * first;
}

// The eight corners are in the set, so no enclosing box can be smaller than 2 x 3 x 4 = 24, which
// gives the "volume" counter a known value to be read against.
std::vector<gp_Pnt> TurnedBox()
{
  std::vector<gp_Pnt> points;
  // Bits 0, 1 and 2 of i choose the far side in x, y and z: i = 5 gives the corner (2, 0, 4).
  for (int i = 0; i < 8; ++i)
    points.emplace_back(i & 1 ? 2.0 : 0.0, i & 2 ? 3.0 : 0.0, i & 4 ? 4.0 : 0.0);
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double size[3] = {2.0, 3.0, 4.0};
  for (int i = 0; i < 1000; ++i)
  {
    // Faces are taken in turn, two per axis, the odd one on the far side: i = 9 gives face 3 and
    // normal 1, so y becomes 3.0 while x and z stay random.
    const int face = i % 6, normal = face / 2;
    double c[3];
    for (int k = 0; k < 3; ++k)
      c[k] = unit(random) * size[k];
    c[normal] = face % 2 ? size[normal] : 0.0;
    points.emplace_back(c[0], c[1], c[2]);
  }
  const gp_Trsf turn = Turn();
  for (gp_Pnt& p : points)
    p.Transform(turn);
  return points;
}

std::vector<gp_Pnt> CylinderNodes()
{
  // Moved puts the turn in the shape's location and leaves the geometry unturned, so the nodes
  // read below need that location applied.
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(5.0, 20.0).Shape().Moved(TopLoc_Location(Turn()));
  BRepMesh_IncrementalMesh mesh(cylinder, 0.05);
  std::vector<gp_Pnt> points;
  for (TopExp_Explorer faces(cylinder, TopAbs_FACE); faces.More(); faces.Next())
  {
    TopLoc_Location location;
    const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(TopoDS::Face(faces.Current()), location);
    if (triangulation.IsNull())
      continue;
    // Nodes are numbered from 1. One on an edge between two faces is held by both triangulations,
    // so its point enters the set twice.
    for (int i = 1; i <= triangulation->NbNodes(); ++i)
      points.push_back(triangulation->Node(i).Transformed(location.Transformation()));
  }
  return points;
}

// Draws outside the unit ball are rejected, which keeps the density even, and the rest are
// stretched to semi-axes 5, 3 and 1.5. The ellipsoid fits a box of 10 x 6 x 3, so the smallest
// volume for the points is at most 180.
std::vector<gp_Pnt> EllipsoidPoints()
{
  std::mt19937 random(13);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::vector<gp_Pnt> points;
  const gp_Trsf turn = Turn();
  while (points.size() < 10000)
  {
    const double x = unit(random), y = unit(random), z = unit(random);
    if (x * x + y * y + z * z > 1.0)
      continue;
    points.push_back(gp_Pnt(5.0 * x, 3.0 * y, 1.5 * z).Transformed(turn));
  }
  return points;
}

// The first call builds all three sets, so callers fetch theirs before the timed loop. The index
// must be 0 to 2, in the order of kSetNames.
const std::vector<gp_Pnt>& Set(int which)
{
  static const std::vector<gp_Pnt> sets[3] = {TurnedBox(), CylinderNodes(), EllipsoidPoints()};
  return sets[which];
}

const char* const kSetNames[3] = {"turned box", "cylinder nodes", "ellipsoid points"};

void BM_ComputeOptimalOBB(benchmark::State& state)
{
  const std::vector<gp_Pnt>& set = Set(static_cast<int>(state.range(0)));
  std::vector<VGTMathPoint> points;
  for (const gp_Pnt& p : set)
    points.emplace_back(p.X(), p.Y(), p.Z());
  double volume = 0.0;
  for (auto _ : state)
  {
    VGTMathVector axes[3];
    const VGTMathOBB box =
      RZQMoGeometryUtilities::ComputeOptimalOBB(axes, points.data(), static_cast<int>(points.size()));
    const VGTMathVector& h = box.GetHalfExtents();
    // Half extents multiply to an eighth of the volume: 1, 1.5 and 2 give 8 * 3 = 24.
    volume = 8.0 * h.GetX() * h.GetY() * h.GetZ();
    benchmark::DoNotOptimize(volume);
  }
  state.counters["volume"] = volume;
  state.counters["points"] = static_cast<double>(points.size());
  state.SetLabel(kSetNames[state.range(0)]);
}

void RunOCCT(benchmark::State& state, bool optimal)
{
  const std::vector<gp_Pnt>& set = Set(static_cast<int>(state.range(0)));
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  for (const gp_Pnt& p : set)
    builder.Add(compound, BRepBuilderAPI_MakeVertex(p).Vertex());
  double volume = 0.0;
  for (auto _ : state)
  {
    Bnd_OBB box;
    // The two false flags leave out triangulations and shape tolerances, so the box is fitted to
    // the bare points and not widened by the vertices' tolerance.
    BRepBndLib::AddOBB(compound, box, Standard_False, optimal, Standard_False);
    volume = 8.0 * box.XHSize() * box.YHSize() * box.ZHSize();
    benchmark::DoNotOptimize(volume);
  }
  state.counters["volume"] = volume;
  state.counters["points"] = static_cast<double>(set.size());
  state.SetLabel(kSetNames[state.range(0)]);
}

void BM_OCCT_AddOBB(benchmark::State& state)
{
  RunOCCT(state, false);
}

void BM_OCCT_AddOBB_Optimal(benchmark::State& state)
{
  RunOCCT(state, true);
}
}  // namespace

// Side by side per set: ours, OCCT's, OCCT's optimal.
BENCHMARK(BM_ComputeOptimalOBB)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OCCT_AddOBB)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OCCT_AddOBB_Optimal)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
