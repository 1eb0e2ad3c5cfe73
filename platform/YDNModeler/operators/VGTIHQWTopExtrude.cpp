/*
 * Holds what the extrusion operators share: a list of notes about the input, the test of a
 * profile, and the numbering of the caps in the journal. The operator keeps one reference to each
 * note, and an array handed to a caller carries references of its own, so it stays usable after
 * the operator is gone. The journal step lets the general history writer append its items, then
 * goes back over just those to number the caps.
 */
#include "VGTIHQWTopExtrude.h"

#include "VGTHQWTopSweep.hxx"
#include "VGTYDNHistoryWriter.hxx"

VGTIHQWTopExtrude::VGTIHQWTopExtrude(const char* name, VGTGeoFactory* factory, VGTTopData* context,
                                     VGTBody* profile)
  : VGTYDNOperator(name, factory, context, {profile}), m_profile(profile)
{
}

VGTIHQWTopExtrude::~VGTIHQWTopExtrude()
{
  for (VGTHQWTopExtrudeDiagnostic* diagnostic : m_diagnostics)
    diagnostic->Release();
}

void VGTIHQWTopExtrude::AddDiagnostic(unsigned int code, const char* message)
{
  m_diagnostics.push_back(new VGTHQWTopExtrudeDiagnostic(code, VGTUnicodeString(message), __FILE__, __LINE__));
}

void VGTIHQWTopExtrude::GetDiagnostics(VGTError**& errors, int& count) const
{
  count = static_cast<int>(m_diagnostics.size());
  errors = nullptr;
  if (count == 0)
    return;
  errors = new VGTError*[m_diagnostics.size()];
  for (std::size_t i = 0; i < m_diagnostics.size(); ++i)
  {
    m_diagnostics[i]->AddRef();
    errors[i] = m_diagnostics[i];
  }
}

void VGTIHQWTopExtrude::FreeDiagnostics(VGTError** errors, int count)
{
  if (!errors)
    return;
  for (int i = 0; i < count; ++i)
    Flush(errors[i]);
  delete[] errors;
}

namespace VGTHQWTopSweep
{
const char* CheckProfile(VGTBody* profile, const VGTGeoFactory* factory, TopoDS_Shape& shape)
{
  if (const char* wrong = VGTYDNBodyOperation::CheckInput(profile, factory, shape))
    return wrong;
  const int dimension = profile->GetDimension();
  if (dimension < 0 || dimension > 2)
    return "the profile is neither a wire nor a sheet";
  return nullptr;
}

void WriteJournal(VGTYDNJournalList* journal, VGTBody* profile, VGTBody* result, const BRepTools_History& history,
                  const TopTools_IndexedMapOfShape& first, const TopTools_IndexedMapOfShape& last)
{
  // Reports count from 1, so with 4 already in the journal the loop starts at 5 and leaves the
  // earlier ones as they are.
  const int firstNew = journal->GetNumberOfReports() + 1;
  VGTYDNHistoryWriter::Write(journal, {profile}, result, &history);
  for (int position = firstNew; position <= journal->GetNumberOfReports(); ++position)
  {
    VGTYDNJournalItem* item = journal->GetReport(position)->CastToReportItem();
    if (!item || item->GetType() != VGTYDNJournal::Creation)
      continue;
    const TopoDS_Shape shape = VGTShapeOf(item->GetConstructedObject());
    if (shape.IsNull())
      continue;
    // The maps compare shapes without their orientation. A shape in both counts as the first cap;
    // one in neither, such as a lateral face, gets 0 and no info.
    const int number = first.Contains(shape) ? 1 : last.Contains(shape) ? 2 : 0;
    if (number != 0)
      item->SetAssociatedInfo(new VGTYDNJournalInfo(number));
  }
}
}  // namespace VGTHQWTopSweep
