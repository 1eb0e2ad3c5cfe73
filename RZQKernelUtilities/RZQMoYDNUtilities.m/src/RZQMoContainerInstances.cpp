// The container instances compiled into the library. Each instance is
// compiled whole here, so that every member builds for its types; callers
// that include the headers may still expand members inline.
//
// One line per instance. Instances over the modeler's own types join this
// list together with the types they need.
#include "RZQUtMap.h"
#include "RZQUtSet.h"
#include "RZQUtVector.h"
#include "VGTUnicodeString.h"

template class RZQUtMap<int, int>;
template class RZQUtMap<int, double>;
template class RZQUtMap<int, VGTUnicodeString>;
template class RZQUtMap<int, RZQUtVector<int>>;
template class RZQUtSet<int>;

template class RZQUtVector<int>;
template class RZQUtVectorIterator<int>;
template class RZQUtVector<double>;
template class RZQUtVectorIterator<double>;
