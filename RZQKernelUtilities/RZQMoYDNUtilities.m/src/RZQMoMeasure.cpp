#include "RZQMoMeasure.h"

#include "IUnknown.h"
#include "RZQMoOperatorProtocol.h"
#include "VGTGeoFactory.h"
#include "VGTHQWDynMassProperties3D.h"
#include "VGTShell.h"
#include "VGTTransfoManager.h"
#include "VGTYDNDistancePointBody.h"
#include "YDNTkCompatCtx.h"

namespace
{
// Removes a temporary body from its factory when it is gone out of scope,
// on every path.
class TemporaryBody
{
public:
  TemporaryBody() = default;
  ~TemporaryBody() { Reset(); }
  TemporaryBody(const TemporaryBody&) = delete;
  TemporaryBody& operator=(const TemporaryBody&) = delete;

  VGTBody* Get() const { return m_body; }
  void Reset(VGTBody* body = nullptr)
  {
    if (m_body)
      if (VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(m_body))
        factory->Remove(m_body, 0);
    m_body = body;
  }

private:
  VGTBody* m_body = nullptr;
};

// A temporary body holding the face, in the face's factory: an empty body
// given at once to `held`, then a shell of the face, and the body
// completed. 0 or 0x80004005 (a null face, a face in no factory, a modeler
// error caught).
long MakeTempBodyFromFace(VGTFace* face, TemporaryBody& held)
{
  VGTGeoFactory* factory = face ? RZQMoOperatorProtocol::FactoryOf(face) : nullptr;
  if (!factory)
    return E_FAIL;
  const bool made = YDNTkCompatCtx::Run([&] {
    held.Reset(factory->CreateBody(1, "Unknown"));
    VGTBody* body = held.Get();
    if (!body)
      return;
    VGTShell* shell = body->CreateShell(3);
    shell->AddCell(face);
    body->AddDomain(shell, 3);
    body->Complete();
  });
  return made && held.Get() ? 0 : E_FAIL;
}

// A copy of the body moved by the transformation, in the body's factory
// (the transformation manager of type 10); null when none could be made.
VGTBody* MovedCopy(VGTBody* body, const VGTMathTransformation& transformation)
{
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(body);
  VGTBody* copy = nullptr;
  if (!factory)
    return nullptr;
  YDNTkCompatCtx::Run([&] {
    VGTTransfoManager manager(transformation, factory, VGTTransfoManager::PlainMode, nullptr);
    manager.Add(body);
    manager.Run();
    copy = dynamic_cast<VGTBody*>(manager.ReadImage(body));
  });
  return copy;
}
}  // namespace

long RZQMoMeasure::RZQMoGetArea(VGTFace_var face, double& area)
{
  if (!face)
    return E_FAIL;
  TemporaryBody body;
  if (MakeTempBodyFromFace(face, body) != 0)
    return E_FAIL;
  int volumes = 0, faces = 0, edges = 0, vertices = 1;
  VGTYDNGetCellStatistics(body.Get(), volumes, faces, edges, vertices);
  if (edges < 1)
    return E_FAIL;
  long result = E_FAIL;
  RZQMoOperatorProtocol::Run([&] { return VGTHQWDynCreateMassProperties3D(body.Get()); },
                             [&](VGTHQWDynMassProperties3D& op) {
                               area = op.GetWetArea();
                               result = 0;
                             });
  return result;
}

long RZQMoMeasure::RZQMoGetDistance(VGTSoftwareConfiguration* configuration, VGTMathPoint& point, VGTBody* body,
                                    double& distance, VGTMathPoint& closest)
{
  if (!body || !RZQMoOperatorProtocol::FactoryOf(body))
    return E_FAIL;
  RZQMoOperatorProtocol::Context context(configuration);
  long result = E_FAIL;
  RZQMoOperatorProtocol::Run([&] { return VGTYDNCreateDistancePointBody(body, context.Get()); },
                             [&](VGTYDNDistancePointBody& op) {
                               op.SetPoint(point);
                               op.Run();
                               distance = op.GetDistance();
                               closest = op.GetClosestPoint();
                               result = 0;
                             });
  return result;
}

long RZQMoMeasure::RZQMoGetDistance(VGTSoftwareConfiguration* configuration, VGTMathPoint& point, VGTBody* body,
                                    const VGTMathTransformation& transformation, double& distance,
                                    VGTMathPoint& closest)
{
  if (!body || !RZQMoOperatorProtocol::FactoryOf(body))
    return E_FAIL;
  TemporaryBody copy;
  copy.Reset(MovedCopy(body, transformation));
  if (!copy.Get())
    return E_FAIL;
  return RZQMoGetDistance(configuration, point, copy.Get(), distance, closest);
}
