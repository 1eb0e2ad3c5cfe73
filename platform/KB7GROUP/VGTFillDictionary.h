#ifndef VGTFillDictionary_H
#define VGTFillDictionary_H

#include "IUnknown.h"
#include "VGTOMModule.h"

class VGTBaseUnknown;
class VGTMetaClass;

// Makes the extension that answers an interface for `extended`: the
// extension's interface with one reference for the caller, or null. The
// second object is an extension already made for `extended`, answered
// instead of a new one (the dictionary passes null: it makes a new extension
// for each query).
using VGTCreateFunction = VGTBaseUnknown* (*)(VGTBaseUnknown* extended, VGTBaseUnknown* extension);
// Decides whether a registered extension applies to `object` (non-zero: it
// does). No condition: it always applies.
using VGTConditionFunction = int (*)(VGTBaseUnknown* object, const IID& iid);
// Allocates one extension object, not yet bound (null when memory runs out).
using VGTExtensionCreator = VGTBaseUnknown* (*)();

// The object modeler's dictionary: which extension answers which interface
// for the objects of a component, and the interfaces known by identifier.
class VGTFillDictionary
{
public:
  // Registers the extension `extensionMeta` as the answer to the interface
  // `interfaceMeta` for the objects of the component that it extends, made
  // by `create` when `condition` (if any) agrees. `flag` is kept with the
  // entry (1: the extension object implements the interface itself, which
  // is the one way this platform knows). Registering the same extension
  // again does nothing and succeeds. E_FAIL for a null argument, an
  // `interfaceMeta` that is not an interface or has no identifier, an
  // extension of no component, and a second, different extension of that
  // interface on that component (the first one stays).
  static HRESULT Register(VGTMetaClass* extensionMeta, VGTMetaClass* interfaceMeta, VGTCreateFunction create,
                          VGTConditionFunction condition, int flag);
  // Makes the interface known under its identifier (and so by its name).
  // E_FAIL for a null meta class or identifier, or an identifier already known
  // for another interface.
  static HRESULT Register(const IID& iid, VGTMetaClass* interfaceMeta);

  // Calls each entry of a library's registration table: the slots strictly
  // between the two markers, in order. Answers the number of entries called;
  // 0 when a marker is missing, is not null, or the end lies before the
  // begin. Null slots are skipped.
  static int Fill(const VGTOMModuleInfo& info);

  // The interface known under that identifier or name, or null.
  static VGTMetaClass* FindInterface(const IID& iid);
  static VGTMetaClass* FindInterface(const char* interfaceName);

  // The extension of `object` that answers `iid`, with one reference for the
  // caller: the first registered for the interface under a class name or
  // component of the object's class chain (most derived first) whose
  // condition agrees. Null when there is none.
  static VGTBaseUnknown* CreateExtension(VGTBaseUnknown* object, const IID& iid);
};

// The extension `meta` of `extended` seen as `iid`, with one reference for
// the caller: `extension` when it is given (an extension of that class
// already bound to `extended`), else a new object from `creator`, bound to
// `extended` (it holds a reference on it until it goes). Null for a null
// extended object, a creator that gives null, an extension of another class
// or bound to another object, or an extension that does not answer `iid`.
VGTBaseUnknown* ToCreateBOA(VGTBaseUnknown* extended, VGTBaseUnknown* extension, VGTMetaClass* meta,
                            const IID& iid, VGTExtensionCreator creator);

#endif
