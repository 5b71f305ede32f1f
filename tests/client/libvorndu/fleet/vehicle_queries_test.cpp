// Finding, searching, filtering and counting in a small fleet.
#include <string>

#include <quillu/stand_in.h>

#include "support/client.h"
#include "support/fleet.h"
#include "support/test.h"

namespace {

using test::DeviceRecord;
using test::MakeGroup;
using test::SetField;
using testing::ElementsAre;

constexpr int kAnyOnline = 0x11;
constexpr int kAnyType = 0x1111;
constexpr int kAnyFee = 0x111;

/// The IDNOs of the vehicles that a call hands out, run together.
template <class Call>
std::string Listed(Call call) {
    std::string idnos;
    for (const long vehicle : test::HandedOut(call))
        idnos += COMMONVEHICLE_GetVehiIDNO(vehicle);
    return idnos;
}

long Held(const char* idno) {
    return COMMONMGRVEHI_FindDvsDeviceByIDNO(idno);
}

/// Groups: company 1 above 2 above 3, company 4, and 5 and 6, which are each other's parents.
class FleetQueries : public testing::Test {
protected:
    void SetUp() override {
        test::StartClient();
        const struct {
            const char *Idno, *Name;
            int Type, Group, Online;
            const char *Device, *Sim, *Text2, *Text8;
        } rows[] = {
            {"e", "Loop", 5, 5, 0, "dev-e", "", "", ""},
            {"a", "Van", 2, 3, 1, "dev-a", "xaby", "", "Blue"},
            {"B", "Bus", 1, 1, 1, "dev-B", "139", "Ann", ""},
            {"c", "Bus", 3, 4, 0, "dev-c", "", "Anna", "Red"},
            {"d", "Stray", 4, 99, 0, "dev-d", "", "", ""},
        };
        std::vector<test::Owned> vehicles;
        for (const auto& row : rows) {
            auto info = test::VehicleRecord(row.Idno[0], row.Name);
            info.DevType = row.Type;
            info.GroupID = row.Group;
            info.FeeFlag = row.Group == 4;  // Since 1970, so overdue.
            SetField(info.Layout1.InfoText2, row.Text2);
            SetField(info.Layout1.InfoText8, row.Text8);
            auto device = DeviceRecord(100 + row.Idno[0], row.Device);
            device.Online = row.Online;
            SetField(device.SimNo, row.Sim);
            vehicles.push_back(test::MakeVehicle(row.Idno, info, {device}));
        }
        test::RegisterFleet(
            test::HandlesOf(vehicles),
            {MakeGroup(1, 0, "North", 1), MakeGroup(2, 1, "Yard", 2), MakeGroup(3, 2, "Night", 2),
             MakeGroup(4, 0, "South", 0), MakeGroup(5, 6, "", 2), MakeGroup(6, 5, "", 2),
             MakeGroup(7, 0, "", 2)});
    }
};

TEST_F(FleetQueries, FindsAreExact) {
    EXPECT_EQ(Held("b"), 0);
    EXPECT_EQ(Held(nullptr), 0);
    EXPECT_EQ(COMMONMGRVEHI_FindVehicleFromDev("DEV-A"), 0);
    EXPECT_EQ(COMMONMGRVEHI_FindVehicleFromDev(nullptr), 0);
    EXPECT_EQ(COMMONMGRVEHI_FindDevByName(_T("Bus")), Held("B"));
    EXPECT_EQ(COMMONMGRVEHI_FindDevByName(_T("bus")), 0);
    COMMONINI_UpdateIniInt(INI_KEY_SHOW_PLATE, 1);
    EXPECT_EQ(COMMONMGRVEHI_FindDevByNameAndPlate(_T("Van(<10089>)")), Held("a"));
    EXPECT_EQ(COMMONMGRVEHI_FindDevByNameAndPlate(_T("Van")), 0);

    const long device = COMMONVEHICLE_GetDevice(Held("c"), "dev-c");
    EXPECT_EQ(COMMONMGRVEHI_FindDevByVehicleIDNO("c"), device);
    EXPECT_EQ(COMMONMGRVEHI_FindDevByVehicleID('c'), device);
    EXPECT_EQ(COMMONMGRVEHI_FindDevByVehicleID(1), 0);
}

TEST_F(FleetQueries, TheCompanyIsTheNearestOneUpwards) {
    for (const auto& [group, company] :
         {std::pair{1, 1}, {3, 1}, {4, 4}, {5, 0}, {7, 0}, {99, 0}}) {
        EXPECT_EQ(COMMONMGRVEHI_FindCompanyGroupByID(group),
                  COMMONMGRVEHI_FindDvsGroupByID(company))
            << group;
    }
}

TEST_F(FleetQueries, OneTextIsLookedForInFivePlaces) {
    const auto search = [](const CString& text) {
        return Listed([&](long** out, int& n) { COMMONMGRVEHI_SearchDevice(text, out, n); });
    };
    const std::pair<const WCHAR*, const char*> cases[] = {
        {_T(""), "Bacde"}, {_T("NORTH"), "B"}, {_T("blue"), "a"}, {_T("AB"), "a"},
        {_T("bus"), "Bc"}, {_T("v-b"), "B"},   {_T("ann"), "Bc"}, {_T("yard"), ""}};
    for (const auto& [text, idnos] : cases)
        EXPECT_EQ(search(text), idnos) << CString(text);
    COMMONVERSION_SetVersionValue(1 << 3);
    EXPECT_EQ(search(_T("bus")), "");
}

TEST_F(FleetQueries, FiveTextsMustAllMatch) {
    const struct {
        CString Sim, Text2, Text8, Name, Text8Again;
        const char* Idnos;
    } cases[] = {
        {{}, {}, {}, {}, {}, "Bacde"},
        {_T("AB"), {}, {}, {}, {}, "a"},
        {{}, _T("ann"), {}, {}, {}, "Bc"},
        {_T("139"), _T("anna"), {}, {}, {}, ""},
        {{}, {}, _T("north"), {}, {}, "Ba"},
        {{}, {}, _T("night"), {}, {}, ""},
        {{}, {}, _T("north"), {}, _T("BLUE"), "a"},
        {{}, {}, {}, _T("BUS"), {}, "Bc"},
        {{}, {}, {}, _T("v-d"), {}, "d"},
    };
    for (const auto& each : cases) {
        const auto search = [&](long** out, int& n) {
            COMMONMGRVEHI_SearchDevice(each.Sim, each.Text2, each.Text8, each.Name, each.Text8Again,
                                       out, n);
        };
        EXPECT_EQ(Listed(search), each.Idnos) << &each - cases;
    }
}

TEST_F(FleetQueries, AVehiclePassesWhenAllThreeFiltersNameIt) {
    const struct {
        int Online, Type, Fee;
        const char* Idnos;
    } cases[] = {
        {kAnyOnline, kAnyType, kAnyFee, "Bacd"}, {0x1, kAnyType, kAnyFee, "Ba"},
        {0x10, kAnyType, kAnyFee, "cd"},         {kAnyOnline, 0x110, kAnyFee, "ac"},
        {kAnyOnline, kAnyType, 0x100, "c"},      {0x1, 0x1000, kAnyFee, ""},
    };
    for (const auto& each : cases) {
        const auto filter = [&](long** out, int& n) {
            const int answer = COMMONMGRVEHI_GetAllDevMap(out, n, each.Online, each.Type, each.Fee);
            EXPECT_EQ(answer, n);
        };
        EXPECT_EQ(Listed(filter), each.Idnos) << &each - cases;
    }

    EXPECT_EQ(COMMONMGRVEHI_IsMatchOnline(Held("c"), 0x10), 1);
    EXPECT_EQ(COMMONMGRVEHI_IsMatchDevType(Held("B"), 0x1), 1);
    EXPECT_EQ(COMMONMGRVEHI_IsMatchDevType(Held("e"), -1), 0);
    EXPECT_EQ(COMMONMGRVEHI_IsMatchDevArrears(Held("c"), 0x100), 1);
    EXPECT_EQ(COMMONMGRVEHI_IsMatchDev(Held("a"), 0x1, 0x100, 0x1), 1);
    EXPECT_EQ(COMMONMGRVEHI_IsMatchDev(0, -1, -1, -1), 0);
}

TEST_F(FleetQueries, AGroupListsItsOwnVehiclesOrAllBelowIt) {
    COMMONVEHICLE_GetDeviceInfo(Held("e"))->DevType = 1;
    const struct {
        int Group, Online;
        const char *Own, *All;
    } cases[] = {{1, kAnyOnline, "B", "Ba"}, {2, kAnyOnline, "", "a"}, {0, kAnyOnline, "", "Bace"},
                 {99, kAnyOnline, "d", ""},  {6, kAnyOnline, "", "e"}, {1, 0x10, "", ""}};
    for (const auto& each : cases) {
        const auto list = [&](auto get) {
            return Listed([&](long** out, int& n) {
                get(each.Group, out, n, each.Online, kAnyType, kAnyFee);
            });
        };
        EXPECT_EQ(list(COMMONMGRVEHI_GetGroupDev), each.Own) << each.Group;
        EXPECT_EQ(list(COMMONMGRVEHI_GetGroupAllDev), each.All) << each.Group;
    }
}

TEST_F(FleetQueries, TheListOfNumbersIsCutAndTerminated) {
    SetField(COMMONVEHICLE_GetDeviceInfo(Held("e"))->VehiNumber, std::string(32, 'n'));
    std::vector<std::string> numbers;
    for (const auto& entry : test::HandedOut<_tagGPSDeviceIDNO>(COMMONMGRVEHI_GetAllDev))
        numbers.emplace_back(entry.IDNO);
    EXPECT_THAT(numbers, ElementsAre("Bus", "Van", "Bus", "Stray", std::string(31, 'n')));
}

TEST_F(FleetQueries, EachVehicleIsCountedByItsOwnState) {
    const auto push = [](const char* device, std::uint32_t diskBits) {
        auto report = test::Report(device);
        report.Gps.Status1 |= diskBits;
        COMMONVEHICLE_UpdateVehiRunning(COMMONMGRVEHI_FindVehicleFromDev(device), &report, 0);
    };
    // The first vehicle has an alarm for its only disk, the next one for its second disk alone.
    push("dev-B", 0);
    push("dev-a", GPS_STATUS_DISK1 | GPS_STATUS_DISK2_PRESENT);
    push("dev-c", 0);
    EXPECT_EQ(COMMONMGRVEHI_GetDisAlarmNum(), 2);
    int shielded = ALARM_TYPE_DISK2_STATE;
    COMMONSHIELD_SetListAlarmShield(&shielded, 1);

    int counts[4] = {9, 9, 9, 9};
    COMMONMGRVEHI_GetStaticsInfo(counts[0], counts[1], counts[2], counts[3]);
    EXPECT_THAT(counts, ElementsAre(5, 2, 1, 1));
    EXPECT_THAT(counts,
                ElementsAre(COMMONMGRVEHI_GetDeviceNum(), COMMONMGRVEHI_GetOnlineDeviceNum(),
                            COMMONMGRVEHI_GetLostDeviceNum(), COMMONMGRVEHI_GetDisAlarmNum()));
}

TEST_F(FleetQueries, OnlyThePositionOfADeviceInTheDeviceManagerIsConverted) {
    quillu::SetConversionFunction([](int, quillu::Position, int) {
        return quillu::Position{1, 2};
    });
    COMMONINI_UpdateIniInt(INI_KEY_MAP_TYPE, MAP_TYPE_3);
    long device = COMMONMGRVEHI_FindDevByVehicleIDNO("a");
    COMMONMGRDEV_UpdateDevInfo(&device, 1);

    _tagGPSVehicleGps gps = test::Report("").Gps;
    COMMONGPSCONVERT_GPSConvert("dev-c", &gps);
    COMMONGPSCONVERT_GPSConvert(nullptr, &gps);
    EXPECT_EQ(gps.Longitude, 116'397'000);
    COMMONGPSCONVERT_GPSConvert("dev-a", &gps);
    EXPECT_EQ(gps.Longitude, 1'000'000);
}

}  // namespace
