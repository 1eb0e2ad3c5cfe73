#ifndef VGTBoundedCellsIterator_H
#define VGTBoundedCellsIterator_H

#include <vector>

class VGTBody;
class VGTCell;
class VGTTopology;

// The walk over what a cell bounds in a body, one dimension up:
// - a vertex: the body's edges that end at it (the body's vertex-to-edge
//   order);
// - an edge: the body's faces that it bounds (the body's face-map order, a
//   seam's face once);
// - a face: the volumes of the body whose shells hold it, then the shell
//   of the body that holds it (a domain, VGTShell).
// The iterator takes its items when it is made; it holds no reference, so
// the body must outlive the walk. Remove it with VGTRemove.
class VGTBoundedCellsIterator
{
public:
  // The next item, null once past the last.
  VGTTopology* Next();

private:
  friend VGTBoundedCellsIterator* VGTCreateBoundedCellsIterator(const VGTBody*, const VGTCell*);
  friend void VGTRemove(VGTBoundedCellsIterator*);
  VGTBoundedCellsIterator() = default;
  ~VGTBoundedCellsIterator() = default;

  std::vector<VGTTopology*> m_items;
  std::size_t m_next = 0;
};

// The iterator of what `cell` bounds in `body`; null for a null or removed
// body or cell, or a cell the body does not hold.
VGTBoundedCellsIterator* VGTCreateBoundedCellsIterator(const VGTBody* body, const VGTCell* cell);

// Deletes the iterator (null is accepted).
void VGTRemove(VGTBoundedCellsIterator* iterator);

#endif
