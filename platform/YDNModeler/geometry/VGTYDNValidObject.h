#ifndef VGTYDNValidObject_H
#define VGTYDNValidObject_H

class VGTIYDNObject;
class VGTGeoFactory;

// Why an object is not valid for the modeler; 0 when it is.
using VGTYDNObject_Invalidity = int;
inline constexpr VGTYDNObject_Invalidity VGTYDNObjectValid = 0;
// No object was given.
inline constexpr VGTYDNObject_Invalidity VGTYDNObjectNull = 1;
// The object was removed from its factory, or its factory was closed.
inline constexpr VGTYDNObject_Invalidity VGTYDNObjectRemoved = 2;
// The object lies in none of the factories the caller named.
inline constexpr VGTYDNObject_Invalidity VGTYDNObjectOutsideFactories = 3;
// The object is not complete yet (a body still being built).
inline constexpr VGTYDNObject_Invalidity VGTYDNObjectNotCompleted = 4;
// The object is none of the modeler's objects.
inline constexpr VGTYDNObject_Invalidity VGTYDNObjectUnknown = 5;

// The modeler's validity test of an object. It is cheap: it tells whether
// the object is alive, complete and in its factory, and checks no geometry.
// `invalidity` receives the reason (VGTYDNObjectValid when the object is
// valid). When `factoryCount` factories are given, the object must lie in one
// of them. The reference object and the flag are accepted for the modeler's
// form of the call and change nothing here. Raises no error.
void VGTYDNValidObject(const VGTIYDNObject* object, VGTYDNObject_Invalidity& invalidity,
                       VGTGeoFactory* const* factories = nullptr, int factoryCount = 0,
                       const VGTIYDNObject* reference = nullptr, int flag = 0);

#endif
