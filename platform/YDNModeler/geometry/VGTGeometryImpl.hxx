#ifndef VGTGeometryImpl_HXX
#define VGTGeometryImpl_HXX

// Platform-internal: the OCCT side of the modeler's objects. Headers ending
// in .hxx are the platform's own, are not installed, and are the only
// headers besides the bridge (VGTOCCTBridge.h) that include OCCT.
//
// The pattern every modeler object follows: its public class (VGTCurve.h)
// holds a pointer to a private implementation struct declared here
// (VGTCurveImpl), derived from VGTGeometryImpl. Only the platform's .cpp
// files include this header and reach the struct, through
// VGTGeometryAccess. Removing the object deletes the struct, which frees
// the OCCT data; the public object stays, dead.

#include <string>
#include <vector>

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Pnt.hxx>

#include "VGTCrvLimits.h"
#include "VGTGeometry.h"
#include "VGTGeometryError.h"
#include "VGTSurLimits.h"

class VGTGeoFactory;

// What every object keeps of OCCT.
struct VGTGeometryImpl
{
  virtual ~VGTGeometryImpl() = default;

  // The OCCT object the wrapper stands for and the location it was taken
  // with: the factory finds the wrapper again by this pair (null when the
  // object was made without one).
  Handle(Standard_Transient) key;
  TopLoc_Location location;

  // The objects of the factory that this one is built on and has handed
  // out (the basis of a trimmed surface, ...), and how many live objects of
  // the factory are built on this one. An object that others use is not
  // removed.
  std::vector<VGTGeometry*> supports;
  int users = 0;
};

struct VGTPointImpl : VGTGeometryImpl
{
  gp_Pnt point;
};

struct VGTCurveImpl : VGTGeometryImpl
{
  // What evaluations run on: the key, moved by the location.
  Handle(Geom_Curve) curve;
  VGTCrvLimits limits;
  VGTCrvLimits maxLimits;

  // The OCCT curve this one is built on, before the location: the basis of
  // a trimmed or offset key; null for others. Curves without a key of
  // their own (an edge's curve) answer theirs.
  virtual Handle(Geom_Curve) Basis() const;

  // The kind of the curve's mathematical form (VGTMathCurve) with its
  // dimension; 0 when it has none. A curve answers the form of its OCCT
  // curve in space; a p-curve that of its 2-D curve.
  virtual unsigned int MathFormType(int& dimension) const;
};

struct VGTSurfaceImpl : VGTGeometryImpl
{
  Handle(Geom_Surface) surface;
  VGTSurLimits limits;
  VGTSurLimits maxLimits;
};

// The platform's access to the private parts of a modeler object.
struct VGTGeometryAccess
{
  // The object's OCCT side; null once it is removed.
  static VGTGeometryImpl* Impl(const VGTGeometry* object) { return object->m_impl; }
  // The same for an object that is alive in an open factory; null for null,
  // a removed object or one whose factory closed.
  static VGTGeometryImpl* LiveImpl(const VGTGeometry* object)
  {
    return object && !object->IsNull() ? object->m_impl : nullptr;
  }
  // The factory that made the object, also once it is removed; null after
  // the factory closed.
  static VGTGeoFactory* Factory(const VGTGeometry* object) { return object->m_factory; }
  static void Adopt(VGTGeometry* object, VGTGeoFactory* factory, int tag)
  {
    object->m_factory = factory;
    object->m_tag = tag;
  }
  // Frees the OCCT side: the object is dead from now on.
  static void Kill(VGTGeometry* object)
  {
    delete object->m_impl;
    object->m_impl = nullptr;
  }
  static void Orphan(VGTGeometry* object) { object->m_factory = nullptr; }
};

// Runs an OCCT computation; an OCCT failure comes out as a VGTGeometryError
// carrying OCCT's message.
template <class Computation>
auto VGTRunOCCT(const char* what, Computation computation) -> decltype(computation())
{
  try
  {
    return computation();
  }
  catch (const Standard_Failure& failure)
  {
    std::string message(what);
    message += ": ";
    message += failure.GetMessageString();
    VGTGeometryError::Raise(message.c_str(), __FILE__, __LINE__);
  }
}

#endif
