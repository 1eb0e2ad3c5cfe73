/*
 * Drills a cylinder through a body with OCCT and reads the drilled shape back as a new body. The
 * create function screens the arguments, the constructor makes the axis direction unit, and the
 * run converts body and axis, drills, checks the outcome, and writes the journal before it sets
 * the result. A step that goes wrong ends in Fail, so no result is set after it.
 */
#include "VGTYDNTopHole.h"

#include <cmath>
#include <string>

#include <BRepFeat_MakeCylindricalHole.hxx>
#include <gp_Ax1.hxx>

#include "VGTOCCTBridge.h"
#include "VGTOCCTConvert.hxx"
#include "VGTYDNBodyOperation.hxx"
#include "VGTYDNHistoryWriter.hxx"

namespace
{
std::string StatusText(BRepFeat_Status status)
{
  switch (status)
  {
    case BRepFeat_InvalidPlacement:
      return "the axis misses the body";
    case BRepFeat_HoleTooLong:
      return "the hole is too long";
    default:
      // Other statuses are told by their number, so the message still distinguishes them.
      return "status " + std::to_string(static_cast<int>(status));
  }
}
}  // namespace

VGTYDNTopHole::VGTYDNTopHole(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body,
                             const VGTMathPoint& origin, const VGTMathVector& direction, double radius)
  : VGTYDNOperator("VGTYDNTopHole", factory, context, {body}), m_body(body), m_origin(origin),
    m_direction(direction), m_radius(radius)
{
  // Needs a vector that is not null, which the create function has checked.
  m_direction.Normalize();
}

void VGTYDNTopHole::DoRun()
{
  TopoDS_Shape input;
  if (const char* wrong = VGTYDNBodyOperation::CheckInput(m_body, GetFactory(), input))
    Fail(wrong);
  BRepFeat_MakeCylindricalHole hole;
  hole.Init(input, gp_Ax1(VGTToOCCT(m_origin), gp_Dir(VGTToOCCT(m_direction))));
  hole.SetNonDestructive(Standard_True);
  // The history is read only for the journal, so it is asked for just when there is one.
  hole.SetToFillHistory(GetTopData().GetJournal() != nullptr);
  hole.Perform(m_radius);
  if (hole.Status() != BRepFeat_NoError)
    Fail(("OCCT cannot drill: " + StatusText(hole.Status())).c_str());
  if (hole.HasErrors() || hole.Shape().IsNull())
    Fail("OCCT's hole failed");
  VGTBody* result = VGTMakeBodyFromShape(GetFactory(), hole.Shape());
  if (!result)
    Fail("the result could not be read into the factory");
  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
    VGTYDNHistoryWriter::Write(journal, {m_body}, result, hole.History().get());
  SetResult(result);
}

VGTYDNTopHole* VGTYDNCreateTopHole(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body,
                                   const VGTMathPoint& origin, const VGTMathVector& direction, double radius)
{
  // The negated comparison also refuses a NaN norm, which a test for <= 0.0 would let through.
  if (!factory || factory->IsNull() || !body || body->IsNull() || !(direction.SquareNorm() > 0.0))
    return nullptr;
  if (!std::isfinite(radius) || !(radius > factory->GetResolution()))
    return nullptr;
  return new VGTYDNTopHole(factory, context, body, origin, direction, radius);
}
