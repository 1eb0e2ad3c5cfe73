#ifndef RZQTestProvenance_H
#define RZQTestProvenance_H

// The provenance check of the trackers' tests: a cell that a tracker says
// came from an input cell must lie on that input cell's geometry. Counting
// faces does not catch a journal that names the wrong parent; this does.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <gp_Vec.hxx>
#include <gp_Pnt.hxx>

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

class VGTBody;

// The variants of the check for operations that move faces: an offset face
// lies at a distance from its source, a drafted face turns about an edge of
// its source.
//
// Whether `cell` lies at the signed distance `distance` from the face
// `source`: each sample point of the cell (as RZQTestLiesOn takes them) has
// its foot on the source's untrimmed surface, and lies `distance` from it
// along the source's outward normal in `body` (the surface's normal turned
// by the face's orientation there; with a null body the surface's own
// normal), within `tolerance`. A face on the other side, or at another
// distance, fails.
::testing::AssertionResult RZQTestLiesAtDistance(VGTCell* cell, VGTCell* source, double distance,
                                                 VGTBody* body, double tolerance = 0.001);

// Whether an edge of the face `source` lies on the face `face` (RZQTestLiesOn
// of the edge on the face): the edge about which a drafted face turned. The
// edges found go to `edges` when given. Fails when no edge of the source
// does.
::testing::AssertionResult RZQTestHoldsAnEdgeOf(VGTCell* face, VGTCell* source,
                                                std::vector<VGTCell*>* edges = nullptr,
                                                double tolerance = 0.001);

// The outward unit normal of the face in the body at the point of its surface
// nearest to `near` (the surface's normal turned by the face's orientation
// in the body); (0, 0, 0) when the face is not the body's.
gp_Vec RZQTestOutwardNormal(VGTBody* body, VGTCell* face, const gp_Pnt& near);

#endif
