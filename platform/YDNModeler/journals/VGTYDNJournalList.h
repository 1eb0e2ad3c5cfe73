#ifndef VGTYDNJournalList_H
#define VGTYDNJournalList_H

#include <cstddef>
#include <vector>

#include "VGTListPtrVGTGeometry.h"
#include "VGTListPtrVGTYDNJournal.h"
#include "VGTYDNJournal.h"

class VGTSoftwareConfiguration;
class VGTYDNJournalInfo;

// The journal of a modelling operation: a list of reports (items) and
// sub-lists, in order, telling what became of the input objects.
//
// Operators append their reports at the top level of the journal of their
// context (VGTTopData); sub-lists come only from inserting one journal into
// another (InsertJournal, or the parent form of the constructor), which is
// how a nested operation's reports stay inside the enclosing one's.
//
// Uses. Journals live on the heap and are use counted: a new journal has one
// use, its creator's; an operator context and a parent journal each take one
// more, and a journal holder takes over the use its caller hands it. Whoever
// gives up the last use deletes the journal (Release does). A journal holds
// one use of each of its sub-lists and one reference on each of its items.
//
// Walks. Next hands the elements of one list out in order, inactive ones
// included, sub-lists as elements (the walk does not enter them). A walk
// starts with Next(null), which records how many elements the list has been
// given so far as the walk's limit: elements appended after that are not
// reached by that walk, only by a later one. Elements removed from the list
// never shift the limit. The journal's own searches (SearchReportsAbout,
// FindFirsts) go by position and never touch the limit. One list has one
// limit: a walk started on a list while another walk of that same list goes
// on gives both the new limit.
class VGTYDNJournalList : public VGTYDNJournal
{
public:
  // A new empty journal with one use, for operations run under the
  // configuration (null: none). It holds a reference on the configuration.
  explicit VGTYDNJournalList(VGTSoftwareConfiguration* configuration = nullptr);
  // The same, then inserted as a sub-list at the end of `parent` (null: no
  // parent), which takes a use of it: the new journal has two uses, its
  // creator's and its parent's.
  VGTYDNJournalList(VGTSoftwareConfiguration* configuration, VGTYDNJournalList* parent);
  // Deletes the journal whatever its uses, and lets go of its elements;
  // callers give up uses instead (Release), and only the last one deletes it.
  ~VGTYDNJournalList() override;

  VGTSoftwareConfiguration* GetSoftwareConfiguration() const { return m_configuration; }

  Type GetType() const override { return ReportList; }
  VGTYDNJournalList* CastToReportList() override { return this; }

  // ---- uses
  // The count of uses (16 bits: a use taken at 65535 is not counted).
  unsigned short GetUseCount() const { return m_uses; }
  // Takes one use.
  void AddUse();
  // Gives up one use and answers how many are left; the journal is not
  // deleted here, even at 0 (the caller who got 0 deletes it).
  unsigned short RemoveUse();
  // Gives up one use and deletes the journal when none is left.
  void Release();

  // ---- reports
  // Appends a new active item of the type with copies of the two object
  // lists and the info (null: none; the item takes a reference on it, no
  // copy). Answers the item, which the list holds: the caller gets no
  // reference of its own.
  VGTYDNJournalItem* Report(Type type, const VGTListPtrVGTGeometry& firstObjects,
                            const VGTListPtrVGTGeometry& lastObjects, VGTYDNJournalInfo* info = nullptr);
  // A creation (21) of the object from the parents.
  VGTYDNJournalItem* ReportCreation(const VGTListPtrVGTGeometry& parents, VGTGeometry* object,
                                    VGTYDNJournalInfo* info = nullptr);
  // A deletion (26) of the object: it is the item's only first object, and
  // the item has no last object.
  VGTYDNJournalItem* ReportDeletion(VGTGeometry* object, VGTYDNJournalInfo* info = nullptr);

  // Appends the journal as a sub-list; this list takes a use of it. Answers
  // 1, or 0 with nothing changed when the journal is null, is this list, is
  // already somewhere in this list's tree, or holds this list in its own
  // tree (a journal must never contain itself).
  int InsertJournal(VGTYDNJournalList* journal);

  // ---- walks
  // The element after `previous`, the first one for null (which starts a
  // walk, see above); null after the last element within the walk's limit,
  // and null when `previous` is not an element of this list (an element
  // removed while the walk stood on it ends that walk: take the next one
  // first).
  VGTYDNJournal* Next(const VGTYDNJournal* previous = nullptr);
  // The number of elements of this list (sub-lists count as one).
  int GetNumberOfReports() const { return static_cast<int>(m_entries.size()); }
  // The element at 1-based `position`, null outside 1 to GetNumberOfReports.
  VGTYDNJournal* GetReport(int position) const;

  // ---- compaction and removal
  // Removes the inactive elements of the whole tree (the list's hold on each
  // is given back) and does nothing else: the other elements keep their
  // order and their nesting, and empty sub-lists stay.
  void Tass();
  // The same on a journal; null does nothing.
  static void Tass(VGTYDNJournalList* journal);

  // Unlinks the report (an item or a sub-list) from the list that holds it:
  // this list, or, unless `topLevelOnly`, any list of its tree. The list's
  // hold goes to the caller, who gives it back (Release) when done, unless
  // `release` is non-zero, in which case it is given back here. Answers 1, or
  // 0 when the report is null or not found. `reserved` must be 0 (anything
  // else is refused with 0).
  int RemoveReport(VGTYDNJournal* report, int topLevelOnly = 0, int release = 0, int reserved = 0);

  // ---- searches (whole tree, depth first, each list's elements in order,
  // active items of active lists only)
  // Appends to `reports` every item that names the object among its first or
  // its last objects, each once; answers how many were appended. A null
  // object finds nothing.
  int SearchReportsAbout(const VGTGeometry* object, VGTListPtrVGTYDNJournal& reports) const;
  // Appends to `firsts` what the object came from; answers how many objects
  // were appended.
  //   toRoots 0: the first objects of every item that names the object among
  //              its last objects, each once (null included), in journal
  //              order;
  //   otherwise: those traced back through the reports to the objects that
  //              nothing but themselves made (inputs, kept objects), each
  //              once, in the order met; null parents are passed over, and
  //              objects made from each other in a loop lead to nothing.
  int FindFirsts(const VGTGeometry* object, VGTListPtrVGTGeometry& firsts, int toRoots = 0) const;

  // "List <n>" and then each element on a line of its own, indented by two
  // blanks more than the list.
  void Dump(VGTYDNOutput& out, int detail = 0) const override;

private:
  struct Entry
  {
    VGTYDNJournal* element;
    unsigned long long order;  // how many elements the list had been given before this one
  };

  void HoldInList() override { AddUse(); }
  void LetGoFromList() override { Release(); }
  void Append(VGTYDNJournal* element);
  std::size_t PositionOf(const VGTYDNJournal* element) const;
  bool HoldsInTree(const VGTYDNJournalList* list) const;

  VGTSoftwareConfiguration* m_configuration;
  unsigned short m_uses = 1;
  std::vector<Entry> m_entries;
  unsigned long long m_given = 0;  // elements appended so far
  unsigned long long m_limit = ~0ull;  // the current walk's limit (none before the first walk)
  std::size_t m_cursor = 0;        // where Next handed out its last element
};

#endif
