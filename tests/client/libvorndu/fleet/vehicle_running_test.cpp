// A vehicle's running state, its GPS source, the lost test and its address.
#include <chrono>

#include <quillu/stand_in.h>

#include "support/address_answers.h"
#include "support/client.h"
#include "support/fleet.h"
#include "support/test.h"

namespace {

using namespace std::chrono_literals;
using test::DeviceRecord;
using testing::ElementsAre;

_GPSVehicleState ReportAt(std::string_view idno, int minute, bool hasFix = true) {
    auto report = test::Report(idno, _tagGPSTime::From(2024, 5, 7, 8, minute, 9));
    if (!hasFix)
        report.Gps.Status1 = 0;
    return report;
}

class VehicleRunning : public testing::Test {
protected:
    void SetUp() override { test::StartClient(); }

    int Push(const _GPSVehicleState& report, int onlyIfNewer = 0) const {
        return COMMONVEHICLE_UpdateVehiRunning(m_vehicle, &report, onlyIfNewer);
    }
    long Device(const char* idno) const { return COMMONVEHICLE_GetDevice(m_vehicle, idno); }
    int Int(int selector) const { return COMMONVEHICLE_GetDevInt(m_vehicle, selector); }
    CString Text(int selector) const { return COMMONVEHICLE_GetDevStr(m_vehicle, selector); }
    int IsEnabled(std::string_view idno, bool hasFix) const {
        return COMMONVEHICLE_IsEnableGPS(m_vehicle, ReportAt(idno, 0, hasFix));
    }

    test::Owned m_vehicle =
        test::MakeVehicle("V1", test::VehicleRecord(1, "Bus"),
                          {DeviceRecord(1, "R"), DeviceRecord(2, "Q"), DeviceRecord(3, "third")});
};

TEST_F(VehicleRunning, AReportGoesToTheVehicleAndToItsDeviceInEitherCase) {
    const auto& own = COMMONVEHICLE_GetVehiInitialStatus(m_vehicle)->Gps.Time;
    const auto& ofQ = COMMONDEV_GetVehiRunning(Device("Q"))->Gps.Time;
    EXPECT_EQ(Push(ReportAt("q", 20)), 1);
    EXPECT_EQ(Push(ReportAt("stranger", 30)), 0);
    EXPECT_THAT((std::vector{own.Minute(), ofQ.Minute(), Int(35)}), ElementsAre(30, 20, 1));
    EXPECT_EQ(COMMONDEV_GetVehiRunning(Device("R"))->Gps.Time.Packed, 0u);

    COMMONVEHICLE_SetUpdateVehiRunning(m_vehicle, 1);
    EXPECT_EQ(Push(ReportAt("Q", 25), 1), 1);
    EXPECT_EQ(Push(ReportAt("Q", 10), 1), 1);
    EXPECT_THAT((std::vector{own.Minute(), ofQ.Minute(), Int(34)}), ElementsAre(30, 25, 0));
    Push(ReportAt("Q", 10), 0);
    EXPECT_THAT((std::vector{own.Minute(), ofQ.Minute(), Int(34)}), ElementsAre(10, 10, 1));
}

TEST_F(VehicleRunning, AReportFindsTheDevicesAsTheListNowHasThem) {
    COMMONVEHICLE_DelDevice(m_vehicle, Device("R"));
    EXPECT_EQ(Push(ReportAt("R", 1)), 0);
    EXPECT_EQ(Push(ReportAt("Q", 2)), 1);

    long third = Device("third");
    const test::Owned dropped(Device("Q"));
    COMMONVEHICLE_SetUpDateDeviceList(m_vehicle, &third, 1);
    EXPECT_EQ(Push(ReportAt("Q", 3)), 0);
    EXPECT_EQ(Push(ReportAt("third", 4)), 1);
    EXPECT_EQ(COMMONDEV_GetVehiRunning(third)->Gps.Time.Minute(), 4);

    COMMONVEHICLE_ClearDevice(m_vehicle);
    EXPECT_EQ(Push(ReportAt("third", 5)), 0);
    COMMONVEHICLE_AddDevice(m_vehicle, test::MakeDevice(DeviceRecord(4, "New")));
    EXPECT_EQ(Push(ReportAt("NEW", 6)), 1);
    EXPECT_EQ(COMMONDEV_GetVehiRunning(Device("New"))->Gps.Time.Minute(), 6);
}

TEST_F(VehicleRunning, TheFirstTwoDevicesCompeteForTheStateAndTheTime) {
    struct Side {
        int Online;
        bool HasFix;
        int Minute;
    };
    constexpr int kOwn = 50;
    const struct {
        Side R, Q;
        std::string State;
        int Minute;
    } cases[] = {
        {{1, true, 5}, {1, true, 5}, "R", kOwn},    {{1, true, 5}, {1, true, 6}, "Q", 6},
        {{0, true, 7}, {0, true, 6}, "R", kOwn},    {{0, false, 5}, {0, false, 6}, "Q", 6},
        {{1, true, 5}, {1, false, 6}, "R", 6},      {{1, false, 7}, {1, true, 6}, "Q", kOwn},
        {{1, true, 5}, {0, true, 6}, "R", 5},       {{0, true, 7}, {1, true, 6}, "Q", 6},
        {{0, true, 5}, {1, false, 6}, "R", 6},      {{1, false, 5}, {0, true, 6}, "Q", 5},
        {{1, false, 5}, {0, false, 6}, "third", 5},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        COMMONDEV_SetOnline(Device("R"), each.R.Online);
        COMMONDEV_SetOnline(Device("Q"), each.Q.Online);
        Push(ReportAt("R", each.R.Minute, each.R.HasFix));
        Push(ReportAt("Q", each.Q.Minute, each.Q.HasFix));
        Push(ReportAt("third", kOwn));
        EXPECT_EQ(COMMONVEHICLE_GetVehiRunning(m_vehicle)->DevIDNO, each.State);
        EXPECT_EQ(COMMONVEHICLE_GetVehiTime(m_vehicle).Minute(), each.Minute);
    }

    COMMONVEHICLE_DelDevice(m_vehicle, Device("R"));
    COMMONVEHICLE_DelDevice(m_vehicle, Device("third"));
    EXPECT_EQ(COMMONVEHICLE_GetVehiRunning(m_vehicle),
              COMMONVEHICLE_GetVehiInitialStatus(m_vehicle));
}

TEST_F(VehicleRunning, ATimeNeedsAYearOrADay) {
    Push(test::Report("R", _tagGPSTime::From(2000, 5, 0, 8, 30, 0)));
    EXPECT_EQ(Text(10), _T(""));
    EXPECT_EQ(Int(33), 0);
    Push(test::Report("R", _tagGPSTime::From(2000, 5, 7, 8, 3, 9)));
    EXPECT_EQ(Text(10), _T("2000-05-07 08:03:09"));
    EXPECT_EQ(Int(33), 1);
}

TEST_F(VehicleRunning, AnotherDeviceBecomesTheSourceAfterTwentySecondsWithoutAFix) {
    EXPECT_EQ(IsEnabled("Q", true), 1);  // An older server, which leaves no source behind.
    COMMONSVRVER_SetSvrVer(2);
    host::StopClocks();
    std::string lines;
    host::SetDebugListener([&](const WCHAR* text) { lines += test::Utf8(text); });
    const struct {
        std::chrono::milliseconds After;
        const char* Idno;
        bool HasFix;
        int Taken;
    } reports[] = {
        {0s, "R", true, 1},
        {30s, "Q", true, 0},
        {0s, "r", true, 0},
        {0s, "R", false, 1},
        {10s, "R", true, 1},
        {15s, "Q", true, 0},
        {0s, "R", false, 1},
        {10s, "R", false, 1},
        {9999ms, "Q", true, 0},
        {1ms, "Q", false, 0},
        {0s, "Q", true, 1},
        {0s, "R", true, 0},
        // After a failure that was not the source's own, nobody has to wait.
        {0s, "R", false, 0},
        {0s, "R", true, 1},
    };
    for (const auto& each : reports) {
        host::AdvanceClocks(each.After);
        EXPECT_EQ(IsEnabled(each.Idno, each.HasFix), each.Taken) << &each - reports;
    }
    host::SetDebugListener({});
    EXPECT_EQ(lines,
              "Bus FAIL====== GPS DEVICE ID [R]\nBus SUCCESS====== GPS DEVICE ID [R]\n"
              "Bus FAIL====== GPS DEVICE ID [R]\nBus FAIL====== GPS DEVICE ID [R]\n"
              "Bus SUCCESS======= GPS DEVICE ID [Q]\nBus SUCCESS======= GPS DEVICE ID [R]\n");
}

TEST_F(VehicleRunning, AFirstReportWithoutAFixStartsTheWait) {
    COMMONSVRVER_SetSvrVer(2);
    host::StopClocks();
    EXPECT_EQ(IsEnabled("R", false), 1);
    EXPECT_EQ(IsEnabled("Q", true), 0);
    host::AdvanceClocks(20s);
    EXPECT_EQ(IsEnabled("Q", true), 1);
}

TEST_F(VehicleRunning, AVehicleIsLostWhenOfflineAndSilentForTooLong) {
    host::StopClocks();
    SYSTEMTIME now;
    GetLocalTime(&now);
    const auto sent =
        _tagGPSTime::From(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
    Push(test::Report("Q", sent));
    _tagGPSTime time{};
    int seconds = 0;
    EXPECT_EQ(COMMONVEHICLE_GetLostInfo(m_vehicle, time, seconds), 0);
    EXPECT_EQ(Int(37), 0);

    host::AdvanceClocks(80h);
    EXPECT_EQ(COMMONVEHICLE_GetLostInfo(m_vehicle, time, seconds), 1);
    EXPECT_EQ(time.Packed, sent.Packed);
    EXPECT_NEAR(seconds, 80 * 3600, 3600);  // The clocks may go forward or back meanwhile.

    // The two tests differ: the selector asks each device.
    COMMONVEHICLE_SetOnline(m_vehicle, 1);
    EXPECT_EQ(COMMONVEHICLE_GetLostInfo(m_vehicle, time, seconds), 0);
    EXPECT_EQ(Int(37), 1);
}

TEST_F(VehicleRunning, TheDiskAlarmIsThatOfTheLastVideoDeviceOfAnOnlineVehicle) {
    auto good = test::Report("R");
    good.Gps.Status1 |= 1 << 8;
    Push(test::Report("third"));
    Push(good);
    CString text;
    EXPECT_EQ(COMMONVEHICLE_IsDiskAlarm(m_vehicle, text), 0);
    COMMONVEHICLE_SetOnline(m_vehicle, 1);
    EXPECT_EQ(COMMONVEHICLE_IsDiskAlarm(m_vehicle, text), 1);
    EXPECT_EQ(text, _T("<63033>(<63029>)"));
    COMMONSVRVER_SetSvrVer(2);  // Now no device has video.
    EXPECT_EQ(COMMONVEHICLE_IsDiskAlarm(m_vehicle, text), 0);
}

TEST_F(VehicleRunning, APositionStandsInForAMissingOrStaleAddress) {
    _tagGPSVehicleGps held = test::Report("R").Gps;
    held.Latitude = 1'000'000;
    EXPECT_EQ(COMMONVEHICLE_SetVehicleGPS(m_vehicle, &held), 1);
    auto report = test::Report("R");
    Push(report);
    EXPECT_EQ(Text(11), _T("1.000000,116.397000"));
    EXPECT_EQ(Text(12), _T("<20085>"));

    COMMONVEHICLE_SetGPSAddress(m_vehicle, _T("street"));
    COMMONVEHICLE_SetGPSCity(m_vehicle, _T("city"));
    report.Gps.Status2 = GPS_STATUS_LAST_POSITION;
    Push(report);
    EXPECT_EQ(Text(11), _T("39.908000,116.397000"));
    EXPECT_EQ(Text(12), _T("<20085>"));

    COMMONVEHICLE_SetParseAddressGps(m_vehicle, 1, 2);
    EXPECT_TRUE(COMMONVEHICLE_IsParseAddressGpsSame(m_vehicle, 1, 2));
    EXPECT_FALSE(COMMONVEHICLE_IsParseAddressGpsSame(m_vehicle, 2, 1));
}

TEST_F(VehicleRunning, TheAddressIsThatOfTheOwnStateUntilThreeRequestsHaveFailed) {
    quillu::SetAddressFunction([](quillu::Position position) {
        return quillu::Place{position.Latitude > 0 ? u"north" : u"", u""};
    });
    COMMONADDRPARSE_Init();
    const auto ask = [&](int latitude) {
        auto report = test::Report("third");
        report.Gps.Latitude = latitude;
        Push(report);
        COMMONVEHICLE_SetParseAddressState(m_vehicle, 1);
        COMMONVEHICLE_ParseCurGPS(m_vehicle);
        test::AwaitAddressAnswers();
        EXPECT_EQ(Int(36), 0);
        return Text(11);
    };
    EXPECT_EQ(ask(1), _T("north"));
    EXPECT_EQ(ask(-1), _T("north"));
    EXPECT_EQ(Int(9), 0);
    COMMONVEHICLE_SetParseAddressSuc(m_vehicle, 0);
    EXPECT_EQ(ask(-1), _T("<20085>"));
    COMMONADDRPARSE_Free();
}

}  // namespace
