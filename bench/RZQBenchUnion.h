#ifndef RZQBenchUnion_H
#define RZQBenchUnion_H

// What the benchmarks of journal readers run on: the union of two real
// solids with its journal, made once and kept for the run.

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include "RZQMoBody.h"
#include "VGTGeoFactory.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"
#include "VGTYDNJournalList.h"

// A plate of n x n cells of 10 x 10, 10 thick, with a hole of radius 2
// through the centre of each cell.
inline TopoDS_Shape RZQBenchDrilledPlate(int n)
{
  const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(10.0 * n, 10.0 * n, 10)).Shape();
  BRep_Builder builder;
  TopoDS_Compound holes;
  builder.MakeCompound(holes);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      builder.Add(holes, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5 + 10 * i, 5 + 10 * j, -1), gp::DZ()), 2, 12).Shape());
  return BRepAlgoAPI_Cut(plate, holes).Shape();
}

// The union of the two shapes, brought in as bodies of a factory of its
// own, run with a journal.
struct RZQBenchUnion
{
  RZQBenchUnion(const TopoDS_Shape& firstShape, const TopoDS_Shape& secondShape)
    : factory(VGTCreateYDNContainer()), config(VGTCreateSoftwareConfiguration()),
      journal(new VGTYDNJournalList(config)), context(config, journal)
  {
    journal->Release();  // the context holds it
    first = VGTMakeBodyFromShape(factory, firstShape);
    second = VGTMakeBodyFromShape(factory, secondShape);
    result = RZQMoBody::Boolean(&context, first, second, VGTDynUnion);
  }
  ~RZQBenchUnion()
  {
    config->Release();
    VGTCloseYDNContainer(factory);
  }
  RZQBenchUnion(const RZQBenchUnion&) = delete;
  RZQBenchUnion& operator=(const RZQBenchUnion&) = delete;

  VGTGeoFactory* factory;
  VGTSoftwareConfiguration* config;
  VGTYDNJournalList* journal;
  VGTTopData context;
  VGTBody* first = nullptr;
  VGTBody* second = nullptr;
  VGTBody* result = nullptr;
};

#endif
