/*
 * Follows named groups of geometry through modelling operations and records which objects each new
 * object was made from. The tracker owns its items, one per name, and passes them the old and new
 * objects of each journal entry; an item that holds the old ones takes in the new ones beside
 * them. Since an item follows only what it already holds, journals have to be given in the order
 * of the operations. Passing a body on retrieval narrows a group to the cells present in it. The
 * parent map is filled from the same entries, independently of the names, and is walked back to
 * find the objects a result came from.
 */
#include "RZQMoEntTracker.h"

#include <utility>
#include <vector>

#include "RZQMoJournalIterator.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTListPtrVGTCell.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
bool IsEdge(const VGTGeometry* object)
{
  return object && object->IsATypeOf(VGTEdgeType);
}

// The body's cells of every dimension, vertices first, in the body's order.
VGTListPtrVGTCell CellsOf(const VGTBody* body)
{
  VGTListPtrVGTCell all;
  VGTListPtrVGTCell ofDimension;
  for (int dimension = 0; dimension <= 3; ++dimension)
  {
    body->GetAllCells(ofDimension, dimension);
    all.Append(ofDimension);
  }
  return all;
}
}  // namespace

// ---------------------------------------------------------------------------
// RZQMoEntTrackerItem
// ---------------------------------------------------------------------------

RZQMoEntTrackerItem::RZQMoEntTrackerItem() = default;
RZQMoEntTrackerItem::RZQMoEntTrackerItem(const RZQMoEntTrackerItem& other) = default;
RZQMoEntTrackerItem& RZQMoEntTrackerItem::operator=(const RZQMoEntTrackerItem& other) = default;
RZQMoEntTrackerItem::~RZQMoEntTrackerItem() = default;

void RZQMoEntTrackerItem::SetName(const VGTString& name)
{
  m_name = name;
}

const VGTString& RZQMoEntTrackerItem::GetName() const
{
  return m_name;
}

bool RZQMoEntTrackerItem::Holds(VGTGeometry* entity) const
{
  return m_held.count(entity) != 0;
}

// The set answers membership quickly while the list keeps the order, so both must be changed
// together. Null and repeated entities are ignored here.
void RZQMoEntTrackerItem::AddEntity(VGTGeometry* entity)
{
  if (entity && m_held.insert(entity).second)
    m_entities.Append(entity);
}

void RZQMoEntTrackerItem::AddEntityList(const VGTListPtrVGTGeometry& entities)
{
  const VGTListPtrVGTGeometry given(entities);  // may be this item's own list
  for (VGTGeometry* entity : given)
    AddEntity(entity);
}

const VGTListPtrVGTGeometry& RZQMoEntTrackerItem::GetEntities() const
{
  return m_entities;
}

// Unlike AddEntity, lists an entity again even if it is already held, which moves it to the end
// for RetrieveEntity. Update passes copies, so the list walked here is not the one that grows.
void RZQMoEntTrackerItem::Append(const VGTListPtrVGTGeometry& entities)
{
  for (VGTGeometry* entity : entities)
    if (entity)
    {
      m_entities.Append(entity);
      m_held.insert(entity);
    }
}

// Without a body, repeated entries count each time. With one, its cells are tested against the
// set, so repeats count once and held objects that are not cells of the body are left out.
int RZQMoEntTrackerItem::Count(VGTBody* body) const
{
  if (!body)
    return m_entities.Size();
  int count = 0;
  for (VGTCell* cell : CellsOf(body))
    if (Holds(cell))
      ++count;
  return count;
}

// Appends to `entities` without clearing it: in the item's order without a body, otherwise in the
// body's order by rising dimension.
void RZQMoEntTrackerItem::RetrieveEntities(VGTListPtrVGTGeometry& entities, VGTBody* body) const
{
  if (!body)
  {
    entities.Append(m_entities);
    return;
  }
  for (VGTCell* cell : CellsOf(body))
    if (Holds(cell))
      entities.Append(cell);
}

void RZQMoEntTrackerItem::Update(VGTYDNJournalList* journal, bool includeCreations)
{
  RZQMoJournalIterator walk(journal);
  // Entries apply one after another, so a later one can start from the result of an earlier one:
  // F1 to F2, then F2 to F3 and F4, leaves all four in an item that held F1.
  while (VGTYDNJournalItem* item = walk.Next())
    Update(item->GetType(), item->GetFirstObjs(), item->GetLastObjs(), includeCreations);
}

void RZQMoEntTrackerItem::Update(VGTYDNJournal::Type type, const VGTListPtrVGTGeometry& oldObjects,
                                 const VGTListPtrVGTGeometry& newObjects, bool includeCreations)
{
  // Copies: either list may be this item's own.
  const VGTListPtrVGTGeometry olds(oldObjects);
  const VGTListPtrVGTGeometry news(newObjects);
  switch (type)
  {
    case VGTYDNJournal::Modification:
    case VGTYDNJournal::Subdivision:
      // Only the first old object decides here; the others are not looked at.
      if (olds.Size() > 0 && Holds(olds[1]))
        Append(news);
      break;
    case VGTYDNJournal::Absorption:
      // Any held old object is enough, and each one appends the new objects: with F1 and F2 both
      // held and absorbed into F3, F3 is listed twice.
      for (VGTGeometry* old : olds)
        if (Holds(old))
          Append(news);
      break;
    case VGTYDNJournal::Creation:
    {
      // A creation is followed only on request, and only from edge to edge with a single new
      // object.
      if (!includeCreations || news.Size() != 1 || !IsEdge(news[1]))
        break;
      for (VGTGeometry* old : olds)
        if (IsEdge(old))
        {
          if (Holds(old))
            Append(news);
          // Leaves the loop over the old objects: the first edge among them decides, whether held
          // or not.
          break;
        }
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// RZQMoEntTracker
// ---------------------------------------------------------------------------

RZQMoEntTracker::RZQMoEntTracker() = default;

RZQMoEntTracker::RZQMoEntTracker(const RZQMoEntTracker& other) : m_parents(other.m_parents)
{
  // Each tracker deletes its own items, so a copy needs new ones; sharing the pointers would
  // delete them twice.
  for (const RZQMoEntTrackerItem* item : other.m_items)
    m_items.Append(new RZQMoEntTrackerItem(*item));
}

RZQMoEntTracker& RZQMoEntTracker::operator=(const RZQMoEntTracker& other)
{
  if (this == &other)
    return *this;
  VGTListPtr<RZQMoEntTrackerItem> items;
  for (const RZQMoEntTrackerItem* item : other.m_items)
    items.Append(new RZQMoEntTrackerItem(*item));
  // The old items go only after the copies are made, so an allocation that throws leaves the
  // present items in place.
  DeleteItems();
  m_items = items;
  m_parents = other.m_parents;
  return *this;
}

RZQMoEntTracker::~RZQMoEntTracker()
{
  DeleteItems();
}

void RZQMoEntTracker::DeleteItems()
{
  for (RZQMoEntTrackerItem* item : m_items)
    delete item;
  m_items.RemoveAll();
}

RZQMoEntTrackerItem* RZQMoEntTracker::GetItem(const VGTString& name) const
{
  for (RZQMoEntTrackerItem* item : m_items)
    if (item->GetName() == name)
      return item;
  return nullptr;
}

int RZQMoEntTracker::GetNumberOfItems() const
{
  return m_items.Size();
}

// Every item made here goes through the name lookup first, which keeps names unique. Adding a null
// entity under a new name therefore still leaves an empty item.
RZQMoEntTrackerItem* RZQMoEntTracker::FindOrMakeItem(const VGTString& name)
{
  if (RZQMoEntTrackerItem* item = GetItem(name))
    return item;
  auto* item = new RZQMoEntTrackerItem;
  item->SetName(name);
  m_items.Append(item);
  return item;
}

void RZQMoEntTracker::AddEntity(const VGTString& name, VGTGeometry* entity)
{
  FindOrMakeItem(name)->AddEntity(entity);
}

void RZQMoEntTracker::AddEntityList(const VGTString& name, const VGTListPtrVGTGeometry& entities)
{
  FindOrMakeItem(name)->AddEntityList(entities);
}

int RZQMoEntTracker::Count(const VGTString& name, VGTBody* body) const
{
  const RZQMoEntTrackerItem* item = GetItem(name);
  return item ? item->Count(body) : 0;
}

void RZQMoEntTracker::RetrieveEntities(const VGTString& name, VGTListPtrVGTGeometry& entities, VGTBody* body) const
{
  if (const RZQMoEntTrackerItem* item = GetItem(name))
    item->RetrieveEntities(entities, body);
}

// Gives the last entity retrieved: without a body the latest one appended, with a body the last
// held cell of the highest dimension, so a face comes before an edge.
VGTGeometry* RZQMoEntTracker::RetrieveEntity(const VGTString& name, VGTBody* body) const
{
  VGTListPtrVGTGeometry retrieved;
  RetrieveEntities(name, retrieved, body);
  return retrieved.Size() ? retrieved[retrieved.Size()] : nullptr;
}

void RZQMoEntTracker::Update(VGTYDNJournalList* journal, bool includeCreations)
{
  for (RZQMoEntTrackerItem* item : m_items)
    item->Update(journal, includeCreations);
  // Parents are recorded for creations too, whatever `includeCreations` says; the flag concerns
  // the items only.
  if (journal)
    UpdateParents(journal);
}

void RZQMoEntTracker::UpdateExternal(VGTYDNJournal::Type type, const VGTListPtrVGTGeometry& oldObjects,
                                     const VGTListPtrVGTGeometry& newObjects)
{
  // Creations are not followed by the items here, while the parents below are recorded for
  // whatever type is given.
  for (RZQMoEntTrackerItem* item : m_items)
    item->Update(type, oldObjects, newObjects, false);
  UpdateParents(oldObjects, newObjects);
}

void RZQMoEntTracker::UpdateParents(const VGTListPtrVGTGeometry& oldObjects, const VGTListPtrVGTGeometry& newObjects)
{
  for (VGTGeometry* made : newObjects)
  {
    if (!made)
      continue;
    // The lookup makes an entry even when there are no old objects. Such an object has a known,
    // empty parent list, so the walk below does not report it as an outside parent.
    VGTListPtrVGTGeometry& parents = m_parents[made];
    for (VGTGeometry* old : oldObjects)
      if (old && !parents.Locate(old))
        parents.Append(old);
  }
}

void RZQMoEntTracker::UpdateParents(VGTYDNJournalItem* item)
{
  if (!item)
    return;
  switch (item->GetType())
  {
    case VGTYDNJournal::Creation:
    case VGTYDNJournal::Modification:
    case VGTYDNJournal::Subdivision:
    case VGTYDNJournal::Absorption:
      UpdateParents(item->GetFirstObjs(), item->GetLastObjs());
      break;
    default:
      break;
  }
}

void RZQMoEntTracker::UpdateParents(VGTYDNJournalList* journal)
{
  if (!journal)
    return;
  // Lists can be nested, so each inner list is walked by recursion.
  for (VGTYDNJournal* element = journal->Next(nullptr); element; element = journal->Next(element))
  {
    if (VGTYDNJournalList* list = element->CastToReportList())
      UpdateParents(list);
    else
      UpdateParents(element->CastToReportItem());
  }
}

const VGTListPtrVGTGeometry* RZQMoEntTracker::GetImmediateParents(VGTGeometry* object) const
{
  return FindMapValue(object, m_parents);
}

// Appends the ancestors at which the recorded history ends. One reached by two routes is appended
// twice, and an object without an entry yields nothing.
void RZQMoEntTracker::GetOutsideParents(VGTGeometry* object, VGTListPtrVGTGeometry& parents) const
{
  GetOutsideParentsInternal(object, true, parents);
}

void RZQMoEntTracker::GetOutsideParentsInternal(VGTGeometry* object, bool asked, VGTListPtrVGTGeometry& parents) const
{
  const VGTListPtrVGTGeometry* immediate = GetImmediateParents(object);
  if (!immediate)
  {
    if (!asked)
      parents.Append(object);
    return;
  }
  // Depth first with a stack of its own, so that a long chain of operations
  // cannot overflow the call stack; `path` holds the objects whose parents
  // are being walked, so that an object made from itself ends the walk.
  struct Frame
  {
    const VGTListPtrVGTGeometry* parents;
    int next;
    VGTGeometry* object;
  };
  std::vector<Frame> stack{{immediate, 1, object}};
  std::unordered_set<const VGTGeometry*> path{object};
  while (!stack.empty())
  {
    Frame& top = stack.back();
    if (top.next > top.parents->Size())
    {
      // Only the current branch stays in `path`, so an object reached again by another branch is
      // walked again and not taken for a cycle.
      path.erase(top.object);
      stack.pop_back();
      continue;
    }
    // The index moves on before the push below, which may reallocate the stack and leave `top`
    // dangling.
    VGTGeometry* parent = (*top.parents)[top.next++];
    if (path.count(parent))
    {
      // If E was modified into itself and F made from E, asking for F gives E, while asking for E
      // gives nothing.
      if (parent != object || !asked)
        parents.Append(parent);
      continue;
    }
    if (const VGTListPtrVGTGeometry* grandParents = GetImmediateParents(parent))
    {
      stack.push_back({grandParents, 1, parent});
      path.insert(parent);
    }
    else
      parents.Append(parent);
  }
}
