#ifndef RZQMoJournalIterator_H
#define RZQMoJournalIterator_H

#include "RZQUtVector.h"

class VGTYDNJournal;
class VGTYDNJournalItem;
class VGTYDNJournalList;

// Walks a journal tree depth first and hands out its items one by one: the
// items of each list in order, the items of a sub-list in its place among
// its siblings. Lists themselves are never handed out. An iterator built on a
// single item hands that item out once. A finished walk keeps answering null.
//
// Each list is walked with its own walk (VGTYDNJournalList::Next), so a
// report appended to a list after the walk reached that list is not handed
// out; a sub-list that the walk has not entered yet is walked as it stands
// when the walk enters it.
//
// An iterator lives for one walk, on the thread that walks.
class RZQMoJournalIterator
{
public:
  // On a list, a single item, or null (which hands out nothing).
  explicit RZQMoJournalIterator(VGTYDNJournal* journal);
  virtual ~RZQMoJournalIterator();
  RZQMoJournalIterator(const RZQMoJournalIterator&) = delete;
  RZQMoJournalIterator& operator=(const RZQMoJournalIterator&) = delete;

  // The next item, with `owner` set to the list that holds it; null, with
  // `owner` null, at the end (and for an iterator built on a single item,
  // whose owner is unknown to it).
  VGTYDNJournalItem* Next(VGTYDNJournalList*& owner);
  // The same without the owner.
  VGTYDNJournalItem* Next();

private:
  RZQUtVector<VGTYDNJournalList*> m_stack;  // the lists being walked; the last is walked now
  VGTYDNJournal* m_current = nullptr;       // what the top list handed out or finished last
};

#endif
