#include <string>
#include <thread>
#include <vector>

#include "support/client.h"
#include "support/fleet.h"
#include "support/test.h"

namespace {

using test::DeviceRecord;
using test::MakeDevice;
using test::Owned;
using testing::ElementsAre;
using testing::IsEmpty;

class DeviceManager : public testing::Test {
protected:
    DeviceManager() { test::StartClient(); }
};

void Update(std::vector<long> devices) {
    COMMONMGRDEV_UpdateDevInfo(devices.data(), static_cast<int>(devices.size()));
}

Owned Device(int id, std::string_view idno, int type = 1, int online = 0) {
    auto record = DeviceRecord(id, idno);
    record.DevType = type;
    record.Online = online;
    return MakeDevice(record);
}

void Push(long device, int day) {
    const auto report = test::Report("", _tagGPSTime::From(2024, 5, day, 0, 0, 0));
    COMMONDEV_UpdateVehiRunning(device, &report, 0);
}

std::vector<int> HeldIds() {
    return test::HandedOut<int>(COMMONMGRDEV_GetAllDeviceStatus);
}

int IdOf(const char* idno) {
    return COMMONDEV_GetDevInt(COMMONMGRDEV_FindDvsDeviceByIDNO(idno), DEVINT_DEV_ID);
}

TEST_F(DeviceManager, AnUpdateDeletesRefreshesAndAdds) {
    Update({Device(7, "G"), Device(5, "E")});
    const long held = COMMONMGRDEV_FindDvsDeviceByID(7);

    Update({Device(9, "I"), 0, Device(7, "New", DEV_TYPE_DVS, 1), Device(7, "Second"),
            Device(8, "I")});
    EXPECT_THAT(HeldIds(), ElementsAre(7, 8, 9));
    EXPECT_EQ(COMMONMGRDEV_FindDvsDeviceByID(5), 0);
    EXPECT_EQ(COMMONMGRDEV_FindDvsDeviceByIDNO("New"), held);
    EXPECT_EQ(IdOf("I"), 8);
    for (const char* unknown : {"E", "G", "Second", "new"})
        EXPECT_EQ(COMMONMGRDEV_FindDvsDeviceByIDNO(unknown), 0) << unknown;

    EXPECT_EQ(COMMONDEV_GetDevInt(held, DEVINT_ONLINE), 1);
    EXPECT_EQ(COMMONDEV_GetDevInt(held, DEVINT_DEV_TYPE), DEV_TYPE_DVS);
    EXPECT_EQ(COMMONDEV_GetDevStr(held, DEVSTR_ADDRESS), _T("<20085>")) << "Still a recorder.";
}

TEST_F(DeviceManager, ACopyTakesTheRecordAndANewerStateOnly) {
    const Owned source = Device(1, "A", DEV_TYPE_DVS);
    Push(source, 10);
    COMMONDEV_SetGPSAddress(source, _T("Road"));
    COMMONDEV_SetAlarm(source, 1);
    Update({source});
    const long copy = COMMONMGRDEV_FindDvsDeviceByID(1);
    EXPECT_EQ(COMMONDEV_GetDevStr(copy, DEVSTR_ADDRESS), _T(""));
    EXPECT_EQ(COMMONDEV_GetDevInt(copy, DEVINT_ALARM), 0);

    for (const auto& [pushed, held] : {std::pair(9, 10), std::pair(11, 11)}) {
        Push(source, pushed);
        Update({source});
        EXPECT_EQ(COMMONDEV_GetVehiRunning(copy)->Gps.Time.Day(), held);
    }
}

TEST_F(DeviceManager, TakesItsOwnHandlesBack) {
    Update({Device(1, "A"), Device(2, "B"), Device(3, "C")});
    const long first = COMMONMGRDEV_FindDvsDeviceByID(1);
    const long renumbered = COMMONMGRDEV_FindDvsDeviceByID(2);
    COMMONDEV_GetDevRelationInfo(renumbered)->DevID = 20;

    Update({renumbered, first});
    EXPECT_THAT(HeldIds(), ElementsAre(1, 20));
    EXPECT_EQ(COMMONMGRDEV_FindDvsDeviceByIDNO("A"), first);
    EXPECT_EQ(IdOf("B"), 20);

    // Each takes the id under which the other is held.
    const long second = COMMONMGRDEV_FindDvsDeviceByID(20);
    std::swap(COMMONDEV_GetDevRelationInfo(first)->DevID,
              COMMONDEV_GetDevRelationInfo(second)->DevID);
    Update({first, second});
    EXPECT_EQ(std::pair(IdOf("A"), IdOf("B")), std::pair(20, 1));
}

TEST_F(DeviceManager, IsEmptiedByAFreeOrAnEmptyListButNotByANullOne) {
    Update({Device(1, "A")});
    COMMONMGRDEV_UpdateDevInfo(nullptr, 1);
    EXPECT_THAT(HeldIds(), ElementsAre(1));
    Update({});
    EXPECT_THAT(HeldIds(), IsEmpty());

    Update({Device(1, "A")});
    EXPECT_EQ(COMMONMGRDEV_FreeDevInfo(), 1);
    EXPECT_EQ(IdOf("A"), 0);
    long untouched = 0;
    long* array = &untouched;
    int count = -1;
    EXPECT_EQ(COMMONMGRDEV_GetAllDevMap(&array, count, 0x11, 0x1111, 0x111), 0);
    EXPECT_EQ(std::pair(array, count), std::pair(&untouched, 0));
}

TEST_F(DeviceManager, IdnosAreBytesWithinTheirField) {
    host::SetThreadCodePage(1252);
    const std::string full(32, 'x');
    auto record = DeviceRecord(1, full);
    test::SetField(record.SimNo, "139");
    Update({MakeDevice(record), Device(2, "\xE9"), Device(3, "?"), Device(4, "")});

    EXPECT_EQ(IdOf(full.c_str()), 1);
    EXPECT_EQ(IdOf(""), 4);
    EXPECT_EQ(IdOf(nullptr), 0);
    EXPECT_EQ(COMMONMGRDEV_FindDvsDeviceByIDNO(CString(_T("é"))),
              COMMONMGRDEV_FindDvsDeviceByID(2));
    EXPECT_EQ(COMMONMGRDEV_FindDvsDeviceByIDNO(CString(_T("京"))), 0);

    std::vector<std::string> idnos;
    for (const auto& element : test::HandedOut<_tagGPSDeviceIDNO>(COMMONMGRDEV_GetAllDev))
        idnos.emplace_back(element.IDNO);
    EXPECT_THAT(idnos, ElementsAre(full.substr(1), "\xE9", "?", ""));
}

TEST_F(DeviceManager, FiltersPassWhatTheirFlagsName) {
    // Each id is the device's type, and the odd ones are online.
    Update({Device(5, "", 5, 1), Device(4, "", 4), Device(3, "", 3, 1), Device(2, "", 2),
            Device(1, "", 1, 1)});
    const struct {
        int Online, Type, Arrears;
        std::vector<int> Ids;
    } cases[] = {
        {0x11, -1, 0x111, {1, 2, 3, 4}},
        {0x1, -1, 1, {1, 3}},
        {0x10, -1, 1, {2, 4}},
        {0x11, 0x1, 1, {1}},
        {0x11, 0x10, 1, {3}},
        {0x11, 0x100, 1, {2}},
        {0x11, 0x1000, 1, {4}},
        {0x11, -1, 0x110, {}},
        {0, -1, -1, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        std::vector<int> listed;
        for (const long device : test::HandedOut([&](long**array, int&count) {
                 COMMONMGRDEV_GetAllDevMap(array, count, row.Online, row.Type, row.Arrears);
             }))
            listed.push_back(COMMONDEV_GetDevInt(device, DEVINT_DEV_ID));
        EXPECT_EQ(listed, row.Ids);

        // Id 0 gives handle 0.
        for (int id = 0; id <= 5; ++id) {
            const long device = COMMONMGRDEV_FindDvsDeviceByID(id);
            const auto passes = std::count(row.Ids.begin(), row.Ids.end(), id);
            EXPECT_EQ(COMMONMGRDEV_IsMatchDev(device, row.Online, row.Type, row.Arrears), passes);
            EXPECT_EQ(COMMONMGRDEV_IsMatchOnline(device, row.Online) *
                          COMMONMGRDEV_IsMatchDevType(device, row.Type) *
                          COMMONMGRDEV_IsMatchDevArrears(device, row.Arrears),
                      passes);
        }
    }
}

TEST_F(DeviceManager, CountsOnlineAndLostDevices) {
    COMMONINI_UpdateIniInt(INI_KEY_DEVICE_LOST_HOURS, 1);
    const Owned devices[] = {Device(1, "", 1, 1), Device(2, "", 1, 5), Device(3, ""),
                             Device(4, "")};
    Push(devices[1], 1);
    Push(devices[2], 1);
    Update(test::HandlesOf(devices));

    int counts[] = {9, 9, 9, 9};
    COMMONMGRDEV_GetStaticsInfo(counts[0], counts[1], counts[2], counts[3]);
    EXPECT_THAT(counts, ElementsAre(4, 2, 1, 0));
    EXPECT_THAT(counts,
                ElementsAre(COMMONMGRDEV_GetDeviceNum(), COMMONMGRDEV_GetOnlineDeviceNum(),
                            COMMONMGRDEV_GetLostDeviceNum(), COMMONMGRDEV_GetDisAlarmNum()));
}

// For the sanitizers: the caller holds no handle, so it cannot know that it reads a device.
TEST_F(DeviceManager, APositionMayBeConvertedWhileItsDeviceComesAndGoes) {
    constexpr int kRounds = 5000;
    const Owned device = Device(1, "A");
    std::thread converter([] {
        for (int round = 0; round < kRounds; ++round) {
            _tagGPSVehicleGps gps = test::Report("A").Gps;
            COMMONGPSCONVERT_GPSConvert("A", &gps);
        }
    });
    for (int round = 0; round < kRounds; ++round) {
        COMMONMGRDEV_FreeDevInfo();
        Update({device});
    }
    converter.join();
    EXPECT_EQ(IdOf("A"), 1);
}

}  // namespace
