/*
 * Walks a journal tree depth first, one item per call, without recursion. The stack holds the open
 * lists, and m_current is the element last read in the top one, or null to start that list from
 * its beginning. Each call reads on from m_current, so that element must still be in its list.
 */
#include "RZQMoJournalIterator.h"

#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

RZQMoJournalIterator::RZQMoJournalIterator(VGTYDNJournal* journal)
{
  if (!journal)
    return;
  if (VGTYDNJournalList* list = journal->CastToReportList())
    m_stack.PushBack(list);
  else
    m_current = journal->CastToReportItem();
}

RZQMoJournalIterator::~RZQMoJournalIterator()
{
  m_stack.Clear();
  m_current = nullptr;
}

VGTYDNJournalItem* RZQMoJournalIterator::Next()
{
  VGTYDNJournalList* owner = nullptr;
  return Next(owner);
}

// For a list of A, a sublist holding B, and C, the calls give A, B, C, with the outer list, the
// sublist and the outer list as owner.
VGTYDNJournalItem* RZQMoJournalIterator::Next(VGTYDNJournalList*& owner)
{
  owner = nullptr;
  if (m_stack.Size() == 0)
  {
    // Built on a single item, or the walk is over.
    VGTYDNJournalItem* item = m_current ? m_current->CastToReportItem() : nullptr;
    m_current = nullptr;
    return item;
  }
  for (;;)
  {
    VGTYDNJournalList* top = *(m_stack.End() - 1);
    if (!top)
    {
      m_stack.Clear();
      m_current = nullptr;
      return nullptr;
    }
    if (VGTYDNJournal* next = top->Next(m_current))
    {
      if (VGTYDNJournalItem* item = next->CastToReportItem())
      {
        m_current = next;
        owner = top;
        return item;
      }
      if (VGTYDNJournalList* list = next->CastToReportList())
      {
        m_stack.PushBack(list);
        // Null starts the sublist at its first element. The parent's place is not lost: once
        // popped, the sublist itself becomes m_current.
        m_current = nullptr;
        continue;
      }
      // Neither an item nor a list: the walk ends quietly.
      m_stack.Clear();
      m_current = nullptr;
      return nullptr;
    }
    // The top list is done: its parent resumes after it.
    m_current = top;
    m_stack.Resize(m_stack.Size() - 1);
    if (m_stack.Size() == 0)
    {
      VGTYDNJournalItem* item = m_current->CastToReportItem();
      m_current = nullptr;
      return item;
    }
  }
}
