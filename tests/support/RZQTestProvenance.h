#ifndef RZQTestProvenance_H
#define RZQTestProvenance_H

// The provenance check of the trackers' tests: a cell that a tracker says
// came from an input cell must lie on that input cell's geometry. Counting
// faces does not catch a journal that names the wrong parent; this does.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

class VGTCell;

// Whether `cell` lies on the geometry of `source`: sample points of the cell
// (a face: points inside it on a grid of its parameters; an edge: points
// along it; a vertex: its point) are within `tolerance` of the source's
// untrimmed surface (a face), curve (an edge) or point (a vertex). The
// failure names the cells by tag and gives the farthest point and its
// distance.
::testing::AssertionResult RZQTestLiesOn(VGTCell* cell, VGTCell* source, double tolerance = 0.001);

// For each source cell, every cell that `attributed` gives for it lies on it
// (RZQTestLiesOn), and at least `atLeast` cells are attributed in all, so
// that a tracker that records nothing does not pass. The failure lists every
// wrong claim.
::testing::AssertionResult RZQTestProvenanceHolds(const std::vector<VGTCell*>& sources,
                                                  const std::function<std::vector<VGTCell*>(VGTCell*)>& attributed,
                                                  int atLeast = 1, double tolerance = 0.001);

#endif
