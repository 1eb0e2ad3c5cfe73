/*
 * Unregisters through the tracker's full type; the caller has checked that m_tracker is set.
 */
#include "RZQUtTrackedIterator.h"

#include "RZQUtIteratorTracker.h"

void RZQUtTrackedIterator::LeaveTracker()
{
  m_tracker->RemoveIterator(this);
}
