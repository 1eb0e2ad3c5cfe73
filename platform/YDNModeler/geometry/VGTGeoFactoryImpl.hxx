#ifndef VGTGeoFactoryImpl_HXX
#define VGTGeoFactoryImpl_HXX

// Platform-internal: what a factory keeps, and the services the platform's
// objects call on it (registering an object, finding the wrapper of an OCCT
// object, recording what an object is built on).

#include <cstddef>
#include <map>
#include <unordered_map>
#include <vector>

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopLoc_Location.hxx>

#include "VGTGeoFactory.h"
#include "VGTGeometryImpl.hxx"
#include "VGTTolerance.h"

class VGTCurve;
class VGTSurface;

// An OCCT object taken with a location: the key under which a factory keeps
// the wrapper that stands for it. The key holds the object, so that its
// address stays its own while the key is in a table: a freed OCCT address
// that OCCT hands out again can never find an old wrapper.
struct VGTGeometryKey
{
  Handle(Standard_Transient) object;
  TopLoc_Location location;

  bool operator==(const VGTGeometryKey& other) const
  {
    return object == other.object && location.IsEqual(other.location);
  }
};

struct VGTGeometryKeyHash
{
  std::size_t operator()(const VGTGeometryKey& key) const
  {
    return std::hash<const void*>()(key.object.get()) ^
           (std::hash<std::size_t>()(key.location.HashCode(0x7fffffff)) << 1);
  }
};

// An OCCT shape without its orientation (its TShape and location), and the
// role in which the modeler takes it (a solid stands for a lump and for a
// volume): the key under which a factory keeps the cell, domain or body
// that stands for the shape (VGTTopologyImpl.hxx). The key holds the
// TShape, for the reason VGTGeometryKey holds its object.
struct VGTShapeKey
{
  Handle(Standard_Transient) tshape;
  TopLoc_Location location;
  int role = 0;

  bool operator==(const VGTShapeKey& other) const
  {
    return tshape == other.tshape && role == other.role && location.IsEqual(other.location);
  }
};

struct VGTShapeKeyHash
{
  std::size_t operator()(const VGTShapeKey& key) const
  {
    return std::hash<const void*>()(key.tshape.get()) ^
           (std::hash<std::size_t>()(key.location.HashCode(0x7fffffff)) << 1) ^ (std::hash<int>()(key.role) << 7);
  }
};

struct VGTGeoFactoryImpl
{
  explicit VGTGeoFactoryImpl(double resolution)
    : tolerance(resolution), infinity(resolution * 1.0e13), modelSize(resolution * 1.0e9)
  {
  }

  VGTTolerance tolerance;
  double infinity;
  double modelSize;
  bool closed = false;
  // The hidden-seam switch (VGTHQWTopHiddenSeamCellQuery).
  bool hiddenSeamActive = false;
  int lastTag = 0;
  // The live objects by tag, so in creation order.
  std::map<int, VGTGeometry*> live;
  // Every object made here, dead or alive, in creation order: the factory
  // holds one reference on each until it closes.
  std::vector<VGTGeometry*> made;
  // The live wrappers of OCCT objects.
  std::unordered_map<VGTGeometryKey, VGTGeometry*, VGTGeometryKeyHash> interned;
  // The live cells, domains and bodies, by the shapes they stand for.
  std::unordered_map<VGTShapeKey, VGTGeometry*, VGTShapeKeyHash> shapes;
};

struct VGTGeoFactoryAccess
{
  static VGTGeoFactoryImpl* Impl(const VGTGeoFactory* factory) { return factory->m_impl; }
};

namespace VGTGeoFactoryInternals
{
// Whether new objects can be made in the factory (not null, not closed).
bool IsOpen(const VGTGeoFactory* factory);

// Registers a new object in the factory: a tag, a place in its walks, and,
// when its implementation has a key, its place among the interned wrappers.
// The object's one reference becomes the factory's. A null object (the
// class allocator ran out) gives null.
template <class Object>
Object* Adopt(VGTGeoFactory* factory, Object* object);
void AdoptObject(VGTGeoFactory* factory, VGTGeometry* object);

// The live wrapper of the OCCT object under the location; null when there
// is none.
VGTGeometry* FindInterned(const VGTGeoFactory* factory, const Handle(Standard_Transient)& object,
                          const TopLoc_Location& location);

// The wrapper of the OCCT curve or surface under the location in the
// factory: the existing one, else a new one of the kind that the OCCT
// object has. Null for a null factory, a closed one, or a null object.
VGTCurve* InternCurve(VGTGeoFactory* factory, const Handle(Geom_Curve)& curve,
                      const TopLoc_Location& location = TopLoc_Location());
VGTSurface* InternSurface(VGTGeoFactory* factory, const Handle(Geom_Surface)& surface,
                          const TopLoc_Location& location = TopLoc_Location());

// Records that `user` is built on `support` (both live, of one factory), so
// that the support stays while the user lives and goes with it on a removal
// with flag 1. Answers the support (null stays null).
void AddSupport(const VGTGeometry* user, VGTGeometry* support);
template <class Support>
Support* WithSupport(const VGTGeometry* user, Support* support)
{
  AddSupport(user, support);
  return support;
}

// An unbounded parameter range cut to the factory's infinity.
double ClampToInfinity(const VGTGeoFactory* factory, double parameter);
}  // namespace VGTGeoFactoryInternals

template <class Object>
Object* VGTGeoFactoryInternals::Adopt(VGTGeoFactory* factory, Object* object)
{
  if (object)
    AdoptObject(factory, object);
  return object;
}

namespace VGTGeoFactoryInternals
{
// The OCCT geometry moved by the location (itself for none).
template <class Geometry>
Handle(Geometry) Moved(const Handle(Geometry)& geometry, const TopLoc_Location& location)
{
  if (location.IsIdentity())
    return geometry;
  return Handle(Geometry)::DownCast(geometry->Transformed(location.Transformation()));
}

// What InternCurve and InternSurface share: the live wrapper of the OCCT
// object under the location, else a new implementation keyed by them,
// filled by `fill`, wrapped by `make` and adopted by the factory.
template <class Wrapper, class Impl, class Fill, class Make>
Wrapper* Intern(VGTGeoFactory* factory, const Handle(Standard_Transient)& key, const TopLoc_Location& location,
                Fill fill, Make make)
{
  if (!IsOpen(factory) || key.IsNull())
    return nullptr;
  if (VGTGeometry* known = FindInterned(factory, key, location))
    return static_cast<Wrapper*>(known);
  auto* impl = new Impl;
  impl->key = key;
  impl->location = location;
  fill(*impl);
  Wrapper* made = make(impl);
  if (!made)
  {
    delete impl;
    return nullptr;
  }
  return Adopt(factory, made);
}
}  // namespace VGTGeoFactoryInternals

#endif
