#ifndef RZQTestJournal_H
#define RZQTestJournal_H

#include <initializer_list>
#include <string>
#include <vector>

#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalList.h"

class VGTYDNJournalItem;

// A numbered info that counts its deletions.
class RZQTestWatchedInfo : public VGTYDNJournalInfo
{
public:
  RZQTestWatchedInfo(int number, int& deleted) : VGTYDNJournalInfo(number), m_deleted(deleted) {}

protected:
  ~RZQTestWatchedInfo() override { ++m_deleted; }

private:
  int& m_deleted;
};

// A journal that tells when it is deleted.
class RZQTestWatchedJournal : public VGTYDNJournalList
{
public:
  explicit RZQTestWatchedJournal(bool& deleted, VGTSoftwareConfiguration* configuration = nullptr)
    : VGTYDNJournalList(configuration), m_deleted(deleted)
  {
  }
  ~RZQTestWatchedJournal() override { m_deleted = true; }

private:
  bool& m_deleted;
};

// A journal of the test's own, given back at the end of the test.
struct RZQTestJournal
{
  RZQTestJournal() : list(new VGTYDNJournalList) {}
  explicit RZQTestJournal(VGTYDNJournalList* given) : list(given) {}
  ~RZQTestJournal() { list->Release(); }
  RZQTestJournal(const RZQTestJournal&) = delete;
  RZQTestJournal& operator=(const RZQTestJournal&) = delete;
  VGTYDNJournalList* operator->() const { return list; }
  // Appends an item of the type about the objects to the list.
  VGTYDNJournalItem* Report(VGTYDNJournal::Type type, std::initializer_list<VGTGeometry*> firsts,
                            std::initializer_list<VGTGeometry*> lasts) const;
  operator VGTYDNJournalList*() const { return list; }
  VGTYDNJournalList* list;
};

// Builds a journal from a text: blank-separated tokens, where
//   n or n/t   an item numbered n (its info's number), of type t (21 when not
//              given);
//   [ ... ]    a sub-list;
// and a token (a number, or the "]" that closes a list) followed by "-"
// stands for an inactive element. "1 [2 3-]- 4" holds item 1, an inactive
// sub-list holding 2 and the inactive 3, and item 4. Every info counts its
// deletion in `deletedInfos` when given. The caller owns the journal's one
// use.
VGTYDNJournalList* RZQTestBuildJournal(const std::string& text, int* deletedInfos = nullptr);

// The text of a journal in the same form (numbers, brackets, "-" for
// inactive elements, types other than 21 written "/t").
std::string RZQTestJournalText(const VGTYDNJournalList* journal);

// Appends to the list an item of the type about the objects (null entries
// kept), with an info of the number when it is not 0.
VGTYDNJournalItem* RZQTestReportNumbered(VGTYDNJournalList* journal, VGTYDNJournal::Type type,
                                         const std::vector<VGTGeometry*>& firsts,
                                         const std::vector<VGTGeometry*>& lasts, int number = 0);

// The number of an item's info, 0 without info.
int RZQTestItemNumber(const VGTYDNJournalItem* item);

// The first item of the tree numbered n, and the list that holds it.
VGTYDNJournalItem* RZQTestFindItem(const VGTYDNJournalList* journal, int number,
                                   VGTYDNJournalList** owner = nullptr);

#endif
