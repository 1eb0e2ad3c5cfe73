// Primitive bodies: flat discs.

#include "RZQMoBody.h"

#include "RZQMoCurve.h"
#include "RZQMoOperatorProtocol.h"
#include "VGTCircle.h"
#include "VGTCrvLimits.h"
#include "VGTGeoFactory.h"
#include "VGTListPtrVGTBody.h"
#include "VGTMathConstants.h"
#include "VGTMathPlane.h"
#include "VGTTopData.h"
#include "VGTZKTTopologicalAutomaticFill.h"

namespace
{
// The sheet bounded by a closed wire body: the modeler's automatic fill of
// the wire alone, bounded by it (fill type 6), with the options the sheet
// operations set. Replaced when RZQMoBody::MakeSheet (sheets from wires)
// lands.
VGTBody* FillWire(VGTTopData* context, VGTBody* wire)
{
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(wire);
  VGTListPtrVGTBody wires;
  wires.Append(wire);
  const VGTListPtrVGTBody supports;
  VGTBody* sheet = nullptr;
  RZQMoOperatorProtocol::Run(
    [&] {
      return VGTZKTCreateTopologicalAutomaticFill(factory, context, wires, supports,
                                                  VGTTopologicalFillBoundedByWires);
    },
    [&](VGTZKTTopologicalAutomaticFill& fill) {
      fill.SetSimpleSurface();
      fill.SetSingleFace();
      fill.SetPlanarFill(1);
      fill.Run();
      sheet = fill.GetResult(1);
    });
  return sheet;
}
}  // namespace

VGTBody* RZQMoBody::MakeDisc(VGTSoftwareConfiguration* config, VGTGeoFactory* factory, const VGTMathPlane& plane,
                             double radius, double /*thickness*/)
{
  if (!factory || !config || !(radius > factory->GetResolution()))
    return nullptr;
  VGTCircle* circle = factory->CreateCircle(radius, plane, 0.0, VGT2PI);
  if (!circle)
    return nullptr;
  circle->SetMode(7);
  VGTCrvLimits limits;
  circle->GetLimits(limits);
  VGTBody* wire = RZQMoCurve::MakeWireBody(config, circle, limits);
  VGTBody* disc = nullptr;
  if (wire)
  {
    RZQMoOperatorProtocol::Context context(config);
    disc = FillWire(context.Get(), wire);
    // A positive thickness asks the modeler's thick-surface operator for a
    // slab; this platform has none yet, which is the case where the flat
    // disc stands.
    factory->Remove(wire, 0);
  }
  factory->Remove(circle, 0);
  return disc;
}
