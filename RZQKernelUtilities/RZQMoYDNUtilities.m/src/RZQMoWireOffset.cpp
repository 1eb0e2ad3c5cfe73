#include "RZQMoWire.h"

#include <memory>

#include "RZQMoOperatorProtocol.h"
#include "VGTBody.h"
#include "VGTGeoFactory.h"
#include "VGTHQWLawUtilities.h"
#include "VGTLaw.h"
#include "VGTMathConstants.h"
#include "VGTTopData.h"
#include "VGTYDNExtrapolParallelTool.h"
#include "VGTYDNTopGeodesicDistanceTool.h"
#include "VGTYDNTopParallel.h"
#include "VGTYDNTopSimplify.h"
#include "YDNTkCompatCtx.h"

namespace
{
// Releases a modeler tool or operator when the call ends.
struct Releaser
{
  void operator()(VGTBaseUnknown* object) const
  {
    if (object)
      object->Release();
  }
};
template <class Object>
using Held = std::unique_ptr<Object, Releaser>;
}  // namespace

VGTBody_var RZQMoWire::OffsetWire(VGTTopData* context, VGTBody* wireBody, VGTBody* supportBody, short side,
                                  double distance)
{
  if (!wireBody || !supportBody)
    return VGTBody_var();
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(wireBody);
  if (!factory)
    return VGTBody_var();
  std::unique_ptr<VGTHQWLawUtilities> laws(VGTHQWCreateLawUtilities(factory));
  if (!laws)
    return VGTBody_var();

  VGTBody_var result;
  VGTLaw* law = nullptr;
  YDNTkCompatCtx::Run(
    [&] {
      // A constant law of the distance over every parameter.
      law = laws->CreateConstantLaw(-VGTMathInfinite, VGTMathInfinite, distance);
      Held<VGTYDNTopGeodesicDistanceTool> geodesic(VGTYDNCreateTopGeodesicDistanceTool(factory, context, side, law));
      Held<VGTYDNExtrapolParallelTool> tool(
        VGTYDNCreateExtrapolParallelTool(factory, context, geodesic.get(), supportBody, 1));
      Held<VGTYDNTopParallel> parallel(VGTYDNCreateTopParallel(factory, context, wireBody, tool.get()));
      if (!parallel)
        return;
      parallel->Run();
      result = parallel->GetResult(1);
      if (!result)
        return;
      Held<VGTYDNTopSimplify> simplify(VGTYDNCreateTopSimplify(factory, context, result));
      if (!simplify)
        return;
      simplify->Run();
      VGTBody* simplified = simplify->GetResult(1);
      // The simplification hands back its input when there is nothing to
      // merge: then the parallel itself stays.
      if (simplified && simplified != result)
      {
        VGTBody* unsimplified = result;
        result = simplified;
        factory->Remove(unsimplified, 0);
      }
    },
    [](VGTXHContextCxx& caught) {
      // The modeler's message is read and dropped; the result taken stands.
      const VGTUnicodeString message = caught.GetMessage();
      caught.Flush();
    });
  if (law)
    factory->Remove(law, 0);
  return result;
}
