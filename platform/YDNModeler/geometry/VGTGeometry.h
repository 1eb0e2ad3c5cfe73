#ifndef VGTGeometry_H
#define VGTGeometry_H

#include "VGTGeometricType.h"
#include "VGTIYDNObject.h"
#include "VGTYDNValidObject.h"

class VGTGeoFactory;
struct VGTGeometryImpl;
struct VGTGeometryAccess;

// {90295950-FF0E-4670-AFCA-AFD8F13FAE90}
extern const IID IID_VGTGeometry;

// An object of a modeler factory: a point, a curve, a surface, and (later)
// the cells and bodies of the topology.
//
// Lifetime. The factory that made the object owns it and holds a reference
// on it; callers get plain pointers and hold references of their own only
// through handles. Removing the object from its factory (VGTGeoFactory::
// Remove) frees what it holds of OCCT and marks it dead: it leaves the
// factory's walks and container query, answers IsNull, and any query that
// needs its geometry raises a VGTGeometryError. Its memory stays until the
// factory closes or its last handle lets it go, whichever comes later, so no
// other object of the factory ever gets its address. A handle may outlive
// the factory.
//
// The OCCT side of an object lives in its private implementation
// (VGTGeometryImpl, in the platform's own .hxx headers): no public header
// of the modeler includes OCCT.
class VGTGeometry : public VGTIYDNObject
{
  VGTDeclareClass(VGTGeometry)

  // The code of the object's own kind (VGTGeometricType.h).
  virtual unsigned int GetTypeCode() const;
  // The modeler's type test: true when the object is of kind `type`, its own
  // kind or one above it.
  bool IsATypeOf(unsigned int type) const;
  // The object's tag: unique in its factory, given in creation order from 1.
  int GetTag() const { return m_tag; }
  // The object's mode: a number the modeler keeps for the object's owner
  // (0 when made; 8 marks a copy handed to the application). It changes
  // nothing in the object's behaviour.
  int GetMode() const { return m_mode; }
  void SetMode(int mode) { m_mode = mode; }

  // Kind 8: the factory of a live object (null once removed or after the
  // factory closed); with `noReference` 0 the caller gets a reference on it.
  // Any other kind: null.
  VGTIYDNContainer* GetContainer(int noReference, int kind) const override;
  // True once the object is removed or its factory closed.
  bool IsNull() const override;
  // What the modeler's validity test (VGTYDNValidObject) reports of the
  // object: VGTYDNObjectValid while it is alive in its factory.
  virtual VGTYDNObject_Invalidity GetInvalidity() const;

  // Made by the factories and the bridge, with the OCCT side given.
  explicit VGTGeometry(VGTGeometryImpl* impl);
  VGTGeometry(const VGTGeometry&) = delete;
  VGTGeometry& operator=(const VGTGeometry&) = delete;

protected:
  ~VGTGeometry() override;
  // The object's OCCT side; raises a VGTGeometryError once it is removed.
  VGTGeometryImpl& Impl() const;

private:
  friend struct VGTGeometryAccess;

  VGTGeometryImpl* m_impl;            // null once the object is removed
  VGTGeoFactory* m_factory = nullptr;  // the owning factory; null after it closed
  int m_tag = 0;
  int m_mode = 0;
};

VGTDeclareHandle(VGTGeometry);

#endif
