/*
 * Keeps a set of use-counted journals, with one use given up for each when it leaves the set or
 * the holder ends; the journal is deleted when its count reaches 0. Copies share the journals and
 * take uses of their own.
 */
#include "RZQMoYDNJournalHolder.h"

#include "VGTYDNJournalList.h"

RZQMoYDNJournalHolder::RZQMoYDNJournalHolder() = default;

RZQMoYDNJournalHolder::RZQMoYDNJournalHolder(const RZQMoYDNJournalHolder& other) : m_journals(other.m_journals)
{
  TakeUses();
}

RZQMoYDNJournalHolder& RZQMoYDNJournalHolder::operator=(const RZQMoYDNJournalHolder& other)
{
  if (&other != this)
  {
    // The other's journals may be ours too: take their uses before giving
    // ours up, so that none of them reaches 0 on the way.
    RZQMoYDNJournalHolder copy(other);
    GiveUpUses();
    m_journals = copy.m_journals;
    TakeUses();
  }
  return *this;
}

RZQMoYDNJournalHolder::~RZQMoYDNJournalHolder() { GiveUpUses(); }

void RZQMoYDNJournalHolder::TakeUses()
{
  for (RZQUtSet<VGTYDNJournalList*>::Iterator it = m_journals.Begin(); it != m_journals.End(); ++it)
    (*it)->AddUse();
}

void RZQMoYDNJournalHolder::GiveUpUses()
{
  for (RZQUtSet<VGTYDNJournalList*>::Iterator it = m_journals.Begin(); it != m_journals.End(); ++it)
  {
    VGTYDNJournalList* journal = *it;
    if (journal->RemoveUse() == 0)
      delete journal;
  }
  m_journals.RemoveAll();
}

// Adds no use: the one that the caller has passes to the holder, which later gives it up. Null is
// ignored.
void RZQMoYDNJournalHolder::AddJournal(VGTYDNJournalList* journal)
{
  if (journal)
    m_journals.Insert(journal);
}

// The caller's pointer becomes null only if the journal was held; otherwise it stays as it was.
void RZQMoYDNJournalHolder::RemoveJournal(VGTYDNJournalList*& journal)
{
  if (!journal || !m_journals.Erase(journal))
    return;
  if (journal->RemoveUse() == 0)
    delete journal;
  journal = nullptr;
}

bool RZQMoYDNJournalHolder::HoldsJournal(VGTYDNJournalList* journal) const
{
  if (!journal)
    return false;
  RZQUtAvlTreeCursor cursor = m_journals.GetCursor();
  m_journals.Find(journal, cursor);
  return !cursor.IsAfterLastItem();
}
