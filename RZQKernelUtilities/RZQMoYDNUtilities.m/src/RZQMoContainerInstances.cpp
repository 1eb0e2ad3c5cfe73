// The container instances compiled into the library. Each instance is
// compiled whole here, so that every member builds for its types; callers
// that include the headers may still expand members inline.
//
// One line per instance. Instances over the modeler's own types join this
// list together with the types they need.
#include "RZQUtMap.h"
#include "RZQUtSet.h"
#include "RZQUtVector.h"
#include "VGTBody.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTFace.h"
#include "VGTListPtrVGTGeometry.h"
#include "VGTMathPlane.h"
#include "VGTMathTransformation.h"
#include "VGTPCurve.h"
#include "VGTSurLimits.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalList.h"

template class RZQUtMap<int, int>;
template class RZQUtMap<int, double>;
template class RZQUtMap<int, VGTUnicodeString>;
template class RZQUtMap<int, RZQUtVector<int>>;
template class RZQUtMap<VGTGeometry*, VGTListPtrVGTGeometry>;
template VGTListPtrVGTGeometry* FindMapValue(VGTGeometry* const&, RZQUtMap<VGTGeometry*, VGTListPtrVGTGeometry>&);
template class RZQUtMap<VGTCell*, VGTCell*>;
template class RZQUtMap<VGTCell*, VGTListPtrVGTCell>;
template class RZQUtMap<VGTCell*, double>;
template class RZQUtMap<int, VGTListPtrVGTCell>;
template class RZQUtMap<VGTFace*, VGTMathPlane>;
template class RZQUtMap<VGTBody*, int>;
template class RZQUtMap<int, RZQUtVector<VGTPCurve*>>;
template class RZQUtSet<int>;
template class RZQUtSet<VGTCell*>;
template class RZQUtSet<VGTYDNJournalList*>;

// A vector instance with its iterator.
#define RZQ_INSTANTIATE_VECTOR(...)            \
  template class RZQUtVector<__VA_ARGS__>; \
  template class RZQUtVectorIterator<__VA_ARGS__>

RZQ_INSTANTIATE_VECTOR(int);
RZQ_INSTANTIATE_VECTOR(double);
RZQ_INSTANTIATE_VECTOR(VGTMathTransformation);
RZQ_INSTANTIATE_VECTOR(VGTSurLimits);
RZQ_INSTANTIATE_VECTOR(VGTYDNJournalList*);
RZQ_INSTANTIATE_VECTOR(VGTBody_var);
RZQ_INSTANTIATE_VECTOR(VGTListPtrVGTFace);
RZQ_INSTANTIATE_VECTOR(VGTPCurve*);
