#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <optional>

#include <vornplatform/clock.h>
#include <vornplatform/host.h>

namespace {

namespace chrono = std::chrono;
using chrono::milliseconds;
using Instant = chrono::sys_time<milliseconds>;

constexpr chrono::sys_days kFileTimeEpoch = chrono::year(1601) / 1 / 1;
constexpr chrono::sys_days kVariantEpoch = chrono::year(1899) / 12 / 30;
constexpr double kSecondsPerDay = 86400;

/// The times that each form can hold: from the first, up to but not including the second.
struct Years {
    int First, End;

    bool Hold(Instant time) const { return time >= Start(First) && time < Start(End); }
    static Instant Start(int year) { return chrono::sys_days(chrono::year(year) / 1 / 1); }
};
constexpr Years kFileTimeYears{1601, 30828};
constexpr Years kVariantYears{100, 10000};
constexpr __time64_t kLastTime64 = 32'535'215'999;  // The end of the year 3000.

/// A system clock that the host can stop and move forward.
template <class SystemClock>
class MovableClock {
public:
    milliseconds Now() const {
        const milliseconds stoppedAt = m_stoppedAt;
        return (stoppedAt != kRunning ? stoppedAt : Read()) + m_ahead.load();
    }

    void Advance(milliseconds step) {
        milliseconds ahead = m_ahead;
        while (!m_ahead.compare_exchange_weak(ahead, ahead + step)) {
        }
    }

    void Stop() {
        milliseconds expected = kRunning;
        m_stoppedAt.compare_exchange_strong(expected, Read());
    }

private:
    static constexpr milliseconds kRunning = milliseconds::min();

    static milliseconds Read() {
        return chrono::floor<milliseconds>(SystemClock::now().time_since_epoch());
    }

    std::atomic<milliseconds> m_stoppedAt{kRunning};
    std::atomic<milliseconds> m_ahead{milliseconds::zero()};
};

constinit MovableClock<chrono::steady_clock> g_ticks;
constinit MovableClock<chrono::system_clock> g_timeOfDay;

/// None for a date or a time of day that does not exist, or that lies outside the years.
std::optional<Instant> ToInstant(const SYSTEMTIME* time, Years years) {
    if (time == nullptr || time->wYear < years.First || time->wYear >= years.End ||
        time->wMonth > 12 || time->wDay > 31 || time->wHour > 23 || time->wMinute > 59 ||
        time->wSecond > 59 || time->wMilliseconds > 999)
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(time->wYear) / time->wMonth / time->wDay;
    if (!date.ok())
        return std::nullopt;
    return Instant(chrono::sys_days(date)) + chrono::hours(time->wHour) +
           chrono::minutes(time->wMinute) + chrono::seconds(time->wSecond) +
           milliseconds(time->wMilliseconds);
}

SYSTEMTIME ToSystemTime(Instant time) {
    const auto day = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss clock(time - day);
    return {.wYear = static_cast<WORD>(static_cast<int>(date.year())),
            .wMonth = static_cast<WORD>(static_cast<unsigned>(date.month())),
            .wDayOfWeek = static_cast<WORD>(chrono::weekday(day).c_encoding()),
            .wDay = static_cast<WORD>(static_cast<unsigned>(date.day())),
            .wHour = static_cast<WORD>(clock.hours().count()),
            .wMinute = static_cast<WORD>(clock.minutes().count()),
            .wSecond = static_cast<WORD>(clock.seconds().count()),
            .wMilliseconds = static_cast<WORD>(clock.subseconds().count())};
}

FILETIME ToFileTime(Instant time) {
    using Units = chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const std::int64_t units = Units(time - kFileTimeEpoch).count();
    return {static_cast<DWORD>(units), static_cast<DWORD>(units >> 32)};
}

}  // namespace

DWORD GetTickCount() {
    return static_cast<DWORD>(g_ticks.Now().count());
}

void GetLocalTime(SYSTEMTIME* time) {
    const milliseconds now = g_timeOfDay.Now();
    const std::time_t seconds = chrono::floor<chrono::seconds>(now).count();
    std::tm fields{};
    localtime_r(&seconds, &fields);
    *time = ToSystemTime(Instant(now + chrono::seconds(fields.tm_gmtoff)));
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* time, FILETIME* fileTime) {
    const std::optional<Instant> instant = ToInstant(time, kFileTimeYears);
    if (!instant) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *fileTime = ToFileTime(*instant);
    return TRUE;
}

void GetSystemTimeAsFileTime(FILETIME* fileTime) {
    *fileTime = ToFileTime(Instant(g_timeOfDay.Now()));
}

// Before its epoch, a variant time's whole part counts days backward while its fraction still
// counts the time of day forward: -1.25 is six in the morning of the day before.

BOOL SystemTimeToVariantTime(SYSTEMTIME* time, double* variantTime) {
    const std::optional<Instant> instant = ToInstant(time, kVariantYears);
    if (!instant)
        return FALSE;
    const auto day = chrono::floor<chrono::days>(*instant);
    const auto days = static_cast<double>((day - kVariantEpoch).count());
    const auto seconds =
        static_cast<double>(chrono::floor<chrono::seconds>(*instant - day).count());
    *variantTime = days + std::copysign(seconds / kSecondsPerDay, days);
    return TRUE;
}

BOOL VariantTimeToSystemTime(double variantTime, SYSTEMTIME* time) {
    constexpr double kBeyondAllYears = 1e7;
    if (!(std::abs(variantTime) < kBeyondAllYears))
        return FALSE;
    double days = 0;
    const double fraction = std::abs(std::modf(variantTime, &days));
    const Instant instant = Instant(kVariantEpoch + chrono::days(static_cast<int>(days))) +
                            chrono::seconds(std::lround(fraction * kSecondsPerDay));
    if (!kVariantYears.Hold(instant))
        return FALSE;
    *time = ToSystemTime(instant);
    return TRUE;
}

int _localtime64_s(std::tm* fields, const __time64_t* time) {
    const std::time_t seconds = *time;
    return seconds >= 0 && seconds <= kLastTime64 && localtime_r(&seconds, fields) ? 0 : EINVAL;
}

__time64_t _mktime64(std::tm* fields) {
    const std::time_t seconds = std::mktime(fields);
    return seconds >= 0 && seconds <= kLastTime64 ? seconds : -1;
}

void host::AdvanceClocks(milliseconds step) {
    g_ticks.Advance(step);
    g_timeOfDay.Advance(step);
}

void host::StopClocks() {
    g_ticks.Stop();
    g_timeOfDay.Stop();
}
