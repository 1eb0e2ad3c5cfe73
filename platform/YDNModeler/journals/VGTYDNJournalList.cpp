/*
 * Keeps a journal's elements in order, nests journals inside one another and answers where an
 * object came from. Appending takes a hold on the element and stamps it with a running number;
 * Next compares that number with the limit set at the start of a walk, so the list may grow or
 * shrink meanwhile. The searches share one recursive visit of the active items and do their work
 * in the function they hand to it. Elements leave through Tass, RemoveReport or the destructor,
 * and each of these unlinks an element before letting go of it.
 */
#include "VGTYDNJournalList.h"

#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "VGTSoftwareConfiguration.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNOutput.h"

namespace
{
// No element can have this index, so PositionOf can answer it for a miss; 0 would mean the first
// element.
constexpr std::size_t NoPosition = std::numeric_limits<std::size_t>::max();

// Visits every active item of the tree, depth first, each list's elements in
// order (an inactive sub-list is passed over whole).
template <class Visit>
void ForEachActiveItem(const VGTYDNJournalList& list, const Visit& visit)
{
  for (int i = 1; i <= list.GetNumberOfReports(); ++i)
  {
    VGTYDNJournal* element = list.GetReport(i);
    if (!element->IsActive())
      continue;
    if (VGTYDNJournalList* sub = element->CastToReportList())
      ForEachActiveItem(*sub, visit);
    else if (VGTYDNJournalItem* item = element->CastToReportItem())
      visit(*item);
  }
}

// Appends `object` to `out` unless this call appended it already.
bool AppendOnce(VGTGeometry* object, VGTListPtrVGTGeometry& out, std::unordered_set<const VGTGeometry*>& seen)
{
  // The set compares addresses, so a null object counts as one object and is appended at most
  // once.
  if (!seen.insert(object).second)
    return false;
  out.Append(object);
  return true;
}
}  // namespace

VGTYDNJournalList::VGTYDNJournalList(VGTSoftwareConfiguration* configuration) : m_configuration(configuration)
{
  // Paired with the Release in the destructor.
  if (m_configuration)
    m_configuration->AddRef();
}

VGTYDNJournalList::VGTYDNJournalList(VGTSoftwareConfiguration* configuration, VGTYDNJournalList* parent)
  : VGTYDNJournalList(configuration)
{
  // The delegated constructor has finished here, so the use count already stands at 1 and the
  // insertion raises it to 2.
  if (parent)
    parent->InsertJournal(this);
}

VGTYDNJournalList::~VGTYDNJournalList()
{
  // The entries move to a local vector first, so the list is already empty while its elements are
  // let go, which may delete whole sub-lists. A sub-list with another use left survives.
  std::vector<Entry> entries;
  entries.swap(m_entries);
  for (const Entry& entry : entries)
    entry.element->LetGoFromList();
  if (m_configuration)
    m_configuration->Release();
}

void VGTYDNJournalList::AddUse()
{
  // Stopping at the maximum keeps the count from wrapping to 0, which would read as no use left.
  if (m_uses < std::numeric_limits<unsigned short>::max())
    ++m_uses;
}

unsigned short VGTYDNJournalList::RemoveUse()
{
  // At 0 the unsigned count would wrap to 65535; it stays at 0 instead.
  if (m_uses > 0)
    --m_uses;
  return m_uses;
}

void VGTYDNJournalList::Release()
{
  // The journal must come from new, and nothing may touch a member after this.
  if (RemoveUse() == 0)
    delete this;
}

void VGTYDNJournalList::Append(VGTYDNJournal* element)
{
  // The order is the count before this element: the first gets 0, the second 1. Removal never
  // lowers m_given, so orders stay strictly increasing, with gaps: after 0, 1, 2 and the removal
  // of 1, the next element gets 3.
  element->HoldInList();
  m_entries.push_back({element, m_given++});
}

VGTYDNJournalItem* VGTYDNJournalList::Report(Type type, const VGTListPtrVGTGeometry& firstObjects,
                                             const VGTListPtrVGTGeometry& lastObjects, VGTYDNJournalInfo* info)
{
  auto* item = new VGTYDNJournalItem(type, firstObjects, lastObjects, info);
  Append(item);
  return item;
}

VGTYDNJournalItem* VGTYDNJournalList::ReportCreation(const VGTListPtrVGTGeometry& parents, VGTGeometry* object,
                                                     VGTYDNJournalInfo* info)
{
  // The object becomes the only last object and the parents the first objects, the direction in
  // which FindFirsts reads an item back.
  VGTListPtrVGTGeometry made;
  made.Append(object);
  return Report(Creation, parents, made, info);
}

VGTYDNJournalItem* VGTYDNJournalList::ReportDeletion(VGTGeometry* object, VGTYDNJournalInfo* info)
{
  // With no last object the item adds no parent in FindFirsts, while SearchReportsAbout still
  // finds it by its first object.
  VGTListPtrVGTGeometry gone;
  gone.Append(object);
  return Report(Deletion, gone, VGTListPtrVGTGeometry(), info);
}

bool VGTYDNJournalList::HoldsInTree(const VGTYDNJournalList* list) const
{
  // Inactive sub-lists are searched too, since they still belong to the tree until Tass drops
  // them.
  for (const Entry& entry : m_entries)
    if (const VGTYDNJournalList* sub = entry.element->CastToReportList())
      if (sub == list || sub->HoldsInTree(list))
        return true;
  return false;
}

int VGTYDNJournalList::InsertJournal(VGTYDNJournalList* journal)
{
  // The null test must come first because the last test calls through the pointer. That last test
  // keeps the nesting free of loops; without it the recursions of HoldsInTree, Tass and the
  // searches might not end.
  if (!journal || journal == this || HoldsInTree(journal) || journal->HoldsInTree(this))
    return 0;
  Append(journal);
  return 1;
}

std::size_t VGTYDNJournalList::PositionOf(const VGTYDNJournal* element) const
{
  // In a plain walk `previous` is the element at the cursor, which spares the scan. Removals can
  // leave the cursor stale or beyond the end, hence the bound and the comparison before it is
  // believed.
  if (m_cursor < m_entries.size() && m_entries[m_cursor].element == element)
    return m_cursor;
  for (std::size_t i = 0; i < m_entries.size(); ++i)
    if (m_entries[i].element == element)
      return i;
  return NoPosition;
}

VGTYDNJournal* VGTYDNJournalList::Next(const VGTYDNJournal* previous)
{
  std::size_t next = 0;
  // With three elements given (orders 0, 1, 2) the limit is 3. One appended during the walk gets
  // order 3 and ends it, even if a removal has meanwhile moved that element to a lower position.
  if (!previous)
    m_limit = m_given;
  else
  {
    const std::size_t at = PositionOf(previous);
    if (at == NoPosition)
      return nullptr;
    next = at + 1;
  }
  // Orders grow along the list, so the first element beyond the limit ends
  // the walk.
  if (next >= m_entries.size() || m_entries[next].order >= m_limit)
    return nullptr;
  // Remembered so that the following call finds `previous` without a scan.
  m_cursor = next;
  return m_entries[next].element;
}

VGTYDNJournal* VGTYDNJournalList::GetReport(int position) const
{
  // Checked while still signed: position 0 would otherwise become a huge index.
  if (position < 1 || position > GetNumberOfReports())
    return nullptr;
  return m_entries[static_cast<std::size_t>(position - 1)].element;
}

void VGTYDNJournalList::Tass()
{
  std::vector<Entry> kept;
  std::vector<VGTYDNJournal*> dropped;
  kept.reserve(m_entries.size());
  // Kept entries retain their order numbers, so a walk under way still compares correctly with its
  // limit.
  for (const Entry& entry : m_entries)
  {
    if (entry.element->IsActive())
      kept.push_back(entry);
    else
      dropped.push_back(entry.element);
  }
  m_entries.swap(kept);
  // Let go only once the list is consistent again: dropping a sub-list may
  // delete it.
  for (VGTYDNJournal* element : dropped)
    element->LetGoFromList();
  // Only kept sub-lists are compacted. An inactive one has gone as a whole, along with any active
  // elements in it.
  for (const Entry& entry : m_entries)
    if (VGTYDNJournalList* sub = entry.element->CastToReportList())
      sub->Tass();
}

void VGTYDNJournalList::Tass(VGTYDNJournalList* journal)
{
  if (journal)
    journal->Tass();
}

int VGTYDNJournalList::RemoveReport(VGTYDNJournal* report, int topLevelOnly, int release, int reserved)
{
  if (!report || reserved != 0)
    return 0;
  const std::size_t at = PositionOf(report);
  if (at != NoPosition)
  {
    // Unlinked before the hold is given back, since that may delete the report.
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
    if (release)
      report->LetGoFromList();
    return 1;
  }
  // The search stops at the first list that holds the report, so one call undoes one hold.
  if (!topLevelOnly)
    for (const Entry& entry : m_entries)
      if (VGTYDNJournalList* sub = entry.element->CastToReportList())
        if (sub->RemoveReport(report, 0, release, 0))
          return 1;
  return 0;
}

int VGTYDNJournalList::SearchReportsAbout(const VGTGeometry* object, VGTListPtrVGTYDNJournal& reports) const
{
  if (!object)
    return 0;
  int found = 0;
  ForEachActiveItem(*this, [&](VGTYDNJournalItem& item) {
    // One test for both sides, so an item naming the object among its first and its last objects
    // counts once.
    if (item.GetFirstObjs().Locate(const_cast<VGTGeometry*>(object)) ||
        item.GetLastObjs().Locate(const_cast<VGTGeometry*>(object)))
    {
      reports.Append(&item);
      ++found;
    }
  });
  return found;
}

int VGTYDNJournalList::FindFirsts(const VGTGeometry* object, VGTListPtrVGTGeometry& firsts, int toRoots) const
{
  if (!object)
    return 0;
  // What each object was made from, over the whole tree, each parent once.
  std::unordered_map<const VGTGeometry*, VGTListPtrVGTGeometry> parents;
  std::unordered_map<const VGTGeometry*, std::unordered_set<const VGTGeometry*>> seenParents;
  ForEachActiveItem(*this, [&](VGTYDNJournalItem& item) {
    for (const VGTGeometry* made : item.GetLastObjs())
    {
      // One step back needs only the object's own parents; tracing to the roots needs those of
      // every object, as any may turn out to be an ancestor.
      if (!made || (!toRoots && made != object))
        continue;
      for (VGTGeometry* parent : item.GetFirstObjs())
        AppendOnce(parent, parents[made], seenParents[made]);
    }
  });
  const auto found = parents.find(object);
  // Nothing was reported as a source of the object. The answer is then 0, also for the roots: the
  // object is not given as its own root.
  if (found == parents.end())
    return 0;
  if (!toRoots)
  {
    firsts.Append(found->second);
    return found->second.Size();
  }

  // Depth first from the object's parents; an object is a root when nothing
  // but itself made it.
  const auto properParents = [&](const VGTGeometry* of) {
    VGTListPtrVGTGeometry proper;
    const auto entry = parents.find(of);
    if (entry != parents.end())
      for (VGTGeometry* parent : entry->second)
        if (parent && parent != of)
          proper.Append(parent);
    return proper;
  };
  // Stops loops and repeated work. If D came from B and C, and both came from A, then A is
  // appended by way of B and skipped by way of C, so the count is 1.
  std::unordered_set<const VGTGeometry*> visited;
  std::unordered_set<const VGTGeometry*> appended;
  int count = 0;
  struct Step
  {
    VGTListPtrVGTGeometry candidates;
    int next;
  };
  std::vector<Step> stack;
  // Unlike properParents, this keeps the object itself: one reported as made only from itself is
  // its own root.
  VGTListPtrVGTGeometry start;
  for (VGTGeometry* parent : found->second)
    if (parent)
      start.Append(parent);
  stack.push_back({start, 1});
  while (!stack.empty())
  {
    Step& step = stack.back();
    if (step.next > step.candidates.Size())
    {
      stack.pop_back();
      continue;
    }
    // Read and advanced before the push below, which may move the stack's storage and leave `step`
    // dangling.
    VGTGeometry* candidate = step.candidates[step.next++];
    if (!visited.insert(candidate).second)
      continue;
    VGTListPtrVGTGeometry further = properParents(candidate);
    if (further.Size() == 0)
      count += AppendOnce(candidate, firsts, appended) ? 1 : 0;
    else
      stack.push_back({further, 1});
  }
  return count;
}

void VGTYDNJournalList::Dump(VGTYDNOutput& out, int detail) const
{
  out << "List " << GetNumberOfReports();
  if (!IsActive())
    out << " inactive";
  const int indentation = out.GetIndentation();
  out.SetIndentation(indentation + 2);
  for (const Entry& entry : m_entries)
  {
    out.NewLine();
    entry.element->Dump(out, detail);
  }
  // Restored so that the caller's next line, perhaps in an enclosing list, starts at its own
  // depth.
  out.SetIndentation(indentation);
}
