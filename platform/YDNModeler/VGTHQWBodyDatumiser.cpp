/*
 * Copies a body into a new body of the same factory, moved when a transformation was given. The
 * creation function answers null for a null or dead factory or body; otherwise the run reads the
 * source's OCCT shape, copies or moves it, and has the factory read the new shape as the result.
 */
#include "VGTHQWBodyDatumiser.h"

#include <BRepBuilderAPI_Copy.hxx>

#include <string>

#include "VGTBody.h"
#include "VGTOCCTBridge.h"
#include "VGTOCCTTransform.hxx"

VGTHQWBodyDatumiser::VGTHQWBodyDatumiser(VGTGeoFactory* factory, VGTBody* body, VGTTopData* context)
  : VGTYDNOperator("VGTHQWBodyDatumiser", factory, context, {body}), m_source(body)
{
}

// Drops any transformation set before, so SetTransformation must come after this call, or the run
// makes a plain copy.
void VGTHQWBodyDatumiser::Setup()
{
  m_transformed = false;
  m_transformation = VGTMathTransformation();
}

void VGTHQWBodyDatumiser::SetTransformation(const VGTMathTransformation& transformation)
{
  m_transformed = true;
  m_transformation = transformation;
}

void VGTHQWBodyDatumiser::DoRun()
{
  const TopoDS_Shape source = VGTShapeOf(m_source);
  if (source.IsNull())
    Fail("the source body is not alive");
  TopoDS_Shape copy;
  if (!m_transformed)
  {
    // True copies the geometry as well, so the copy shares no curve or surface with the source;
    // false leaves the triangulation out.
    BRepBuilderAPI_Copy copier(source, true, false);
    if (!copier.IsDone())
      Fail("OCCT could not copy the body");
    copy = copier.Shape();
  }
  else
  {
    std::string failure;
    const std::unique_ptr<BRepBuilderAPI_ModifyShape> mover = VGTMoveShape(source, m_transformation, failure);
    if (!mover)
      Fail(failure.c_str());
    copy = mover->Shape();
  }
  VGTBody* result = VGTMakeBodyFromShape(GetFactory(), copy);
  if (!result)
    Fail("the copy could not be read into the factory");
  SetResult(result);
}

VGTHQWBodyDatumiser* VGTHQWCreateBodyDatumiser(VGTGeoFactory* factory, VGTBody* body, VGTTopData* context,
                                               const VGTMathTransformation* transformation)
{
  if (!factory || factory->IsNull() || !body || body->IsNull())
    return nullptr;
  VGTHQWBodyDatumiser* datumiser = new VGTHQWBodyDatumiser(factory, body, context);
  if (datumiser && transformation)
    datumiser->SetTransformation(*transformation);
  return datumiser;
}
