#include "foundation/time_spans.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

/// The year from which std::tm counts.
constexpr int kTmEpochYear = 1900;

std::int64_t ToFileTimeUnits(const SYSTEMTIME* time) {
    FILETIME fileTime{};
    if (!SystemTimeToFileTime(time, &fileTime))
        return 0;
    return std::int64_t{fileTime.dwHighDateTime} << 32 | fileTime.dwLowDateTime;
}

}  // namespace

bool IsTickTimeOut(const DWORD* startTick, DWORD milliseconds) {
    const DWORD now = GetTickCount();
    const DWORD elapsed = now >= *startTick ? now - *startTick : now - *startTick - 1;
    return elapsed >= milliseconds;
}

int DiffSystemTimeSecond(const SYSTEMTIME* a, const SYSTEMTIME* b) {
    constexpr std::int64_t kUnitsPerSecond = 10'000'000;
    const std::int64_t seconds = (ToFileTimeUnits(a) - ToFileTimeUnits(b)) / kUnitsPerSecond;
    return static_cast<int>(std::clamp<std::int64_t>(seconds, -INT_MAX, INT_MAX));
}

SYSTEMTIME TimeToSystemTime(__time64_t time) {
    std::tm fields{};
    if (_localtime64_s(&fields, &time) != 0)
        return {};
    return {.wYear = static_cast<WORD>(fields.tm_year + kTmEpochYear),
            .wMonth = static_cast<WORD>(fields.tm_mon + 1),
            .wDayOfWeek = static_cast<WORD>(fields.tm_wday),
            .wDay = static_cast<WORD>(fields.tm_mday),
            .wHour = static_cast<WORD>(fields.tm_hour),
            .wMinute = static_cast<WORD>(fields.tm_min),
            .wSecond = static_cast<WORD>(fields.tm_sec),
            .wMilliseconds = 0};
}

__time64_t SystemTimeToTime(const SYSTEMTIME& time) {
    std::tm fields{};
    fields.tm_sec = time.wSecond;
    fields.tm_min = time.wMinute;
    fields.tm_hour = time.wHour;
    fields.tm_mday = time.wDay;
    fields.tm_mon = time.wMonth - 1;
    fields.tm_year = time.wYear - kTmEpochYear;
    fields.tm_wday = time.wDayOfWeek;
    return _mktime64(&fields);
}
