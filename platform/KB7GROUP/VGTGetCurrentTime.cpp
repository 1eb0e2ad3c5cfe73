/*
 * Reads the clock once, so both parts belong to the same instant: 1500000 microseconds give 1
 * second and 500000 microseconds.
 */
#include "VGTGetCurrentTime.h"

#include <chrono>

void VGTGetCurrentTime(VGTTimeValue* now, int* zone)
{
  if (now)
  {
    const auto sinceEpoch =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    const long long micro = sinceEpoch.count();
    now->seconds = static_cast<long>(micro / 1000000);
    now->microseconds = static_cast<long>(micro % 1000000);
  }
  if (zone)
    *zone = 0;
}
