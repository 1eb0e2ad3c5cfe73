#ifndef VGTCloneManager_H
#define VGTCloneManager_H

#include <memory>

class VGTGeoFactory;
class VGTGeometry;
class VGTIYDNObject;
class VGTSoftwareConfiguration;
class VGTYDNJournalList;

// Copies objects of any factories into a target factory. Objects are added,
// the manager is run once, and the image of each added object is then read
// back: a new object of the target that stands for a copy of the source's
// geometry (OCCT's BRepBuilderAPI_Copy for shapes, Geom's Copy for curves
// and surfaces), never sharing an OCCT object with the source. The sources
// and their factories are left as they are.
//
// What is cloned:
// - a body: a body of the target on the copied shape;
// - a cell (vertex, edge, face, volume): the cell of the target that stands
//   for the copy of its sub-shape. When a body holding the cell is added
//   too, the cell's image is that body's image's cell (the copies are made
//   in one run, so shared sub-shapes stay shared); otherwise the copy of the
//   sub-shape alone becomes a body of the target, and the image is its cell;
// - a point, a curve or a surface: the same kind of object over the copied
//   geometry, with the same limits.
// Domains and the curves of edges are not cloned on their own: they have no
// image (their bodies and cells are).
class VGTCloneManager
{
public:
  // The only type of manager: plain copies.
  static constexpr int CopyType = 100;

  // A manager that clones into the target, an open factory. Raises a
  // VGTGeometryError for a null or closed target or a type other than
  // CopyType. The configuration may be null. The manager holds a reference
  // on the target and the configuration, and on every object added, while
  // it lives.
  VGTCloneManager(VGTGeoFactory* target, int type, VGTSoftwareConfiguration* configuration = nullptr);
  ~VGTCloneManager();
  VGTCloneManager(const VGTCloneManager&) = delete;
  VGTCloneManager& operator=(const VGTCloneManager&) = delete;

  // Adds an object to clone. A null object, and an object added before, are
  // passed over. The target object must be null: this platform clones only
  // into new objects (raises otherwise), and so does adding after Run.
  void Add(VGTIYDNObject* object, VGTIYDNObject* target = nullptr);

  // Makes the clones of every object added. Raises a VGTGeometryError when
  // it runs a second time, when the target has been closed, or when OCCT
  // cannot copy a shape; no image can then be read.
  void Run();

  // The clone of an added object after Run, an object of the target (the
  // target's, no reference for the caller). A cell of an added body that
  // was not added itself answers its image in that body's clone (the
  // first such body added). Null for null, an object neither added nor a
  // cell of an added body, one of a kind that is not cloned, one dead when
  // Run ran, an image that has died since, and before Run.
  VGTGeometry* ReadImage(VGTIYDNObject* object) const;

  // Writes into the journal what the run copied, one item of the type per
  // copied object, its source as the first object and its image as the
  // last: for a body, the body and then each of its cells (in the body's
  // order, dimension 0 to 3); for a cell, a curve, a surface or a point,
  // the object. For every added object when `object` is null, else for that
  // object only; a cell of an added body that was not added itself gets the
  // one item of its own copy. The flag must be 1 (the items are active, as every new
  // item is). Answers the number of items written: 0 for a null journal,
  // before Run, another flag, or an object with no image (one neither
  // added nor a cell of an added body); pairs whose
  // source or image has died since are passed over.
  int Report(VGTYDNJournalList* journal, int type, VGTIYDNObject* object = nullptr, int flag = 1) const;

private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

#endif
