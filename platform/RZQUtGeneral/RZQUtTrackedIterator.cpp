#include "RZQUtTrackedIterator.h"

#include "RZQUtIteratorTracker.h"

RZQUtTrackedIterator::~RZQUtTrackedIterator()
{
  if (m_tracker)
    m_tracker->RemoveIterator(this);
}
