/*
 * Makes transformed copies of modeler objects in a target factory, using the same VGTCopyRun as
 * the clone manager but with a copier that moves what it copies. The transformation is stored at
 * construction and applied only when Run is called, to the objects added until then. Bodies and
 * cells are moved together as one compound, points one by one.
 */
#include "VGTTransfoManager.h"

#include <string>

#include "VGTCopyRun.hxx"
#include "VGTGeoFactory.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTGeometryError.h"
#include "VGTOCCTConvert.hxx"
#include "VGTOCCTTransform.hxx"
#include "VGTPoint.h"

#define VGTTransfoRefuse(what) VGTGeometryError::Raise((what), __FILE__, __LINE__)

namespace
{
class TransfoCopier : public VGTCopyRun::Copier
{
public:
  explicit TransfoCopier(const VGTMathTransformation& transformation) : m_transformation(transformation) {}

  std::unique_ptr<BRepBuilderAPI_ModifyShape> CopyShapes(const TopoDS_Shape& shapes) const override
  {
    std::string failure;
    std::unique_ptr<BRepBuilderAPI_ModifyShape> mover = VGTMoveShape(shapes, m_transformation, failure);
    // A null mover is the failure signal, with the reason left in the string. Raising here keeps
    // the run from dereferencing a null modification when it looks up images.
    if (!mover)
      VGTTransfoRefuse(("the transformation manager could not move the shapes: " + failure).c_str());
    return mover;
  }

  VGTGeometry* CopyGeometry(VGTGeoFactory* target, const VGTGeometry* source) const override
  {
    if (const auto* point = dynamic_cast<const VGTPointImpl*>(VGTGeometryAccess::Impl(source)))
      return target->CreatePoint(m_transformation * VGTFromOCCT(point->point));
    // Curves and surfaces added on their own end here: with a null image, ReadImage answers null
    // for them.
    return nullptr;
  }

private:
  // Held by reference, so the copier must not outlive the transformation; Run builds it as a
  // temporary over the copy in Impl.
  const VGTMathTransformation& m_transformation;
};
}  // namespace

struct VGTTransfoManager::Impl
{
  // A copy of the caller's transformation, which may change or go away before Run.
  VGTMathTransformation transformation;
  VGTCopyRun run;
  Impl(const VGTMathTransformation& moved, VGTGeoFactory* target, VGTSoftwareConfiguration* configuration)
    : transformation(moved), run("transformation manager", target, configuration)
  {
  }
};

VGTTransfoManager::VGTTransfoManager(const VGTMathTransformation& transformation, VGTGeoFactory* target, int mode,
                                     VGTSoftwareConfiguration* configuration)
{
  if (!VGTGeoFactoryInternals::IsOpen(target))
    VGTTransfoRefuse("a transformation manager needs an open factory to move copies into");
  // Both accepted modes lead to the same run, since the mode is not passed on to Impl.
  if (mode != PlainMode && mode != Mode50)
    VGTTransfoRefuse("the transformation manager knows the modes 10 and 50 only");
  m_impl = std::make_unique<Impl>(transformation, target, configuration);
}

VGTTransfoManager::~VGTTransfoManager() = default;

void VGTTransfoManager::Add(VGTIYDNObject* object, VGTIYDNObject* target)
{
  m_impl->run.Add(object, target);
}

void VGTTransfoManager::Run()
{
  m_impl->run.Run(TransfoCopier(m_impl->transformation));
}

VGTGeometry* VGTTransfoManager::ReadImage(VGTIYDNObject* object) const
{
  return m_impl->run.ReadImage(object);
}

int VGTTransfoManager::Report(VGTYDNJournalList* journal, int type, VGTIYDNObject* object, int flag) const
{
  return m_impl->run.Report(journal, type, object, flag);
}
