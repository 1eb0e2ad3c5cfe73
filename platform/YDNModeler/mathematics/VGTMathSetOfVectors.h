#ifndef VGTMathSetOfVectors_H
#define VGTMathSetOfVectors_H

#include "VGTMathIndexedSet.h"
#include "VGTMathVector.h"

// A set of vectors indexed from 0 (the derivatives imposed on a curve at
// some of its points). An index outside 0 to GetNumberOfVectors() - 1 raises
// a VGTError.
class VGTMathSetOfVectors : public VGTMathIndexedSet<VGTMathVector>
{
public:
  using VGTMathIndexedSet::VGTMathIndexedSet;

  int GetNumberOfVectors() const { return GetNumber(); }
  void SetNumberOfVectors(int n) { SetNumber(n); }
  const VGTMathVector& GetVector(int index) const { return Get(index); }
  void SetVector(int index, const VGTMathVector& vector) { Set(index, vector); }
  void AddVector(const VGTMathVector& vector) { Append(vector); }
};

#endif
