#ifndef RZQMoYDNContainer_H
#define RZQMoYDNContainer_H

#include "VGTGeoFactory.h"
#include "VGTISpecObject.h"
#include "VGTListPtrVGTBody.h"
#include "VGTListPtrVGTIYDNObject.h"

class VGTBody;
class VGTIYDNContainer;
class VGTMathTransformation;
class VGTSoftwareConfiguration;

// Utilities over the modeler's containers (geometric factories): copying a
// body into a factory, counting and listing the bodies of a container,
// finding the factory behind a feature, and the hidden-seam switch.
class RZQMoYDNContainer
{
public:
  // Writes clones of the objects, in one new container of resolution 0.001,
  // into a new modeler stream file at the path (the objects and their
  // factories are left as they are). 1 when the file was written; 0 for an
  // empty list, for an object that has no clone (a domain, for instance:
  // then no file is written), or when a modeler error is caught. Never
  // raises; the new container is closed on every path.
  static int Save(VGTListPtrVGTIYDNObject& objects, const char* path);
  // Writes the factory itself into a modeler stream file at the path; a null
  // factory does nothing. A modeler error passes to the caller.
  static void Save(VGTGeoFactory* factory, const char* path);

  // Saves the objects of a typed list (bodies, cells, curves, ...) through
  // the list form above.
  // Saves one object, as the list form does a list of it.
  static int SaveOne(VGTIYDNObject* object, const char* path)
  {
    VGTListPtrVGTIYDNObject all;
    all.Append(object);
    return Save(all, path);
  }

  template <class T>
  static int SaveList(const VGTListPtr<T>& objects, const char* path)
  {
    VGTListPtrVGTIYDNObject all;
    for (T* object : objects)
      all.Append(object);
    return Save(all, path);
  }

  // Copies the body into the factory through the modeler's body datumiser,
  // moved by the transformation when one is given, on a context of the
  // configuration with a journal of its own (both discarded afterwards).
  // 1 when the copy was made: *copy is then a new body of the factory
  // (never the input), which belongs to the caller. 0 otherwise, with *copy
  // null: a null body or out-parameter (then *copy is not touched), a
  // datumiser that cannot be made, a modeler error during the run (caught
  // and dropped), or no new body.
  static int CopyBody(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, VGTBody* body,
                      VGTMathTransformation* transformation, VGTBody** copy);

  // The number of the container's bodies; 0 for a null container.
  static int CountAllBodies(VGTIYDNContainer* container);
  // The number of the container's objects of kind `type` (its own kind or
  // one below it, VGTGeometricType.h); 0 for a null container.
  static int CountAllByType(VGTIYDNContainer* container, unsigned int type);
  // Appends the container's bodies to `bodies` (which is not emptied first)
  // in the container's order; a null container leaves the list as it was.
  static void GetAllBodies(VGTIYDNContainer* container, VGTListPtrVGTBody& bodies);

  // The geometric factory behind the feature: the second of the three
  // objects its container's geometric-container interface answers. A null
  // handle for a null feature, a feature without container, a container
  // without that interface, or no factory there.
  static VGTGeoFactory_var GetGeomFactory(const VGTISpecObject_var& feature);

  // The factory's hidden-seam switch: 1 when on, 0 when off and for a null
  // factory.
  static unsigned char IsHiddenSeamActive(VGTGeoFactory* factory);
  // Turns the switch on (there is no way to turn it off); a null factory is
  // ignored.
  static void SetHiddenSeamActive(VGTGeoFactory* factory);
};

#endif
