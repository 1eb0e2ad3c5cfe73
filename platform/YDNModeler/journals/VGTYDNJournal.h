#ifndef VGTYDNJournal_H
#define VGTYDNJournal_H

class VGTYDNJournalList;
class VGTYDNJournalItem;
class VGTYDNOutput;

// An element of a modeler journal: a list (VGTYDNJournalList, its elements
// in order, items and sub-lists) or an item (VGTYDNJournalItem, one report
// of how result objects came from input objects). The two casts tell which.
//
// Every element has an active flag, set at creation. Rewrites of a journal
// deactivate the reports they replace; the walks still hand inactive
// elements out, and compaction (VGTYDNJournalList::Tass) removes them.
class VGTYDNJournal
{
public:
  // The type of a report. Items may carry any other number too: the walks
  // hand such items out like the others, and nothing in the modeler gives
  // them a meaning. A list answers ReportList.
  enum Type : int
  {
    ReportList = 0,
    Creation = 21,
    Modification = 23,
    Subdivision = 24,
    Absorption = 25,
    Deletion = 26,
    Keep = 27
  };

  VGTYDNJournal(const VGTYDNJournal&) = delete;
  VGTYDNJournal& operator=(const VGTYDNJournal&) = delete;

  virtual Type GetType() const = 0;
  // The element as a list, or null when it is an item.
  virtual VGTYDNJournalList* CastToReportList() { return nullptr; }
  // The element as an item, or null when it is a list.
  virtual VGTYDNJournalItem* CastToReportItem() { return nullptr; }

  // 0 deactivates the element; any other value activates it.
  void SetActiveMode(int mode) { m_active = mode != 0; }
  int GetActiveMode() const { return m_active ? 1 : 0; }
  bool IsActive() const { return m_active; }

  // Writes the element as text. Detail 0 names objects by their tags; a
  // higher detail adds their type codes.
  virtual void Dump(VGTYDNOutput& out, int detail = 0) const = 0;

protected:
  VGTYDNJournal() = default;
  virtual ~VGTYDNJournal() = default;

private:
  friend class VGTYDNJournalList;
  // A list holds each of its elements: an item by a reference, a sub-list by
  // a use. These take and give back that hold.
  virtual void HoldInList() = 0;
  virtual void LetGoFromList() = 0;

  bool m_active = true;
};

#endif
