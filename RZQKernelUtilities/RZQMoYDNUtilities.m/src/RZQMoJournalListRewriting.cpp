// The functions of RZQMoJournalList that rewrite a journal after an operator
// filled it: labels, parents, kept faces, absorptions and creations.
#include <utility>
#include <vector>

#include "RZQMoJournalList.h"
#include "RZQMoStringJournalInfo.h"
#include "RZQMoTrackerCellMaps.h"
#include "RZQUtAssertFailure.h"
#include "RZQUtSet.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTFace.h"
#include "VGTReportMergeInfo.h"
#include "VGTString.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
using ParentMap = RZQUtMap<VGTGeometry*, VGTListPtrVGTGeometry>;

// Calls visit(item, owner) for every active item of the tree from `node`,
// depth first, each list's elements in order, with the list that holds the
// item as its owner; a single item node is visited with `owner`. Inactive
// items and inactive lists (with all they hold) are passed over. Each list
// is walked with its own walk, so the reports that a visit adds to a list
// are not reached. No recursion: no nesting depth exhausts the stack.
template <class Visit>
void ForEachActiveItem(VGTYDNJournal* node, VGTYDNJournalList* owner, Visit visit)
{
  if (!node || !node->IsActive())
    return;
  if (VGTYDNJournalItem* item = node->CastToReportItem())
  {
    visit(item, owner);
    return;
  }
  VGTYDNJournalList* root = node->CastToReportList();
  if (!root)
    return;
  // Each list being walked, with the element its walk hands out next.
  std::vector<std::pair<VGTYDNJournalList*, VGTYDNJournal*>> stack;
  stack.emplace_back(root, root->Next(nullptr));
  while (!stack.empty())
  {
    VGTYDNJournalList* list = stack.back().first;
    VGTYDNJournal* element = stack.back().second;
    if (!element)
    {
      stack.pop_back();
      continue;
    }
    stack.back().second = list->Next(element);
    if (!element->IsActive())
      continue;
    if (VGTYDNJournalItem* item = element->CastToReportItem())
      visit(item, list);
    else if (VGTYDNJournalList* sub = element->CastToReportList())
      stack.emplace_back(sub, sub->Next(nullptr));
  }
}

// A new label with the text.
VGTYDNJournalInfo* NewLabel(const VGTString& text)
{
  RZQMoStringJournalInfo* label = new RZQMoStringJournalInfo;
  label->SetString(text);
  return label;
}

// A new label with the item's label text (its info's name), or null when
// that text is empty.
VGTYDNJournalInfo* CarriedLabel(VGTYDNJournalItem* item)
{
  VGTString text;
  RZQMoJournalList::GetStringLabel(item, text);
  return text.IsEmpty() ? nullptr : NewLabel(text);
}

// A new merge of the two infos, in order.
VGTReportMergeInfo* NewMerge(VGTYDNJournalInfo* first, VGTYDNJournalInfo* second, bool allowOverload = false)
{
  VGTReportMergeInfo* merge = new VGTReportMergeInfo;
  if (allowOverload)
    merge->AllowOverload();
  merge->MergeInfo(first, second);
  return merge;
}

// Whether the item is a creation that passes the filter (null: every one):
// the filter holds its constructed object.
bool IsFilteredCreation(const VGTYDNJournalItem* item, const VGTListPtrVGTGeometry* filter)
{
  return item->GetType() == VGTYDNJournal::Creation &&
         (!filter || filter->Locate(item->GetConstructedObject()) != 0);
}

// Deactivates the creation item and reports in its owner a creation of its
// last objects from `parents`, with the info (null: none). An item that
// made nothing is left alone: there is nothing to report again.
void ReplaceCreation(VGTYDNJournalItem* item, VGTYDNJournalList* owner, const VGTListPtrVGTGeometry& parents,
                     VGTYDNJournalInfo* info)
{
  const VGTListPtrVGTGeometry last = item->GetLastObjs();
  if (last.Size() == 0)
  {
    if (info)
      info->Release();
    return;
  }
  item->SetActiveMode(0);
  owner->Report(VGTYDNJournal::Creation, parents, last, info);
}

// Re-reports the filtered creations of the tree from `node` from the given
// parents, each with the info that `infoOf` makes for it.
template <class InfoOf>
void ReparentCreations(VGTYDNJournal* node, VGTYDNJournalList* owner, const VGTListPtrVGTGeometry& parents,
                       const VGTListPtrVGTGeometry* filter, InfoOf infoOf)
{
  ForEachActiveItem(node, owner, [&](VGTYDNJournalItem* item, VGTYDNJournalList* holder) {
    if (holder && IsFilteredCreation(item, filter))
      ReplaceCreation(item, holder, parents, infoOf(item));
  });
}

// Labels the filtered creations of the tree from `node`; with `forget`
// they forget their first objects too.
void LabelCreations(VGTYDNJournal* node, const VGTString& label, const VGTListPtrVGTGeometry* filter, bool forget)
{
  ForEachActiveItem(node, nullptr, [&](VGTYDNJournalItem* item, VGTYDNJournalList*) {
    if (!IsFilteredCreation(item, filter))
      return;
    item->SetAssociatedInfo(NewLabel(label));
    if (forget)
      RZQMoJournalList::ForgetParents(item);
  });
}

// The map from each object that a creation, modification, subdivision or
// absorption of the whole tree makes to the first objects of those items,
// each once (null first objects are passed over).
void BuildParentMap(VGTYDNJournalList* journal, ParentMap& parents)
{
  ForEachActiveItem(journal, journal, [&](VGTYDNJournalItem* item, VGTYDNJournalList*) {
    switch (item->GetType())
    {
    case VGTYDNJournal::Creation:
    case VGTYDNJournal::Modification:
    case VGTYDNJournal::Subdivision:
    case VGTYDNJournal::Absorption:
      break;
    default:
      return;
    }
    for (VGTGeometry* made : item->GetLastObjs())
    {
      if (!made)
        continue;
      VGTListPtrVGTGeometry& from = parents[made];
      for (VGTGeometry* parent : item->GetFirstObjs())
        if (parent && !from.Locate(parent))
          from.Append(parent);
    }
  });
}

// Appends to `roots` the root parents of the object: each of its parents
// that the map does not know of, or that the map names among its own
// parents (a kept object), and the roots of the others, depth first in the
// order met. Each object is looked at once: a root reached twice is
// appended once, the object itself is never its own root, and objects made
// from each other in a loop lead to nothing.
void CollectRootParents(VGTGeometry* object, ParentMap& map, VGTListPtrVGTGeometry& roots)
{
  RZQUtSet<VGTGeometry*> met;
  met.Insert(object);
  // The parent lists being read, with the position read next.
  std::vector<std::pair<const VGTListPtrVGTGeometry*, int>> stack;
  if (const VGTListPtrVGTGeometry* parents = FindMapValue(object, map))
    stack.emplace_back(parents, 1);
  while (!stack.empty())
  {
    const VGTListPtrVGTGeometry* parents = stack.back().first;
    const int position = stack.back().second++;
    if (position > parents->Size())
    {
      stack.pop_back();
      continue;
    }
    VGTGeometry* parent = (*parents)[position];
    if (!met.Insert(parent).second)
      continue;
    const VGTListPtrVGTGeometry* grand = FindMapValue(parent, map);
    if (!grand || grand->Locate(parent))
      roots.Append(parent);
    else
      stack.emplace_back(grand, 1);
  }
}

// Whether the list holds one of the cells of the set.
bool HoldsOneOf(const VGTListPtrVGTGeometry* objects, RZQUtSet<VGTCell*>& cells)
{
  if (!objects)
    return false;
  for (VGTGeometry* object : *objects)
  {
    VGTCell* cell = RZQMoAsCell(object);
    if (cell && cells.Find(cell) != cells.End())
      return true;
  }
  return false;
}
}  // namespace

void RZQMoJournalList::AddJournalEntries(VGTYDNJournalList* journal, const VGTListPtrVGTGeometry& objects)
{
  RZQUtAssertFailure(journal != nullptr, "journal", "null journal", "RZQMoJournalList.cpp", __LINE__);
  if (!journal)
    return;
  for (int i = 1; i <= objects.Size(); ++i)
    if (objects[i])
      journal->ReportCreation(VGTListPtrVGTGeometry(), objects[i], new VGTYDNJournalInfo(10000 + i));
}

void RZQMoJournalList::AppendAssociatedInteger(VGTYDNJournalItem* item, int number, bool allowOverload)
{
  if (!item)
    return;
  VGTYDNJournalInfo* numbered = new VGTYDNJournalInfo(number);
  VGTYDNJournalInfo* old = item->GetAssociatedInfo();
  // The merge takes its hold on the old info before the item lets it go.
  item->SetAssociatedInfo(old ? NewMerge(old, numbered, allowOverload) : numbered);
}

void RZQMoJournalList::PrependAssociatedInteger(VGTYDNJournalItem* item, int number)
{
  if (!item)
    return;
  VGTYDNJournalInfo* numbered = new VGTYDNJournalInfo(number);
  VGTYDNJournalInfo* old = item->GetAssociatedInfo();
  item->SetAssociatedInfo(old ? NewMerge(numbered, old) : numbered);
}

void RZQMoJournalList::CombineCreationJournal(VGTYDNJournalList* target, VGTYDNJournalList* source,
                                              VGTBody* body1, VGTBody* body2)
{
  if (!target || !source || !body1 || !body2)
    return;
  VGTYDNJournalList::Tass(source);
  // The source's creations as they stand now: the target may be the
  // source, and what is reported into it must not be read as source.
  VGTListPtrVGTYDNJournalItem creations;
  for (VGTYDNJournal* element = source->Next(nullptr); element; element = source->Next(element))
  {
    VGTYDNJournalItem* item = element->CastToReportItem();
    if (item && item->GetType() == VGTYDNJournal::Creation)
      creations.Append(item);
  }
  VGTListPtrVGTYDNJournal reports;
  for (VGTYDNJournalItem* creation : creations)
  {
    const VGTListPtrVGTGeometry sourceParents = creation->GetFirstObjs();
    const VGTListPtrVGTGeometry made = creation->GetLastObjs();
    for (VGTGeometry* object : made)
    {
      VGTCell* cell = RZQMoAsCell(object);
      if (!cell || !cell->IsATypeOf(VGTFaceType) || body1->Contains(cell) || body2->Contains(cell))
        continue;
      SearchReportsAbout(target, static_cast<VGTFace*>(cell), reports);
      for (VGTYDNJournal* report : reports)
      {
        // A withdrawn report is not brought back (the search's fallback
        // may hand one out).
        VGTYDNJournalItem* item = report->CastToReportItem();
        if (!item || !item->IsActive())
          continue;
        VGTListPtrVGTGeometry parents = item->GetFirstObjs();
        parents.Append(sourceParents);
        const VGTListPtrVGTGeometry last = item->GetLastObjs();
        for (int k = 1; k <= last.Size(); ++k)
          target->ReportCreation(parents, last[k], last.Size() > 1 ? new VGTYDNJournalInfo(k) : nullptr);
      }
    }
  }
}

void RZQMoJournalList::CompressParents(VGTYDNJournalList* journal)
{
  if (!journal)
    return;
  ParentMap parents;
  BuildParentMap(journal, parents);
  VGTListPtrVGTGeometry roots;
  ForEachActiveItem(journal, journal, [&](VGTYDNJournalItem* item, VGTYDNJournalList* owner) {
    if (item->GetType() != VGTYDNJournal::Creation || item->GetLastObjs().Size() == 0)
      return;
    roots.RemoveAll();
    if (VGTGeometry* made = item->GetLastObjs()[1])
      CollectRootParents(made, parents, roots);
    ReplaceCreation(item, owner, roots, CarriedLabel(item));
  });
}

void RZQMoJournalList::DoNotDeleteFaces(VGTYDNJournalList* journal, VGTBody* body)
{
  RZQUtAssertFailure(journal != nullptr && body != nullptr, "journal && body", "null journal or body",
                     "RZQMoJournalList.cpp", __LINE__);
  if (!journal || !body)
    return;
  VGTListPtrVGTCell faces;
  body->GetAllCells(faces, 2);
  RZQUtSet<VGTCell*> kept;
  for (VGTCell* face : faces)
    kept.Insert(face);
  ForEachActiveItem(journal, journal, [&](VGTYDNJournalItem* item, VGTYDNJournalList*) {
    if (item->GetType() == VGTYDNJournal::Modification && HoldsOneOf(item->GetOldObjects(), kept))
      item->ChangeType(VGTYDNJournal::Creation);
    else if (item->GetType() == VGTYDNJournal::Deletion && HoldsOneOf(item->GetDeletedObjects(), kept))
      item->SetActiveMode(0);
  });
}

void RZQMoJournalList::ForgetParents(VGTYDNJournalItem* item)
{
  if (item)
    item->ForgetObjects(item->GetFirstObjs());
}

long RZQMoJournalList::RemoveFromAbsorption(VGTYDNJournalList* journal, VGTListPtrVGTCell& cells,
                                            const VGTString& label)
{
  if (!journal)
    return 0x80004005L;
  RZQUtSet<VGTCell*> removed;
  for (VGTCell* cell : cells)
    if (cell)
      removed.Insert(cell);
  if (removed.Size() == 0)
    return 0;
  ForEachActiveItem(journal, journal, [&](VGTYDNJournalItem* item, VGTYDNJournalList* owner) {
    if (item->GetType() != VGTYDNJournal::Absorption)
      return;
    VGTListPtrVGTGeometry left = item->GetFirstObjs();
    const int before = left.Size();
    for (int i = left.Size(); i >= 1; --i)
    {
      VGTCell* cell = RZQMoAsCell(left[i]);
      if (cell && removed.Find(cell) != removed.End())
        left.RemovePosition(i);
    }
    // An absorption of none of the cells keeps its report.
    if (left.Size() == before)
      return;
    const VGTYDNJournal::Type type = left.Size() >= 2   ? VGTYDNJournal::Absorption
                                     : left.Size() == 1 ? VGTYDNJournal::Modification
                                                        : VGTYDNJournal::Creation;
    owner->Report(type, left, item->GetLastObjs(), NewLabel(label));
    item->SetActiveMode(0);
  });
  return 0;
}

void RZQMoJournalList::ReplaceMofificationWithCreation(VGTYDNJournalList* journal, const VGTString& label)
{
  if (!journal)
    return;
  ForEachActiveItem(journal, journal, [&](VGTYDNJournalItem* item, VGTYDNJournalList* owner) {
    if (item->GetType() != VGTYDNJournal::Modification)
      return;
    const VGTListPtrVGTGeometry first = item->GetFirstObjs();
    const VGTListPtrVGTGeometry last = item->GetLastObjs();
    for (VGTGeometry* made : last)
      if (made)
        owner->ReportCreation(first, made, NewLabel(label));
    item->SetActiveMode(0);
  });
}

void RZQMoJournalList::SetCreationLabel(VGTYDNJournal* journal, const VGTString& label)
{
  LabelCreations(journal, label, nullptr, false);
}

void RZQMoJournalList::SetCreationLabel(VGTYDNJournal* journal, const VGTString& label,
                                        const VGTListPtrVGTGeometry& filter)
{
  LabelCreations(journal, label, &filter, false);
}

void RZQMoJournalList::SetCreationLabelAndForgetParents(VGTYDNJournal* journal, const VGTString& label)
{
  LabelCreations(journal, label, nullptr, true);
}

void RZQMoJournalList::SetCreationLabelAndForgetParents(VGTYDNJournal* journal, const VGTString& label,
                                                        const VGTListPtrVGTGeometry& filter)
{
  LabelCreations(journal, label, &filter, true);
}

void RZQMoJournalList::SetCreationLabelAndSetParents(VGTYDNJournalList* journal, const VGTString& label,
                                                     const VGTListPtrVGTGeometry& parents)
{
  ReparentCreations(journal, journal, parents, nullptr, [&](VGTYDNJournalItem*) { return NewLabel(label); });
}

void RZQMoJournalList::SetCreationLabelAndSetParents(VGTYDNJournalList* journal, const VGTString& label,
                                                     const VGTListPtrVGTGeometry& parents,
                                                     const VGTListPtrVGTGeometry& filter)
{
  ReparentCreations(journal, journal, parents, &filter, [&](VGTYDNJournalItem*) { return NewLabel(label); });
}

void RZQMoJournalList::SetParents(VGTYDNJournal* node, VGTYDNJournalList* owner, const VGTListPtrVGTGeometry& parents,
                                  const VGTListPtrVGTGeometry* filter)
{
  ReparentCreations(node, owner, parents, filter, CarriedLabel);
}

void RZQMoJournalList::SetParents(VGTYDNJournalList* journal, const VGTListPtrVGTGeometry& parents)
{
  SetParents(journal, journal, parents, nullptr);
}

void RZQMoJournalList::SetParents(VGTYDNJournalList* journal, const VGTListPtrVGTGeometry& parents,
                                  const VGTListPtrVGTGeometry& filter)
{
  SetParents(journal, journal, parents, &filter);
}

void RZQMoJournalList::SetStringLabel(VGTYDNJournalItem* item, const VGTString& label)
{
  if (item)
    item->SetAssociatedInfo(NewLabel(label));
}

void RZQMoJournalList::TransferAssociatedInfo(VGTYDNJournalList* journal, RZQUtMap<int, VGTYDNJournalInfo*>& infos,
                                              bool compacted)
{
  if (!journal)
    return;
  if (!compacted)
    VGTYDNJournalList::Tass(journal);
  VGTListPtrVGTGeometry carriers;
  for (VGTYDNJournal* element = journal->Next(nullptr); element; element = journal->Next(element))
  {
    VGTYDNJournalItem* item = element->CastToReportItem();
    if (!item || !item->IsActive())
      continue;
    carriers.RemoveAll();
    VGTYDNJournalInfo* fold = nullptr;
    for (VGTGeometry* object : item->GetFirstObjs())
    {
      VGTCell* cell = RZQMoAsCell(object);
      VGTYDNJournalInfo** found = cell ? FindMapValue(cell->GetTag(), infos) : nullptr;
      if (!found || !*found)
        continue;
      fold = fold ? NewMerge(fold, *found) : *found;
      carriers.Append(cell);
    }
    if (fold)
    {
      item->ForgetObjects(carriers);
      VGTYDNJournalInfo* own = item->GetAssociatedInfo();
      item->SetAssociatedInfo(own ? NewMerge(fold, own) : fold);
    }
    VGTYDNJournalInfo* info = item->GetAssociatedInfo();
    if (!info)
      continue;
    for (VGTGeometry* object : item->GetLastObjs())
      if (VGTCell* cell = RZQMoAsCell(object))
        infos[cell->GetTag()] = info;
  }
}
