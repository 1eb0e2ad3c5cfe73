/*
 * Copies one body into the operator's factory through an OCCT shape modifier, as a plain copy or a
 * transformed one, and hands the new body on as the operator's result. The transformation has to
 * be set before the run, since DoRun reads the flag once to choose its path. Both paths leave the
 * same kind of copier behind, so the result and the journal are made in one way afterwards.
 */
#include "VGTHQWBodyDatumiser.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepTools_History.hxx>

#include <memory>
#include <string>

#include "VGTBody.h"
#include "VGTOCCTBridge.h"
#include "VGTOCCTTransform.hxx"
#include "VGTYDNHistoryWriter.hxx"
#include "VGTShapeEntryCheck.hxx"

VGTHQWBodyDatumiser::VGTHQWBodyDatumiser(VGTGeoFactory* factory, VGTBody* body, VGTTopData* context)
  : VGTYDNOperator("VGTHQWBodyDatumiser", factory, context, {body}), m_source(body)
{
}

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
  std::unique_ptr<BRepBuilderAPI_ModifyShape> copier;
  if (!m_transformed)
  {
    // True copies the curves and surfaces too, so the new body shares no geometry with its source;
    // false leaves any triangulation uncopied.
    copier = std::make_unique<BRepBuilderAPI_Copy>(source, true, false);
    if (!copier->IsDone())
      Fail("OCCT could not copy the body");
  }
  else
  {
    std::string failure;
    copier = VGTMoveShape(source, m_transformation, failure);
    if (!copier)
      Fail(failure.c_str());
  }
  VGTBody* result = VGTTopologyInternals::OwnBody(GetFactory(), copier->Shape());
  if (!result)
    Fail("the copy could not be read into the factory");
  // Each cell of the source goes to its copy: one modification each.
  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
  {
    TopTools_ListOfShape arguments;
    arguments.Append(source);
    // The history is read out of the copier itself, so the copier has to outlive the making of the
    // result body.
    const BRepTools_History history(arguments, *copier);
    VGTYDNHistoryWriter::Write(journal, {m_source}, result, &history);
  }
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
