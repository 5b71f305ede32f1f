/// Clocks and time conversions. The host can move the clocks forward; see host::AdvanceClocks.
#pragma once

#include <ctime>

#include <vornplatform/types.h>

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;  ///< 0 is Sunday.
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

/// Units of 100 nanoseconds since 1601.
struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

/// Seconds since 1970, UTC.
using __time64_t = std::int64_t;

/// Milliseconds from an arbitrary start. Wraps after 49.7 days.
VORNPLATFORM_API DWORD GetTickCount();

VORNPLATFORM_API void GetLocalTime(SYSTEMTIME* time);

/// Fails for a date or a time of day that does not exist.
VORNPLATFORM_API BOOL SystemTimeToFileTime(const SYSTEMTIME* time, FILETIME* fileTime);

/// The time of day, UTC, as file times count it; the host's AdvanceClocks moves it too.
VORNPLATFORM_API void GetSystemTimeAsFileTime(FILETIME* fileTime);

/// A variant time counts days since 1899-12-30, to the second.
VORNPLATFORM_API BOOL SystemTimeToVariantTime(SYSTEMTIME* time, double* variantTime);
VORNPLATFORM_API BOOL VariantTimeToSystemTime(double variantTime, SYSTEMTIME* time);

/// Answers 0, or an error number for a time before 1970 or after the year 3000.
VORNPLATFORM_API int _localtime64_s(std::tm* fields, const __time64_t* time);

/// Answers -1 for a time that cannot be represented.
VORNPLATFORM_API __time64_t _mktime64(std::tm* fields);
