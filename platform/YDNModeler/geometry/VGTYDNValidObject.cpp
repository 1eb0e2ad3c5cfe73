/*
 * Sorts an object by its dynamic type, takes its state from it, and only for a valid one checks
 * that its container is among the given factories.
 */
#include "VGTYDNValidObject.h"

#include "VGTGeoFactory.h"
#include "VGTGeometry.h"

void VGTYDNValidObject(const VGTIYDNObject* object, VGTYDNObject_Invalidity& invalidity,
                       VGTGeoFactory* const* factories, int factoryCount, const VGTIYDNObject*, int)
{
  if (!object)
  {
    invalidity = VGTYDNObjectNull;
    return;
  }
  const VGTIYDNContainer* home = nullptr;
  if (const auto* geometry = dynamic_cast<const VGTGeometry*>(object))
  {
    invalidity = geometry->GetInvalidity();
    home = geometry->GetContainer(1, 8);
  }
  else if (const auto* factory = dynamic_cast<const VGTGeoFactory*>(object))
  {
    invalidity = factory->IsNull() ? VGTYDNObjectRemoved : VGTYDNObjectValid;
    home = factory;
  }
  else
    invalidity = VGTYDNObjectUnknown;

  if (invalidity != VGTYDNObjectValid || !factories || factoryCount <= 0)
    return;
  // Containers match by pointer identity; a factory tested as the object is its own home, so it
  // must itself be listed.
  for (int i = 0; i < factoryCount; ++i)
    if (factories[i] == home)
      return;
  invalidity = VGTYDNObjectOutsideFactories;
}
