#include "VGTYDNTopLayDown.h"

#include <BRepAlgoAPI_Common.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Compound.hxx>

#include "VGTYDNCurveOnBodyOperatorImpl.hxx"

void VGTYDNTopLayDown::DoRun()
{
  // The common of edges with faces keeps the parts of the edges that lie on
  // the faces. The faces go in as faces, not as the support's solid, whose
  // common would keep what lies inside it.
  BRepAlgoAPI_Common common;
  TopTools_ListOfShape arguments, tools;
  arguments.Append(VGTYDNCurveOnBodyAccess::Path(*this));
  tools.Append(VGTYDNCurveOnBodyAccess::Faces(*this));
  common.SetArguments(arguments);
  common.SetTools(tools);
  common.SetFuzzyValue(GetFactory()->GetResolution());
  common.SetNonDestructive(true);
  common.SetRunParallel(false);
  common.Build();
  if (!common.IsDone() || common.HasErrors())
    Fail("OCCT could not compute the common part of the curve and the faces");
  // Points where the curve only meets a face are not laid.
  VGTYDNCurveOnBodyAccess::SetEdgesResult(*this, common.Shape(), "the curve lies on none of the support's faces",
                                          common.History().get());
}

VGTYDNTopLayDown* VGTYDNCreateTopLayDown(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire,
                                         VGTBody* support)
{
  if (!VGTYDNCurveOnBodyOperator::AreLive(factory, wire, support))
    return nullptr;
  return new VGTYDNTopLayDown("VGTYDNTopLayDown", factory, context, wire, support);
}
