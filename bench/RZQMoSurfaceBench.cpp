// The typed conversion down a chain of underlying surfaces against the
// type tests and links it stands on, written out; the converting visitor
// against building the primitive from the surface's queries directly.
#include <benchmark/benchmark.h>

#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>

#include "RZQMoSurface.h"
#include "RZQUtCylinder.h"
#include "RZQVGTSurfaceAcceptor.h"
#include "RZQVGTSurfaceToUtGeometryHelper.h"
#include "VGTGeoFactory.h"
#include "VGTOCCTBridge.h"

namespace
{
// A trimmed offset of a cylinder, which OCCT holds as trimmed, offset,
// trimmed, cylinder: the cylinder is three links down.
struct Chain
{
  Chain()
    : factory(VGTCreateYDNContainer()),
      top(VGTMakeSurfaceFromGeom(
        factory, new Geom_RectangularTrimmedSurface(
                   new Geom_OffsetSurface(new Geom_CylindricalSurface(gp_Ax3(), 4.0), 1.5), 0.0, 1.0, 0.0, 2.0))),
      cylinder(RZQMoSurface::ToVGTCylinder(top))
  {
  }
  ~Chain() { VGTCloseYDNContainer(factory); }
  VGTGeoFactory* factory;
  VGTSurface* top;
  VGTCylinder* cylinder;
};
}  // namespace

static void BM_RZQMoSurface_ToVGTCylinder_ThreeLinksDown(benchmark::State& state)
{
  const Chain chain;
  for (auto _ : state)
    benchmark::DoNotOptimize(RZQMoSurface::ToVGTCylinder(chain.top));
}
BENCHMARK(BM_RZQMoSurface_ToVGTCylinder_ThreeLinksDown);

static void BM_VGTSurface_TypeTestsAndLinks_ThreeLinksDown(benchmark::State& state)
{
  const Chain chain;
  for (auto _ : state)
  {
    const VGTSurface* surface = chain.top;
    while (!surface->IsATypeOf(VGTCylinderType))
      surface = surface->GetUnderlyingSurface();
    benchmark::DoNotOptimize(surface);
  }
}
BENCHMARK(BM_VGTSurface_TypeTestsAndLinks_ThreeLinksDown);

static void BM_RZQVGTSurfaceToUtGeometryHelper_Cylinder(benchmark::State& state)
{
  const Chain chain;
  const RZQVGTSurfaceAcceptor acceptor(chain.cylinder);
  for (auto _ : state)
  {
    RZQVGTSurfaceToUtGeometryHelper helper;
    benchmark::DoNotOptimize(acceptor.Accept(&helper));
    benchmark::DoNotOptimize(helper.GetUtGeometry());
  }
}
BENCHMARK(BM_RZQVGTSurfaceToUtGeometryHelper_Cylinder);

static void BM_RZQUtCylinder_FromTheCylindersQueries(benchmark::State& state)
{
  const Chain chain;
  for (auto _ : state)
  {
    const VGTMathAxis axis = chain.cylinder->GetAxis();
    RZQUtGeometry_Ptr geometry =
      new RZQUtCylinder(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection(),
                        chain.cylinder->GetRadius());
    benchmark::DoNotOptimize(geometry);
  }
}
BENCHMARK(BM_RZQUtCylinder_FromTheCylindersQueries);
