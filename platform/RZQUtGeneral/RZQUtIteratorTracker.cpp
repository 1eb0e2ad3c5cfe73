/*
 * Unlinks each remaining iterator before detaching it, so Detach finds it untracked.
 */
#include "RZQUtIteratorTracker.h"

RZQUtIteratorTracker::~RZQUtIteratorTracker()
{
  while (RZQUtTrackedIterator* iterator = m_first)
  {
    RemoveIterator(iterator);
    iterator->Detach();
  }
}
