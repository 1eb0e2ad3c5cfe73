#ifndef RZQMoTrackerDispatch_H
#define RZQMoTrackerDispatch_H

// The walk that both tracker bases share: each item of a journal to the
// tracker's handler of its type, and the self-test of the handlers.

#include "RZQMoJournalIterator.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

// Every item of the journal, depth first, to the handler of its type; the
// walk never stops early. The last item's value: the handler's answer, 0 for
// a type without handler; 1 when no item came.
template <class Tracker>
unsigned char RZQMoDispatchJournal(Tracker& tracker, VGTYDNJournalList* journal)
{
  unsigned char result = 1;
  RZQMoJournalIterator iterator(journal);
  while (VGTYDNJournalItem* item = iterator.Next())
  {
    switch (item->GetType())
    {
    case VGTYDNJournal::Creation:
      result = tracker.OnCreation(item);
      break;
    case VGTYDNJournal::Modification:
      result = tracker.OnModification(item);
      break;
    case VGTYDNJournal::Subdivision:
      result = tracker.OnSubdivision(item);
      break;
    case VGTYDNJournal::Absorption:
      result = tracker.OnAbsorption(item);
      break;
    case VGTYDNJournal::Deletion:
      result = tracker.OnDeletion(item);
      break;
    case VGTYDNJournal::Keep:
      result = tracker.OnKeep(item);
      break;
    default:
      result = 0;
      break;
    }
  }
  return result;
}

// The six handlers in their order, each with a null item.
template <class Tracker>
unsigned char RZQMoCallHandlersWithNull(Tracker& tracker)
{
  tracker.OnCreation(nullptr);
  tracker.OnModification(nullptr);
  tracker.OnSubdivision(nullptr);
  tracker.OnAbsorption(nullptr);
  tracker.OnDeletion(nullptr);
  tracker.OnKeep(nullptr);
  return 1;
}

#endif
