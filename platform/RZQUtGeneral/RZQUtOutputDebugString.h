#ifndef RZQUtOutputDebugString_H
#define RZQUtOutputDebugString_H

#include <functional>

// The application's debug output. Text goes to standard error unless a sink
// is installed; tests install one to capture what the library reports.
void RZQUtOutputDebugString(const char* text);

// Installs a sink for the debug output and returns the previous one; an
// empty function restores standard error.
using RZQUtDebugSink = std::function<void(const char*)>;
RZQUtDebugSink RZQUtSetDebugOutputSink(RZQUtDebugSink sink);

#endif
