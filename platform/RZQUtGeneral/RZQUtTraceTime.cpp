/*
 * Holds one atomic flag, set from the environment on first use; later changes of the variable have
 * no effect, but SetFeatureSetPerformance overrides the flag.
 */
#include "RZQUtTraceTime.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace
{
std::atomic<bool>& Performance()
{
  static std::atomic<bool> on([] {
    const char* value = std::getenv("RZQ_FEATURE_SET_PERFORMANCE");
    return value != nullptr && std::strcmp(value, "1") == 0;
  }());
  return on;
}
}  // namespace

bool RZQUtTraceTime::ActivateFeatureSetPerformance()
{
  return Performance().load();
}

void RZQUtTraceTime::SetFeatureSetPerformance(bool on)
{
  Performance().store(on);
}
