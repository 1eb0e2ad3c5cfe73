// Container utilities of the library.

#include "RZQMoYDNContainer.h"

#include "RZQMoOperatorProtocol.h"
#include "VGTBody.h"
#include "VGTGeometricType.h"
#include "VGTHQWBodyDatumiser.h"
#include "VGTHQWTopHiddenSeamCellQuery.h"
#include "VGTIYDNContainer.h"
#include "VGTYDNJournalList.h"

int RZQMoYDNContainer::CopyBody(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, VGTBody* body,
                                VGTMathTransformation* transformation, VGTBody** copy)
{
  if (!body || !copy)
    return 0;
  *copy = nullptr;

  // The copy's journal is the operation's own and goes with its context.
  VGTYDNJournalList* journal = new VGTYDNJournalList(config);
  VGTTopData topData(config, journal);
  journal->Release();

  VGTBody* result = nullptr;
  const RZQMoOperatorProtocol::Outcome outcome = RZQMoOperatorProtocol::Run(
    [&] { return VGTHQWCreateBodyDatumiser(factory, body, &topData, nullptr); },
    [&](VGTHQWBodyDatumiser& datumiser) {
      datumiser.Setup();
      if (transformation)
        datumiser.SetTransformation(*transformation);
      datumiser.Run();
      result = datumiser.GetResult(1);
    });
  // A copy is a new body: the input handed back is no copy, and a caller
  // that removed it would remove its own body.
  if (outcome != RZQMoOperatorProtocol::Ran || !result || result == body)
    return 0;
  result->SetMode(8);
  *copy = result;
  return 1;
}

int RZQMoYDNContainer::CountAllByType(VGTIYDNContainer* container, unsigned int type)
{
  if (!container)
    return 0;
  int count = 0;
  for (VGTIYDNObject* object = container->Next(nullptr, type); object; object = container->Next(object, type))
    ++count;
  return count;
}

void RZQMoYDNContainer::GetAllBodies(VGTIYDNContainer* container, VGTListPtrVGTBody& bodies)
{
  if (!container)
    return;
  for (VGTIYDNObject* object = container->Next(nullptr, VGTBodyType); object;
       object = container->Next(object, VGTBodyType))
  {
    VGTBody_var body(object);
    if (body)
      bodies.Append(body);
  }
}

int RZQMoYDNContainer::CountAllBodies(VGTIYDNContainer* container)
{
  VGTListPtrVGTBody bodies;
  GetAllBodies(container, bodies);
  return bodies.Size();
}

VGTGeoFactory_var RZQMoYDNContainer::GetGeomFactory(const VGTISpecObject_var& feature)
{
  if (!feature)
    return VGTGeoFactory_var();
  VGTBaseUnknown_var container;
  container.Attach(feature->GetFeatContainer());
  if (!container)
    return VGTGeoFactory_var();
  void* answered = nullptr;
  if (FAILED(container->QueryInterface(IID_VGTIGeometricContainer, &answered)) || !answered)
    return VGTGeoFactory_var();
  VGTIGeometricContainer_var geometric;
  geometric.Attach(static_cast<VGTIGeometricContainer*>(static_cast<VGTBaseUnknown*>(answered)));
  VGTBaseUnknown* first = nullptr;
  VGTBaseUnknown* factory = nullptr;
  VGTBaseUnknown* third = nullptr;
  geometric->GetContainers(first, factory, third);
  VGTBaseUnknown_var firstHeld, factoryHeld, thirdHeld;
  firstHeld.Attach(first);
  factoryHeld.Attach(factory);
  thirdHeld.Attach(third);
  return VGTGeoFactory_var(factoryHeld);
}

unsigned char RZQMoYDNContainer::IsHiddenSeamActive(VGTGeoFactory* factory)
{
  if (!factory)
    return 0;
  return VGTHQWTopHiddenSeamCellQuery::IsActive(factory) ? 1 : 0;
}

void RZQMoYDNContainer::SetHiddenSeamActive(VGTGeoFactory* factory)
{
  if (factory)
    VGTHQWTopHiddenSeamCellQuery::SetActive(factory);
}
