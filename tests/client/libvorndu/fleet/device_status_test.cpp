#include <chrono>

#include "support/client.h"
#include "support/fleet.h"
#include "support/test.h"

namespace {

using namespace std::chrono;
using test::Owned;
using test::Report;

class DeviceStatus : public testing::Test {
protected:
    DeviceStatus() { test::StartClient(); }

    int Ask(int selector) const { return COMMONDEV_GetDevInt(m_device, selector); }
    int Push(const _GPSVehicleState& report, int onlyIfNewer) const {
        return COMMONDEV_UpdateVehiRunning(m_device, &report, onlyIfNewer);
    }

    Owned m_device = test::MakeDevice(test::DeviceRecord(1, "D1"));
};

/// Tests run in UTC.
void StopClocksAt(sys_seconds then) {
    host::StopClocks();
    SYSTEMTIME now{};
    GetLocalTime(&now);
    host::AdvanceClocks(then - sys_days(year(now.wYear) / now.wMonth / now.wDay) -
                        hours(now.wHour) - minutes(now.wMinute) - seconds(now.wSecond) -
                        milliseconds(now.wMilliseconds));
}

TEST_F(DeviceStatus, OnlyIfNewerHoldsFromTheFirstValidPosition) {
    const auto newYear = _tagGPSTime::From(2024, 1, 1, 0, 0, 0);
    const auto yearsEnd = _tagGPSTime::From(2023, 12, 31, 23, 59, 59);
    const _GPSVehicleState* stored = COMMONDEV_GetVehiRunning(m_device);

    auto noFix = Report("D1", _tagGPSTime::From(2060, 1, 1, 0, 0, 0));
    noFix.Gps.Status1 = 0;
    EXPECT_EQ(Push(noFix, 1), 1);
    EXPECT_EQ(Push(Report("D1", yearsEnd), 1), 1);
    EXPECT_EQ(Push(Report("D1", newYear), 1), 1);

    COMMONDEV_SetUpdateVehiRunning(m_device, 1);
    EXPECT_EQ(Push(Report("D1", newYear), 1), 0);
    EXPECT_EQ(Push(Report("D1", yearsEnd), 1), 0);
    EXPECT_EQ(Ask(13), 0);
    EXPECT_EQ(stored->Gps.Time.Packed, newYear.Packed);

    EXPECT_EQ(Push(Report("D1", yearsEnd), 0), 1);
    EXPECT_EQ(Ask(13), 1);
    EXPECT_EQ(stored->Gps.Time.Packed, yearsEnd.Packed);

    // Losing the fix does not bring the first state back.
    EXPECT_EQ(Push(noFix, 1), 1);
    EXPECT_EQ(Push(Report("D1", newYear), 1), 0);
    EXPECT_EQ(COMMONDEV_GetVehiInitialStatus(m_device), stored);
}

TEST_F(DeviceStatus, AValidStateHasAYearAMonthAndSomethingElse) {
    _GPSVehicleState timeOnly{"D1", {}};
    timeOnly.Gps.Time = test::kReportTime;
    _GPSVehicleState lastWord = timeOnly;
    lastWord.Gps.Reserved2 = 1U << 31;

    const std::pair<_GPSVehicleState, int> cases[] = {
        {timeOnly, 0},
        {lastWord, 1},
        {Report("D1", _tagGPSTime::From(2000, 5, 17, 8, 0, 0)), 0},
        {Report("D1", _tagGPSTime::From(2024, 0, 17, 8, 0, 0)), 0},
        {Report("D1", _tagGPSTime::From(2024, 5, 0, 0, 0, 0)), 1},
    };
    for (const auto& [report, valid] : cases) {
        Push(report, 0);
        EXPECT_EQ(Ask(14), valid) << report.Gps.Time.Packed;
    }
}

TEST_F(DeviceStatus, AnOfflineDeviceIsLostOneSecondAfterTheLimit) {
    StopClocksAt(sys_days(2060y / March / 4) + 12h);
    COMMONINI_UpdateIniInt(67, 72);
    EXPECT_EQ(Ask(17), 0) << "It has never reported.";

    const auto reported = _tagGPSTime::From(2060, 3, 1, 12, 0, 0);
    Push(Report("D1", reported), 0);
    _tagGPSTime time{};
    int age = -1;
    EXPECT_EQ(COMMONDEV_GetLostInfo(m_device, time, age), 0);
    EXPECT_EQ(std::pair(time.Packed, age), std::pair(0U, -1));

    host::AdvanceClocks(1s);
    EXPECT_EQ(Ask(17), 1);
    EXPECT_EQ(COMMONDEV_GetLostInfo(m_device, time, age), 1);
    EXPECT_EQ(std::pair(time.Packed, age), std::pair(reported.Packed, 72 * 3600 + 1));

    COMMONDEV_SetOnline(m_device, 1);
    EXPECT_EQ(Ask(17), 0);
    COMMONDEV_SetOnline(m_device, 0);
    COMMONINI_UpdateIniInt(67, 0);
    EXPECT_EQ(Ask(17), 0);
}

TEST_F(DeviceStatus, TheFeeStateCountsTheDaysLeft) {
    const sys_seconds now = sys_days(2060y / February / 29) + 12h;
    StopClocksAt(now);
    const struct {
        sys_seconds Start;
        int Months, Days, Flag, State, DaysLeft;
    } cases[] = {
        {now + 10s, 0, 0, 1, 16, 1},
        {now, 0, 0, 1, 16, 0},
        {now - 1s, 0, 0, 1, 256, -1},
        {now, 0, 7, 1, 1, 8},
        {now - 1s, 0, 7, 1, 16, 7},
        {now - days(31), 0, 30, 1, 256, -2},
        // Without a fee period the days stay those of the row before.
        {now - days(31), 0, 0, 0, 1, -2},
        {now - days(31), 0, 0, 2, 1, -2},
        {now, 0, -3, 1, 256, -4},
        {now, -5, 0, 1, 16, 0},
        {sys_days(2058y / December / 1) + 12h, 15, 0, 1, 16, 2},
        // The 31st becomes the 29th, and the days are added first.
        {sys_days(2060y / January / 31) + 12h, 1, 0, 1, 16, 0},
        {sys_days(2060y / January / 30) + 12h, 1, 2, 1, 16, 2},
    };
    const Owned vehicle(COMMONFACTORYVEHI_CreateObject(0));
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        auto info = test::VehicleRecord(1);
        info.FeeFlag = static_cast<std::int8_t>(row.Flag);
        info.FeeMonths = static_cast<std::int8_t>(row.Months);
        info.FeeDays = static_cast<std::int8_t>(row.Days);
        info.FeeStartTime = static_cast<std::uint32_t>(row.Start.time_since_epoch().count());
        COMMONVEHICLE_SetDevInfo(vehicle, &info);

        int state = 0;
        int daysLeft = 0;
        COMMONVEHICLE_GetConstsStatus(vehicle, state, daysLeft);
        EXPECT_EQ(std::pair(state, daysLeft), std::pair(row.State, row.DaysLeft));
        EXPECT_EQ(COMMONVEHICLE_GetDevInt(vehicle, 38), row.State == 256);
    }
}

}  // namespace
