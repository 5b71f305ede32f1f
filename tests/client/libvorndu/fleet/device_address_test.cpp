#include <future>
#include <thread>

#include <quillu/stand_in.h>

#include "support/address_answers.h"
#include "support/client.h"
#include "support/fleet.h"
#include "support/test.h"

namespace {

using test::Owned;

class DeviceAddress : public testing::Test {
protected:
    DeviceAddress() {
        test::StartClient();
        COMMONADDRPARSE_Init();
    }
    ~DeviceAddress() override { COMMONADDRPARSE_Free(); }
};

Owned ReportingDevice(int id, int type = DEV_TYPE_1) {
    auto record = test::DeviceRecord(id, "D");
    record.DevType = type;
    Owned device = test::MakeDevice(record);
    const auto report = test::Report("D");
    COMMONDEV_UpdateVehiRunning(device, &report, 0);
    return device;
}

/// The map knows the reported position by this name, and no other.
void AnswerWith(const std::u16string& address) {
    quillu::SetAddressFunction([address](quillu::Position position) {
        return quillu::Place{position == quillu::Position{116.397, 39.908} ? address : u"",
                             u"City"};
    });
}

CString AddressOf(long device) {
    return COMMONDEV_GetDevStr(device, DEVSTR_ADDRESS);
}

TEST_F(DeviceAddress, TextsFallBackByKindAndPosition) {
    const Owned recorder = ReportingDevice(1);
    const Owned server = ReportingDevice(2, DEV_TYPE_DVS);
    const auto texts = [&] {
        return COMMONDEV_GetDevStr(recorder, 14) + _T("|") + COMMONDEV_GetDevStr(server, 14) +
               _T("|") + COMMONDEV_GetDevStr(recorder, 15);
    };
    EXPECT_EQ(texts(), _T("39.908000, 116.397000||<20085>"));

    COMMONDEV_SetGPSAddress(recorder, _T("Road"));
    COMMONDEV_SetGPSAddress(server, _T("Lane"));
    COMMONDEV_SetGPSCity(recorder, _T("Town"));
    EXPECT_EQ(texts(), _T("Road|Lane|Town"));

    auto last = test::Report("D");
    last.Gps.Status2 = GPS_STATUS_LAST_POSITION;
    COMMONDEV_UpdateVehiRunning(recorder, &last, 0);
    COMMONDEV_UpdateVehiRunning(server, &last, 0);
    EXPECT_EQ(texts(), _T("<20085>|Lane|<20085>"));

    COMMONDEV_SetParseAddressGps(recorder, 5, 6);
    EXPECT_EQ(COMMONDEV_IsParseAddressGpsSame(recorder, 5, 6), 1);
    EXPECT_EQ(COMMONDEV_IsParseAddressGpsSame(recorder, 5, 7), 0);
    EXPECT_EQ(COMMONDEV_IsParseAddressGpsSame(recorder, 4, 6), 0);
}

TEST_F(DeviceAddress, TheThirdFailureInARowClearsTheAddress) {
    const Owned device = ReportingDevice(1, DEV_TYPE_DVS);
    const std::pair<const WCHAR*, const WCHAR*> answerAndAddress[] = {
        {_T("A"), _T("A")}, {_T(""), _T("A")}, {_T(""), _T("A")}, {_T("B"), _T("B")},
        {_T(""), _T("B")},  {_T(""), _T("B")}, {_T(""), _T("")},  {_T("C"), _T("C")}};
    for (const auto& [answer, address] : answerAndAddress) {
        AnswerWith(answer);
        COMMONDEV_SetParseAddressState(device, 1);
        COMMONDEV_ParseCurGPS(device);
        test::AwaitAddressAnswers();
        EXPECT_EQ(AddressOf(device), CString(address));
        EXPECT_EQ(COMMONDEV_GetDevInt(device, 44), 0);
        EXPECT_EQ(COMMONDEV_GetDevInt(device, 45), answer[0] != 0);
    }
    EXPECT_EQ(COMMONDEV_GetDevStr(device, DEVSTR_CITY), _T("<20085>"));
}

TEST_F(DeviceAddress, ARefusalOnlyResetsTheParseState) {
    const Owned device = ReportingDevice(1);
    COMMONADDRPARSE_Free();
    COMMONDEV_SetParseAddressState(device, 1);
    COMMONDEV_ParseCurGPS(device);
    EXPECT_EQ(COMMONDEV_GetDevInt(device, DEVINT_PARSE_ADDRESS_STATE), 0);
    EXPECT_EQ(COMMONDEV_GetDevInt(device, DEVINT_PARSE_ADDRESS_OK), 1);
}

TEST_F(DeviceAddress, AnAnswerForADeletedDeviceReachesNoOther) {
    std::promise<void> gate;
    quillu::SetAddressFunction([open = gate.get_future().share()](quillu::Position) {
        open.wait();
        return quillu::Place{u"Late", u""};
    });
    COMMONDEV_ParseCurGPS(ReportingDevice(1, DEV_TYPE_DVS));
    // Most likely at the address of the deleted one.
    const Owned successor = ReportingDevice(1, DEV_TYPE_DVS);
    gate.set_value();
    test::AwaitAddressAnswers();
    EXPECT_EQ(AddressOf(successor), _T(""));
}

TEST_F(DeviceAddress, TheManagerAsksForItsOfflineDevicesOfKnownTypes) {
    AnswerWith(u"Road");
    const Owned devices[] = {ReportingDevice(1, 4), ReportingDevice(2), ReportingDevice(3, 5)};
    COMMONDEV_SetOnline(devices[1], 1);
    COMMONMGRDEV_UpdateDevInfo(test::HandlesOf(devices).data(), 3);

    COMMONMGRDEV_OffLineDevAddreeParse();
    test::AwaitAddressAnswers();
    for (const int id : {1, 2, 3})
        EXPECT_EQ(AddressOf(COMMONMGRDEV_FindDvsDeviceByID(id)) == _T("Road"), id == 1) << id;
}

// For the sanitizers: requests, answers, readers and deletions all overlap.
TEST_F(DeviceAddress, AnswersMayComeDuringReadsAndUpdates) {
    constexpr int kRounds = 300;
    const CString address = _T("A road with a name too long to be stored in place");
    AnswerWith(address.GetString());
    const Owned devices[] = {ReportingDevice(1, DEV_TYPE_DVS), ReportingDevice(2)};
    std::vector<long> handles = test::HandlesOf(devices);
    COMMONMGRDEV_UpdateDevInfo(handles.data(), 2);
    const long kept = COMMONMGRDEV_FindDvsDeviceByID(1);

    std::thread asker([] {
        for (int round = 0; round < kRounds; ++round)
            COMMONMGRDEV_OffLineDevAddreeParse();
    });
    for (int round = 0; round < kRounds; ++round) {
        COMMONMGRDEV_UpdateDevInfo(handles.data(), 1 + round % 2);
        COMMONDEV_SetParseAddressState(kept, 1);
        EXPECT_THAT(AddressOf(kept), testing::AnyOf(CString(), address));
    }
    asker.join();
    test::AwaitAddressAnswers();
    EXPECT_EQ(AddressOf(kept), address);
}

}  // namespace
