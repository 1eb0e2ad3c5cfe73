#ifndef VGTYDNJournalItem_H
#define VGTYDNJournalItem_H

#include "VGTListPtrVGTGeometry.h"
#include "VGTYDNJournal.h"

class VGTYDNJournalInfo;

// One report of a journal: its type, its first objects (the inputs, the
// parents) and its last objects (the results, the children), and an optional
// info.
//
// Objects. The two object lists are 1-based and may hold any modeler object
// (cells, curves, surfaces, points) and null entries; they are the item's own
// copies of what was reported. The item holds a reference on every object
// it names, so a journal may outlive the factory of its objects: the objects
// then answer as dead (IsNull) but stay readable until the journal lets
// them go.
//
// The old objects (what the report consumes) are the first objects of a
// modification, subdivision or absorption; the deleted objects are the first
// objects of a deletion. Both follow the type: an item whose type changes
// changes what they are.
//
// Lifetime. Items are reference counted. The list that holds an item holds
// one reference; an item removed from its list (VGTYDNJournalList::
// RemoveReport) hands that reference to the caller, who gives it back with
// Release, and the item is deleted with its last reference. Items are made
// by their lists only (VGTYDNJournalList::Report).
class VGTYDNJournalItem : public VGTYDNJournal
{
public:
  Type GetType() const override { return m_type; }
  VGTYDNJournalItem* CastToReportItem() override { return this; }
  // Gives the item another type (any number); the objects stay.
  void ChangeType(Type type) { m_type = type; }

  const VGTListPtrVGTGeometry& GetFirstObjs() const { return m_first; }
  const VGTListPtrVGTGeometry& GetLastObjs() const { return m_last; }
  // The first objects for types 23, 24 and 25; null for the others.
  const VGTListPtrVGTGeometry* GetOldObjects() const;
  // The first objects for type 26; null for the others.
  const VGTListPtrVGTGeometry* GetDeletedObjects() const;
  // The first of the last objects (what a creation made), null when there is
  // none.
  VGTGeometry* GetConstructedObject() const;

  // The info, null when the item has none.
  VGTYDNJournalInfo* GetAssociatedInfo() const { return m_info; }
  // The info (null: none) takes the place of the one the item had. The item
  // takes a reference on the new info and gives one back on the old, which
  // goes only when nothing else (a merge, another item) still holds it.
  void SetAssociatedInfo(VGTYDNJournalInfo* info);

  // Removes from the first objects every entry equal to one of `objects`
  // (null entries too when `objects` holds null); answers how many entries
  // went. `objects` may be the item's own first objects.
  int ForgetObjects(const VGTListPtrVGTGeometry& objects);

  void AddRef() { ++m_references; }
  // Gives back one reference; the item is deleted with the last.
  void Release();
  int GetRefCount() const { return m_references; }

  // One line: the type's name and number, "inactive" for an inactive item,
  // the first and the last objects ("#<tag>", with detail > 0
  // "#<tag>:<type code in hex>", "null" for a null entry) and the info's dump.
  void Dump(VGTYDNOutput& out, int detail = 0) const override;

private:
  friend class VGTYDNJournalList;
  VGTYDNJournalItem(Type type, const VGTListPtrVGTGeometry& first, const VGTListPtrVGTGeometry& last,
                    VGTYDNJournalInfo* info);
  ~VGTYDNJournalItem() override;
  void HoldInList() override { AddRef(); }
  void LetGoFromList() override { Release(); }

  Type m_type;
  VGTListPtrVGTGeometry m_first;
  VGTListPtrVGTGeometry m_last;
  VGTYDNJournalInfo* m_info = nullptr;
  int m_references = 0;
};

#endif
