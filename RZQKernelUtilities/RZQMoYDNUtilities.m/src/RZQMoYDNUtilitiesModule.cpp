// The library's registration with the object modeler: its module object and
// the registration table that the platform walks when it fills its
// dictionary for this library.

#include "RZQEMoYDNToleranceProvider.h"
#include "RZQIMoPatternOptimizer.h"
#include "VGTFillDictionary.h"
#include "VGTOMModule.h"

static VGTOMModule* RegisterToleranceProviderExtension();
static VGTOMModule* RegisterPatternOptimizerInterface();

// The registration table: a null begin marker, the two entries, a null end
// marker. One array, so that the four slots stay together and in this order;
// `used` keeps it although nothing in the library reads it by name.
__attribute__((section("qvfom"), used)) static const VGTOMModuleEntry sRegistrationTable[4] = {
  nullptr, RegisterToleranceProviderExtension, RegisterPatternOptimizerInterface, nullptr};

// The module object: built by the library's first static initialiser (the
// highest priority a program may ask for), before every other static object.
// It has no destructor, so none is registered: it lives until the process
// ends.
static VGTOMModule RZQMoYDNUtilitiesModule __attribute__((init_priority(101)))(
  VGTOMModuleInfo{&sRegistrationTable[0], &sRegistrationTable[3]});

// Registers the tolerance-provider extension of every modeler object.
static VGTOMModule* RegisterToleranceProviderExtension()
{
  VGTFillDictionary::Register(RZQEMoYDNToleranceProvider::MetaObject(), RZQIUtToleranceProvider::MetaObject(),
                              CreateBOARZQIUtToleranceProviderRZQEMoYDNToleranceProvider, nullptr, 1);
  return &RZQMoYDNUtilitiesModule;
}

// Makes the pattern-optimizer interface known by its identifier.
static VGTOMModule* RegisterPatternOptimizerInterface()
{
  VGTFillDictionary::Register(IID_RZQIMoPatternOptimizer, RZQIMoPatternOptimizer::MetaObject());
  return &RZQMoYDNUtilitiesModule;
}
