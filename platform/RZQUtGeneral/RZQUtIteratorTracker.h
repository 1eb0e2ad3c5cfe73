#ifndef RZQUtIteratorTracker_H
#define RZQUtIteratorTracker_H

#include "RZQUtTrackedIterator.h"

// The registry of a container's live iterators: an intrusive list through the
// iterators themselves, so adding and removing are constant time.
//
// Walk it with FirstIter and NextIter. Removing the current iterator during a
// walk is allowed when the walk takes the next one first:
//   for (RZQUtTrackedIterator* it = tracker.FirstIter(); it; it = next)
//   {
//     next = tracker.NextIter(it);
//     ... tracker.RemoveIterator(it) ...
//   }
//
// A tracker destroyed while iterators are still registered unlinks and
// detaches each of them (RZQUtTrackedIterator::Detach), so that none of them
// refers to the dead tracker or to its owner afterwards.
class RZQUtIteratorTracker
{
public:
  RZQUtIteratorTracker() = default;
  ~RZQUtIteratorTracker();

  RZQUtIteratorTracker(const RZQUtIteratorTracker&) = delete;
  RZQUtIteratorTracker& operator=(const RZQUtIteratorTracker&) = delete;

  // Registers the iterator at the front. An iterator registered elsewhere
  // leaves its former tracker first; null is ignored.
  void AddIterator(RZQUtTrackedIterator* iterator)
  {
    if (!iterator || iterator->m_tracker == this)
      return;
    if (iterator->m_tracker)
      iterator->m_tracker->RemoveIterator(iterator);
    iterator->m_tracker = this;
    iterator->m_previous = nullptr;
    iterator->m_next = m_first;
    if (m_first)
      m_first->m_previous = iterator;
    m_first = iterator;
  }

  // Unregisters the iterator; one that is not registered here is ignored.
  void RemoveIterator(RZQUtTrackedIterator* iterator)
  {
    if (!iterator || iterator->m_tracker != this)
      return;
    if (iterator->m_previous)
      iterator->m_previous->m_next = iterator->m_next;
    else
      m_first = iterator->m_next;
    if (iterator->m_next)
      iterator->m_next->m_previous = iterator->m_previous;
    iterator->m_tracker = nullptr;
    iterator->m_previous = nullptr;
    iterator->m_next = nullptr;
  }

  // The most recently registered iterator, or null.
  RZQUtTrackedIterator* FirstIter() const { return m_first; }

  // The iterator registered before the given one, or null at the end of the
  // walk (and for an iterator that is not registered here).
  RZQUtTrackedIterator* NextIter(const RZQUtTrackedIterator* iterator) const
  {
    return iterator && iterator->m_tracker == this ? iterator->m_next : nullptr;
  }

private:
  RZQUtTrackedIterator* m_first = nullptr;
};

#endif
