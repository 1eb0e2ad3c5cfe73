#ifndef RZQTestThreads_H
#define RZQTestThreads_H

#include <functional>

// Runs body(0) .. body(threads - 1), each on a thread of its own, released
// together once all threads have started; returns when all have ended.
void RZQTestRunTogether(int threads, const std::function<void(int)>& body);

#endif
