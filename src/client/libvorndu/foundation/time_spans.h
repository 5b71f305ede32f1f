/// Time-outs, differences between times, and local time as seconds.
#pragma once

#include <vornplatform/vornplatform.h>

/// Whether at least that many milliseconds have passed since the tick count was `*startTick`.
/// Holds across one wrap of the count, which costs a millisecond.
bool IsTickTimeOut(const DWORD* startTick, DWORD milliseconds);

/// Whole seconds from `b` to `a`, truncated toward zero: positive when `a` is later. Saturates.
/// A time that does not exist counts as the earliest one.
int DiffSystemTimeSecond(const SYSTEMTIME* a, const SYSTEMTIME* b);

/// Seconds since 1970 as local time; all zero for a time before 1970 or after the year 3000.
SYSTEMTIME TimeToSystemTime(__time64_t time);

/// Local standard time as seconds since 1970. Daylight saving is left out, so the result is good
/// for differences between times that were both converted here.
__time64_t SystemTimeToTime(const SYSTEMTIME& time);
