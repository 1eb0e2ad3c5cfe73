/*
 * Builds a box body from two opposite corners. DoRun checks the positions, then the extents, and
 * only then lets OCCT make the solid, which is read into the factory, reported to the journal if
 * there is one, and set as the result.
 */
#include "VGTYDNTopSolidCuboid.h"

#include <cmath>

#include <BRepPrimAPI_MakeBox.hxx>

#include "VGTOCCTBridge.h"
#include "VGTOCCTConvert.hxx"
#include "VGTNumberCheck.hxx"
#include "VGTYDNHistoryWriter.hxx"
#include "VGTShapeEntryCheck.hxx"

VGTYDNTopSolidCuboid::VGTYDNTopSolidCuboid(VGTGeoFactory* factory, VGTTopData* context, const VGTMathPoint& first,
                                           const VGTMathPoint& second)
  : VGTYDNOperator("VGTYDNTopSolidCuboid", factory, context, {}), m_first(first), m_second(second)
{
}

void VGTYDNTopSolidCuboid::DoRun()
{
  // Both corners are checked before any arithmetic on them; if both are at fault, the message for
  // the first is reported.
  for (const std::string& fault : {VGTGeoFactoryInternals::PositionFault(GetFactory(), m_first, "first"),
                                   VGTGeoFactoryInternals::PositionFault(GetFactory(), m_second, "second")})
    if (!fault.empty())
      Fail(fault.c_str());
  const double resolution = GetFactory()->GetResolution();
  const VGTMathVector diagonal = m_second - m_first;
  // Absolute differences let the corners come in any order. Corners (0, 0, 0) and (5, 5, 0) differ
  // by 0 in Z, so the run fails.
  if (std::abs(diagonal.GetX()) <= resolution || std::abs(diagonal.GetY()) <= resolution ||
      std::abs(diagonal.GetZ()) <= resolution)
    Fail("the corners span no volume");
  BRepPrimAPI_MakeBox box(VGTToOCCT(m_first), VGTToOCCT(m_second));
  VGTBody* body = VGTTopologyInternals::OwnBody(GetFactory(), box.Solid());
  if (!body)
    Fail("the box could not be read into the factory");
  // Every cell of the box is new: one creation each, from nothing.
  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
    VGTYDNHistoryWriter::Write(journal, {}, body, nullptr);
  SetResult(body);
}

VGTYDNTopSolidCuboid* VGTYDNTopCreateSolidCuboid(VGTGeoFactory* factory, VGTTopData* context,
                                                 const VGTMathPoint& first, const VGTMathPoint& second)
{
  if (!factory || factory->IsNull())
    return nullptr;
  return new VGTYDNTopSolidCuboid(factory, context, first, second);
}
