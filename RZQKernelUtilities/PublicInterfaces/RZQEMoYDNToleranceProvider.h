#ifndef RZQEMoYDNToleranceProvider_H
#define RZQEMoYDNToleranceProvider_H

#include "RZQIUtToleranceProvider.h"

class VGTMetaClass;

// The tolerance provider of every modeler object: a data extension of the
// component "VGTYDNObject" that answers RZQIUtToleranceProvider. The object
// modeler makes one when application code queries a modeler object for that
// interface; it answers for that object (its extended object) and goes with
// its last reference.
class RZQEMoYDNToleranceProvider : public RZQIUtToleranceProvider
{
public:
  // The tolerance object that governs the extended object: a container's
  // own, or that of the container an object lies in. Null for an object that
  // is neither a container nor a modeler object, and for a modeler object in
  // no container. It belongs to the container: never release it.
  const VGTTolerance* FindTolerance() override;
  // What FindTolerance answers.
  const VGTTolerance* GetTolerance() override;

  VGTMetaClass* GetMetaObject() const override;
  // "RZQEMoYDNToleranceProvider".
  const char* IsA() const override;
  bool IsAKindOf(const char* className) const override;

  // The extension's meta class (kind 4, data extension of "VGTYDNObject",
  // framework "RZQKernelUtilities"), made once on first use.
  static VGTMetaClass* MetaObject();

  RZQEMoYDNToleranceProvider() = default;

protected:
  ~RZQEMoYDNToleranceProvider() override;
};

// The dictionary's create function of the extension: what ToCreateBOA answers
// for these two objects, the extension's meta class, the interface
// RZQIUtToleranceProvider and the extension's creator.
VGTBaseUnknown* CreateBOARZQIUtToleranceProviderRZQEMoYDNToleranceProvider(VGTBaseUnknown* extended,
                                                                           VGTBaseUnknown* extension);

#endif
