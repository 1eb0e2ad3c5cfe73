#ifndef RZQUtTrackedIterator_H
#define RZQUtTrackedIterator_H

class RZQUtIteratorTracker;

// Base of the iterators that a container keeps track of. The container's
// RZQUtIteratorTracker links its live iterators through the links held here,
// so registering and unregistering cost no allocation.
//
// A copy starts unregistered, and assignment leaves the registration of the
// assigned iterator as it was: registration is the derived iterator's
// business (it knows its owner). An iterator destroyed while still registered
// leaves its tracker on its own.
class RZQUtTrackedIterator
{
public:
  // Inline, with the tracker's add and remove, so that the short-lived
  // iterators of a loop (an End() at each step) cost no call.
  virtual ~RZQUtTrackedIterator()
  {
    if (m_tracker)
      LeaveTracker();
  }

  // True while the iterator is registered with a tracker.
  bool IsTracked() const { return m_tracker != nullptr; }

protected:
  RZQUtTrackedIterator() = default;
  RZQUtTrackedIterator(const RZQUtTrackedIterator&) {}
  RZQUtTrackedIterator& operator=(const RZQUtTrackedIterator&) { return *this; }

private:
  friend class RZQUtIteratorTracker;

  // Called by a tracker that is destroyed while the iterator is still
  // registered, after it has unlinked the iterator: the iterator forgets its
  // owner and touches no tracker from then on.
  virtual void Detach() = 0;

  // Unregisters the iterator from its tracker.
  void LeaveTracker();

  RZQUtIteratorTracker* m_tracker = nullptr;
  RZQUtTrackedIterator* m_previous = nullptr;
  RZQUtTrackedIterator* m_next = nullptr;
};

#endif
