#include "RZQUtGeometry.h"

// The destructor out of line gives the primitives' common base one home for
// its virtual table and type information.
RZQUtGeometry::~RZQUtGeometry() = default;
