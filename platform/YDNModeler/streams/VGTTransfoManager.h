#ifndef VGTTransfoManager_H
#define VGTTransfoManager_H

#include <memory>

#include "VGTMathTransformation.h"

class VGTGeoFactory;
class VGTGeometry;
class VGTIYDNObject;
class VGTSoftwareConfiguration;
class VGTYDNJournalList;

// Moves copies of objects of any factories into a target factory by a
// transformation. Used like the clone manager (VGTCloneManager): objects
// are added, the manager runs once, and the image of each added object, or
// of a cell of an added body, is read back: a new object of the target on
// new geometry (OCCT's BRepBuilderAPI_Transform with copied geometry for a
// rigid motion or a similarity, BRepBuilderAPI_GTransform for a matrix that
// scales unequally or shears), sharing no OCCT object with the source. The
// sources and their factories are left as they are.
//
// What has an image: bodies, cells (as for the clone manager) and points.
// A curve or a surface added on its own has none: this platform moves
// free-standing curves and surfaces only through the shapes that carry them.
class VGTTransfoManager
{
public:
  // The modes the modeler knows; this platform moves the objects the same
  // way in both.
  static constexpr int PlainMode = 10;
  static constexpr int Mode50 = 50;

  // A manager that moves copies by the transformation (copied) into the
  // target, an open factory, in mode PlainMode or Mode50. Raises a
  // VGTGeometryError for a null or closed target or another mode. The
  // configuration may be null. The manager holds a reference on the target
  // and the configuration, and on every object added, while it lives.
  VGTTransfoManager(const VGTMathTransformation& transformation, VGTGeoFactory* target, int mode,
                    VGTSoftwareConfiguration* configuration = nullptr);
  ~VGTTransfoManager();
  VGTTransfoManager(const VGTTransfoManager&) = delete;
  VGTTransfoManager& operator=(const VGTTransfoManager&) = delete;

  // As VGTCloneManager::Add.
  void Add(VGTIYDNObject* object, VGTIYDNObject* target = nullptr);
  // Makes the images of every object added. Raises a VGTGeometryError when
  // it runs a second time, when the target has been closed, for a singular
  // transformation, or when OCCT cannot move a shape; no image can then be
  // read.
  void Run();
  // As VGTCloneManager::ReadImage.
  VGTGeometry* ReadImage(VGTIYDNObject* object) const;
  // As VGTCloneManager::Report.
  int Report(VGTYDNJournalList* journal, int type, VGTIYDNObject* object = nullptr, int flag = 1) const;

private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

#endif
