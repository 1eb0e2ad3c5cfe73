/*
 * Hands a journal to the shared dispatcher with this tracker as the handler object. The handlers
 * here answer 1 whatever the item, and the body of the current run stays in m_result until Clear
 * or destruction.
 */
#include "RZQMoHQWOperatorTracker.h"

#include "RZQMoTrackerDispatch.h"

RZQMoHQWOperatorTracker::RZQMoHQWOperatorTracker() = default;

RZQMoHQWOperatorTracker::~RZQMoHQWOperatorTracker() { m_result = nullptr; }

void RZQMoHQWOperatorTracker::Clear() { m_result = nullptr; }

unsigned char RZQMoHQWOperatorTracker::OnCreation(VGTYDNJournalItem*) { return 1; }
unsigned char RZQMoHQWOperatorTracker::OnModification(VGTYDNJournalItem*) { return 1; }
unsigned char RZQMoHQWOperatorTracker::OnSubdivision(VGTYDNJournalItem*) { return 1; }
unsigned char RZQMoHQWOperatorTracker::OnAbsorption(VGTYDNJournalItem*) { return 1; }
unsigned char RZQMoHQWOperatorTracker::OnDeletion(VGTYDNJournalItem*) { return 1; }
unsigned char RZQMoHQWOperatorTracker::OnKeep(VGTYDNJournalItem*) { return 1; }

unsigned char RZQMoHQWOperatorTracker::Process(VGTYDNJournalList* journal)
{
  return RZQMoDispatchJournal(*this, journal);
}

unsigned char RZQMoHQWOperatorTracker::RunCommon(VGTYDNJournalList* journal, VGTBody* result)
{
  if (!journal || !result)
    return 0;
  // Clear comes first because it nulls m_result; called after the assignment, it would wipe the
  // body just stored.
  Clear();
  m_result = result;
  VGTYDNJournalList::Tass(journal);
  Process(journal);
  // The answer of Process is dropped, so 1 says only that both pointers were non-null.
  return 1;
}

unsigned char RZQMoHQWOperatorTracker::AutoTest() { return RZQMoCallHandlersWithNull(*this); }
