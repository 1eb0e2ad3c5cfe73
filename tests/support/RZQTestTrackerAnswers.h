#ifndef RZQTestTrackerAnswers_H
#define RZQTestTrackerAnswers_H

// A tracker's list answers as vectors, for the trackers whose GetChild and
// GetParent fill a list of cells for a qualifier.

#include <vector>

#include "VGTListPtrVGTCell.h"

class VGTCell;

template <class Tracker, class Qualifier>
std::vector<VGTCell*> RZQTestChildrenOf(Tracker& tracker, Qualifier qualifier, VGTCell* cell)
{
  VGTListPtrVGTCell out;
  tracker.GetChild(qualifier, cell, out);
  return std::vector<VGTCell*>(out.begin(), out.end());
}

template <class Tracker, class Qualifier>
std::vector<VGTCell*> RZQTestParentsOf(Tracker& tracker, Qualifier qualifier, VGTCell* cell)
{
  VGTListPtrVGTCell out;
  tracker.GetParent(qualifier, cell, out);
  return std::vector<VGTCell*>(out.begin(), out.end());
}

#endif
