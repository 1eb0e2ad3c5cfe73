#ifndef RZQTestProvenance_H
#define RZQTestProvenance_H

// The provenance check of the trackers' tests: a cell that a tracker says
// came from an input cell must lie on that input cell's geometry. Counting
// faces does not catch a journal that names the wrong parent; this does.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

class VGTCell;
class VGTMathTransformation;

// Whether `cell` lies on the geometry of `source`: sample points of the cell
// (a face: points inside it on a grid of its parameters; an edge: points
// along it; a vertex: its point) are within `tolerance` of the source's
// untrimmed surface (a face), curve (an edge) or point (a vertex). The
// failure names the cells by tag and gives the farthest point and its
// distance.
::testing::AssertionResult RZQTestLiesOn(VGTCell* cell, VGTCell* source, double tolerance = 0.001);

// The variant for a transformation: whether `image` lies on the geometry of
// `source` moved by `transformation` (each sample point of the image, moved
// back by the inverse, is within `tolerance` of the source's geometry). A
// volume is sampled at its vertices and its centre of mass, which must lie
// in the source's solid or within `tolerance` of it. A copy that stayed in
// place, or the image of another cell, fails.
::testing::AssertionResult RZQTestLiesOnMoved(VGTCell* image, VGTCell* source,
                                              const VGTMathTransformation& transformation,
                                              double tolerance = 0.001);

// For each source cell, every cell that `attributed` gives for it lies on it
// (RZQTestLiesOn), and at least `atLeast` cells are attributed in all, so
// that a tracker that records nothing does not pass. With a transformation,
// each claim is checked on the source moved by it (RZQTestLiesOnMoved). The
// failure lists every wrong claim.
::testing::AssertionResult RZQTestProvenanceHolds(const std::vector<VGTCell*>& sources,
                                                  const std::function<std::vector<VGTCell*>(VGTCell*)>& attributed,
                                                  int atLeast = 1, double tolerance = 0.001,
                                                  const VGTMathTransformation* transformation = nullptr);

#endif
