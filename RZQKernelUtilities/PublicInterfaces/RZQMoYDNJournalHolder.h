#ifndef RZQMoYDNJournalHolder_H
#define RZQMoYDNJournalHolder_H

#include "RZQUtSet.h"

class VGTYDNJournalList;

// Keeps modeler journals alive for a caller across steps, and gives up its
// use of each of them when it is destroyed.
//
// The holder adds no use when it takes a journal: the caller hands it one of
// its own (for a new journal, the creator's use). Each journal is held once,
// however often it is added. A journal whose last use the holder gives up is
// deleted.
class RZQMoYDNJournalHolder
{
public:
  RZQMoYDNJournalHolder();
  // The copy holds the same journals and takes a use of each, so that each
  // holder gives up its own.
  RZQMoYDNJournalHolder(const RZQMoYDNJournalHolder& other);
  // Gives up the uses held (deleting the journals left without one), then
  // holds the other's journals with a use of each.
  RZQMoYDNJournalHolder& operator=(const RZQMoYDNJournalHolder& other);
  // Gives up one use of every journal held.
  ~RZQMoYDNJournalHolder();

  // Takes over a use of the journal from the caller; null is ignored, and a
  // journal held already stays held once (the use handed in again is not
  // taken: the caller keeps it).
  void AddJournal(VGTYDNJournalList* journal);
  // When the journal is held: takes it out, gives up the holder's use of it
  // (deleting it when that was its last) and sets the caller's pointer to
  // null. When it is not held: nothing, the pointer stays.
  void RemoveJournal(VGTYDNJournalList*& journal);

  // Whether the journal is held, and how many are.
  bool HoldsJournal(VGTYDNJournalList* journal) const;
  int GetNumberOfJournals() const { return m_journals.Size(); }

private:
  void TakeUses();
  void GiveUpUses();

  RZQUtSet<VGTYDNJournalList*> m_journals;
};

#endif
