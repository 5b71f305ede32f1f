#include <climits>
#include <cstring>
#include <set>
#include <string>

#include "support/client.h"
#include "support/fleet.h"
#include "support/test.h"

// Selectors are written as numbers here, because clients pass them as numbers.

namespace {

using test::DeviceRecord;
using test::MakeDevice;
using test::Owned;
using test::SetField;
using Numbers = std::set<int>;

class Device : public testing::Test {
protected:
    Device() { test::StartClient(); }
};

/// The integer selectors from `first` to `last` that do not answer 0.
Numbers TrueSelectors(long device, int first, int last) {
    Numbers selectors;
    for (int selector = first; selector <= last; ++selector) {
        if (COMMONDEV_GetDevInt(device, selector) != 0)
            selectors.insert(selector);
    }
    return selectors;
}

void PutAt(_tagGPSVehiDevRelation& record, std::size_t offset, std::string_view bytes) {
    std::memcpy(reinterpret_cast<char*>(&record) + offset, bytes.data(), bytes.size());
}

TEST_F(Device, ANewOneAnswersItsInitialValues) {
    const Owned device(COMMONFACTORYDEV_CreateObject(1));
    // Fee state, updated flag, no failed address, and what an older server takes for granted.
    EXPECT_EQ(TrueSelectors(device, -1, 70), (Numbers{7, 13, 45, 55, 56, 57, 58}));

    int state = 0;
    int days = 9;
    COMMONDEV_GetConstsStatus(device, state, days);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(days, 0);
    CString text = _T("kept");
    EXPECT_EQ(COMMONDEV_IsDiskAlarm(device, text), 0);
    EXPECT_EQ(text, _T("kept"));
}

TEST_F(Device, IntegerSelectorsReadTheRecordAndTheSetters) {
    auto record = DeviceRecord(101, "D1");
    SetField(record.ChnList, "1,2,3,4");
    SetField(record.IOInList, "1,2");
    SetField(record.IOOutList, "1,2,3,4,5");
    record.DevType = 9;
    record.RelationValue = 104;
    record.AuxByte = 0xFE;
    record.MainDev = 7;
    const Owned device = MakeDevice(record);
    COMMONDEV_SetIPPort(device, static_cast<int>(0xC801A8C0), 6608);
    COMMONDEV_SetProtocol(device, 0x100 + 200);
    COMMONDEV_SetFactoryType(device, '\x80');
    COMMONDEV_SetDiskType(device, '\xFD');
    COMMONDEV_SetOnline(device, 115);
    COMMONDEV_SetAlarm(device, 119);
    COMMONDEV_SetParseAddressState(device, 144);
    COMMONDEV_SetFlowStatus(device, 166);
    COMMONDEV_SetVehiFixGPS(device, 0x101, 0x102, 0x103, 0x104);
    COMMONDEV_SetDevVehicleHandle(device, LONG_MAX);

    const std::pair<int, int> answers[] = {
        {1, 101},   {2, 4},   {3, 9},   {4, 104},  {5, 2},    {6, 6608}, {8, 2},  {9, -56},
        {10, -128}, {11, -3}, {12, -2}, {15, 115}, {19, 119}, {44, 144}, {54, 1}, {66, 166},
        {0, 0},     {16, 0},  {46, 0},  {47, 0},   {67, 0},   {69, 0}};
    for (const auto& [selector, answer] : answers)
        EXPECT_EQ(COMMONDEV_GetDevInt(device, selector), answer) << "selector " << selector;
    EXPECT_EQ(COMMONDEV_GetDevStr(device, 13), _T("192.168.1.200"));
    EXPECT_EQ(COMMONDEV_GetDevVehicleHandle(device), LONG_MAX);
    const _tagGPSVehiDevRelation& stored = *COMMONDEV_GetDevRelationInfo(device);
    EXPECT_EQ(std::tuple(stored.FixGps1, stored.FixGps2, stored.FixGps3, stored.FixGps4),
              std::tuple(1, 2, 0x103, 0x104));

    COMMONDEV_SetDevRelationInfo(device, &record);
    EXPECT_EQ(TrueSelectors(device, 9, 19), (Numbers{12, 13, 19}));
}

TEST_F(Device, FactoryTypesCountOnlyWithTheirProtocol) {
    const std::vector<int> numbered = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                       12, 13, 14, 16, 17, 18, 20, 21, 22, 24};
    const Owned device = MakeDevice(DeviceRecord(1, "D1"));
    Numbers group6;
    Numbers supported;
    for (int type = 0; type <= 30; ++type) {
        SCOPED_TRACE(type);
        COMMONDEV_SetFactoryType(device, static_cast<char>(type));

        COMMONDEV_SetProtocol(device, 1);
        Numbers expected = {20};
        if (const auto at = std::find(numbered.begin(), numbered.end(), type); at != numbered.end())
            expected.insert(22 + static_cast<int>(at - numbered.begin()));
        EXPECT_EQ(TrueSelectors(device, 20, 43), expected);
        EXPECT_EQ(COMMONDEV_GetDevInt(device, 68), 1);

        COMMONDEV_SetProtocol(device, 2);
        EXPECT_EQ(TrueSelectors(device, 20, 43), Numbers{});
        EXPECT_EQ(COMMONDEV_GetDevInt(device, 68), 0);

        COMMONDEV_SetProtocol(device, 6);
        EXPECT_EQ(TrueSelectors(device, 20, 42), Numbers{21});
        if (COMMONDEV_GetDevInt(device, 43) != 0)
            group6.insert(type);
        if (COMMONDEV_GetDevInt(device, 68) != 0)
            supported.insert(type);
    }
    EXPECT_EQ(group6, (Numbers{6, 21, 23, 26, 27}));
    EXPECT_EQ(supported, (Numbers{6, 20, 23, 24, 21, 26}));

    // With protocol 6 it takes video, which a V7 server has to grant.
    COMMONDEV_SetFactoryType(device, 6);
    COMMONSVRVER_SetSvrVer(2);
    EXPECT_EQ(COMMONDEV_GetDevInt(device, 68), 0);
}

TEST_F(Device, TypeTestsFollowTheProtocolAndFeatureBit11) {
    const struct {
        int Type, Protocol;
        Numbers Plain, WithBit11;
    } cases[] = {
        {1, 2, {48, 51}, {48, 50}},
        {2, 1, {51}, {50}},
        {2, 2, {50}, {50}},
        {3, 2, {49}, {49, 50}},
        {4, 6, {52, 53}, {50, 52, 53}},
        {5, 0, {}, {50}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Type);
        auto record = DeviceRecord(1, "D1");
        record.DevType = row.Type;
        record.Protocol = static_cast<std::uint8_t>(row.Protocol);
        const Owned device = MakeDevice(record);
        COMMONVERSION_SetVersionValue(0);
        EXPECT_EQ(TrueSelectors(device, 48, 53), row.Plain);
        COMMONVERSION_SetVersionValue(1 << 11);
        EXPECT_EQ(TrueSelectors(device, 48, 53), row.WithBit11);
    }
}

TEST_F(Device, CapabilitiesDependOnTheServersGeneration) {
    const int selectorOfBit[] = {55, 60, 61, 59, 62, 56, 57, 63, 58, 64, 65};
    for (int bit = 0; bit <= 10; ++bit) {
        SCOPED_TRACE(bit);
        auto record = DeviceRecord(1, "D1");
        record.Capability = 1U << bit;
        const Owned device = MakeDevice(record);

        COMMONSVRVER_SetSvrVer(2);
        EXPECT_EQ(TrueSelectors(device, 55, 65), Numbers{selectorOfBit[bit]});

        COMMONSVRVER_SetSvrVer(1);
        Numbers older = {55, 56, 57, 58};
        if (bit != 7)
            older.insert(bit == 0 ? 63 : selectorOfBit[bit]);
        EXPECT_EQ(TrueSelectors(device, 55, 65), older);
    }
}

TEST_F(Device, EveryItemOfAListCountsOnce) {
    const std::pair<std::string_view, Numbers> cases[] = {
        {"", {0}},
        {"1,2,2,", {0, 1, 2}},
        {" 7,x,9th,-3", {-3, 0, 7, 9}},
        {" ,5", {0, 5}},
        // Fills the field, so that the next list follows without a break.
        {"1,2,3,4,5,6,7,8,9,1,2,3,4,5,6,7,8,9,1,10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    const Owned device(COMMONFACTORYDEV_CreateObject(1));
    auto record = DeviceRecord(1, "D1");
    SetField(record.IOInList, "11");
    SetField(record.IOOutList, "12");
    for (const auto& [list, channels] : cases) {
        SCOPED_TRACE(list);
        SetField(record.ChnList, list);
        COMMONDEV_SetDevRelationInfo(device, &record);
        EXPECT_EQ(COMMONDEV_GetDevInt(device, 2), std::ssize(channels));
        for (int n = -5; n <= 12; ++n) {
            EXPECT_EQ(COMMONDEV_IsExistMoudleChn(device, n), channels.contains(n)) << n;
            EXPECT_EQ(COMMONDEV_GetRealChn(device, n), channels.contains(n) ? n : -1);
            EXPECT_EQ(COMMONDEV_IsExistMoudleIOIn(device, n), n == 11);
            EXPECT_EQ(COMMONDEV_IsExistMoudleIOOut(device, n), n == 12);
        }
    }
}

TEST_F(Device, EachKindReadsItsOwnLayout) {
    // Every 16 bytes of the kind part hold their own offset.
    const auto recordNumberedFrom = [](std::size_t first) {
        auto record = DeviceRecord(1, "D1");
        for (std::size_t offset = first; offset < 900; offset += 16)
            PutAt(record, offset, std::to_string(offset));
        return record;
    };
    auto mdvr = recordNumberedFrom(280);
    PutAt(mdvr, 277, "\xFF");
    auto dvs = recordNumberedFrom(276);
    PutAt(dvs, 821, "\xFF");
    PutAt(dvs, 900, "remark");

    const struct {
        int Selector, Index;
        const WCHAR *Mdvr, *Dvs;
    } cases[] = {
        {16, 0, _T("536"), _T("532")},
        {16, 7, _T("648"), _T("644")},
        {16, 8, _T("472"), _T("660")},
        {16, 11, _T("520"), _T("708")},
        {16, 12, _T("IO_ 13"), _T("IO_ 13")},
        {16, -1, _T("IO_ 0"), _T("IO_ 0")},
        {6, 0, _T("664"), _T("724")},
        {6, 10, _T("824"), _T("884")},
        {6, 11, _T("840"), _T("<39600>12")},
        {6, 13, _T("872"), _T("<39600>14")},
        {6, 14, _T("<39600>15"), _T("<39600>15")},
        {6, -2, _T("<39600>-1"), _T("<39600>-1")},
        {6, INT_MAX, _T("<39600>2147483648"), _T("<39600>2147483648")},
        {7, 0, _T("728"), _T("")},
        {8, 0, _T("744"), _T("")},
        {9, 0, _T("760"), _T("")},
        {10, 0, _T("776"), _T("")},
        {11, 0, _T("792"), _T("")},
        {12, 0, _T(""), _T("remark")},
        {0, 0, _T(""), _T("")},
        {17, 2, _T(""), _T("")},
    };
    const Owned recorder = MakeDevice(mdvr);
    // The kind is that of the factory call, not that of the record.
    const Owned server(COMMONFACTORYDEV_CreateObject(3));
    COMMONDEV_SetDevRelationInfo(server, &dvs);
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Selector << ", " << row.Index);
        EXPECT_EQ(COMMONDEV_GetDevStr(recorder, row.Selector, row.Index), CString(row.Mdvr));
        EXPECT_EQ(COMMONDEV_GetDevStr(server, row.Selector, row.Index), CString(row.Dvs));
    }
}

TEST_F(Device, NamesThatAreEmptyOrBeyondTheCountGetANumber) {
    auto record = DeviceRecord(1, "D1");
    record.Mdvr.ChnNameCount = 2;
    SetField(record.Mdvr.ChnName[1], "Rear");
    SetField(record.Mdvr.ChnName[2], "Stale");
    const Owned device = MakeDevice(record);
    EXPECT_EQ(COMMONDEV_GetDevStr(device, 6), _T("<39600>1"));
    EXPECT_EQ(COMMONDEV_GetDevStr(device, 6, 1), _T("Rear"));
    EXPECT_EQ(COMMONDEV_GetDevStr(device, 6, 2), _T("<39600>3"));
    EXPECT_EQ(COMMONDEV_GetDevStr(device, 16), _T("IO_ 1"));
}

TEST_F(Device, TextsAreReadWithinTheirFieldsInTheServersEncoding) {
    host::SetThreadCodePage(1252);
    auto record = DeviceRecord(1, "\xC3\xA9-45678901234567890123456789012", "V1");
    SetField(record.SimNo, "\xC3\xA9-4567890123456");
    SetField(record.ChnList, "1");
    // The break between the two fields falls inside a character.
    SetField(record.Mdvr.Ext.ExtName5, "12345678901234\xC3!");
    SetField(record.Mdvr.Ext.ExtName5More, "\xA9 more");
    const Owned device = MakeDevice(record);

    EXPECT_EQ(COMMONDEV_GetDevStr(device, 4), _T("Ã©-4567890123456"));
    EXPECT_EQ(COMMONDEV_GetDevStr(device, 11), _T("12345678901234Ã!"));

    test::SetServerUtf8(true);
    EXPECT_EQ(COMMONDEV_GetDevStr(device, 2), _T("Ã©-45678901234567890123456789012"));
    EXPECT_EQ(COMMONDEV_GetDevStr(device, 4), _T("é-4567890123456"));
    EXPECT_EQ(COMMONDEV_GetDevStr(device, 11), _T("12345678901234é more"));

    const _tagGPSVehiDevRelation* stored = COMMONDEV_GetDevRelationInfo(device);
    EXPECT_EQ(COMMONDEV_GetIDNOForChar(device), stored->DevIDNO);
    EXPECT_EQ(COMMONDEV_GetDevIDNOForChar(device), stored->DevIDNO);
    EXPECT_EQ(COMMONDEV_GetSimForChar(device), stored->SimNo);
    EXPECT_EQ(COMMONDEV_GetVehicleForChar(device), stored->VehiIDNO);
}

TEST_F(Device, AsksItsVehicleForNamesAfterThoseOfTheMainDevice) {
    auto main = DeviceRecord(1, "D1", "V1");
    main.MainDev = 1;
    SetField(main.ChnList, "1,2");
    SetField(main.IOInList, "1,2,3");
    const auto second = DeviceRecord(2, "D2", "V1");
    auto bus = test::VehicleRecord(1, "Bus");
    bus.ChnCount = 4;
    SetField(bus.Layout1.ChnName[0], "Front");
    SetField(bus.Layout1.ChnName[2], "Trailer");
    SetField(bus.Layout1.IOName[0], "Door");
    SetField(bus.Layout1.IOName[3], "Hatch");
    auto old = test::VehicleRecord(2, "Old");
    old.ChnCount = 1;
    SetField(old.Layout1.ChnName[0], "Cabin");
    test::RegisterFleet(
        {test::MakeVehicle("V1", bus, {second, main}), test::MakeVehicle("D2", old)});

    const auto names = [](const _tagGPSVehiDevRelation& record) {
        const Owned device = MakeDevice(record);
        return COMMONDEV_GetDevStr(device, 1) + _T("|") + COMMONDEV_GetDevStr(device, 3) + _T("|") +
               COMMONDEV_GetDevStr(device, 5);
    };
    // An older server knows a vehicle by its device's IDNO, but not for the names of inputs.
    EXPECT_EQ(names(main), _T("||Door"));
    EXPECT_EQ(names(second), _T("Old|Cabin|Hatch"));

    COMMONSVRVER_SetSvrVer(2);
    EXPECT_EQ(names(main), _T("Bus|Front|Door"));
    EXPECT_EQ(names(second), _T("Bus|Trailer|Hatch"));
    EXPECT_EQ(names(DeviceRecord(3, "D3", "V9")), _T("||"));
    EXPECT_EQ(COMMONDEV_GetDevStr(MakeDevice(second), 3, INT_MAX), _T(""));
}

TEST_F(Device, KeepsTwoMasksOfPtzSwitches) {
    const Owned device = MakeDevice(DeviceRecord(1, "D1"));
    const auto bitsOf = [&](int mask) {
        Numbers bits;
        for (int bit = 0; bit < 32; ++bit) {
            if (COMMONDEV_GetPTZStatus(device, mask, bit) == 1)
                bits.insert(bit);
        }
        return bits;
    };
    const std::pair<int, int> commands[] = {{14, 3}, {14, 4}, {14, 63}, {16, 4}, {16, 5},
                                            {15, 4}, {17, 5}, {13, 6},  {18, 7}};
    for (const auto& [command, bit] : commands)
        COMMONDEV_SetPTZStatus(device, command, bit);
    EXPECT_EQ(bitsOf(0), (Numbers{3, 31}));
    EXPECT_EQ(bitsOf(1), Numbers{4});
    EXPECT_EQ(bitsOf(2), Numbers{});
    EXPECT_EQ(bitsOf(-1), Numbers{});
}

TEST_F(Device, SaysWhyVideoMayNotBeOpened) {
    const Owned device = MakeDevice(DeviceRecord(1, "D1"));
    const auto ask = [&](int judge, int flow) {
        COMMONINI_UpdateIniInt(91, judge);
        COMMONDEV_SetFlowStatus(device, flow);
        int reason = -1;
        const int enabled = COMMONDEV_IsEnableOpenVedio(device, reason);
        return std::pair(enabled, reason);
    };
    EXPECT_EQ(ask(1, 0), std::pair(1, -1));
    EXPECT_EQ(ask(0, 1), std::pair(1, -1));
    EXPECT_EQ(ask(1, 1), std::pair(0, 2));
    COMMONSVRVER_SetSvrVer(2);
    EXPECT_EQ(ask(1, 1), std::pair(0, 1));
}

TEST_F(Device, NullHandlesAndPointersChangeNothing) {
    int first = 5;
    int second = 6;
    COMMONDEV_GetConstsStatus(0, first, second);
    EXPECT_EQ(COMMONDEV_IsEnableOpenVedio(0, first), 0);
    EXPECT_EQ(std::pair(first, second), std::pair(5, 6));
    EXPECT_EQ(COMMONDEV_GetDevInt(0, 7), 0);
    EXPECT_EQ(COMMONDEV_GetDevStr(0, 16), _T(""));
    EXPECT_EQ(COMMONDEV_GetDevRelationInfo(0), nullptr);
    EXPECT_EQ(COMMONDEV_GetVehiRunning(0), nullptr);
    EXPECT_EQ(COMMONDEV_GetRealChn(0, 7), 7);
    COMMONDEV_ParseCurGPS(0);

    const Owned device = MakeDevice(DeviceRecord(8, "D1"));
    COMMONDEV_SetDevRelationInfo(device, nullptr);
    EXPECT_EQ(COMMONDEV_UpdateVehiRunning(device, nullptr, 0), 0);
    EXPECT_EQ(COMMONDEV_GetDevInt(device, 1), 8);
}

}  // namespace
