// Intersections of bodies.

#include "RZQMoBody.h"

#include "RZQMoOperatorProtocol.h"
#include "VGTYDNDynBoolean.h"
#include "VGTYDNTopIntersect.h"

VGTBody* RZQMoBody::Intersect(VGTSoftwareConfiguration* config, VGTBody* first, VGTBody* second)
{
  if (!first || !second || !config)
    return nullptr;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(first);
  RZQMoOperatorProtocol::Context context(config);
  const bool volumes = first->GetDimension() == 3 && second->GetDimension() == 3;
  VGTBody* result = nullptr;
  if (volumes)
    RZQMoOperatorProtocol::Run(
      [&] { return VGTYDNCreateDynBoolean(factory, context.Get(), VGTDynIntersection, first, second); },
      [&](VGTYDNDynBoolean& boolean) {
        boolean.Run();
        result = boolean.GetResult(1);
      });
  else
    RZQMoOperatorProtocol::Run([&] { return VGTYDNCreateTopIntersect(factory, context.Get(), first, second); },
                               [&](VGTYDNTopIntersect& intersect) {
                                 intersect.Run();
                                 result = intersect.GetResult(1);
                               });
  // The common volume of a solid that lies wholly inside the other is that
  // solid itself: the caller gets a copy, never one of its inputs.
  if (result && (result == first || result == second))
  {
    const VGTBody_var copy = RZQMoBody::CopyBody(result);
    result = copy;
  }
  return result;
}
