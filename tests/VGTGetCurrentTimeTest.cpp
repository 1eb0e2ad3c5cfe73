// The base system's current time: seconds and microseconds of the system
// clock, in UTC.
#include <chrono>

#include <gtest/gtest.h>

#include "VGTGetCurrentTime.h"

namespace
{
// Reads the clock in whole microseconds, the unit in which the test rebuilds the returned time.
long long MicrosecondsNow()
{
  return std::chrono::duration_cast<std::chrono::microseconds>(
           std::chrono::system_clock::now().time_since_epoch())
    .count();
}
}  // namespace

TEST(VGTGetCurrentTime, GivesTheSystemClockInSecondsAndMicroseconds)
{
  const long long before = MicrosecondsNow();
  VGTTimeValue now;
  // Starts away from 0, so the check below shows that the call wrote it.
  int zone = 7;
  VGTGetCurrentTime(&now, &zone);
  const long long after = MicrosecondsNow();
  EXPECT_EQ(zone, 0);
  EXPECT_GE(now.microseconds, 0);
  EXPECT_LT(now.microseconds, 1000000);
  // Widened before multiplying, since the product can exceed 32 bits.
  const long long read = static_cast<long long>(now.seconds) * 1000000 + now.microseconds;
  // Equality is allowed because the readings may fall within one microsecond.
  EXPECT_LE(before, read);
  EXPECT_LE(read, after);
}

TEST(VGTGetCurrentTime, EitherOutputMayBeNull)
{
  VGTTimeValue now;
  VGTGetCurrentTime(&now, nullptr);
  EXPECT_GT(now.seconds, 1700000000L);
  int zone = 3;
  VGTGetCurrentTime(nullptr, &zone);
  EXPECT_EQ(zone, 0);
}
