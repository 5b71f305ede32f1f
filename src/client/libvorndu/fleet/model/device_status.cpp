/*
 * Keeps the latest report of a device or vehicle and derives from it whether the position is
 * usable. It also works out the state of the service fee, and tests whether a report is too old.
 * CheckCostsStatus must run before the fee getters mean anything, because they only return what it
 * last stored.
 */
#include "fleet/model/device_status.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>

#include <vorndu/gps.h>
#include <vorndu/ini_keys.h>
#include <vorndu/vehicle_records.h>

#include "foundation/time_spans.h"
#include "settings/store/config_store.h"

namespace {

constexpr int kSecondsPerHour = 60 * 60;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// The value of _tagGPSDevInfo::FeeFlag that says that a fee period applies.
constexpr int kFeePeriodApplies = 1;
constexpr int kDaysOfWarning = 7;

SYSTEMTIME LocalNow() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now;
}

/// Counts days of the calendar, so the time of day stays as it is across a change of the clocks.
SYSTEMTIME AddDays(SYSTEMTIME time, int days) {
    double date = 0;
    SYSTEMTIME sum{};
    const bool added =
        SystemTimeToVariantTime(&time, &date) && VariantTimeToSystemTime(date + days, &sum);
    return added ? sum : time;
}

/// A day that the month lacks becomes its last one.
SYSTEMTIME AddMonths(SYSTEMTIME time, int months) {
    namespace chrono = std::chrono;
    // The sum carries into the year, so November plus 3 months is February of the next year.
    const chrono::year_month month =
        chrono::year(time.wYear) / chrono::month(time.wMonth) + chrono::months(months);
    // 31 January plus one month ends on 28 February, or on the 29th in a leap year.
    const chrono::day day = std::min(chrono::day(time.wDay), (month / chrono::last).day());
    time.wYear = static_cast<WORD>(static_cast<int>(month.year()));
    time.wMonth = static_cast<WORD>(static_cast<unsigned>(month.month()));
    time.wDay = static_cast<WORD>(static_cast<unsigned>(day));
    return time;
}

/// The day that is under way counts as a whole one, before the end as after it.
int DaysLeftOfFeePeriod(const _tagGPSDevInfo& info) {
    const SYSTEMTIME start = TimeToSystemTime(info.FeeStartTime);
    const SYSTEMTIME end =
        AddMonths(AddDays(start, info.FeeDays), std::max<int>(info.FeeMonths, 0));
    const SYSTEMTIME now = LocalNow();
    const int seconds = DiffSystemTimeSecond(&end, &now);
    if (seconds == 0)
        return 0;
    // The division drops the fraction, so one second left gives 1, exactly one day left gives 2,
    // and one second past the end gives -1. Only the very second of the end gives 0.
    return seconds / kSecondsPerDay + (seconds > 0 ? 1 : -1);
}

}  // namespace

bool CDevStatus::UpdateVehiRunning(const _GPSVehicleState* state, bool onlyIfNewer) {
    if (state == nullptr)
        return false;
    // A report with the same time as the stored one is refused too.
    if (onlyIfNewer && !m_firstUpdate && CompareGPSTimeEx(state->Gps.Time, m_state.Gps.Time) <= 0)
        return false;

    m_state = *state;
    m_updated = true;
    // Once cleared by a valid position, the flag stays cleared, even if later reports have none.
    m_firstUpdate = m_firstUpdate && !IsValidGPS(m_state.Gps);
    return true;
}

bool CDevStatus::IsGpsEmpty() const {
    _tagGPSVehicleGps empty{};
    empty.Time = m_state.Gps.Time;
    return std::memcmp(&m_state.Gps, &empty, sizeof(empty)) == 0;
}

bool CDevStatus::IsRunningValid() const {
    const _tagGPSTime time = m_state.Gps.Time;
    return time.Year() != _tagGPSTime::kFirstYear && time.Month() != 0 && !IsGpsEmpty();
}

void CDevStatus::CheckCostsStatus(const _tagGPSDevInfo* info) {
    if (info->FeeFlag != kFeePeriodApplies) {
        m_feeState = FEE_STATE_NORMAL;
        return;
    }

    m_daysLeft = DaysLeftOfFeePeriod(*info);
    // Day 0 is not overdue yet. A result of 7 means at least 6 but less than 7 full days left,
    // which still warns.
    if (m_daysLeft < 0)
        m_feeState = FEE_STATE_OVERDUE;
    else
        m_feeState = m_daysLeft <= kDaysOfWarning ? FEE_STATE_EXPIRING : FEE_STATE_NORMAL;
}

void CDevStatus::GetConstsStatus(int& state, int& daysLeft) const {
    state = m_feeState;
    daysLeft = m_daysLeft;
}

bool IsReportOverdue(const _GPSVehicleState& report, _tagGPSTime& time, int& seconds) {
    const std::int64_t hours = g_config.ReadIniInt(INI_KEY_DEVICE_LOST_HOURS);
    if (hours <= 0)
        return false;

    const std::int64_t age =
        SystemTimeToTime(LocalNow()) - SystemTimeToTime(Vonvert2SystemTime(report.Gps.Time));
    // With a setting of 24 hours, an age of 86400 seconds passes and 86401 is overdue. A report
    // time in the future gives a negative age and is not overdue.
    if (age <= hours * kSecondsPerHour)
        return false;

    time = report.Gps.Time;
    seconds = static_cast<int>(age);
    return true;
}
