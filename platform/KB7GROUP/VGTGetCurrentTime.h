#ifndef VGTGetCurrentTime_H
#define VGTGetCurrentTime_H

// The base system's current time: whole seconds since 1 January 1970 (UTC)
// and the microseconds within that second (0 to 999 999).
struct VGTTimeValue
{
  long seconds = 0;
  long microseconds = 0;
};

// Reads the current time of the system clock into `now`. The second output
// is the offset of the time given from UTC, in minutes; this platform always
// answers UTC, so it receives 0. Either output may be null.
void VGTGetCurrentTime(VGTTimeValue* now, int* zone);

#endif
