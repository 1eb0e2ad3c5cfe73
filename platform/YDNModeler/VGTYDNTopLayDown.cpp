#include "VGTYDNTopLayDown.h"

#include <BRepAlgoAPI_Common.hxx>
#include <TopTools_ListOfShape.hxx>

#include "VGTOCCTBridge.h"
#include "VGTYDNCurveOnBody.hxx"

VGTYDNTopLayDown::VGTYDNTopLayDown(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire, VGTCurve* curve,
                                   const VGTCrvLimits& limits, VGTBody* support)
  : VGTYDNOperator("VGTYDNTopLayDown", factory, context, {wire, support}), m_wire(wire), m_curve(curve),
    m_limits(limits), m_support(support)
{
}

void VGTYDNTopLayDown::DoRun()
{
  const TopoDS_Compound path = VGTYDNCurveOnBodyPath(m_wire, m_curve, m_limits);
  if (VGTYDNIsEmpty(path))
    Fail("there is no curve to lay down");
  const TopoDS_Compound faces = VGTYDNCompoundOf(VGTShapeOf(m_support), TopAbs_FACE);
  if (VGTYDNIsEmpty(faces))
    Fail("the support has no face");

  // The common of edges with faces keeps the parts of the edges that lie on
  // the faces. The faces go in as faces, not as the support's solid, whose
  // common would keep what lies inside it.
  BRepAlgoAPI_Common common;
  TopTools_ListOfShape arguments, tools;
  arguments.Append(path);
  tools.Append(faces);
  common.SetArguments(arguments);
  common.SetTools(tools);
  common.SetFuzzyValue(GetFactory()->GetResolution());
  common.SetNonDestructive(true);
  common.SetRunParallel(false);
  common.Build();
  if (!common.IsDone() || common.HasErrors())
    Fail("OCCT could not compute the common part of the curve and the faces");

  // Points where the curve only meets a face are not laid.
  const TopoDS_Compound laid = VGTYDNCompoundOf(common.Shape(), TopAbs_EDGE);
  if (VGTYDNIsEmpty(laid))
    Fail("the curve lies on none of the support's faces");
  VGTBody* result = VGTMakeBodyFromShape(GetFactory(), laid);
  if (!result)
    Fail("the laid edges could not be read into the factory");
  SetResult(result);
}

VGTYDNTopLayDown* VGTYDNCreateTopLayDown(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire,
                                         VGTBody* support)
{
  if (!factory || factory->IsNull() || !wire || wire->IsNull() || !support || support->IsNull())
    return nullptr;
  return new VGTYDNTopLayDown(factory, context, wire, nullptr, VGTCrvLimits(), support);
}

VGTYDNTopLayDown* VGTYDNCreateTopLayDown(VGTGeoFactory* factory, VGTTopData* context, VGTCurve* curve,
                                         const VGTCrvLimits& limits, VGTBody* support)
{
  if (!factory || factory->IsNull() || !curve || curve->IsNull() || !support || support->IsNull())
    return nullptr;
  return new VGTYDNTopLayDown(factory, context, nullptr, curve, limits, support);
}
