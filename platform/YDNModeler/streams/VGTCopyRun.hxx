#ifndef VGTCopyRun_HXX
#define VGTCopyRun_HXX

// Platform-internal: the run that the clone manager and the transformation
// manager share. Objects are added; one OCCT shape modification (a copy, a
// transformation) makes the images of every added body and cell at once, so
// that shared sub-shapes stay shared; other geometry is copied one object at
// a time. The images are then read back and reported.

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <BRepBuilderAPI_ModifyShape.hxx>
#include <TopoDS_Shape.hxx>

class VGTGeoFactory;
class VGTGeometry;
class VGTIYDNObject;
class VGTSoftwareConfiguration;
class VGTYDNJournalList;

class VGTCopyRun
{
public:
  // How a run makes its images.
  class Copier
  {
  public:
    virtual ~Copier() = default;
    // The done modification of the compound of every added body and cell;
    // raises a VGTGeometryError when OCCT cannot make it.
    virtual std::unique_ptr<BRepBuilderAPI_ModifyShape> CopyShapes(const TopoDS_Shape& shapes) const = 0;
    // The image in the target of a point, curve or surface; null for a kind
    // that has none.
    virtual VGTGeometry* CopyGeometry(VGTGeoFactory* target, const VGTGeometry* source) const = 0;
  };

  // A run into the target, which must be open (else a VGTGeometryError
  // naming the manager). Holds a reference on the target, the configuration
  // (may be null) and every object added.
  VGTCopyRun(const char* manager, VGTGeoFactory* target, VGTSoftwareConfiguration* configuration);
  ~VGTCopyRun();
  VGTCopyRun(const VGTCopyRun&) = delete;
  VGTCopyRun& operator=(const VGTCopyRun&) = delete;

  // As VGTCloneManager::Add.
  void Add(VGTIYDNObject* object, VGTIYDNObject* target);
  // Makes the images with the copier; raises a VGTGeometryError on a second
  // run, a target closed meanwhile, or an OCCT failure (no image can then be
  // read).
  void Run(const Copier& copier);
  // The image of an added object, or of a cell of an added body; see
  // VGTCloneManager::ReadImage.
  VGTGeometry* ReadImage(VGTIYDNObject* object) const;
  // As VGTCloneManager::Report.
  int Report(VGTYDNJournalList* journal, int type, VGTIYDNObject* object, int flag) const;

private:
  [[noreturn]] void Refuse(const char* what) const;
  void Copy(const Copier& copier);

  const char* m_manager;
  VGTGeoFactory* m_target = nullptr;
  VGTSoftwareConfiguration* m_configuration = nullptr;
  bool m_ran = false;
  // The added objects in order, each held by one reference.
  std::vector<VGTGeometry*> m_sources;
  std::unordered_map<const VGTGeometry*, VGTGeometry*> m_images;
  // What each body's image copied: its cells and their images, in the
  // body's order, dimension 0 to 3.
  std::unordered_map<const VGTGeometry*, std::vector<std::pair<VGTGeometry*, VGTGeometry*>>> m_copiedCells;
  // The image of each cell of an added body, from the first body added
  // that holds it.
  std::unordered_map<const VGTGeometry*, VGTGeometry*> m_cellImages;
};

#endif
