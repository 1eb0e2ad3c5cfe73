#include "VGTHQWTopHiddenSeamCellQuery.h"

#include "VGTGeoFactoryImpl.hxx"

bool VGTHQWTopHiddenSeamCellQuery::IsActive(VGTGeoFactory* factory)
{
  if (!factory || factory->IsNull())
    return false;
  return VGTGeoFactoryAccess::Impl(factory)->hiddenSeamActive;
}

void VGTHQWTopHiddenSeamCellQuery::SetActive(VGTGeoFactory* factory)
{
  if (factory && !factory->IsNull())
    VGTGeoFactoryAccess::Impl(factory)->hiddenSeamActive = true;
}
