#include "RZQVGTSurfaceVisitor.h"

// The destructor out of line gives the visitor's virtual table one home.
RZQVGTSurfaceVisitor::~RZQVGTSurfaceVisitor() = default;
