// Container utilities of the library.

#include "RZQMoYDNContainer.h"

#include "RZQMoOperatorProtocol.h"
#include "VGTBody.h"
#include "VGTCloneManager.h"
#include "VGTGeometricType.h"
#include "VGTHQWBodyDatumiser.h"
#include "VGTHQWTopHiddenSeamCellQuery.h"
#include "VGTIGeometricContainer.h"
#include "VGTIYDNContainer.h"
#include "VGTYDNActivateDebug.h"
#include "VGTYDNStream.h"
#include "YDNTkCompatCtx.h"

#include <memory>

// Run gets two callbacks: one makes the datumiser, the other sets it up, applies the
// transformation if there is one, runs it and hands the result out through a captured local.
// Returns 1 with the copy in *copy, otherwise 0.
int RZQMoYDNContainer::CopyBody(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, VGTBody* body,
                                VGTMathTransformation* transformation, VGTBody** copy)
{
  // A null body leaves *copy untouched; past this check *copy is null on every failure.
  if (!body || !copy)
    return 0;
  *copy = nullptr;

  // The copy's journal is the operation's own and goes with its context.
  RZQMoOperatorProtocol::JournalledContext topData(config);

  VGTBody* result = nullptr;
  const RZQMoOperatorProtocol::Outcome outcome = RZQMoOperatorProtocol::Run(
    [&] { return VGTHQWCreateBodyDatumiser(factory, body, topData.Get(), nullptr); },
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
  // A null object starts the walk, and a null answer ends it.
  for (VGTIYDNObject* object = container->Next(nullptr, type); object; object = container->Next(object, type))
    ++count;
  return count;
}

// Appends to what the list already holds, without clearing it first.
void RZQMoYDNContainer::GetAllBodies(VGTIYDNContainer* container, VGTListPtrVGTBody& bodies)
{
  if (!container)
    return;
  for (VGTIYDNObject* object = container->Next(nullptr, VGTBodyType); object;
       object = container->Next(object, VGTBodyType))
  {
    // An object that gives no body here is skipped, so CountAllBodies can be lower than
    // CountAllByType with VGTBodyType: of three objects found, one without a body makes it 2
    // against 3.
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

// Goes from the feature to its container, then to the geometric interface, then to the second of
// the three containers that this gives. A null feature, no container or a refused interface gives
// a null handle.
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
  // All three answers are attached, though only the second is used, so that the handles release
  // the others on return.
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

namespace
{
// Closes a container made for one call on every path out of it.
struct ContainerCloser
{
  void operator()(VGTGeoFactory* factory) const { VGTCloseYDNContainer(factory); }
};
using OwnedContainer = std::unique_ptr<VGTGeoFactory, ContainerCloser>;
}  // namespace

// Clones the objects into a temporary container and saves that one. Returns 1 once it is written,
// and 0 for an empty list, no container, a missing image or a caught error.
int RZQMoYDNContainer::Save(VGTListPtrVGTIYDNObject& objects, const char* path)
{
  if (objects.Size() == 0)
    return 0;
  VGTYDNActivateDebug debug("RZQMoContainerSave");
  debug.SetDebugMode(1);

  int written = 0;
  YDNTkCompatCtx::Run([&] {
    // The container and the clone manager go on every path, a caught error
    // included.
    OwnedContainer container(VGTCreateYDNContainer(0.001));
    if (!container)
      return;
    VGTCloneManager clones(container.get(), VGTCloneManager::CopyType, nullptr);
    for (VGTIYDNObject* object : objects)
      clones.Add(object);
    clones.Run();
    // Every image is checked before the stream is made: one object without an image ends the call
    // with 0 and nothing saved.
    for (VGTIYDNObject* object : objects)
      if (!clones.ReadImage(object))
        return;
    VGTYDNStream stream(path, VGTYDNStreamFileType, 0, nullptr);
    VGTSaveYDNContainer(&stream, container.get());
    container.reset();
    written = 1;
  });
  return written;
}

// Saves the given container itself, without cloning, and leaves it open. Nothing here catches an
// error raised by the write.
void RZQMoYDNContainer::Save(VGTGeoFactory* factory, const char* path)
{
  if (!factory)
    return;
  VGTYDNStream stream(path, VGTYDNStreamFileType, 0, nullptr);
  VGTSaveYDNContainer(&stream, factory);
}
