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

template class RZQUtVector<int>;
template class RZQUtVectorIterator<int>;
template class RZQUtVector<double>;
template class RZQUtVectorIterator<double>;
template class RZQUtVector<VGTMathTransformation>;
template class RZQUtVectorIterator<VGTMathTransformation>;
template class RZQUtVector<VGTSurLimits>;
template class RZQUtVectorIterator<VGTSurLimits>;
template class RZQUtVector<VGTYDNJournalList*>;
template class RZQUtVectorIterator<VGTYDNJournalList*>;
template class RZQUtVector<VGTBody_var>;
template class RZQUtVectorIterator<VGTBody_var>;
template class RZQUtVector<VGTListPtrVGTFace>;
template class RZQUtVectorIterator<VGTListPtrVGTFace>;
template class RZQUtVector<VGTPCurve*>;
template class RZQUtVectorIterator<VGTPCurve*>;
