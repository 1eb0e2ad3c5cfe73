#ifndef RZQMoEntTracker_H
#define RZQMoEntTracker_H

#include <unordered_set>

#include "RZQUtMap.h"
#include "VGTListPtr.h"
#include "VGTListPtrVGTGeometry.h"
#include "VGTString.h"
#include "VGTYDNJournal.h"

class VGTBody;
class VGTGeometry;
class VGTYDNJournalItem;
class VGTYDNJournalList;

// One named list of modeler objects that a chain of operations keeps
// current: the objects filed under the name, and every object that a
// followed journal (or a relation reported by hand) made from one of them.
// Entries are never removed: a replaced object stays listed beside its
// successors, and an object may be listed more than once (an absorption of
// two listed objects lists its result twice). Null objects are never
// listed. The item names the objects; it holds no reference on them.
class RZQMoEntTrackerItem
{
public:
  // Empty name, no entities. Copies take the name and the list.
  RZQMoEntTrackerItem();
  RZQMoEntTrackerItem(const RZQMoEntTrackerItem& other);
  RZQMoEntTrackerItem& operator=(const RZQMoEntTrackerItem& other);
  ~RZQMoEntTrackerItem();

  void SetName(const VGTString& name);
  const VGTString& GetName() const;

  // Appends the object unless the list holds it (or it is null).
  void AddEntity(VGTGeometry* entity);
  // The same for each object of the list, in order.
  void AddEntityList(const VGTListPtrVGTGeometry& entities);
  // Everything listed, in the order listed.
  const VGTListPtrVGTGeometry& GetEntities() const;

  // Without a body: the number of entries (repeated ones included). With a
  // body: the number of the body's cells, of all dimensions, that the list
  // holds, each counted once.
  int Count(VGTBody* body = nullptr) const;
  // Appends to `entities`: without a body, the whole list (replaced and
  // repeated entries included); with a body, each cell of the body that the
  // list holds, once, in the body's order (its vertices, then its edges,
  // faces and volumes, each dimension in the body's order of cells).
  void RetrieveEntities(VGTListPtrVGTGeometry& entities, VGTBody* body = nullptr) const;

  // Follows every item of the journal (the whole tree, depth first; a null
  // journal has none), each as the relation below, in turn: since the list
  // grows as the walk goes, a chain of reports (A into B, then B into D) is
  // followed to its end in one call.
  void Update(VGTYDNJournalList* journal, bool includeCreations);
  // Follows one relation of an operation, from its old objects to its new
  // objects. The new objects are appended (without a test for objects
  // listed already) when:
  //   modification (23), subdivision (24): the list holds the first old
  //     object (a relation without old objects changes nothing);
  //   absorption (25): once for each old object that the list holds;
  //   creation (21), only with includeCreations: there is exactly one new
  //     object, it is an edge, and the first old object that is an edge is
  //     listed (an edge made from an edge follows it; other creations do
  //     not).
  // Other types change nothing.
  void Update(VGTYDNJournal::Type type, const VGTListPtrVGTGeometry& oldObjects,
              const VGTListPtrVGTGeometry& newObjects, bool includeCreations);

private:
  void Append(const VGTListPtrVGTGeometry& entities);
  bool Holds(VGTGeometry* entity) const;

  VGTString m_name;
  VGTListPtrVGTGeometry m_entities;
  std::unordered_set<const VGTGeometry*> m_held;  // what m_entities holds, for the membership tests
};

// Named lists of modeler objects kept current while a chain of modelling
// operations replaces them (RZQMoEntTrackerItem), and a map from every
// object that a followed journal reports as new to the objects it was made
// from, so that the inputs an object descends from (its outside parents)
// can be found.
//
// A caller files objects under names (AddEntity, AddEntityList), hands the
// tracker the journal of each operation (Update) or one relation reported
// by hand (UpdateExternal), and asks for the objects under a name that lie
// in the final body (RetrieveEntities, RetrieveEntity, Count). Names are
// compared as texts; one item per name, in the order of creation. The
// tracker owns its items. Nothing is ever removed from it.
//
// Modeler errors raised while the tracker reads a journal or a body pass to
// the caller. Single-threaded use by its owner.
class RZQMoEntTracker
{
public:
  // No items, no parents.
  RZQMoEntTracker();
  // Copies own copies of the items (no item has two owners) and the same
  // parents.
  RZQMoEntTracker(const RZQMoEntTracker& other);
  RZQMoEntTracker& operator=(const RZQMoEntTracker& other);
  // Deletes the items.
  ~RZQMoEntTracker();

  // The item of the name; null when there is none.
  RZQMoEntTrackerItem* GetItem(const VGTString& name) const;
  // The items, in the order of their creation.
  int GetNumberOfItems() const;

  // Add to the item of the name as the item does, making the item (after
  // the others) when there is none.
  void AddEntity(const VGTString& name, VGTGeometry* entity);
  void AddEntityList(const VGTString& name, const VGTListPtrVGTGeometry& entities);

  // The item's count and retrieval (RZQMoEntTrackerItem); 0 and nothing
  // when no item has the name.
  int Count(const VGTString& name, VGTBody* body = nullptr) const;
  void RetrieveEntities(const VGTString& name, VGTListPtrVGTGeometry& entities, VGTBody* body = nullptr) const;
  // The last object that the item's retrieval gives; null when it gives
  // none or no item has the name.
  VGTGeometry* RetrieveEntity(const VGTString& name, VGTBody* body = nullptr) const;

  // Follows the journal of one operation: every item follows it (item
  // order); then each creation, modification, subdivision and absorption
  // item of the whole tree (21, 23, 24, 25; other items are passed over)
  // records its last objects as made from its first objects, whatever
  // includeCreations says. A null journal changes nothing.
  void Update(VGTYDNJournalList* journal, bool includeCreations);
  // Follows one relation reported by hand: every item follows it as a
  // relation of the type, creations never included; then the new objects
  // are recorded as made from the old objects, whatever the type.
  void UpdateExternal(VGTYDNJournal::Type type, const VGTListPtrVGTGeometry& oldObjects,
                      const VGTListPtrVGTGeometry& newObjects);

  // Appends the outside parents of the object: for each object that it was
  // recorded as made from, in order, that object when nothing is recorded
  // as its own parents, else that object's outside parents. The object
  // itself is never appended, an object recorded as made from nothing gives
  // nothing, and an object reached along two paths is appended twice. An
  // object met again among its own descendants' parents (a journal that
  // makes an object from itself, as the face deletion's does for the faces
  // it keeps) ends the walk there and is appended as an outside parent,
  // unless it is the object asked about.
  void GetOutsideParents(VGTGeometry* object, VGTListPtrVGTGeometry& parents) const;

protected:
  // The objects recorded as the object's parents; null when nothing is.
  const VGTListPtrVGTGeometry* GetImmediateParents(VGTGeometry* object) const;
  // The walk of GetOutsideParents; `asked` tells that the object is the one
  // asked about (so never appended itself).
  void GetOutsideParentsInternal(VGTGeometry* object, bool asked, VGTListPtrVGTGeometry& parents) const;
  // Records each new object (null passed over) as made from each old
  // object (null passed over) not yet recorded for it, in order; a new
  // object without old objects is recorded as made from nothing.
  void UpdateParents(const VGTListPtrVGTGeometry& oldObjects, const VGTListPtrVGTGeometry& newObjects);
  // The same for an item of type 21, 23, 24 or 25; nothing for others.
  void UpdateParents(VGTYDNJournalItem* item);
  // The same for every item of the list, its sub-lists walked in their
  // places.
  void UpdateParents(VGTYDNJournalList* journal);

private:
  RZQMoEntTrackerItem* FindOrMakeItem(const VGTString& name);
  void DeleteItems();

  VGTListPtr<RZQMoEntTrackerItem> m_items;
  mutable RZQUtMap<VGTGeometry*, VGTListPtrVGTGeometry> m_parents;
};

#endif
