/*
 * Wraps an OCCT law function as a factory object. The law utilities check the input, build the
 * OCCT law and let the factory adopt the wrapper; later queries reach the function through Impl,
 * which raises once the law is removed.
 */
#include "VGTLaw.h"

#include <algorithm>
#include <cmath>

#include <Law_Constant.hxx>
#include <Law_Function.hxx>

#include "VGTGeoFactory.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTGeometryImpl.hxx"
#include "VGTHQWLawUtilities.h"
#include "VGTMetaClass.h"

const IID IID_VGTLaw = {0x4b8e2d71, 0x6a3c, 0x4f95, {0x8e, 0x0b, 0x2c, 0x7d, 0x19, 0xa5, 0xf3, 0x46}};

VGTImplementClass(VGTLaw, VGTGeometry, "VGTYDNObject", "YDNModeler", IID_VGTLaw)

// The OCCT side of a law.
struct VGTLawImpl : VGTGeometryImpl
{
  Handle(Law_Function) law;
};

VGTLaw::VGTLaw(VGTLawImpl* impl) : VGTGeometry(impl) {}

unsigned int VGTLaw::GetTypeCode() const
{
  return VGTLawType;
}

double VGTLaw::Evaluate(double parameter) const
{
  // The cast holds because the constructor accepts only a VGTLawImpl.
  const Handle(Law_Function)& law = static_cast<const VGTLawImpl&>(Impl()).law;
  double first = 0.0;
  double last = 0.0;
  law->Bounds(first, last);
  // With limits 0 and 10, parameter 12 is evaluated at 10. Clamping needs first not above last,
  // which CreateConstantLaw ensures.
  return VGTRunOCCT("the law's value", [&] { return law->Value(std::clamp(parameter, first, last)); });
}

void VGTLaw::GetLimits(double& first, double& last) const
{
  static_cast<const VGTLawImpl&>(Impl()).law->Bounds(first, last);
}

VGTHQWLawUtilities* VGTHQWCreateLawUtilities(VGTGeoFactory* factory)
{
  if (!VGTGeoFactoryInternals::IsOpen(factory))
    return nullptr;
  return new VGTHQWLawUtilities(factory);
}

VGTLaw* VGTHQWLawUtilities::CreateConstantLaw(double first, double last, double value)
{
  // The factory may have closed since the utilities were made, so it is tested again here. Equal
  // limits are refused too.
  if (!VGTGeoFactoryInternals::IsOpen(m_factory) || !std::isfinite(first) || !std::isfinite(last) ||
      !std::isfinite(value) || !(first < last))
    return nullptr;
  Handle(Law_Constant) constant = new Law_Constant();
  constant->Set(value, first, last);
  auto* impl = new VGTLawImpl;
  impl->law = constant;
  return VGTGeoFactoryInternals::Adopt(m_factory, new VGTLaw(impl));
}
