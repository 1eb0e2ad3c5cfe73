#include "RZQMoJournalList.h"

#include <algorithm>
#include <string>

#include "RZQMoJournalIterator.h"
#include "RZQUtAssertFailure.h"
#include "RZQUtSet.h"
#include "RZQUtTraceTime.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTFace.h"
#include "VGTString.h"
#include "VGTSysSimpleHashTable.h"
#include "VGTVertex.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNOutput.h"

namespace
{
// The object as a cell: null when it is null or not a cell.
VGTCell* AsCell(VGTGeometry* object)
{
  return object && object->IsATypeOf(VGTCellType) ? static_cast<VGTCell*>(object) : nullptr;
}

// The element as an item of the type, null otherwise.
VGTYDNJournalItem* ItemOfType(VGTYDNJournal* element, VGTYDNJournal::Type type)
{
  VGTYDNJournalItem* item = element ? element->CastToReportItem() : nullptr;
  return item && item->GetType() == type ? item : nullptr;
}

// Appends to `kept` the last objects of every item of the tree from `node`
// but the deletions, and to `removed` what the deletions delete and the
// modifications, subdivisions and absorptions consume. The walk is the
// iterator's (depth first, without recursion, so no nesting depth can
// exhaust the stack).
void CollectNewAndDeletedCells(VGTYDNJournal* node, VGTListPtrVGTGeometry& kept, VGTListPtrVGTGeometry& removed)
{
  RZQUtAssertFailure(node != nullptr, "node", "null journal", "RZQMoJournalList.cpp", __LINE__);
  if (!node)
    return;
  RZQMoJournalIterator walk(node);
  while (VGTYDNJournalItem* item = walk.Next())
  {
    if (item->GetType() == VGTYDNJournal::Deletion)
    {
      if (const VGTListPtrVGTGeometry* deleted = item->GetDeletedObjects())
        removed.Append(*deleted);
      continue;
    }
    kept.Append(item->GetLastObjs());
    if (const VGTListPtrVGTGeometry* consumed = item->GetOldObjects())
      removed.Append(*consumed);
  }
}

// Takes every occurrence of the objects of `removed` out of `objects`; the
// rest keeps its order. One pass through a hash set, so the cost follows
// the two lists' lengths, not their product.
void RemoveEvery(VGTListPtrVGTGeometry& objects, const VGTListPtrVGTGeometry& removed)
{
  if (removed.Size() == 0)
    return;
  VGTSysSimpleHashTable gone(removed.Size());
  bool nullGone = false;
  for (VGTGeometry* object : removed)
  {
    if (object)
      gone.Insert(object);
    else
      nullGone = true;
  }
  const auto end = std::remove_if(objects.begin(), objects.end(), [&](VGTGeometry* object) {
    return object ? gone.Locate(object) != nullptr : nullGone;
  });
  objects.Resize(static_cast<int>(end - objects.begin()));
}

// Appends to `objects` what the tree from `node` leaves as results (the
// kept objects less the removed ones), and takes the removed ones out of
// what `objects` held before too.
void CollectResults(VGTYDNJournal* node, VGTListPtrVGTGeometry& objects)
{
  VGTListPtrVGTGeometry removed;
  CollectNewAndDeletedCells(node, objects, removed);
  RemoveEvery(objects, removed);
}

// The first creation item of the whole tree whose last objects are exactly
// the one cell; null when there is none (or the cell is null).
VGTYDNJournalItem* FindCreationOf(VGTYDNJournalList* journal, VGTCell* cell)
{
  if (!journal || !cell)
    return nullptr;
  RZQMoJournalIterator walk(journal);
  while (VGTYDNJournalItem* item = walk.Next())
  {
    const VGTListPtrVGTGeometry& last = item->GetLastObjs();
    if (item->GetType() == VGTYDNJournal::Creation && last.Size() == 1 && last[1] == cell)
      return item;
  }
  return nullptr;
}

// The faces of the body (its cells of dimension 2), in the body's order.
VGTListPtrVGTCell FacesOf(VGTBody* body)
{
  VGTListPtrVGTCell faces;
  body->GetAllCells(faces, 2);
  return faces;
}
}  // namespace

RZQMoJournalList::RZQMoJournalList() = default;
RZQMoJournalList::~RZQMoJournalList() = default;

int RZQMoJournalList::GetCreation(VGTYDNJournalList* journal, const VGTListPtrVGTGeometry& objects,
                                  VGTListPtrVGTYDNJournalItem& items)
{
  items.RemoveAll();
  if (!journal)
    return 0;
  VGTYDNJournalList::Tass(journal);
  VGTListPtrVGTGeometry common;
  for (VGTYDNJournal* element = journal->Next(nullptr); element; element = journal->Next(element))
  {
    VGTYDNJournalItem* item = ItemOfType(element, VGTYDNJournal::Creation);
    if (!item)
      continue;
    const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
    if (objects.Size() == 0 ||
        (first.Size() == objects.Size() && objects.Intersection(first, common) == first.Size()))
      items.Append(item);
  }
  return items.Size();
}

int RZQMoJournalList::GetCreation(VGTYDNJournalList* journal, const VGTListPtrVGTGeometry& objects,
                                  VGTListPtrVGTGeometry& created)
{
  // The objects are read after `created` is emptied: keep a copy when the
  // caller passed one list for both.
  const VGTListPtrVGTGeometry given = &objects == &created ? objects : VGTListPtrVGTGeometry();
  const VGTListPtrVGTGeometry& from = &objects == &created ? given : objects;
  created.RemoveAll();
  VGTListPtrVGTYDNJournalItem items;
  GetCreation(journal, from, items);
  for (VGTYDNJournalItem* item : items)
    created.Append(item->GetLastObjs());
  return created.Size();
}

int RZQMoJournalList::GetCreation(VGTYDNJournalList* journal, const VGTListPtrVGTGeometry& faces,
                                  VGTListPtrVGTGeometry& created, VGTBody* body, bool search)
{
  if (!body || !search || faces.Size() == 0)
    return GetCreation(journal, faces, created);
  // `created` grows while the faces are read: keep a copy when the caller
  // passed one list for both.
  const VGTListPtrVGTGeometry given = &faces == &created ? faces : VGTListPtrVGTGeometry();
  const VGTListPtrVGTGeometry& wanted = &faces == &created ? given : faces;

  VGTListPtrVGTYDNJournalItem items;
  GetCreation(journal, VGTListPtrVGTGeometry(), items);
  VGTListPtrVGTGeometry collected;
  VGTListPtrVGTGeometry bounded;
  VGTListPtrVGTGeometry common;
  VGTListPtrVGTFace edgeFaces;
  for (VGTYDNJournalItem* item : items)
  {
    collected.RemoveAll();
    for (VGTGeometry* object : item->GetFirstObjs())
    {
      VGTCell* cell = AsCell(object);
      if (!cell || !body->Contains(cell))
        continue;
      if (cell->IsATypeOf(VGTEdgeType))
      {
        body->GetEdgeFaces(static_cast<VGTEdge*>(cell), edgeFaces);
        bounded.RemoveAll();
        for (VGTFace* face : edgeFaces)
          bounded.Append(face);
        bounded.Intersection(wanted, common);
        collected.Append(common);
      }
      else if (cell->IsATypeOf(VGTFaceType))
        collected.Append(cell);
    }
    if (collected.Intersection(wanted, common) != wanted.Size())
      continue;
    const VGTListPtrVGTGeometry& last = item->GetLastObjs();
    if (collected.Size() == wanted.Size())
    {
      // In front of everything, the earlier exact matches included.
      for (int i = 1; i <= last.Size(); ++i)
        created.InsertAt(i, last[i]);
    }
    else
      created.Append(last);
  }
  return created.Size();
}

int RZQMoJournalList::GetModification(VGTYDNJournalList* journal, VGTListPtrVGTGeometry& oldObjects,
                                      VGTListPtrVGTGeometry& newObjects)
{
  newObjects.RemoveAll();
  if (!journal)
    return 0;
  VGTYDNJournalList::Tass(journal);
  // What this call appended to each list, so that each object goes in once
  // without searching the lists.
  VGTSysSimpleHashTable oldAppended;
  VGTSysSimpleHashTable newAppended;
  for (VGTYDNJournal* element = journal->Next(nullptr); element; element = journal->Next(element))
  {
    VGTYDNJournalItem* item = ItemOfType(element, VGTYDNJournal::Modification);
    if (!item)
      continue;
    for (VGTGeometry* object : item->GetFirstObjs())
      if (oldAppended.Insert(object))
        oldObjects.Append(object);
    for (VGTGeometry* object : item->GetLastObjs())
      if (newAppended.Insert(object))
        newObjects.Append(object);
  }
  return newObjects.Size();
}

VGTCell* RZQMoJournalList::GetNewCell(VGTYDNJournalList& journal, VGTCell* cell)
{
  if (!cell)
    return nullptr;
  VGTYDNJournalList::Tass(&journal);
  for (VGTYDNJournal* element = journal.Next(nullptr); element; element = journal.Next(element))
  {
    VGTYDNJournalItem* item = ItemOfType(element, VGTYDNJournal::Modification);
    if (!item || !item->GetFirstObjs().Locate(cell))
      continue;
    const VGTListPtrVGTGeometry& last = item->GetLastObjs();
    return last.Size() == 1 ? AsCell(last[1]) : nullptr;
  }
  return nullptr;
}

void RZQMoJournalList::GetNewCells(VGTYDNJournal* journal, VGTListPtrVGTGeometry& cells)
{
  RZQUtAssertFailure(journal != nullptr, "journal", "null journal", "RZQMoJournalList.cpp", __LINE__);
  if (!journal)
    return;
  CollectResults(journal, cells);
}

VGTEdge* RZQMoJournalList::FindEdgeParentOfVertex(VGTYDNJournalList* journal, VGTVertex* vertex)
{
  VGTYDNJournalItem* item = FindCreationOf(journal, vertex);
  if (!item)
    return nullptr;
  for (VGTGeometry* object : item->GetFirstObjs())
    if (object && object->IsATypeOf(VGTEdgeType))
      return static_cast<VGTEdge*>(object);
  return nullptr;
}

VGTCell* RZQMoJournalList::FindOtherParentOfVertex(VGTYDNJournalList* journal, VGTVertex* vertex,
                                                   VGTCell* passOver)
{
  VGTYDNJournalItem* item = FindCreationOf(journal, vertex);
  if (!item)
    return nullptr;
  for (VGTGeometry* object : item->GetFirstObjs())
  {
    VGTCell* cell = AsCell(object);
    if (cell && cell != passOver)
      return cell;
  }
  return nullptr;
}

bool RZQMoJournalList::HasTwoFaceParents(VGTYDNJournalList* journal, VGTEdge* edge)
{
  VGTYDNJournalItem* item = FindCreationOf(journal, edge);
  if (!item)
    return false;
  int faces = 0;
  for (VGTGeometry* object : item->GetFirstObjs())
    if (object && object->IsATypeOf(VGTFaceType) && ++faces == 2)
      return true;
  return false;
}

void RZQMoJournalList::SearchReportsAbout(VGTYDNJournalList* journal, VGTFace* face,
                                          VGTListPtrVGTYDNJournal& reports)
{
  reports.RemoveAll();
  if (!journal || !face)
    return;
  if (journal->SearchReportsAbout(face, reports) > 0)
    return;
  const VGTSurface* surface = face->GetSurface();
  if (!surface)
    return;
  for (VGTYDNJournal* element = journal->Next(nullptr); element; element = journal->Next(element))
  {
    VGTYDNJournalItem* item = ItemOfType(element, VGTYDNJournal::Creation);
    if (!item)
      continue;
    for (VGTGeometry* object : item->GetLastObjs())
      if (object && object->IsATypeOf(VGTFaceType) && static_cast<VGTFace*>(object)->GetSurface() == surface)
        reports.Append(item);
  }
}

void RZQMoJournalList::GetStringLabel(VGTYDNJournalItem* item, VGTString& label)
{
  label = VGTString();
  if (VGTYDNJournalInfo* info = item ? item->GetAssociatedInfo() : nullptr)
    info->GetName(label);
}

void RZQMoJournalList::FindMissingCells(VGTYDNJournal* journal, VGTBody* result, const VGTListPtrVGTBody& inputs,
                                        VGTListPtrVGTGeometry& missing)
{
  if (!journal || !result)
    return;
  // What accounts for a face: a result of the journal, or a face of an
  // input body (each body once). A hash set answers for each face of the
  // result in constant time, so that the cost follows the journal's and
  // the bodies' sizes and no ordered container grows with them.
  VGTListPtrVGTGeometry results;
  CollectResults(journal, results);
  VGTSysSimpleHashTable accounted(results.Size());
  for (VGTGeometry* object : results)
    accounted.Insert(object);
  VGTSysSimpleHashTable bodies;
  for (VGTBody* input : inputs)
    if (input && bodies.Insert(input))
      for (VGTCell* face : FacesOf(input))
        accounted.Insert(face);

  const VGTListPtrVGTCell faces = FacesOf(result);
  if (RZQUtTraceTime::ActivateFeatureSetPerformance())
  {
    // Under the performance switch: in the result body's order of faces.
    for (VGTCell* face : faces)
      if (!accounted.Locate(face))
        missing.Append(face);
    return;
  }
  // By default: in the key order of an ordered set of cells (the faces'
  // identity), each once; only the faces left go into the set.
  RZQUtSet<VGTCell*> left;
  for (VGTCell* face : faces)
    if (!accounted.Locate(face))
      left.Insert(face);
  for (RZQUtSet<VGTCell*>::Iterator it = left.Begin(); it != left.End(); ++it)
    missing.Append(*it);
}

VGTUnicodeString RZQMoJournalList::Dump(VGTYDNJournalList* journal)
{
  std::string text;
  if (!journal)
    return VGTUnicodeString();
  RZQMoJournalIterator walk(journal);
  while (VGTYDNJournalItem* item = walk.Next())
  {
    VGTYDNOutput out(VGTYDNOutput::ToText, 0, 0);
    item->Dump(out, 0);
    if (!text.empty())
      text += "\n";
    text += out.GetText();
  }
  return VGTUnicodeString(text);
}
