#ifndef RZQMoSurface_H
#define RZQMoSurface_H

#include "VGTListPtrVGTSurface.h"
#include "VGTCone.h"
#include "VGTCylinder.h"
#include "VGTDraftSurface.h"
#include "VGTElementarySurface.h"
#include "VGTFilletSurface.h"
#include "VGTNurbsSurface.h"
#include "VGTOffsetSurface.h"
#include "VGTPlane.h"
#include "VGTRevolutionSurface.h"
#include "VGTSphere.h"
#include "VGTSurface.h"
#include "VGTTorus.h"

// Surface functions of the library.
class RZQMoSurface
{
public:
  // The typed conversions. Each tells whether the surface, or a surface it
  // is built on, is of one kind, and gives that surface: the surface itself
  // when it passes the modeler's type test for the kind (which derived kinds
  // pass too: the elementary conversion takes cylinders, cones, spheres and
  // tori), else the first surface of the kind down its chain of underlying
  // surfaces (a trimmed surface leads to what it trims, an offset surface to
  // its base). Null for a null or removed surface, and when the chain ends
  // (at a surface that rests on itself) without one. The result is the
  // factory's object: nothing is made, and the caller releases nothing.
  static VGTPlane* ToVGTPlane(const VGTSurface* surface);
  static VGTCylinder* ToVGTCylinder(const VGTSurface* surface);
  static VGTCone* ToVGTCone(const VGTSurface* surface);
  static VGTSphere* ToVGTSphere(const VGTSurface* surface);
  static VGTTorus* ToVGTTorus(const VGTSurface* surface);
  static VGTDraftSurface* ToVGTDraftSurface(const VGTSurface* surface);
  static VGTElementarySurface* ToVGTElementarySurface(const VGTSurface* surface);
  static VGTFilletSurface* ToVGTFilletSurface(const VGTSurface* surface);
  static VGTNurbsSurface* ToVGTNurbsSurface(const VGTSurface* surface);
  static VGTOffsetSurface* ToVGTOffsetSurface(const VGTSurface* surface);
  static VGTRevolutionSurface* ToVGTRevolutionSurface(const VGTSurface* surface);

  // Writes clones of the surfaces into a new modeler stream file at the path
  // (RZQMoYDNContainer::Save): 1 when the file was written, 0 otherwise.
  static int Save(VGTListPtrVGTSurface& objects, const char* path);
  static int Save(VGTSurface* object, const char* path);
};

#endif
